#pragma once

// Hands the finished page to the chosen printer's queue and says whether the
// queue took it. Qt's own CUPS engine submits the job and drops the answer,
// so a refused job would look printed; here the page goes to CUPS directly
// and counts as printed only once the queue has given it a job number.

#include <QString>

class QByteArray;
class QPrinter;

// Empty when the queue accepted the PDF as a job; otherwise the reason the
// print system gave. The options chosen in the print dialog go with it.
QString SubmitPrintJob(const QPrinter &printer, const QByteArray &pdf);
