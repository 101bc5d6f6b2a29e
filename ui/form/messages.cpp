/*
 * Builds the program's message boxes: IsolatedText wraps user text in a first-strong isolate,
 * ShowMessage runs a plain-text application-modal box, and ReportInputError uses it and then moves
 * the focus.
 */
#include "ui/form/messages.h"

#include "calc/numeric_fields.h"

#include <QCoreApplication>

QString IsolatedText(const QString &text)
{
    constexpr char16_t FirstStrongIsolate = 0x2068;
    constexpr char16_t PopDirectionalIsolate = 0x2069;
    QString isolated(FirstStrongIsolate);
    int open = 0; // isolates opened inside the text itself
    for (QChar c : text) {
        if (c == PopDirectionalIsolate) {
            if (open == 0)
                continue; // it would close ours
            --open;
        } else if (c.unicode() >= 0x2066 && c.unicode() <= FirstStrongIsolate) {
            ++open;
        }
        isolated += c;
    }
    // One opener left unclosed, as in "a" then an opener then "b", ends with open at 1: two
    // closers, its own then ours.
    return isolated + QString(open + 1, PopDirectionalIsolate);
}

void ShowMessage(QWidget *window, QMessageBox::Icon icon, const QString &title,
                 const QString &text)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, window);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

void ReportInputError(QWidget *window, const InputError &error, QWidget *focusAfter)
{
    ShowMessage(window, QMessageBox::Warning, QCoreApplication::translate("Messages", "Error"),
                QCoreApplication::translate("Checks", error.Message.toUtf8().constData()));
    // Runs after exec() returns, once the box has closed.
    if (focusAfter)
        focusAfter->setFocus(Qt::OtherFocusReason);
}
