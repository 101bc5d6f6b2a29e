/*
 * Looks up a table's UTF-16 text by its UTF-8 form, the key that QCoreApplication::translate
 * takes.
 */
#include "calc/translatable.h"

#include <QCoreApplication>

QString Translated(const char *context, const char16_t *text)
{
    if (text == nullptr || *text == u'\0')
        return QString();
    return QCoreApplication::translate(context, QString::fromUtf16(text).toUtf8().constData());
}
