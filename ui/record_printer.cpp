#include "ui/record_printer.h"

#include "calc/fitting_record.h"
#include "packaging/version.h"
#include "ui/window_flow.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QPluginLoader>

namespace {

QString printedAt(const QDateTime &now)
{
    const QLocale locale;
    return locale.toString(now.date(), QLocale::LongFormat) + QStringLiteral(", ")
           + locale.toString(now.time(), QLocale::ShortFormat);
}

} // namespace

void PrintFittingRecord(QWidget *window, const FittingRecord &record)
{
    // Where the plugin is installed, from the program's own place; in the build
    // tree it sits beside the program, where Qt looks anyway.
    QCoreApplication::addLibraryPath(QCoreApplication::applicationDirPath() + u'/'
                                     + QLatin1String(ZARNU_PRINT_PLUGIN_DIR));
    // Loaded once and kept to the end: unloading Qt Print Support is not safe.
    static auto *loader = new QPluginLoader(QLatin1String(ZARNU_PRINT_PLUGIN));
    auto *printer = qobject_cast<RecordPrinter *>(loader->instance());
    if (!printer) {
        ShowMessage(window, QMessageBox::Warning, ApplicationTitle,
                    QStringLiteral("Printing is not available: ") + loader->errorString());
        return;
    }
    printer->print(window,
                   {QLatin1String(ApplicationName) + u' ' + QLatin1String(ApplicationVersion),
                    printedAt(QDateTime::currentDateTime()),
                    FittingRecordSteps(record), LensToOrderParameters(record)});
}
