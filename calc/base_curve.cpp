/*
 * Turns the flat and steep K readings into the base curve of the first trial lens. Each reading is
 * checked first: empty text gives error 600 and non-numeric text gives error 601. A reading above
 * 25 is taken as dioptres, and its text is rewritten as a two-decimal radius. The two radii are
 * then averaged and steepened.
 */
#include "calc/base_curve.h"

#include <cmath>

namespace {

// A reading of exactly 25 stays a radius; only values above it are converted.
constexpr double DioptreThreshold = 25;
constexpr double KeratometricConstant = 337.5; // radius in mm = 337.5 / dioptres
constexpr double Steepening = 0.2;

} // namespace

std::optional<InputError> KReadingToRadius(QString &reading, const QString &emptyMessage,
                                           const QString &notNumericMessage, InputField field)
{
    if (IsEmptyText(reading))
        return InputError{600, emptyMessage, field};
    const std::optional<double> value = ParseNumber(reading);
    if (!value)
        return InputError{601, notNumericMessage, field};
    if (*value > DioptreThreshold) {
        // For example, 43.00 D gives 337.5 / 43 = 7.849, which is written back as 7.85.
        const double radius = RoundToPlaces(KeratometricConstant / *value, 2);
        reading = FormatTwoPlaces(radius);
    }
    return std::nullopt;
}

Checked<double> InitialBaseCurve(QString &flatK, QString &steepK)
{
    // The flat K is converted before the steep K is checked, so its text changes even when the
    // steep K fails.
    if (auto error = KReadingToRadius(
            flatK, QStringLiteral(QT_TRANSLATE_NOOP("Checks", "Specify the flat K")),
            QStringLiteral(QT_TRANSLATE_NOOP("Checks", "The flat K is not numeric")),
            InputField::FlatK))
        return *error;
    if (auto error = KReadingToRadius(
            steepK, QStringLiteral(QT_TRANSLATE_NOOP("Checks", "Specify the base curve")),
            QStringLiteral(QT_TRANSLATE_NOOP("Checks", "The base curve is not numeric")),
            InputField::SteepK))
        return *error;

    // Read again: a converted reading enters as its two-decimal radius.
    const double k1 = *ParseNumber(flatK);
    // Both texts parsed in the checks above, so neither optional is empty here.
    const double k2 = *ParseNumber(steepK);
    const double sum = k1 + k2;
    const double mean = sum / 2;
    // With K readings of 7.85 and 7.70, the mean is 7.775 and the proposal is 7.575, which rounds
    // to 7.6.
    const double proposal = mean - Steepening;
    // The sum of two huge readings can overflow to infinity.
    if (!std::isfinite(proposal))
        return InputError{NotACheck,
                          QStringLiteral(QT_TRANSLATE_NOOP(
                              "Checks", "The K readings are too large to calculate a base curve.")),
                          InputField::None};
    return RoundToPlaces(proposal, 1);
}
