#pragma once

// What the fuzz targets share: how an input picks its locale and its texts,
// and how a broken property stops the run so that libFuzzer keeps the input.

#include <QLocale>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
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
// one, the other bits belong to each target. The rest is texts in UTF-8,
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
    QLocale::setDefault(input.flags & 1 ? comma : point);
}

// A count of hundredths written with two decimals and the locale's separator.
inline QString hundredthsText(int hundredths)
{
    const int magnitude = hundredths < 0 ? -hundredths : hundredths;
    return QString::asprintf("%s%d", hundredths < 0 ? "-" : "", magnitude / 100)
           + QLocale().decimalPoint() + QString::asprintf("%02d", magnitude % 100);
}

} // namespace fuzz
