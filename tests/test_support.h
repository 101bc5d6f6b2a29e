#pragma once

// Small helpers shared by the tests.

#include <QByteArray>
#include <QLocale>

#include <charconv>
#include <iterator>

// Pins the default locale for one test and puts the previous one back.
class ScopedLocale
{
public:
    explicit ScopedLocale(const QString &name) { QLocale::setDefault(QLocale(name)); }
    ~ScopedLocale() { QLocale::setDefault(m_previous); }
    ScopedLocale(const ScopedLocale &) = delete;
    ScopedLocale &operator=(const ScopedLocale &) = delete;

private:
    QLocale m_previous;
};

// The shortest text that reads back as exactly this double. QCOMPARE on doubles
// is fuzzy; comparing these texts checks every bit and shows both values.
inline QByteArray exact(double value)
{
    char buffer[32];
    const auto result = std::to_chars(std::begin(buffer), std::end(buffer), value);
    return QByteArray(buffer, int(result.ptr - buffer));
}
