#pragma once

// What the guide makes of each reference photograph the practitioner picks:
// one row per photograph, and one per picture window for Ok with none picked.
// The picture windows, the record, the predicted fit and the study all read
// these rows; none keeps a rule of its own.

#include "calc/translatable.h"
#include "pictures/fit_photo.h"

#include <QString>

#include <optional>

// Which picture window asks: the central fit's after a No, the periphery's
// after a Yes.
enum class PictureQuestion { CentralFit, Periphery };

enum class GuideStep {
    SteeperBaseCurve,  // a trial lens one base curve step steeper
    FlatterBaseCurve,  // one step flatter
    Referral,          // the distributor's consultant; the base curve stays
    IncreasedEdgeLift, // one grade more lift, towards "Flat 2.0"
    DecreasedEdgeLift, // one grade less, towards "Steep -1.0"
    KeepEdgeLift,      // the lens as it is
};

// Its texts are English, translated where they are shown.
struct PhotographMeaning
{
    std::optional<FitPhoto> photo; // none: Ok with no option selected
    PictureQuestion question;
    const char16_t *option; // the caption of its option; empty for none
    GuideStep step;
    // The message box after Ok; no text, no box. A title of nullptr is the
    // application's title. In the text, %1 is the step and %2 the suggested
    // base curve.
    const char16_t *messageTitle;
    const char16_t *message;
    // The record's line. A base curve step has %1 for the step and %2 for the
    // base curve after it, an edge lift one %1 for the grade after it.
    const char16_t *recordLine;
    // "the guide would …" in the predicted fit's verdict; %1 is the step.
    const char16_t *predictedAction;
};

inline constexpr PhotographMeaning PhotographMeanings[] = {
    {FitPhoto::central_flat, PictureQuestion::CentralFit,
     TRANSLATABLE("PhotographMeanings", "Is the fit flat centrally ?"),
     GuideStep::SteeperBaseCurve, nullptr,
     TRANSLATABLE("PhotographMeanings",
                  "Refit with a trial lens %1 steeper. Suggested lens : B.C. %2"),
     TRANSLATABLE("PhotographMeanings",
                  "Central fit like the \"flat centrally\" photograph: refit with a trial lens "
                  "%1 steeper, B.C. %2"),
     TRANSLATABLE("PhotographMeanings", "try %1 steeper")},
    {FitPhoto::central_steep, PictureQuestion::CentralFit,
     TRANSLATABLE("PhotographMeanings", "Is the fit steep centrally ?"),
     GuideStep::FlatterBaseCurve, nullptr,
     TRANSLATABLE("PhotographMeanings",
                  "Refit with trial lens %1 flatter. Suggested lens : B.C. %2"),
     TRANSLATABLE("PhotographMeanings",
                  "Central fit like the \"steep centrally\" photograph: refit with a trial lens "
                  "%1 flatter, B.C. %2"),
     TRANSLATABLE("PhotographMeanings", "try %1 flatter")},
    {FitPhoto::toric_cornea, PictureQuestion::CentralFit,
     TRANSLATABLE("PhotographMeanings", "Does this cornea require a back surface toric ?"),
     GuideStep::Referral,
     TRANSLATABLE("PhotographMeanings", "Zarnu fitting guide"),
     TRANSLATABLE("PhotographMeanings", "Call consultant of your authorized Zarnu distributor"),
     TRANSLATABLE("PhotographMeanings",
                  "Central fit like the \"back surface toric\" photograph: referred to the "
                  "consultant of the authorized Zarnu distributor"),
     TRANSLATABLE("PhotographMeanings",
                  "refer the case to the consultant of the Zarnu distributor")},
    {std::nullopt, PictureQuestion::CentralFit, u"", GuideStep::Referral,
     TRANSLATABLE("PhotographMeanings", "Zarnu fitting guide"),
     TRANSLATABLE("PhotographMeanings", "Call consultant of your authorized Zarnu distributor"),
     TRANSLATABLE("PhotographMeanings",
                  "No central fit photograph chosen: referred to the consultant of the "
                  "authorized Zarnu distributor"),
     u""},
    {FitPhoto::peripheral_tight, PictureQuestion::Periphery,
     TRANSLATABLE("PhotographMeanings", "Good fit centrally tight peripherally"),
     GuideStep::IncreasedEdgeLift,
     TRANSLATABLE("PhotographMeanings", "Zarnu Fitting guide"),
     TRANSLATABLE("PhotographMeanings", "Order the lens with a increased edge lift"),
     TRANSLATABLE("PhotographMeanings",
                  "Periphery like the \"tight peripherally\" photograph: edge lift increased "
                  "one grade, to %1"),
     TRANSLATABLE("PhotographMeanings", "order an increased edge lift")},
    {FitPhoto::peripheral_loose, PictureQuestion::Periphery,
     TRANSLATABLE("PhotographMeanings", "Good fit centrally loose peripherally"),
     GuideStep::DecreasedEdgeLift,
     TRANSLATABLE("PhotographMeanings", "Zarnu fitting guide"),
     TRANSLATABLE("PhotographMeanings", "Order the lens with a decreased edge lift"),
     TRANSLATABLE("PhotographMeanings",
                  "Periphery like the \"loose peripherally\" photograph: edge lift decreased "
                  "one grade, to %1"),
     TRANSLATABLE("PhotographMeanings", "order a decreased edge lift")},
    {FitPhoto::ideal_fit, PictureQuestion::Periphery,
     TRANSLATABLE("PhotographMeanings", "Good fit centrally and peripherally"),
     GuideStep::KeepEdgeLift, nullptr, u"",
     TRANSLATABLE("PhotographMeanings",
                  "Periphery like the \"good fit\" photograph: edge lift kept, %1"),
     TRANSLATABLE("PhotographMeanings", "keep this lens")},
    {std::nullopt, PictureQuestion::Periphery, u"", GuideStep::KeepEdgeLift, nullptr, u"",
     TRANSLATABLE("PhotographMeanings", "No periphery photograph chosen: edge lift kept, %1"),
     u""},
};

// The row of a photograph; every photograph has one.
constexpr const PhotographMeaning &MeaningOf(FitPhoto photo)
{
    for (const PhotographMeaning &meaning : PhotographMeanings) {
        if (meaning.photo == photo)
            return meaning;
    }
    throw "a photograph without a meaning"; // fails the build where it is constant
}

// The row of a picture window's answer: its photograph's, or the window's
// row for Ok with none picked.
const PhotographMeaning &MeaningOf(PictureQuestion question, std::optional<FitPhoto> photo);

// The message box after the picture window's Ok.
struct GuideMessage
{
    QString title; // empty: the application's title
    QString text;
};

// The message of a row, with the base curve it suggests; none for a row
// without one.
std::optional<GuideMessage> MessageOf(const PhotographMeaning &meaning,
                                      const QString &suggestedBaseCurve);

// The caption of the option beside the photograph.
QString OptionText(FitPhoto photo);
