#include "ui/record/record_printer.h"

#include "guide/patient_records.h"
#include "packaging/version.h"
#include "ui/form/messages.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDateTime>
#include <QGuiApplication>
#include <QLocale>
#include <QPluginLoader>
#include <QPushButton>

#include <memory>

namespace {

// What printing says, translated in a context of its own.
struct RecordPrinting
{
    Q_DECLARE_TR_FUNCTIONS(RecordPrinting)
};

QString printedAt(const QDateTime &now)
{
    const QLocale locale;
    return locale.toString(now.date(), QLocale::LongFormat) + QStringLiteral(", ")
           + locale.toString(now.time(), QLocale::ShortFormat);
}

// The plugin, or null with the loader's reason. Once loaded it is kept to the
// end, as unloading Qt Print Support is not safe; a failure is not kept, so a
// plugin put back is found at the next print.
RecordPrinter *loadPrinter(QString &reason)
{
    static QPluginLoader *loaded = nullptr;
    if (loaded)
        return qobject_cast<RecordPrinter *>(loaded->instance());
    // Where the plugin is installed, from the program's own place; in the build
    // tree it sits beside the program, where Qt looks anyway.
    QCoreApplication::addLibraryPath(QCoreApplication::applicationDirPath() + u'/'
                                     + QLatin1String(ZARNU_PRINT_PLUGIN_DIR));
    // A loader looks for its file when it is made: a new one each time.
    auto loader = std::make_unique<QPluginLoader>(QLatin1String(ZARNU_PRINT_PLUGIN));
    if (auto *printer = qobject_cast<RecordPrinter *>(loader->instance())) {
        loaded = loader.release();
        return printer;
    }
    reason = loader->errorString();
    return nullptr;
}

// The warning, with the record offered for the clipboard instead.
void offerCopy(QWidget *window, const QString &text, const PatientRecords &records)
{
    QMessageBox box(QMessageBox::Warning, ApplicationTitle, text, QMessageBox::Close, window);
    box.setObjectName(QStringLiteral("printFailed"));
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    QPushButton *copy = box.addButton(RecordPrinting::tr("&Copy Record"), QMessageBox::AcceptRole);
    box.setDefaultButton(copy);
    box.exec();
    if (box.clickedButton() == copy)
        QGuiApplication::clipboard()->setText(PatientRecordsText(records));
}

// "right eye (OD)" as an order's row begins.
QString capitalised(const QString &text)
{
    return text.isEmpty() ? text : text.front().toUpper() + text.mid(1);
}

PrintedRecord printed(const PatientRecords &records)
{
    PrintedRecord page{QLatin1String(ApplicationName) + u' ' + QLatin1String(ApplicationVersion),
                       printedAt(QDateTime::currentDateTime()),
                       {},
                       {}};
    for (const FittingRecord *record : records.records()) {
        page.fittings.append({EyeHeading(record->eye()), FittingRecordSteps(*record)});
        page.orders.append({capitalised(EyeName(record->eye())), LensToOrderParameters(*record)});
    }
    return page;
}

} // namespace

void PrintFittingRecord(QWidget *window, const PatientRecords &records)
{
    const QString meanwhile =
        RecordPrinting::tr("The record of this fitting is still here: copy it, and paste it "
                           "into the patient's record or an e-mail.");
    QString reason;
    RecordPrinter *printer = loadPrinter(reason);
    if (!printer) {
        offerCopy(window,
                  RecordPrinting::tr("Printing is not installed correctly. Installing %1 "
                                     "again mends it.")
                              .arg(ApplicationTitle)
                      + QLatin1String("\n\n")
                      + meanwhile + QStringLiteral("\n\n(") + reason + u')',
                  records);
        return;
    }
    const PrintOutcome outcome = printer->print(window, printed(records));
    if (outcome.result == PrintOutcome::Failed)
        offerCopy(window,
                  //: %1 is the file or printer, %2 the system's reason.
                  RecordPrinting::tr("The fitting record was not printed to %1:\n%2")
                          .arg(IsolatedText(outcome.destination), outcome.reason)
                      + QLatin1String("\n\n")
                      + meanwhile,
                  records);
}
