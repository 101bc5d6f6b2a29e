// The numeric field rules on any text, under a point and a comma locale: a text
// that IsNumericText accepts converts to a finite double, and what
// FormatTwoPlaces writes reads back to the same two decimals.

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

void checkWrittenReadsBack(double value)
{
    const QString written = FormatTwoPlaces(value);
    FUZZ_REQUIRE(IsNumericText(written));
    const std::optional<double> readBack = ParseNumber(written);
    FUZZ_REQUIRE(readBack && std::isfinite(*readBack));
    FUZZ_REQUIRE(FormatTwoPlaces(*readBack) == written);
    // Off by at most half a hundredth, beside the 15-digit reading of large values.
    FUZZ_REQUIRE(std::fabs(*readBack - value) <= 0.005 + 1e-14 * std::fabs(value));
}

void checkRounding(double value)
{
    for (const int places : {1, 2}) {
        const double rounded = RoundToPlaces(value, places);
        FUZZ_REQUIRE(std::isfinite(rounded));
        FUZZ_REQUIRE(RoundToPlaces(rounded, places) == rounded);
        FUZZ_REQUIRE(std::fabs(rounded - value)
                     <= 0.5 * std::pow(10.0, -places) + 1e-14 * std::fabs(value));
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

    const std::optional<double> value = ParseNumber(text);
    FUZZ_REQUIRE(IsNumericText(text) == value.has_value());
    FUZZ_REQUIRE(!(IsEmptyText(text) && value));
    if (value) {
        FUZZ_REQUIRE(std::isfinite(*value));
        const std::optional<double> padded =
            ParseNumber(QLatin1Char(' ') + text + QLatin1Char(' '));
        FUZZ_REQUIRE(padded && sameBits(*padded, *value));
        checkWrittenReadsBack(*value);
        checkRounding(*value);
    }

    if ((input.flags & 2) && size >= 1 + sizeof(double)) {
        double raw = 0;
        std::memcpy(&raw, data + 1, sizeof raw);
        if (std::isfinite(raw)) {
            checkWrittenReadsBack(raw);
            checkRounding(raw);
        }
    }
    return 0;
}
