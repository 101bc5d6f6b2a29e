// The initial base curve on any pair of reading texts, under a point, a comma
// and an Arabic separator locale. Input: flags, the flat K, a line feed, the
// steep K. The readings are valued by the C library and the roundings judged
// by an exact decimal model, apart from the program's own parser and rounding.

#include "calc/base_curve.h"
#include "fuzz_support.h"

#include <cmath>
#include <cstring>

namespace {

// A reading above 25 is replaced by its radius 337.5 / reading, rounded to
// hundredths with halves to even and written with two decimals; any other
// reading keeps its text exactly as typed.
void checkReading(const QString &typed, const QString &after, const QString &separator)
{
    const std::optional<double> value = fuzz::typedValue(typed, separator);
    FUZZ_REQUIRE(value);
    if (!(*value > 25)) {
        FUZZ_REQUIRE(after == typed);
        return;
    }
    const std::optional<fuzz::Decimal> radius = fuzz::writtenTwoPlaces(after, separator);
    FUZZ_REQUIRE(radius);
    FUZZ_REQUIRE(fuzz::roundsTo(fuzz::judgedValue(337.5 / *value, 2), *radius, 2,
                                fuzz::Ties::ToEven));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const fuzz::Input input = fuzz::decode(data, size, 2);
    fuzz::useLocale(input);
    const QString separator = fuzz::separatorOf(input);
    const QString &flatTyped = input.texts[0];
    const QString &steepTyped = input.texts[1];
    const auto numeric = [&separator](const QString &text) {
        return fuzz::typedValue(text, separator).has_value();
    };

    QString flat = flatTyped;
    QString steep = steepTyped;
    const Checked<double> result = InitialBaseCurve(flat, steep);

    if (!result.ok()) {
        const InputError &error = result.error();
        if (error.Field == InputField::FlatK) {
            // The steep K is not looked at.
            FUZZ_REQUIRE(error.Number == (flatTyped.isEmpty() ? 600 : 601));
            FUZZ_REQUIRE(!numeric(flatTyped));
            FUZZ_REQUIRE(flat == flatTyped && steep == steepTyped);
            return 0;
        }
        // Nothing is undone: the flat K keeps its conversion.
        checkReading(flatTyped, flat, separator);
        if (error.Field == InputField::SteepK) {
            FUZZ_REQUIRE(error.Number == (steepTyped.isEmpty() ? 600 : 601));
            FUZZ_REQUIRE(!numeric(steepTyped));
            FUZZ_REQUIRE(steep == steepTyped);
            return 0;
        }
        // Otherwise only readings whose sum leaves the range of a double.
        FUZZ_REQUIRE(error.Number == NotACheck && error.Field == InputField::None);
        checkReading(steepTyped, steep, separator);
        FUZZ_REQUIRE(std::isinf(*fuzz::typedValue(flat, separator)
                                + *fuzz::typedValue(steep, separator)));
        return 0;
    }

    const double proposal = result.value();
    checkReading(flatTyped, flat, separator);
    checkReading(steepTyped, steep, separator);
    // The mean radius made 0.2 mm steeper, in the given order of double
    // operations, rounded to a tenth with halves to even.
    const double K1 = *fuzz::typedValue(flat, separator);
    const double K2 = *fuzz::typedValue(steep, separator);
    const double d = (K1 + K2) / 2 - 0.2;
    FUZZ_REQUIRE(std::isfinite(d));
    const std::optional<fuzz::Decimal> tenths = fuzz::multipleOf(proposal, 1);
    FUZZ_REQUIRE(tenths);
    FUZZ_REQUIRE(fuzz::roundsTo(fuzz::judgedValue(d, 1), *tenths, 1, fuzz::Ties::ToEven));

    // Ok pressed again reads the converted radii: same fields, same proposal.
    QString flatAgain = flat;
    QString steepAgain = steep;
    const Checked<double> again = InitialBaseCurve(flatAgain, steepAgain);
    FUZZ_REQUIRE(again.ok() && flatAgain == flat && steepAgain == steep);
    FUZZ_REQUIRE(std::memcmp(&again.value(), &proposal, sizeof proposal) == 0);
    return 0;
}
