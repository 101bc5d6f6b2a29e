// The numeric field rules on any text, under a point, a comma and an Arabic
// separator locale. Readings made apart from the parser judge it: the field
// grammar written as a regular expression decides which texts are numeric,
// and the C library's strtod, on the text with its separator made a point,
// gives the value bit for bit (a value beyond the range of a double is not
// numeric). An exact decimal model judges the rounding: FormatTwoPlaces
// writes the nearest hundredth, halves away from zero, never "-0.00";
// RoundToPlaces gives the double of the nearest multiple, halves to even.
// What FormatTwoPlaces writes reads back to the same two decimals.

#include "calc/numeric_fields.h"
#include "fuzz_support.h"

#include <cmath>
#include <cstring>
#include <initializer_list>

namespace {

bool sameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

void checkWritten(double value, const QString &separator)
{
    const QString written = FormatTwoPlaces(value);
    const std::optional<fuzz::Decimal> decimal = fuzz::writtenTwoPlaces(written, separator);
    FUZZ_REQUIRE(decimal);
    FUZZ_REQUIRE(fuzz::roundsTo(fuzz::judgedValue(value, 2), *decimal, 2,
                                fuzz::Ties::AwayFromZero));

    FUZZ_REQUIRE(IsNumericText(written));
    const std::optional<double> readBack = ParseNumber(written);
    FUZZ_REQUIRE(readBack && FormatTwoPlaces(*readBack) == written);
}

void checkRounding(double value)
{
    for (const int places : {1, 2}) {
        const double rounded = RoundToPlaces(value, places);
        const std::optional<fuzz::Decimal> multiple = fuzz::multipleOf(rounded, places);
        FUZZ_REQUIRE(multiple);
        FUZZ_REQUIRE(fuzz::roundsTo(fuzz::judgedValue(value, places), *multiple, places,
                                    fuzz::Ties::ToEven));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Flag bit 1: also take the eight bytes after the flags as a double, to
    // reach values that typed texts seldom hit.
    const fuzz::Input input = fuzz::decode(data, size, 1);
    fuzz::useLocale(input);
    const QString &text = input.texts[0];
    const QString separator = fuzz::separatorOf(input);

    const std::optional<double> expected = fuzz::typedValue(text, separator);
    const std::optional<double> value = ParseNumber(text);
    FUZZ_REQUIRE(IsNumericText(text) == expected.has_value());
    FUZZ_REQUIRE(value.has_value() == expected.has_value());
    if (value) {
        FUZZ_REQUIRE(sameBits(*value, *expected));
        const std::optional<double> padded =
            ParseNumber(QLatin1Char(' ') + text + QLatin1Char(' '));
        FUZZ_REQUIRE(padded && sameBits(*padded, *value));
        checkWritten(*value, separator);
        checkRounding(*value);
    }

    if ((input.flags & 2) && size >= 1 + sizeof(double)) {
        double raw = 0;
        std::memcpy(&raw, data + 1, sizeof raw);
        if (std::isfinite(raw)) {
            checkWritten(raw, separator);
            checkRounding(raw);
        }
    }
    return 0;
}
