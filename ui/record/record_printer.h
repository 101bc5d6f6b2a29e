#pragma once

// Printing the record of a fitting. The printed page and the print dialogs
// live in a plugin that links Qt Print Support, loaded at the first print:
// linking it into the program would cost every start-up.
//
//   FormWindow "Print fitting record…" --PrintFittingRecord--> plugin
//     --> print preview --> the platform's print dialog (a printer, or a PDF file)

#include <QList>
#include <QString>
#include <QStringList>
#include <QtPlugin>

#include <utility>

class PatientRecords;
class QWidget;

// What the page shows, as text; the page does no arithmetic and reads no locale.
struct PrintedRecord
{
    // One fitting: right eye first, then left; one that names no eye is alone.
    struct Fitting
    {
        QString heading;   // "Eye: right (OD)", "Eye: not stated"
        QStringList steps; // one line a step
    };
    // Its lens to order, in the same order.
    struct Order
    {
        QString eye; // "Right eye (OD)"; empty: not stated, to be ticked by hand
        QList<std::pair<QString, QString>> lens; // empty: no lens ordered
    };

    QString program;    // "Zarnu Fitting Guide 1.00"
    QString printedAt;  // the date and time of printing, written the locale's way
    QList<Fitting> fittings;
    QList<Order> orders;
};

// How a print ended. A failure names where the page was to go (a file or a
// printer) and the reason the system gave.
struct PrintOutcome
{
    enum Result { Cancelled, Printed, Failed };
    Result result = Cancelled;
    QString destination;
    QString reason;
};

class RecordPrinter
{
public:
    virtual ~RecordPrinter() = default;
    // Shows the page in a print preview, from which the platform's print
    // dialog prints it; returns when the preview has closed. Printed only
    // once the print engine reported no error and, for a file, the whole
    // file is on disk; a file that failed is not left behind.
    virtual PrintOutcome print(QWidget *window, const PrintedRecord &record) = 0;
};

#define RecordPrinter_iid "org.zarnu.FittingGuide.RecordPrinter/3"
Q_DECLARE_INTERFACE(RecordPrinter, RecordPrinter_iid)

// Loads the plugin from the application's library paths at the first print,
// and again at each print until it loads. A box says so when printing is not
// possible or a print failed, and offers to copy the record instead.
void PrintFittingRecord(QWidget *window, const PatientRecords &records);
