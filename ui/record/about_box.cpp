/*
 * Builds the About text from the program's name, its version, the Qt version it runs with and
 * three translated statements, one part to a line with blank lines between them. It then shows
 * that text in a modal message box that has only an OK button, built without a standard icon.
 */
#include "ui/record/about_box.h"

#include "packaging/version.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QStringList>

void ShowAboutBox(QWidget *window)
{
    const QString name = QLatin1String(ApplicationName);
    const QString text = QStringList{
        name,
        QCoreApplication::translate("AboutBox", "Version %1")
            .arg(QLatin1String(ApplicationVersion)),
        QCoreApplication::translate("AboutBox", "Running on Qt %1").arg(QLatin1String(qVersion())),
        QString(),
        QCoreApplication::translate("AboutBox",
                                    "It leads the practitioner through the fitting of a Zarnu "
                                    "rigid contact lens, from the keratometry readings to the "
                                    "lens to order."),
        QString(),
        QCoreApplication::translate("AboutBox",
                                    "The reference photographs are renderings of a model of the "
                                    "tear layer under the lens, not photographs of patients."),
        QString(),
        QCoreApplication::translate("AboutBox",
                                    "It keeps no records on disk and sends nothing anywhere: the "
                                    "record of a fitting stays in memory and leaves the program "
                                    "only when you copy or print it."),
    }.join(u'\n');

    QMessageBox box(QMessageBox::NoIcon,
                    QCoreApplication::translate("AboutBox", "About %1").arg(name), text,
                    QMessageBox::Ok, window);
    box.setObjectName(QStringLiteral("aboutBox"));
    // Plain text, so a translated statement or a version string is never read as rich text markup.
    box.setTextFormat(Qt::PlainText);
    // The box was built with NoIcon, so it shows its own window icon instead, drawn 64 pixels
    // across.
    box.setIconPixmap(box.windowIcon().pixmap(64));
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}
