// The printed record of a fitting: one A4 or Letter page, laid out in
// millimetres from the page's edges, whatever the printer's resolution.
//
//   Record of a lens fitting                 Zarnu Fitting Guide 1.00, date
//   Patient's name ______________________________________________
//   Fitting: the right eye's steps under their heading, then the left's
//   [ Lens to order: a row for each eye, right first, as an order sheet has
//     them; for a fitting that names no eye, the lens as a column, with
//     boxes for R and L to tick by hand ]
//   Practitioner's signature ____________________
//
// Built into the print plugin with the print preview that shows it.

#include "ui/record/print_job.h"
#include "ui/record/record_printer.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cerrno>

namespace {

// The page's texts, translated in a context of their own.
struct RecordPage
{
    Q_DECLARE_TR_FUNCTIONS(RecordPage)
};

constexpr double MarginMm = 18;
constexpr double BoxHeightMm = 44;
constexpr double SignatureHeightMm = 24;
constexpr double FooterHeightMm = 6;
constexpr double LargestStepPoints = 10;
constexpr double SmallestStepPoints = 7;
// How long a device may take nothing before its print fails; a printer's own
// device may be slow to wake.
constexpr int DeviceWaitMilliseconds = 30000;

QFont pageFont(double points, bool bold = false)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

class PagePainter
{
public:
    PagePainter(QPainter &painter, const QRectF &area, double dotsPerMm)
        : m_painter(painter), m_area(area), m_dotsPerMm(dotsPerMm)
    {
    }

    void paint(const PrintedRecord &record)
    {
        double y = m_area.top();
        y = heading(record, y);
        y = patientLine(y + mm(8));
        const double boxTop =
            m_area.bottom() - mm(FooterHeightMm + SignatureHeightMm + BoxHeightMm);
        steps(record.fittings, y + mm(8), boxTop - mm(6));
        const QRectF box(m_area.left(), boxTop, m_area.width(), mm(BoxHeightMm));
        if (record.orders.size() == 1 && record.orders.front().eye.isEmpty())
            lensToOrder(record.orders.front().lens, box);
        else
            ordersByEye(record.orders, box);
        signatureLine(m_area.bottom() - mm(FooterHeightMm + 6));
        footer(record.program);
    }

private:
    double mm(double millimetres) const { return millimetres * m_dotsPerMm; }

    // Draws the text wrapped to the width from the top, and gives its bottom.
    double textBlock(const QString &text, const QFont &font, double top, double left,
                     double width, Qt::Alignment alignment = Qt::AlignLeft)
    {
        m_painter.setFont(font);
        QRectF used;
        m_painter.drawText(QRectF(left, top, width, m_area.bottom() - top),
                           alignment | Qt::AlignTop | Qt::TextWordWrap, text, &used);
        return used.bottom();
    }

    double blockHeight(const QString &text, const QFont &font, double width) const
    {
        m_painter.setFont(font);
        return m_painter.boundingRect(QRectF(0, 0, width, 1e9), Qt::TextWordWrap, text).height();
    }

    void rule(double y, double left, double right)
    {
        m_painter.setPen(QPen(Qt::black, mm(0.25)));
        m_painter.drawLine(QPointF(left, y), QPointF(right, y));
    }

    double heading(const PrintedRecord &record, double top)
    {
        const double titleBottom = textBlock(RecordPage::tr("Record of a lens fitting"),
                                             pageFont(17, true), top, m_area.left(),
                                             m_area.width() * 0.6);
        const double sourceBottom =
            textBlock(record.program + u'\n' + record.printedAt, pageFont(9), top,
                      m_area.left() + m_area.width() * 0.4, m_area.width() * 0.6, Qt::AlignRight);
        const double bottom = std::max(titleBottom, sourceBottom) + mm(2);
        rule(bottom, m_area.left(), m_area.right());
        return bottom;
    }

    // A line to write on, after its caption.
    void writingLine(const QString &caption, double baseline, double left, double right)
    {
        m_painter.setFont(pageFont(10));
        m_painter.drawText(QPointF(left, baseline), caption);
        const double captionWidth =
            QFontMetricsF(m_painter.font(), m_painter.device()).horizontalAdvance(caption);
        rule(baseline + mm(0.8), left + captionWidth + mm(3), right);
    }

    double patientLine(double top)
    {
        const double baseline = top + mm(6);
        writingLine(RecordPage::tr("Patient's name"), baseline, m_area.left(), m_area.right());
        return baseline + mm(2);
    }

    // One line a step under its fitting's eye, in the largest size that
    // fits; if even the smallest does not, the last line says how many steps
    // are left out.
    void steps(const QList<PrintedRecord::Fitting> &fittings, double top, double bottom)
    {
        const double captionBottom = textBlock(RecordPage::tr("Fitting"), pageFont(11, true), top,
                                               m_area.left(), m_area.width());
        struct Line
        {
            QString text;
            bool heading;
        };
        QList<Line> lines;
        for (const PrintedRecord::Fitting &fitting : fittings) {
            lines.append({fitting.heading, true});
            for (const QString &step : fitting.steps)
                lines.append({step, false});
        }
        const double indent = mm(4);
        const double width = m_area.width() - indent;
        const double room = bottom - captionBottom - mm(2);
        double points = LargestStepPoints;
        // The second eye's heading stands apart from the first eye's steps.
        const auto gapBefore = [&lines](qsizetype i, double height) {
            return lines[i].heading && i > 0 ? height / 2 : 0.0;
        };
        const auto heightAt = [&](double size) {
            double height = 0;
            for (qsizetype i = 0; i < lines.size(); ++i) {
                const double line = blockHeight(lines[i].text, pageFont(size, lines[i].heading),
                                                width);
                height += gapBefore(i, line) + line;
            }
            return height;
        };
        while (points > SmallestStepPoints && heightAt(points) > room)
            points -= 0.5;

        double y = captionBottom + mm(2);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QFont font = pageFont(points, lines[i].heading);
            const double height = blockHeight(lines[i].text, font, width);
            const double gap = gapBefore(i, height);
            // Room for the note, unless this is the last line.
            const double note = i + 1 < lines.size() ? blockHeight(QStringLiteral("x"), font, width)
                                                     : 0;
            if (y + gap + height + note > bottom) {
                const auto left = std::count_if(lines.cbegin() + i, lines.cend(),
                                                 [](const Line &line) { return !line.heading; });
                textBlock(QCoreApplication::translate("RecordPage",
                                                      "\u2026 %1 more steps, left out here; copy "
                                                      "the record to keep all of them.")
                              .arg(left),
                          pageFont(points), y, m_area.left() + indent, width);
                return;
            }
            y = textBlock(lines[i].text, font, y + gap, m_area.left() + indent, width);
        }
    }

    void lensToOrder(const QList<std::pair<QString, QString>> &parameters, const QRectF &box)
    {
        m_painter.setPen(QPen(Qt::black, mm(0.5)));
        m_painter.setBrush(Qt::NoBrush);
        m_painter.drawRect(box);
        const double left = box.left() + mm(6);
        double y = textBlock(RecordPage::tr("Lens to order"), pageFont(12, true), box.top() + mm(4),
                             left, box.width() - mm(12));
        eyeToTick(box.top() + mm(4), box.right() - mm(6));
        if (parameters.isEmpty()) {
            textBlock(RecordPage::tr("No lens has been ordered in this fitting."), pageFont(11),
                      y + mm(3), left, box.width() - mm(12));
            return;
        }
        // Names and values on one baseline, a row apart.
        const QFont nameFont = pageFont(11);
        const QFont valueFont = pageFont(14, true);
        const QFontMetricsF valueMetrics(valueFont, m_painter.device());
        const double valueLeft = left + mm(40);
        double baseline = y + mm(2) + valueMetrics.ascent();
        for (const auto &[name, value] : parameters) {
            m_painter.setFont(nameFont);
            m_painter.drawText(QPointF(left, baseline), name);
            m_painter.setFont(valueFont);
            m_painter.drawText(QPointF(valueLeft, baseline), value);
            baseline += valueMetrics.height() * 1.3;
        }
    }

    // "Eye: [ ] R (OD)  [ ] L (OS)", ending at `right`: the program never
    // guesses the eye, the practitioner ticks it on the paper.
    void eyeToTick(double top, double right)
    {
        const QFont font = pageFont(11);
        const QFontMetricsF metrics(font, m_painter.device());
        const double side = mm(4);
        const double baseline = top + metrics.ascent();
        const QString caption = RecordPage::tr("Eye:");
        const QStringList eyes = {RecordPage::tr("R (OD)"), RecordPage::tr("L (OS)")};
        double width = metrics.horizontalAdvance(caption);
        for (const QString &eye : eyes)
            width += mm(5) + side + mm(1.5) + metrics.horizontalAdvance(eye);
        double x = right - width;
        m_painter.setFont(font);
        m_painter.drawText(QPointF(x, baseline), caption);
        x += metrics.horizontalAdvance(caption);
        m_painter.setPen(QPen(Qt::black, mm(0.3)));
        for (const QString &eye : eyes) {
            x += mm(5);
            m_painter.drawRect(QRectF(x, baseline - side + mm(0.3), side, side));
            x += side + mm(1.5);
            m_painter.drawText(QPointF(x, baseline), eye);
            x += metrics.horizontalAdvance(eye);
        }
    }

    // The lenses of the fittings that name their eye, a row each with the
    // eye first, under the parameters' names.
    void ordersByEye(const QList<PrintedRecord::Order> &orders, const QRectF &box)
    {
        m_painter.setPen(QPen(Qt::black, mm(0.5)));
        m_painter.setBrush(Qt::NoBrush);
        m_painter.drawRect(box);
        const double left = box.left() + mm(6);
        const double y = textBlock(RecordPage::tr("Lens to order"), pageFont(12, true),
                                   box.top() + mm(4), left, box.width() - mm(12));
        const QFont nameFont = pageFont(10);
        const QFont eyeFont = pageFont(11, true);
        const QFont valueFont = pageFont(13, true);
        const QFontMetricsF valueMetrics(valueFont, m_painter.device());
        // The eye, then base curve, diameter and power, then the edge lift,
        // whose names are the longest.
        const double eyeWidth = mm(38);
        const double valueWidth = (box.right() - mm(6) - left - eyeWidth) / 4.6;
        const auto column = [&](qsizetype i) { return left + eyeWidth + valueWidth * double(i); };
        double baseline = y + mm(3) + QFontMetricsF(nameFont, m_painter.device()).ascent();
        const QList<std::pair<QString, QString>> *named = nullptr;
        for (const PrintedRecord::Order &order : orders) {
            if (!order.lens.isEmpty())
                named = &order.lens;
        }
        if (named) {
            m_painter.setFont(nameFont);
            for (qsizetype i = 0; i < named->size(); ++i)
                m_painter.drawText(QPointF(column(i), baseline), named->at(i).first);
        }
        for (const PrintedRecord::Order &order : orders) {
            baseline += valueMetrics.height() * 1.5;
            m_painter.setFont(eyeFont);
            m_painter.drawText(QPointF(left, baseline), order.eye);
            if (order.lens.isEmpty()) {
                m_painter.setFont(pageFont(11));
                m_painter.drawText(QPointF(column(0), baseline),
                                   RecordPage::tr("No lens has been ordered in this fitting."));
                continue;
            }
            m_painter.setFont(valueFont);
            for (qsizetype i = 0; i < order.lens.size(); ++i)
                m_painter.drawText(QPointF(column(i), baseline), order.lens[i].second);
        }
    }

    void signatureLine(double baseline)
    {
        writingLine(RecordPage::tr("Practitioner's signature"), baseline, m_area.left(),
                    m_area.left() + m_area.width() * 0.75);
    }

    void footer(const QString &program)
    {
        m_painter.setPen(Qt::darkGray);
        //: %1 is the program's name and version.
        textBlock(QCoreApplication::translate("RecordPage",
                                              "Printed by %1, which keeps no copy of this record.")
                      .arg(program),
                  pageFont(7.5), m_area.bottom() - mm(3.5), m_area.left(), m_area.width());
        m_painter.setPen(Qt::black);
    }

    QPainter &m_painter;
    QRectF m_area;
    double m_dotsPerMm;
};

void paintRecord(QPainter &painter, const QPageLayout &layout, int resolution,
                 const PrintedRecord &record)
{
    const double dotsPerMm = resolution / 25.4;
    // The painter's origin is the page's top-left corner.
    const QRectF page(QPointF(0, 0), layout.fullRectPixels(resolution).size());
    const double margin = MarginMm * dotsPerMm;
    PagePainter(painter, page.adjusted(margin, margin, -margin, -margin), dotsPerMm).paint(record);
}

// Writes the bytes, or gives the system's reason why not. A write may take
// only part of them, as on a disk that fills up: the rest is written again
// until the system refuses and says why.
QString writeAll(QFileDevice &file, const QByteArray &bytes)
{
    for (qint64 written = 0; written < bytes.size();) {
        const qint64 more = file.write(bytes.constData() + written, bytes.size() - written);
        if (more <= 0)
            return file.errorString();
        written += more;
    }
    return QString();
}

#ifdef Q_OS_UNIX
// What is there at the path is a pipe or a socket: opening one to write waits
// for a reader that may never come, so it is refused before it is opened.
QString refusedKind(const QString &path)
{
    struct stat status;
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return QString();
    if (S_ISFIFO(status.st_mode))
        return RecordPage::tr("This is a named pipe, not a file: a print to it would wait for "
                              "a reader. Choose a file.");
    if (S_ISSOCK(status.st_mode))
        return RecordPage::tr("This is a socket, not a file. Choose a file.");
    return QString();
}

// Writes to a device, never waiting longer than DeviceWaitMilliseconds for it
// to take more: a device that takes nothing (a terminal nobody reads, a
// printer switched off) fails with a reason instead of holding the window.
// A pipe put there since the path was looked at is refused all the same.
QString writeToDevice(const QString &path, const QByteArray &bytes)
{
    const int handle =
        ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0)
        return qt_error_string(errno);
    QString reason;
    struct stat status;
    if (::fstat(handle, &status) != 0 || S_ISFIFO(status.st_mode) || S_ISSOCK(status.st_mode))
        reason = RecordPage::tr("This is not a file or a device. Choose a file.");
    for (qsizetype written = 0; reason.isEmpty() && written < bytes.size();) {
        const ssize_t more =
            ::write(handle, bytes.constData() + written, size_t(bytes.size() - written));
        if (more > 0) {
            written += more;
        } else if (more < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            pollfd ready{handle, POLLOUT, 0};
            const int answer = ::poll(&ready, 1, DeviceWaitMilliseconds);
            if (answer == 0)
                reason = RecordPage::tr("The device took nothing for %1 seconds.")
                             .arg(DeviceWaitMilliseconds / 1000);
            else if (answer < 0 && errno != EINTR)
                reason = qt_error_string(errno);
        } else if (more == 0 || errno != EINTR) {
            reason = qt_error_string(more == 0 ? EIO : errno);
        }
    }
    if (::close(handle) != 0 && reason.isEmpty())
        reason = qt_error_string(errno);
    return reason;
}
#else
QString refusedKind(const QString &)
{
    return QString();
}

QString writeToDevice(const QString &path, const QByteArray &bytes)
{
    QFile device(path);
    if (!device.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return device.errorString();
    QString reason = writeAll(device, bytes);
    device.close();
    if (reason.isEmpty() && device.error() != QFileDevice::NoError)
        reason = device.errorString();
    return reason;
}
#endif

// Writes all of the bytes to the file, or gives the system's reason why not.
// A file is written beside its place and renamed into it only once whole and
// on the disk, so a failure leaves no broken file and an older file as it was.
// A device is written directly; a pipe or a socket is refused.
QString writeWhole(const QString &path, const QByteArray &bytes)
{
    if (const QString refused = refusedKind(path); !refused.isEmpty())
        return refused;
    const QFileInfo target(path);
    if (target.exists() && !target.isFile())
        return writeToDevice(path, bytes);
    // Unbuffered, so that each write's failure comes with its reason.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    const QString reason = writeAll(file, bytes);
    if (!reason.isEmpty()) {
        file.cancelWriting();
        return reason;
    }
    return file.commit() ? QString() : file.errorString();
}

// The page as a PDF in memory, on the printer's paper at its resolution.
QByteArray pdfOfPage(const QPrinter &printer, const PrintedRecord &record)
{
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setPageLayout(printer.pageLayout());
        writer.setResolution(printer.resolution());
        writer.setTitle(printer.docName());
        writer.setCreator(printer.creator());
        QPainter painter(&writer);
        paintRecord(painter, writer.pageLayout(), writer.resolution(), record);
    }
    return pdf.data();
}

// Qt's PDF engine neither reports a write that failed nor removes what it
// wrote, so a page for a file is made in memory and written here.
PrintOutcome printToFile(const QPrinter &printer, const PrintedRecord &record)
{
    const QString path = printer.outputFileName();
    const QString reason = writeWhole(path, pdfOfPage(printer, record));
    if (!reason.isEmpty())
        return {PrintOutcome::Failed, path, reason};
    return {PrintOutcome::Printed, path, QString()};
}

#ifdef ZARNU_PRINT_THROUGH_CUPS
// Printed only once the printer's queue has taken the page as a job.
PrintOutcome printOnPrinter(QPrinter &printer, const PrintedRecord &record)
{
    const QString name = printer.printerName();
    const QString reason = SubmitPrintJob(printer, pdfOfPage(printer, record));
    if (!reason.isEmpty())
        return {PrintOutcome::Failed, name, reason};
    return {PrintOutcome::Printed, name, QString()};
}
#else
// Through the system's own print engine, which reports little once the page
// is drawn: a printer gone or in error is caught before it is drawn.
PrintOutcome printOnPrinter(QPrinter &printer, const PrintedRecord &record)
{
    const QString name = printer.printerName();
    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    if (info.isNull())
        return {PrintOutcome::Failed, name, RecordPage::tr("The printer no longer exists.")};
    if (info.state() == QPrinter::Error)
        return {PrintOutcome::Failed, name, RecordPage::tr("The printer reports an error.")};
    QPainter painter;
    if (!painter.begin(&printer))
        return {PrintOutcome::Failed, name, RecordPage::tr("The printer could not be opened.")};
    paintRecord(painter, printer.pageLayout(), printer.resolution(), record);
    if (!painter.end() || printer.printerState() == QPrinter::Error
        || printer.printerState() == QPrinter::Aborted)
        return {PrintOutcome::Failed, name,
                RecordPage::tr("The print system reported an error.")};
    return {PrintOutcome::Printed, name, QString()};
}
#endif

} // namespace

class RecordPagePrinter : public QObject, public RecordPrinter
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID RecordPrinter_iid)
    Q_INTERFACES(RecordPrinter)

public:
    PrintOutcome print(QWidget *window, const PrintedRecord &record) override
    {
        QPrinter printer(QPrinter::HighResolution);
        //: The print job's name in the print queue, and the PDF's title.
        printer.setDocName(RecordPage::tr("Fitting record"));
        printer.setFullPage(true);
        QPrintPreviewDialog preview(&printer, window);
        preview.setObjectName(QStringLiteral("printPreview"));
        PrintOutcome outcome;
        connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                [&record, &outcome](QPrinter *target) {
                    // The preview draws through an engine of its own that
                    // records pictures; any other engine is the print itself.
                    if (target->paintEngine()->type() == QPaintEngine::Picture) {
                        QPainter painter(target);
                        paintRecord(painter, target->pageLayout(), target->resolution(), record);
                    } else if (target->outputFormat() == QPrinter::PdfFormat
                               && !target->outputFileName().isEmpty()) {
                        outcome = printToFile(*target, record);
                    } else {
                        outcome = printOnPrinter(*target, record);
                    }
                });
        preview.exec();
        return outcome;
    }
};

#include "record_page.moc"
