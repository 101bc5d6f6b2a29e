#include "calc/numeric_fields.h"

#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <string>
#include <system_error>

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Checks the field grammar and, on success, gives the text rewritten for
// std::from_chars: no blanks, no "+", a point as the decimal separator.
// QLocale::toDouble is not used: it also takes "inf", tabs and grouping.
std::optional<std::string> normalisedNumber(const QString &text)
{
    const QString separator = QLocale().decimalPoint();
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto skipBlanks = [&] {
        while (i < n && text[i] == u' ')
            ++i;
    };

    std::string out;
    skipBlanks();
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        if (text[i] == u'-')
            out += '-';
        ++i;
    }

    int digits = 0;
    bool separatorSeen = false;
    while (i < n) {
        if (isDigit(text[i])) {
            out += char(text[i].unicode());
            ++digits;
            ++i;
        } else if (!separatorSeen && !separator.isEmpty() && text.sliced(i).startsWith(separator)) {
            out += '.';
            separatorSeen = true;
            i += separator.size();
        } else {
            break;
        }
    }
    if (digits == 0)
        return std::nullopt;

    if (i < n && (text[i] == u'E' || text[i] == u'e')) {
        out += 'e';
        ++i;
        if (i < n && (text[i] == u'+' || text[i] == u'-')) {
            out += char(text[i].unicode());
            ++i;
        }
        int exponentDigits = 0;
        while (i < n && isDigit(text[i])) {
            out += char(text[i].unicode());
            ++exponentDigits;
            ++i;
        }
        if (exponentDigits == 0)
            return std::nullopt;
    }

    skipBlanks();
    if (i != n)
        return std::nullopt;
    return out;
}

// Whether a numeral that from_chars found out of range is too large (rather
// than too small) for a double: the power of ten of its leading significant
// digit, with the exponent added, decides.
bool isBeyondLargestDouble(const std::string &numeral)
{
    const auto e = numeral.find('e');
    const std::string mantissa = numeral.substr(0, e);
    const auto point = mantissa.find('.');
    const auto firstNonZero = mantissa.find_first_not_of("-0.");
    if (firstNonZero == std::string::npos)
        return false;
    const auto integerEnd = point == std::string::npos ? mantissa.size() : point;
    // Power of ten of the leading significant digit, before the exponent.
    long long magnitude = firstNonZero < integerEnd
                              ? static_cast<long long>(integerEnd - firstNonZero) - 1
                              : -static_cast<long long>(firstNonZero - integerEnd);
    if (e != std::string::npos) {
        // Saturate far beyond the length of any text, which bounds the
        // magnitude above: the sum keeps the sign of the value's magnitude.
        constexpr long long Saturated = std::numeric_limits<long long>::max() / 4;
        long long exponent = 0;
        const char *first = numeral.data() + e + 1;
        const bool negative = *first == '-';
        if (*first == '+' || *first == '-')
            ++first;
        for (const char *p = first; p != numeral.data() + numeral.size(); ++p)
            exponent = exponent > Saturated / 10 ? Saturated
                                                 : std::min(exponent * 10 + (*p - '0'), Saturated);
        magnitude += negative ? -exponent : exponent;
    }
    return magnitude >= 0;
}

// A double read as a decimal: its digits and the power of ten of the first.
struct Decimal
{
    bool negative = false;
    std::string digits;
    long long exponent = 0;
};

// Reads what std::to_chars wrote, in scientific or fixed notation.
Decimal decimalOf(const char *first, const char *last)
{
    Decimal decimal;
    if (*first == '-') {
        decimal.negative = true;
        ++first;
    }
    const char *e = std::find(first, last, 'e');
    long long beforePoint = 0;
    bool pointSeen = false;
    for (const char *p = first; p != e; ++p) {
        if (*p == '.') {
            pointSeen = true;
        } else {
            decimal.digits += *p;
            beforePoint += !pointSeen;
        }
    }
    int exponent = 0;
    if (e != last)
        std::from_chars(e + 1 + (e[1] == '+'), last, exponent);
    decimal.exponent = beforePoint - 1 + exponent;
    return decimal;
}

// Read to 15 significant digits, the doubles nearest to 6.35, 2.675 or 1.005
// count as the halfway points they were typed as. From 10^(14 - places) on,
// those digits hold none below the rounding place and would round by
// themselves, far from any halfway point; there the double's exact value
// decides (every double is a finite decimal, and it reads back).
Decimal readForRounding(double value, int places)
{
    char buffer[32];
    if (std::fabs(value) < std::pow(10.0, 14 - places)) {
        const auto result = std::to_chars(std::begin(buffer), std::end(buffer), value,
                                          std::chars_format::scientific, 14);
        return decimalOf(buffer, result.ptr);
    }
    // As many decimals as the double has binary ones: the expansion is exact.
    const int decimals = std::max(0, std::numeric_limits<double>::digits - 1 - std::ilogb(value));
    std::string exact(std::numeric_limits<double>::max_exponent10 + 3 + decimals, '\0');
    const auto result = std::to_chars(exact.data(), exact.data() + exact.size(), value,
                                      std::chars_format::fixed, decimals);
    return decimalOf(exact.data(), result.ptr);
}

enum class Halfway { AwayFromZero, ToEven };

// The magnitude of the value rounded to `places` decimals, scaled by
// 10^places, as a string of digits without leading zeros.
struct ScaledMagnitude
{
    bool negative = false;
    std::string digits;
};

ScaledMagnitude roundScaled(double value, int places, Halfway rule)
{
    const Decimal decimal = readForRounding(value, places);
    // Digits of the decimal that stand before the point once scaled.
    const long long kept = decimal.exponent + 1 + places;
    const long long size = static_cast<long long>(decimal.digits.size());

    std::string whole;
    std::string rest;
    if (kept >= size) {
        whole = decimal.digits + std::string(kept - size, '0');
    } else if (kept > 0) {
        whole = decimal.digits.substr(0, kept);
        rest = decimal.digits.substr(kept);
    } else {
        rest = std::string(-kept, '0') + decimal.digits;
    }

    bool up = false;
    if (!rest.empty()) {
        const bool beyondHalf = rest.find_first_not_of('0', 1) != std::string::npos;
        if (rest[0] > '5' || (rest[0] == '5' && beyondHalf)) {
            up = true;
        } else if (rest[0] == '5') {
            const bool lastOdd = !whole.empty() && (whole.back() - '0') % 2 == 1;
            up = rule == Halfway::AwayFromZero || lastOdd;
        }
    }
    if (whole.empty())
        whole.assign(1, '0');
    if (up) {
        auto digit = whole.rbegin();
        for (; digit != whole.rend() && *digit == '9'; ++digit)
            *digit = '0';
        if (digit == whole.rend())
            whole.insert(whole.begin(), '1');
        else
            ++*digit;
    }
    const auto firstNonZero = whole.find_first_not_of('0');
    whole = firstNonZero == std::string::npos ? "0" : whole.substr(firstNonZero);
    return {decimal.negative && whole != "0", whole};
}

} // namespace

bool IsEmptyText(const QString &text)
{
    return text.isEmpty();
}

bool IsNumericText(const QString &text)
{
    return ParseNumber(text).has_value();
}

std::optional<double> ParseNumber(const QString &text)
{
    const std::optional<std::string> numeral = normalisedNumber(text);
    if (!numeral)
        return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(numeral->data(), numeral->data() + numeral->size(),
                                              value, std::chars_format::general);
    if (error == std::errc::result_out_of_range) {
        if (isBeyondLargestDouble(*numeral))
            return std::nullopt;
        // Too small for a double: the nearest double is zero.
        return numeral->front() == '-' ? -0.0 : 0.0;
    }
    if (error != std::errc() || end != numeral->data() + numeral->size())
        return std::nullopt;
    return value;
}

QString FormatPlaces(double value, int places)
{
    if (!std::isfinite(value))
        return QLocale::c().toString(value);
    const ScaledMagnitude scaled = roundScaled(value, places, Halfway::AwayFromZero);
    std::string digits = scaled.digits;
    const std::size_t least = std::size_t(places) + 1;
    if (digits.size() < least)
        digits.insert(0, least - digits.size(), '0');
    const auto point = digits.size() - std::size_t(places);
    QString text = (scaled.negative ? QStringLiteral("-") : QString())
                   + QString::fromLatin1(digits.substr(0, point));
    if (places > 0)
        text += QLocale().decimalPoint() + QString::fromLatin1(digits.substr(point));
    return text;
}

QString FormatTwoPlaces(double value)
{
    return FormatPlaces(value, 2);
}

double RoundToPlaces(double value, int places)
{
    if (!std::isfinite(value))
        return value;
    const ScaledMagnitude scaled = roundScaled(value, places, Halfway::ToEven);
    // The whole number divided by 10^places, rounded once: converting a whole
    // number beyond 2^53 to a double first would round it twice.
    const std::string multiple = scaled.digits + 'e' + std::to_string(-places);
    double result = 0;
    std::from_chars(multiple.data(), multiple.data() + multiple.size(), result);
    return scaled.negative ? -result : result;
}
