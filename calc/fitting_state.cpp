/*
 * Holds each fitting field as empty, a number, or text kept as typed, and reads text as a number
 * only when asked, through ParseNumber under the locale in force then. The base curve steps act on
 * that number and store the result as a number, so a typed text becomes a number after one step.
 * Edge lift is a position in EdgeLiftScale: EdgeLiftName gives its grade, and
 * EdgeLiftIndexOfChoice maps a grade chosen in the window back to a position.
 */
#include "calc/fitting_state.h"

#include "calc/numeric_fields.h"

#include <cmath>

FittingValue FittingValue::fromNumber(double number)
{
    FittingValue value;
    value.m_value = number;
    return value;
}

FittingValue FittingValue::fromText(const QString &text)
{
    FittingValue value;
    value.m_value = text;
    return value;
}

bool FittingValue::isEmpty() const
{
    return std::holds_alternative<std::monostate>(m_value);
}

bool FittingValue::holdsText() const
{
    return std::holds_alternative<QString>(m_value);
}

std::optional<double> FittingValue::toNumber() const
{
    if (const double *number = std::get_if<double>(&m_value))
        return *number;
    if (const QString *text = std::get_if<QString>(&m_value))
        return ParseNumber(*text);
    return std::nullopt;
}

QString FittingValue::text() const
{
    const QString *text = std::get_if<QString>(&m_value);
    return text ? *text : QString();
}

QString FormatTwoPlaces(const FittingValue &value)
{
    if (const std::optional<double> number = value.toNumber())
        return FormatTwoPlaces(*number);
    // Never reached through the windows; the stored text is the most honest
    // thing to show.
    return value.text();
}

std::optional<QString> EdgeLiftName(double index)
{
    // The negated range test also refuses NaN. For example, 2.0 gives "Standard", while 2.5 or 5
    // give nothing.
    if (!(index >= 0 && index < double(EdgeLiftScale.size())) || std::floor(index) != index)
        return std::nullopt;
    return QString::fromUtf16(EdgeLiftScale[static_cast<std::size_t>(index)]);
}

std::optional<double> EdgeLiftIndexOfChoice(const QString &choice)
{
    for (const int index : OfferedEdgeLifts) {
        if (choice == EdgeLiftName(index))
            return index;
    }
    return std::nullopt;
}

void StepBaseCurveSteeper(FittingState &state)
{
    if (const std::optional<double> baseCurve = state.BaseCurve.toNumber())
        state.BaseCurve = FittingValue::fromNumber(*baseCurve - BaseCurveStep);
}

void StepBaseCurveFlatter(FittingState &state)
{
    if (const std::optional<double> baseCurve = state.BaseCurve.toNumber())
        state.BaseCurve = FittingValue::fromNumber(*baseCurve + BaseCurveStep);
}

void IncreaseEdgeLift(FittingState &state)
{
    // The position is not held within 0..4 here, and a position outside the scale has no name from
    // EdgeLiftName.
    state.EdgeLiftIndex = state.EdgeLiftIndex - 1;
}

void DecreaseEdgeLift(FittingState &state)
{
    state.EdgeLiftIndex = state.EdgeLiftIndex + 1;
}
