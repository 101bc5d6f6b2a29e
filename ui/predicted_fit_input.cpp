/*
 * Gathers the values a prediction needs and checks them before the model runs. ReadPredictionInput
 * takes the K readings from the record's latest keratometry step and each lens value from the text
 * of the central fit window's fields, falling back to the fitting state or the latest stored trial
 * lens where a field yields no number; LensValue marks which values came from the fitting.
 * FitToPredict then turns a complete PredictionInput into a TrialFit, or returns one sentence for
 * every value that is missing or outside the model's range, so the caller shows either the fit or
 * all the reasons.
 */
#include "ui/predicted_fit_input.h"

#include "calc/numeric_fields.h"
#include "ui/predicted_fit_text.h"

namespace {

// Walks the record's steps from newest to oldest and returns the first one held as the Step
// alternative, so a later reading supersedes an earlier one; nullptr when the record holds no such
// step.
template <typename Step>
const Step *lastStep(const FittingRecord &record)
{
    const auto &steps = record.steps();
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
        if (const auto *found = std::get_if<Step>(&*step))
            return found;
    }
    return nullptr;
}

// A value typed in a field is never marked stored; when ParseNumber finds no number, the caller
// falls back to the fitting.
LensValue fromField(const QString &text)
{
    return {ParseNumber(text), false};
}

// Marked stored only when a value is there, so a missing fallback stays unmarked and FitToPredict
// reports it as missing.
LensValue stored(std::optional<double> value)
{
    return {value, value.has_value()};
}

QString outOfRange(const QString &what, double value, double least, double most)
{
    // The unit follows only the value and the upper bound, so the range reads as "least to most
    // mm".
    return what + u' ' + MillimetresText(value) + QStringLiteral(" is outside the model's range, ")
           + FormatTwoPlaces(least) + QStringLiteral(" to ") + MillimetresText(most) + u'.';
}

} // namespace

PredictionInput ReadPredictionInput(const QString &baseCurveText, const QString &diameterText,
                                    const QString &gradeText, const FittingState &state,
                                    const FittingRecord &record)
{
    PredictionInput input;
    // With no keratometry step both K readings stay empty, which FitToPredict reports in one
    // sentence.
    if (const auto *keratometry = lastStep<FittingRecord::Keratometry>(record)) {
        input.flatK = ParseNumber(keratometry->flatK.radius);
        input.steepK = ParseNumber(keratometry->steepK.radius);
    }
    const auto *trialLens = lastStep<FittingRecord::TrialLens>(record);
    input.baseCurve = fromField(baseCurveText);
    // The base curve falls back to the fitting state even with no trial lens stored, while the
    // diameter and the grade need a stored trial lens step.
    if (!input.baseCurve.value)
        input.baseCurve = stored(state.BaseCurve.toNumber());
    input.diameter = fromField(diameterText);
    if (!input.diameter.value && trialLens)
        input.diameter = stored(trialLens->diameter.toNumber());
    input.edgeLiftIndex = {EdgeLiftIndexOfChoice(gradeText), false};
    if (!input.edgeLiftIndex.value && trialLens)
        input.edgeLiftIndex = stored(trialLens->edgeLiftIndex);
    return input;
}

std::variant<TrialFit, QStringList> FitToPredict(const PredictionInput &input)
{
    QStringList problems;
    // The negated comparison also sends a NaN to the out-of-range sentence, since a NaN fails both
    // bounds.
    const auto radius = [&problems](std::optional<double> value, const QString &what,
                                    const QString &missing) {
        if (!value)
            problems << missing;
        else if (!(*value >= LeastRadius && *value <= MostRadius))
            problems << outOfRange(what, *value, LeastRadius, MostRadius);
    };
    // Both readings missing give one sentence pointing to the keratometry window instead of two
    // separate ones.
    if (!input.flatK && !input.steepK) {
        problems << QStringLiteral("The K readings are missing: take them in the keratometry "
                                   "window.");
    } else {
        radius(input.flatK, QStringLiteral("Flat K"), QStringLiteral("The flat K is missing."));
        radius(input.steepK, QStringLiteral("Steep K"), QStringLiteral("The steep K is missing."));
    }
    radius(input.baseCurve.value, QStringLiteral("The base curve"),
           QStringLiteral("The base curve is missing: type it in B.C."));
    if (!input.diameter.value)
        problems << QStringLiteral("The diameter is missing: type it in Diam.");
    else if (!(*input.diameter.value >= LeastDiameter && *input.diameter.value <= MostDiameter))
        problems << outOfRange(QStringLiteral("The diameter"), *input.diameter.value,
                               LeastDiameter, MostDiameter);
    // An index for which EdgeLiftName gives no name lies off the scale.
    if (!input.edgeLiftIndex.value)
        problems << QStringLiteral("The edge lift grade is missing: choose it in Edge Lift.");
    else if (!EdgeLiftName(*input.edgeLiftIndex.value))
        problems << QStringLiteral("The edge lift grade is off the scale.");
    // Every problem is collected before returning, so the practitioner sees all of them at once.
    if (!problems.isEmpty())
        return problems;

    // Reached only when each optional checked above holds a value, so every dereference below has
    // one.
    TrialFit fit;
    fit.flatK = *input.flatK;
    fit.steepK = *input.steepK;
    fit.baseCurve = *input.baseCurve.value;
    fit.diameter = *input.diameter.value;
    fit.edgeLiftIndex = int(*input.edgeLiftIndex.value);
    return fit;
}

