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

class FittingRecord;
class QWidget;

// What the page shows, as text; the page does no arithmetic and reads no locale.
struct PrintedRecord
{
    QString program;    // "Zarnu Fitting Guide 1.00"
    QString printedAt;  // the date and time of printing, written the locale's way
    QStringList steps;  // one line a step
    QList<std::pair<QString, QString>> lensToOrder; // empty: no lens ordered
};

class RecordPrinter
{
public:
    virtual ~RecordPrinter() = default;
    // Shows the page in a print preview, from which the platform's print
    // dialog prints it; returns when the preview has closed.
    virtual void print(QWidget *window, const PrintedRecord &record) = 0;
};

#define RecordPrinter_iid "org.zarnu.FittingGuide.RecordPrinter/1"
Q_DECLARE_INTERFACE(RecordPrinter, RecordPrinter_iid)

// Loads the plugin on first use from the application's library paths; a box
// says why if it cannot be loaded.
void PrintFittingRecord(QWidget *window, const FittingRecord &record);
