#pragma once

// Texts kept in constant tables as UTF-16 literals, in English, and shown in
// the practitioner's language.

#include <QString>

// Marks a table's text for translation in the given context. lupdate reads it
// as QT_TRANSLATE_NOOP (scripts/update-translations): it cannot read a u""
// literal, so the text is written plain and made UTF-16 here.
#define TRANSLATABLE(context, text) u"" text

// The text in the practitioner's language; an empty or null text stays empty.
QString Translated(const char *context, const char16_t *text);
