#pragma once

// The program's message boxes, and the one way a failed check is shown.

#include "packaging/version.h"

#include <QMessageBox>

struct InputError;

inline const QString ApplicationTitle = QLatin1String(ApplicationName);

// The practitioner's own text (a typed value, a file's name) as a message
// repeats it: inside a first-strong isolate, so that no direction mark in it
// turns the words around it. An isolate it closes early is not closed.
QString IsolatedText(const QString &text);

// An application-modal box with one OK button.
void ShowMessage(QWidget *window, QMessageBox::Icon icon, const QString &title,
                 const QString &text);

// Shows the error under the title "Error" with the warning icon, then puts the
// focus on `focusAfter` (none when it is null).
void ReportInputError(QWidget *window, const InputError &error, QWidget *focusAfter);
