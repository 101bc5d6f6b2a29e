#pragma once

// The practitioner's language: the first of the system's UI languages that the
// program speaks, English where none is. Qt's own dialogs follow it. Numbers
// keep following the numeric locale, whatever the language.
void InstallTranslations();
