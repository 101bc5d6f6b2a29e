#pragma once

// Telling a text left in English from one that has nothing to translate.

#include "calc/fitting_state.h"
#include "packaging/version.h"

#include <QRegularExpression>
#include <QString>

// Nothing to translate: numbers, units, signs, the program's name, the edge
// lift grades (the lens's designations, the same in every language), and
// "OK", which German and French write as English does.
inline bool NothingToTranslate(QString text)
{
    text.remove(QLatin1String(ApplicationName));
    for (const char16_t *grade : EdgeLiftScale)
        text.remove(QString::fromUtf16(grade));
    // Unicode's spaces too: units follow their numbers after a no-break space.
    constexpr auto Unicode = QRegularExpression::UseUnicodePropertiesOption;
    text.remove(QRegularExpression(QStringLiteral("\\b(mm|D|OK|Ok|Qt|Version)\\b"), Unicode));
    text.remove(QRegularExpression(QStringLiteral("[-+0-9.,:()&>\\s]"), Unicode));
    return text.isEmpty();
}
