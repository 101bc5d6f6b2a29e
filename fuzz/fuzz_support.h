#pragma once

// What the fuzz targets share: how an input picks its locale and its texts,
// how a broken property stops the run so that libFuzzer keeps the input, and
// the oracles made apart from the program: the field grammar as a regular
// expression, the C library's reading of a number, and exact decimals.

#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#define FUZZ_REQUIRE(condition)                                                            \
    do {                                                                                   \
        if (!(condition)) {                                                                \
            std::fprintf(stderr, "property broken at %s:%d: %s\n", __FILE__, __LINE__,     \
                         #condition);                                                      \
            std::abort();                                                                  \
        }                                                                                  \
    } while (false)

namespace fuzz {

// The first byte holds flags: bit 0 picks a comma locale instead of a point
// one, bit 4 a locale whose separator is neither (the Arabic decimal
// separator, U+066B), the other bits belong to each target. The rest is texts in UTF-8,
// separated by line feeds; the last text takes whatever is left.
struct Input
{
    std::uint8_t flags = 0;
    std::vector<QString> texts;
};

inline Input decode(const std::uint8_t *data, std::size_t size, std::size_t textCount)
{
    Input input;
    if (size > 0) {
        input.flags = data[0];
        ++data;
        --size;
    }
    const char *begin = reinterpret_cast<const char *>(data);
    const char *const end = begin + size;
    while (input.texts.size() + 1 < textCount) {
        const char *cut = begin;
        while (cut != end && *cut != '\n')
            ++cut;
        input.texts.push_back(QString::fromUtf8(begin, cut - begin));
        begin = cut == end ? end : cut + 1;
    }
    input.texts.push_back(QString::fromUtf8(begin, end - begin));
    return input;
}

inline void useLocale(const Input &input)
{
    static const QLocale point(QLocale::English, QLocale::UnitedStates);
    static const QLocale comma(QLocale::German, QLocale::Germany);
    static const QLocale arabic(QLocale::Arabic, QLocale::Egypt);
    QLocale::setDefault(input.flags & 16 ? arabic : input.flags & 1 ? comma : point);
}

// The separator of the locale that useLocale picked, as the oracles know it.
inline QString separatorOf(const Input &input)
{
    return input.flags & 16 ? QStringLiteral("\u066B")
                            : QString(QLatin1Char(input.flags & 1 ? ',' : '.'));
}

// Blanks are spaces, digits 0 to 9: an optional sign, digits with at most one
// separator and at least one digit, an optional exponent.
inline bool grammatical(const QString &text, const QString &separator)
{
    static QHash<QString, QRegularExpression> grammars;
    auto grammar = grammars.find(separator);
    if (grammar == grammars.end()) {
        const QString pattern = QStringLiteral(" *[+-]?(?:[0-9]+(?:%1[0-9]*)?|%1[0-9]+)"
                                               "(?:[Ee][+-]?[0-9]+)? *")
                                    .arg(QRegularExpression::escape(separator));
        grammar = grammars.insert(
            separator, QRegularExpression(QRegularExpression::anchoredPattern(pattern)));
    }
    return grammar->match(text).hasMatch();
}

// What a field's text is worth: strtod's reading of a grammatical text with
// its separator made a point, nothing for any other text or a value beyond
// the range of a double. The process never leaves the C locale, so strtod
// takes a point.
inline std::optional<double> typedValue(const QString &text, const QString &separator)
{
    if (!grammatical(text, separator))
        return std::nullopt;
    const QByteArray bytes = QString(text).replace(separator, QStringLiteral(".")).toLatin1();
    char *end = nullptr;
    const double value = std::strtod(bytes.constData(), &end);
    FUZZ_REQUIRE(std::all_of(static_cast<const char *>(end), bytes.cend(),
                             [](char c) { return c == ' '; }));
    if (std::isinf(value))
        return std::nullopt;
    return value;
}

// A decimal held exactly: digits times 10^-scale, with a sign.
struct Decimal
{
    bool negative = false;
    std::string digits; // no sign, no point, at least one digit
    int scale = 0;
};

// "-123.4500", "7e-3" or "1.25e+02", as printf writes them.
inline Decimal decimalFromText(const std::string &text)
{
    Decimal decimal;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        decimal.negative = text[i++] == '-';
    bool point = false;
    for (; i < text.size() && text[i] != 'e'; ++i) {
        if (text[i] == '.') {
            point = true;
            continue;
        }
        decimal.digits += text[i];
        decimal.scale += point;
    }
    if (i < text.size())
        decimal.scale -= std::atoi(text.c_str() + i + 1);
    return decimal;
}

inline std::string printed(const char *format, int precision, double value)
{
    std::string text(std::snprintf(nullptr, 0, format, precision, value) + 1, '\0');
    std::snprintf(text.data(), text.size(), format, precision, value);
    text.pop_back();
    return text;
}

// The double's exact value: a double has no more decimal places than binary
// ones below its point, and glibc's printf writes them all exactly.
inline Decimal exactValue(double value)
{
    const int places = value == 0 ? 0 : std::max(0, 52 - std::ilogb(value));
    return decimalFromText(printed("%.*f", places, value));
}

// How the program judges a value for rounding to `places` decimals, its
// chosen rule for a double that only approximates a halfway point: read to
// 15 significant digits, so that the double nearest to 6.35 counts as 6.35;
// from 10^(14 - places) on, where 15 digits hold nothing below the rounding
// place, its exact value.
inline Decimal judgedValue(double value, int places)
{
    if (std::fabs(value) < std::pow(10.0, 14 - places))
        return decimalFromText(printed("%.*e", 14, value));
    return exactValue(value);
}

// The digits of a decimal scaled to `scale` places, as a whole number.
inline std::string scaledDigits(const Decimal &decimal, int scale)
{
    std::string digits = decimal.digits;
    if (scale >= decimal.scale) {
        digits.append(std::size_t(scale - decimal.scale), '0');
    } else {
        // Only zeros are dropped: the caller picks a scale that holds every digit.
        const std::size_t keep = digits.size() - std::size_t(decimal.scale - scale);
        FUZZ_REQUIRE(digits.find_first_not_of('0', keep) == std::string::npos);
        digits.resize(keep);
    }
    const auto first = digits.find_first_not_of('0');
    return first == std::string::npos ? std::string("0") : digits.substr(first);
}

// Whole numbers as digit strings without leading zeros.
inline int compareWhole(const std::string &a, const std::string &b)
{
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return a.compare(b) < 0 ? -1 : a.compare(b) > 0 ? 1 : 0;
}

inline std::string addWhole(const std::string &a, const std::string &b)
{
    std::string sum;
    int carry = 0;
    for (std::size_t i = 0; i < std::max(a.size(), b.size()) || carry; ++i) {
        const int digit = carry + (i < a.size() ? a[a.size() - 1 - i] - '0' : 0)
                          + (i < b.size() ? b[b.size() - 1 - i] - '0' : 0);
        sum += char('0' + digit % 10);
        carry = digit / 10;
    }
    std::reverse(sum.begin(), sum.end());
    return sum;
}

// a - b for a >= b.
inline std::string subtractWhole(const std::string &a, const std::string &b)
{
    std::string difference;
    int borrow = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        int digit = a[a.size() - 1 - i] - '0' - borrow - (i < b.size() ? b[b.size() - 1 - i] - '0' : 0);
        borrow = digit < 0;
        difference += char('0' + digit + 10 * borrow);
    }
    while (difference.size() > 1 && difference.back() == '0')
        difference.pop_back();
    std::reverse(difference.begin(), difference.end());
    return difference;
}

enum class Ties { ToEven, AwayFromZero };

// Whether `rounded`, which must have no more than `places` decimals, is the
// value rounded to `places` decimals: no more than half a unit away from it,
// and on an exact half the neighbour the rule names.
inline bool roundsTo(const Decimal &value, const Decimal &rounded, int places, Ties ties)
{
    const int scale = std::max({value.scale, rounded.scale, places + 1});
    const std::string a = scaledDigits(value, scale);
    const std::string b = scaledDigits(rounded, scale);
    const bool sameSign = value.negative == rounded.negative || a == "0" || b == "0";
    const std::string distance = !sameSign ? addWhole(a, b)
                                 : compareWhole(a, b) >= 0 ? subtractWhole(a, b)
                                                           : subtractWhole(b, a);
    const std::string half = '5' + std::string(std::size_t(scale - places - 1), '0');
    const int order = compareWhole(distance, half);
    if (order != 0)
        return order < 0;
    if (ties == Ties::AwayFromZero)
        return compareWhole(b, a) > 0;
    const std::string multiple = scaledDigits(rounded, places);
    return (multiple.back() - '0') % 2 == 0;
}

// A double result of rounding to `places` decimals: the multiple of
// 10^-places it stands for, provided it is the double nearest to it.
inline std::optional<Decimal> multipleOf(double result, int places)
{
    const std::string text = printed("%.*f", places, result);
    if (std::strtod(text.c_str(), nullptr) != result)
        return std::nullopt;
    return decimalFromText(text);
}

// A text with exactly two decimals after the separator, digits 0 to 9, no
// leading zero, a minus only before a value other than zero: the decimal it
// writes.
inline std::optional<Decimal> writtenTwoPlaces(const QString &text, const QString &separator)
{
    static const QRegularExpression shape(QStringLiteral("^-?[0-9]+$"));
    const qsizetype point = text.size() - 2 - separator.size();
    if (point < 1 || text.mid(point, separator.size()) != separator)
        return std::nullopt;
    const QString whole = text.left(point);
    const QString decimals = text.mid(point + separator.size());
    const QString magnitude = whole.startsWith(u'-') ? whole.mid(1) : whole;
    if (!shape.match(whole).hasMatch() || !shape.match(decimals).hasMatch()
        || decimals.startsWith(u'-') || (magnitude.size() > 1 && magnitude.startsWith(u'0')))
        return std::nullopt;
    Decimal decimal = decimalFromText((whole + u'.' + decimals).toStdString());
    if (decimal.negative && scaledDigits(decimal, 2) == "0")
        return std::nullopt;
    return decimal;
}

// A count of hundredths written with two decimals and the locale's separator.
inline QString hundredthsText(int hundredths)
{
    const int magnitude = hundredths < 0 ? -hundredths : hundredths;
    return QString::asprintf("%s%d", hundredths < 0 ? "-" : "", magnitude / 100)
           + QLocale().decimalPoint() + QString::asprintf("%02d", magnitude % 100);
}

} // namespace fuzz
