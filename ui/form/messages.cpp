#include "ui/form/messages.h"

#include "calc/numeric_fields.h"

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
    ShowMessage(window, QMessageBox::Warning, QStringLiteral("Error"), error.Message);
    if (focusAfter)
        focusAfter->setFocus(Qt::OtherFocusReason);
}
