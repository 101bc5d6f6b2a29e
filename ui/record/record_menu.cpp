#include "ui/record/record_menu.h"

#include "guide/fitting_record.h"
#include "packaging/version.h"
#include "ui/form/window_menu.h"
#include "ui/record/about_box.h"
#include "ui/record/record_printer.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QWidget>

void AddRecordEntries(WindowMenu &menu, const FittingRecord &record)
{
    QWidget *window = menu.window();
    const auto entry = [window](const QString &text, const QKeySequence &shortcut, auto handler) {
        auto *action = new QAction(text, window);
        action->setShortcut(shortcut);
        QObject::connect(action, &QAction::triggered, window, handler);
        return action;
    };
    // The shortcuts do nothing while there is nothing to copy or print.
    const auto recordTaken = [&record] { return !record.isEmpty(); };
    menu.addEntry(entry(QStringLiteral("Copy fitting record"),
                        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
                        [&record] {
                            if (!record.isEmpty())
                                QGuiApplication::clipboard()->setText(FittingRecordText(record));
                        }),
                  WindowMenu::Place::Shared, recordTaken);
    menu.addEntry(entry(QString::fromUtf16(u"Print fitting record\u2026"), QKeySequence::Print,
                        [window, &record] {
                            if (!record.isEmpty())
                                PrintFittingRecord(window, record);
                        }),
                  WindowMenu::Place::Shared, recordTaken);
    menu.addEntry(entry(QStringLiteral("About ") + QLatin1String(ApplicationName),
                        QKeySequence::HelpContents, [window] { ShowAboutBox(window); }),
                  WindowMenu::Place::Closing);
}
