#include "ui/record/print_job.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QPrintEngine>
#include <QPrinter>
#include <QStringList>

#include <cups/cups.h>

#include <memory>

namespace {

// The reasons a print fails, said with the rest of what printing says.
struct PrintReasons
{
    Q_DECLARE_TR_FUNCTIONS(RecordPrinting)
};

// The print dialog keeps the CUPS options it offers (pages per sheet, tray,
// banners...) under this engine property; it has had this number since Qt 5.
constexpr auto CupsOptionsKey = QPrintEngine::PrintEnginePropertyKey(0xfe00);

// A server that stops answering ends the print after this long, with its
// reason, rather than holding the window for ever.
constexpr int ConnectMilliseconds = 10000;
constexpr double AnswerSeconds = 20;

class Options
{
public:
    ~Options() { cupsFreeOptions(m_count, m_options); }
    void add(const QByteArray &name, const QByteArray &value)
    {
        m_count = cupsAddOption(name.constData(), value.constData(), m_count, &m_options);
    }
    int count() const { return m_count; }
    cups_option_t *options() const { return m_options; }

private:
    int m_count = 0;
    cups_option_t *m_options = nullptr;
};

// What Qt's own CUPS engine sends with a job: the paper, copies, sides,
// orientation, then whatever the dialog's printer properties set.
void addDialogOptions(const QPrinter &printer, Options &options)
{
    const QPageLayout layout = printer.pageLayout();
    options.add("media", layout.pageSize().key().toUtf8());
    if (printer.copyCount() > 1) {
        options.add("copies", QByteArray::number(printer.copyCount()));
        if (printer.collateCopies())
            options.add("Collate", "True");
    }
    const bool portrait = layout.orientation() == QPageLayout::Portrait;
    switch (printer.duplex()) {
    case QPrinter::DuplexNone:
        options.add("sides", "one-sided");
        break;
    case QPrinter::DuplexAuto:
        options.add("sides", portrait ? "two-sided-long-edge" : "two-sided-short-edge");
        break;
    case QPrinter::DuplexLongSide:
        options.add("sides", "two-sided-long-edge");
        break;
    case QPrinter::DuplexShortSide:
        options.add("sides", "two-sided-short-edge");
        break;
    }
    if (!portrait)
        options.add("landscape", "");
    const QStringList chosen =
        const_cast<QPrinter &>(printer).printEngine()->property(CupsOptionsKey).toStringList();
    for (qsizetype i = 0; i + 1 < chosen.size(); i += 2)
        options.add(chosen[i].toUtf8(), chosen[i + 1].toUtf8());
}

// Never empty: an empty reason would read as a job accepted.
QString lastCupsError()
{
    QString reason = QString::fromUtf8(cupsLastErrorString());
    return reason.isEmpty() ? PrintReasons::tr("The print system gave no reason.") : reason;
}

struct CloseConnection
{
    void operator()(http_t *http) const { httpClose(http); }
};

} // namespace

QString SubmitPrintJob(const QPrinter &printer, const QByteArray &pdf)
{
    // "name/instance" names a saved set of options; the queue is the name.
    const QByteArray queue = printer.printerName().section(u'/', 0, 0).toUtf8();
    const QByteArray title = printer.docName().toUtf8();

    const std::unique_ptr<http_t, CloseConnection> http(
        httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                     ConnectMilliseconds, nullptr));
    if (!http)
        return PrintReasons::tr("The print server (%1) does not answer.")
            .arg(QString::fromUtf8(cupsServer()));
    httpSetTimeout(http.get(), AnswerSeconds, [](http_t *, void *) { return 0; }, nullptr);

    Options options;
    addDialogOptions(printer, options);
    const int job = cupsCreateJob(http.get(), queue.constData(), title.constData(),
                                  options.count(), options.options());
    if (job == 0) {
        const QString reason = lastCupsError();
        // A queue removed since the dialog is answered as a missing file.
        cups_dest_t *dest = cupsGetNamedDest(http.get(), queue.constData(), nullptr);
        if (!dest)
            return PrintReasons::tr("The print server has no such printer (%1).").arg(reason);
        cupsFreeDests(1, dest);
        return reason;
    }

    bool accepted = cupsStartDocument(http.get(), queue.constData(), job, title.constData(),
                                      CUPS_FORMAT_PDF, 1)
                    == HTTP_STATUS_CONTINUE;
    if (accepted) {
        const bool sent = cupsWriteRequestData(http.get(), pdf.constData(), size_t(pdf.size()))
                          == HTTP_STATUS_CONTINUE;
        // Finished even after a failed write: it reads the server's answer.
        accepted = cupsFinishDocument(http.get(), queue.constData()) == IPP_STATUS_OK && sent;
    }
    if (accepted)
        return QString();
    const QString reason = lastCupsError();
    // Not left held in the queue, half sent.
    cupsCancelJob2(http.get(), queue.constData(), job, 0);
    return reason;
}
