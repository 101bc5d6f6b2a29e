// The initial base curve on any pair of reading texts, under a point and a
// comma locale. Input: flags, the flat K, a line feed, the steep K.

#include "calc/base_curve.h"
#include "fuzz_support.h"

#include <cmath>
#include <cstring>

namespace {

// A reading above 25 is replaced by its radius, written with two decimals;
// any other reading keeps its text exactly as typed.
void checkReading(const QString &typed, const QString &after)
{
    const std::optional<double> value = ParseNumber(typed);
    FUZZ_REQUIRE(value);
    if (!(*value > 25)) {
        FUZZ_REQUIRE(after == typed);
        return;
    }
    const std::optional<double> radius = ParseNumber(after);
    FUZZ_REQUIRE(radius && *radius >= 0 && *radius <= 13.5);
    FUZZ_REQUIRE(FormatTwoPlaces(*radius) == after);
    FUZZ_REQUIRE(std::fabs(*radius - 337.5 / *value) <= 0.005 + 1e-12);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const fuzz::Input input = fuzz::decode(data, size, 2);
    fuzz::useLocale(input);
    const QString &flatTyped = input.texts[0];
    const QString &steepTyped = input.texts[1];

    QString flat = flatTyped;
    QString steep = steepTyped;
    const Checked<double> result = InitialBaseCurve(flat, steep);

    if (!result.ok()) {
        const InputError &error = result.error();
        if (error.Field == u"txtBC(0)") {
            // The steep K is not looked at.
            FUZZ_REQUIRE(error.Number == (IsEmptyText(flatTyped) ? 600 : 601));
            FUZZ_REQUIRE(!IsNumericText(flatTyped));
            FUZZ_REQUIRE(flat == flatTyped && steep == steepTyped);
            return 0;
        }
        // Nothing is undone: the flat K keeps its conversion.
        checkReading(flatTyped, flat);
        if (error.Field == u"txtBC(1)") {
            FUZZ_REQUIRE(error.Number == (IsEmptyText(steepTyped) ? 600 : 601));
            FUZZ_REQUIRE(!IsNumericText(steepTyped));
            FUZZ_REQUIRE(steep == steepTyped);
            return 0;
        }
        // Otherwise only readings whose sum leaves the range of a double.
        FUZZ_REQUIRE(error.Number == NotACheck && error.Field.isEmpty());
        checkReading(steepTyped, steep);
        FUZZ_REQUIRE(std::isinf(*ParseNumber(flat) + *ParseNumber(steep)));
        return 0;
    }

    const double proposal = result.value();
    FUZZ_REQUIRE(std::isfinite(proposal));
    checkReading(flatTyped, flat);
    checkReading(steepTyped, steep);
    // The mean radius made 0.2 mm steeper, to a tenth.
    const double mean = (*ParseNumber(flat) + *ParseNumber(steep)) / 2;
    FUZZ_REQUIRE(std::fabs(proposal - (mean - 0.2)) <= 0.05 + 1e-14 * std::fabs(mean) + 1e-12);
    FUZZ_REQUIRE(RoundToPlaces(proposal, 1) == proposal);

    // Ok pressed again reads the converted radii: same fields, same proposal.
    QString flatAgain = flat;
    QString steepAgain = steep;
    const Checked<double> again = InitialBaseCurve(flatAgain, steepAgain);
    FUZZ_REQUIRE(again.ok() && flatAgain == flat && steepAgain == steep);
    FUZZ_REQUIRE(std::memcmp(&again.value(), &proposal, sizeof proposal) == 0);
    return 0;
}
