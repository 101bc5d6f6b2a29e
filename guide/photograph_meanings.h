#pragma once

// What the guide makes of each reference photograph the practitioner picks:
// one row per photograph, and one per picture window for Ok with none picked.
// The picture windows, the record, the predicted fit and the study all read
// these rows; none keeps a rule of its own.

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
    {FitPhoto::central_flat, PictureQuestion::CentralFit, u"Is the fit flat centrally ?",
     GuideStep::SteeperBaseCurve, nullptr,
     u"Refit with a trial lens %1 steeper. Suggested lens : B.C. %2",
     u"Central fit like the \"flat centrally\" photograph: refit with a trial lens %1 steeper, "
     u"B.C. %2",
     u"try %1 steeper"},
    {FitPhoto::central_steep, PictureQuestion::CentralFit, u"Is the fit steep centrally ?",
     GuideStep::FlatterBaseCurve, nullptr,
     u"Refit with trial lens %1 flatter. Suggested lens : B.C. %2",
     u"Central fit like the \"steep centrally\" photograph: refit with a trial lens %1 flatter, "
     u"B.C. %2",
     u"try %1 flatter"},
    {FitPhoto::toric_cornea, PictureQuestion::CentralFit,
     u"Does this cornea require a back surface toric ?", GuideStep::Referral,
     u"Zarnu fitting guide", u"Call consultant of your authorized Zarnu distributor",
     u"Central fit like the \"back surface toric\" photograph: referred to the consultant of the "
     u"authorized Zarnu distributor",
     u"refer the case to the consultant of the Zarnu distributor"},
    {std::nullopt, PictureQuestion::CentralFit, u"", GuideStep::Referral, u"Zarnu fitting guide",
     u"Call consultant of your authorized Zarnu distributor",
     u"No central fit photograph chosen: referred to the consultant of the authorized Zarnu "
     u"distributor",
     u""},
    {FitPhoto::peripheral_tight, PictureQuestion::Periphery,
     u"Good fit centrally tight peripherally", GuideStep::IncreasedEdgeLift,
     u"Zarnu Fitting guide", u"Order the lens with a increased edge lift",
     u"Periphery like the \"tight peripherally\" photograph: edge lift increased one grade, to %1",
     u"order an increased edge lift"},
    {FitPhoto::peripheral_loose, PictureQuestion::Periphery,
     u"Good fit centrally loose peripherally", GuideStep::DecreasedEdgeLift,
     u"Zarnu fitting guide", u"Order the lens with a decreased edge lift",
     u"Periphery like the \"loose peripherally\" photograph: edge lift decreased one grade, to %1",
     u"order a decreased edge lift"},
    {FitPhoto::ideal_fit, PictureQuestion::Periphery, u"Good fit centrally and peripherally",
     GuideStep::KeepEdgeLift, nullptr, u"",
     u"Periphery like the \"good fit\" photograph: edge lift kept, %1", u"keep this lens"},
    {std::nullopt, PictureQuestion::Periphery, u"", GuideStep::KeepEdgeLift, nullptr, u"",
     u"No periphery photograph chosen: edge lift kept, %1", u""},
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
