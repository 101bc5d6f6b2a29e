#pragma once

// The one record of the fitting in progress, shared by every window, and the
// five-grade edge lift scale that its EdgeLiftIndex points into.

#include <QString>

#include <array>
#include <optional>
#include <variant>

// Empty, a number, or a field's text stored exactly as typed. A text takes part
// in arithmetic through ParseNumber, under the locale in force at that moment.
class FittingValue
{
public:
    FittingValue() = default;
    static FittingValue fromNumber(double number);
    static FittingValue fromText(const QString &text);

    bool isEmpty() const;
    bool holdsText() const;
    // The value used as a number; nothing when empty or when the stored text
    // no longer reads as a number.
    std::optional<double> toNumber() const;
    // The stored text; empty unless holdsText().
    QString text() const;

    bool operator==(const FittingValue &) const = default;

private:
    std::variant<std::monostate, double, QString> m_value;
};

struct FittingState
{
    FittingValue Diameter;
    FittingValue Power;
    FittingValue BaseCurve;
    double EdgeLiftIndex = 0; // a whole grade position, 0..4

    bool operator==(const FittingState &) const = default;
};

// Shown for a value that cannot be read as a number (see FittingValue).
QString FormatTwoPlaces(const FittingValue &value);

inline constexpr std::array<const char16_t *, 5> EdgeLiftScale = {
    u"Flat 2.0", u"(Std) Flat 1.0", u"Standard", u"(Std) Steep -0.5", u"Steep -1.0",
};

// The grade name at a whole index within the scale; nothing for any other index.
std::optional<QString> EdgeLiftName(double index);

// The grades that the central fit window offers, in the order of its list:
// "(Std) Flat 1.0", "Standard" and "(Std) Steep -0.5".
inline constexpr std::array<int, 3> OfferedEdgeLifts = {1, 2, 3};

// The scale position of a grade chosen in the central fit window; nothing for
// any other text, which leaves the index as it was.
std::optional<double> EdgeLiftIndexOfChoice(const QString &choice);

// The base curve step of the trial lenses, mm.
inline constexpr double BaseCurveStep = 0.10;

// One base curve step, on the value as it stands and unrounded. Both leave a
// value that cannot be read as a number unchanged.
void StepBaseCurveSteeper(FittingState &state);
void StepBaseCurveFlatter(FittingState &state);

// One edge lift grade: more lift is a flatter periphery, a lower index.
void IncreaseEdgeLift(FittingState &state);
void DecreaseEdgeLift(FittingState &state);
