#pragma once

// The rules for numbers typed into fields and written back into them.
// This is the one place that knows the locale's decimal separator: every
// other file reads and writes numbers through these functions.

#include <QString>

#include <optional>
#include <utility>
#include <variant>

// What a failed check is about: a field of the fitting, whatever control the
// window that asks for it shows it in.
enum class InputField {
    None,
    FlatK,
    SteepK,
    TrialPower,
    TrialBaseCurve,
    TrialDiameter,
    TrialEdgeLift,
    OverRefraction,
};

// The record of a failed check of a field's text.
struct InputError
{
    int Number = 0;                    // identifies the check; never shown
    QString Message;                   // the sentence shown to the practitioner, in English
                                       // (translated in the context "Checks" when shown)
    InputField Field = InputField::None; // the field to correct; None for none

    bool operator==(const InputError &) const = default;
};

// Number of a failure that is not a failed check of a field (an arithmetic
// overflow, a stored value that can no longer be read). It is reported like an
// input error, with its own description and no field.
inline constexpr int NotACheck = 0;

// Either the value an action computed or the input error that stopped it.
template <typename T>
class Checked
{
public:
    Checked(T value) : m_outcome(std::move(value)) {}
    Checked(InputError error) : m_outcome(std::move(error)) {}

    bool ok() const { return std::holds_alternative<T>(m_outcome); }
    const T &value() const { return std::get<T>(m_outcome); }
    const InputError &error() const { return std::get<InputError>(m_outcome); }

private:
    std::variant<T, InputError> m_outcome;
};

// True when the text has no characters at all; a text of blanks is not empty.
bool IsEmptyText(const QString &text);

// Leading blanks, an optional sign, digits with at most one decimal separator
// (the locale's own, nothing else), an optional exponent, trailing blanks.
// Blanks are spaces; digits are 0 to 9. A value beyond the range of a double
// is not numeric.
bool IsNumericText(const QString &text);

// The double nearest to the value the text writes, under the same rules as
// IsNumericText; nothing for a text that IsNumericText rejects.
std::optional<double> ParseNumber(const QString &text);

// Two decimals, halves away from zero, the locale's decimal separator, no
// grouping. A value that rounds to zero is written without a sign.
QString FormatTwoPlaces(double value);

// The same with `places` decimals, 0 or more: 0 writes a whole number.
QString FormatPlaces(double value, int places);

// The multiple of 10^-places nearest to value, halves to the even neighbour,
// formed as a whole number divided by 10^places.
double RoundToPlaces(double value, int places);
