#include "ui/prediction/predicted_fit_input.h"

#include "calc/numeric_fields.h"
#include "ui/form/messages.h"

#include <QCoreApplication>
#include <QLocale>

#include <cmath>

using fluorescein::LeastDiameter;
using fluorescein::LeastRadius;
using fluorescein::MostDiameter;
using fluorescein::MostRadius;
using fluorescein::TrialFit;

namespace {

// Why there is no prediction, translated in the predicted fit's context.
struct PredictionText
{
    Q_DECLARE_TR_FUNCTIONS(PredictedFit)
};

// A text longer than this is cut short in a message.
constexpr qsizetype LongestShown = 12;
// Beyond this a value is written in powers of ten.
constexpr double LargestWrittenOut = 1e6;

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

// An empty field leaves the value to the fitting; any other text is the
// practitioner's, number or not.
LensValue fromField(const QString &text, const LensValue &stored)
{
    if (IsEmptyText(text))
        return stored;
    return {ParseNumber(text), false, text};
}

LensValue stored(const FittingValue &value)
{
    return {value.toNumber(), true, value.text()};
}

// The practitioner's text, cut short and quoted.
QString quoted(const QString &text)
{
    const QString shown = text.size() > LongestShown
                              ? text.first(LongestShown) + QChar(0x2026)
                              : text;
    return u'"' + IsolatedText(shown) + u'"';
}

// The value as it was typed where that is short enough to read; otherwise with
// just the decimals that show it outside least..most, or in powers of ten.
QString valueText(const LensValue &value, double least, double most)
{
    const QString typed = value.text.trimmed();
    if (!typed.isEmpty() && typed.size() <= LongestShown)
        return typed;
    if (std::abs(*value.value) < LargestWrittenOut) {
        for (int places = 2; places <= 17; ++places) {
            const QString text = FormatPlaces(*value.value, places);
            const double shown = ParseNumber(text).value_or(*value.value);
            if (shown < least || shown > most)
                return text;
        }
    }
    return QLocale().toString(*value.value, 'g', 3);
}

QString outOfRange(const QString &what, const LensValue &value, double least, double most)
{
    const QString mm = QString::fromUtf16(u"\u00a0mm");
    //: %1 names the value ("The base curve"), %2 is it, %3 to %4 the model's range.
    return PredictionText::tr("%1 %2 is outside the model's range, %3 to %4.")
        .arg(what, valueText(value, least, most) + mm, FormatTwoPlaces(least),
             FormatTwoPlaces(most) + mm);
}

// "B.C. holds no number: "7.60". Decimals are written with "," here: 7,60."
QString noNumber(const QString &field, const QString &text)
{
    //: %1 is a field's caption without its colon ("B.C."), %2 its text in quotes.
    QString sentence = PredictionText::tr("%1 holds no number: %2.").arg(field, quoted(text));
    const QString point = QLocale().decimalPoint();
    const QString other = point == u"," ? QStringLiteral(".") : QStringLiteral(",");
    const QString meant = text.trimmed().replace(other, point);
    if (meant != text.trimmed() && ParseNumber(meant))
        sentence += u' '
                    + PredictionText::tr("Decimals are written with \"%1\" here: %2.")
                          .arg(point, quoted(meant));
    return sentence;
}

} // namespace

PredictionInput ReadPredictionInput(const QString &baseCurveText, const QString &diameterText,
                                    const QString &gradeText, const FittingState &state,
                                    const FittingRecord &record)
{
    PredictionInput input;
    if (const auto *keratometry = lastStep<FittingRecord::Keratometry>(record)) {
        input.flatK = {keratometry->flatRadius, false, keratometry->flatK.radius};
        input.steepK = {keratometry->steepRadius, false, keratometry->steepK.radius};
    }
    const auto *trialLens = lastStep<FittingRecord::TrialLens>(record);
    input.baseCurve = fromField(baseCurveText, stored(state.BaseCurve));
    input.diameter = fromField(diameterText, trialLens ? stored(trialLens->diameter) : LensValue());
    input.edgeLiftIndex = {EdgeLiftIndexOfChoice(gradeText), false};
    if (!input.edgeLiftIndex.value && trialLens)
        input.edgeLiftIndex = {trialLens->edgeLiftIndex, true};
    input.eye = record.eye();
    return input;
}

std::variant<TrialFit, QStringList> FitToPredict(const PredictionInput &input)
{
    QStringList problems;
    // A field's text that is no number, a missing value, or one beyond the model.
    const auto check = [&problems](const LensValue &value, const QString &what,
                                   const QString &field, const QString &missing, double least,
                                   double most) {
        if (!value.value && !value.stored && !value.text.isEmpty())
            problems << noNumber(field, value.text);
        else if (!value.value)
            problems << missing;
        else if (!(*value.value >= least && *value.value <= most))
            problems << outOfRange(what, value, least, most);
    };
    if (!input.flatK.value && !input.steepK.value) {
        problems << PredictionText::tr("The K readings are missing: take them in the "
                                       "keratometry window.");
    } else {
        const auto reading = [&problems](const LensValue &value, const QString &name,
                                         const QString &missing) {
            if (!value.value)
                problems << missing;
            else if (!(*value.value >= LeastRadius && *value.value <= MostRadius))
                problems << outOfRange(name, value, LeastRadius, MostRadius);
        };
        reading(input.flatK, PredictionText::tr("Flat K"),
                PredictionText::tr("The flat K is missing."));
        reading(input.steepK, PredictionText::tr("Steep K"),
                PredictionText::tr("The steep K is missing."));
    }
    check(input.baseCurve, PredictionText::tr("The base curve"), PredictionText::tr("B.C."),
          PredictionText::tr("The base curve is missing: type it in B.C."), LeastRadius,
          MostRadius);
    check(input.diameter, PredictionText::tr("The diameter"), PredictionText::tr("Diam"),
          PredictionText::tr("The diameter is missing: type it in Diam."), LeastDiameter,
          MostDiameter);
    if (!input.edgeLiftIndex.value)
        problems << PredictionText::tr("The edge lift grade is missing: choose it in Edge Lift.");
    else if (!EdgeLiftName(*input.edgeLiftIndex.value))
        problems << PredictionText::tr("The edge lift grade is off the scale.");
    if (!problems.isEmpty())
        return problems;

    TrialFit fit;
    fit.flatK = *input.flatK.value;
    fit.steepK = *input.steepK.value;
    fit.baseCurve = *input.baseCurve.value;
    fit.diameter = *input.diameter.value;
    fit.edgeLiftIndex = int(*input.edgeLiftIndex.value);
    return fit;
}
