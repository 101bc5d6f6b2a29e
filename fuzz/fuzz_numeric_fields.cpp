// The numeric field rules on any text, under a point and a comma locale. Two
// readings made apart from the parser judge it: the field grammar written as a
// regular expression decides which texts are numeric, and the C library's
// strtod, on the text with its separator made a point, gives the value bit for
// bit (a value beyond the range of a double is not numeric). What
// FormatTwoPlaces writes reads back to the same two decimals.

#include "calc/numeric_fields.h"
#include "fuzz_support.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace {

bool sameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Blanks are spaces, digits 0 to 9: an optional sign, digits with at most one
// separator and at least one digit, an optional exponent.
QRegularExpression fieldGrammar(char separator)
{
    const QString pattern = QStringLiteral(" *[+-]?(?:[0-9]+(?:%1[0-9]*)?|%1[0-9]+)"
                                           "(?:[Ee][+-]?[0-9]+)? *")
                                .arg(QRegularExpression::escape(QString(QLatin1Char(separator))));
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern));
}

// What strtod reads from a text the grammar accepts, nothing for a value
// beyond the range of a double. The process never leaves the C locale, so
// strtod takes a point.
std::optional<double> libraryReading(const QString &text, char separator)
{
    QByteArray bytes = text.toLatin1();
    bytes.replace(separator, '.');
    char *end = nullptr;
    const double value = std::strtod(bytes.constData(), &end);
    FUZZ_REQUIRE(std::all_of(static_cast<const char *>(end), bytes.cend(),
                             [](char c) { return c == ' '; }));
    if (std::isinf(value))
        return std::nullopt;
    return value;
}

void checkWrittenReadsBack(double value)
{
    const QString written = FormatTwoPlaces(value);
    FUZZ_REQUIRE(IsNumericText(written));
    const std::optional<double> readBack = ParseNumber(written);
    FUZZ_REQUIRE(readBack && std::isfinite(*readBack));
    FUZZ_REQUIRE(FormatTwoPlaces(*readBack) == written);
    // Off by at most half a hundredth, beside the 15-digit reading and the
    // rounding of the written decimal back to a double.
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
    const char separator = input.flags & 1 ? ',' : '.';

    static const QRegularExpression pointGrammar = fieldGrammar('.');
    static const QRegularExpression commaGrammar = fieldGrammar(',');
    const bool grammatical =
        (separator == '.' ? pointGrammar : commaGrammar).match(text).hasMatch();
    const std::optional<double> expected =
        grammatical ? libraryReading(text, separator) : std::nullopt;

    const std::optional<double> value = ParseNumber(text);
    FUZZ_REQUIRE(IsNumericText(text) == expected.has_value());
    FUZZ_REQUIRE(value.has_value() == expected.has_value());
    if (value) {
        FUZZ_REQUIRE(sameBits(*value, *expected));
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
