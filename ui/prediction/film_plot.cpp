/*
 * Draws the tear film along both meridians on fixed axes. layout() works out every rectangle from
 * the widget's current size and font: the legend, the axes' box, the marks and titles, and the
 * clip marks. paintEvent, texts() and clipMarks() each call layout() afresh, so what texts() and
 * clipMarks() report is exactly where paintEvent draws. The only state is the two profiles that
 * setProfiles stores. Changing the size, the font or the profiles needs nothing more than a
 * repaint.
 */
#include "ui/prediction/film_plot.h"

#include "calc/numeric_fields.h"
#include "fluorescein/predicted_fit.h"
#include "ui/form/accessibility.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

using fluorescein::FilmPoint;
using fluorescein::MostDiameter;
using fluorescein::VisibleFilm;

namespace {

// With FilmAxisTop at 150 this gives film marks at 0, 50, 100 and 150.
constexpr double FilmStep = 50; // µm between the marks of the film axis
// mm from the centre at either end: the widest lens the model takes.
constexpr double Edge = MostDiameter / 2;
constexpr int Gap = 4;          // pixels between a text and what it labels
constexpr int Sample = 18;      // length of a line in the legend
constexpr int MarkWidth = 9;    // of the triangle over a clipped stretch
constexpr int MarkHeight = 6;

constexpr QColor HorizontalColour(0, 84, 166);
constexpr QColor VerticalColour(196, 82, 0);
constexpr QColor DarkZoneColour(80, 80, 80, 140);

// The horizontal meridian is solid and the vertical one dashed, so they read apart without colour.
// With flat caps a line ends at its end points, which keeps the legend's samples inside their
// rectangles.
QPen meridianPen(bool horizontal)
{
    QPen pen(horizontal ? HorizontalColour : VerticalColour, 2);
    pen.setStyle(horizontal ? Qt::SolidLine : Qt::DashLine);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

QString micrometres()
{
    return QString::fromUtf16(u"\u00b5m");
}

} // namespace

struct FilmPlot::Layout
{
    QRect area;        // the axes' box
    double xStep = 1;  // mm between marks
    std::vector<Text> texts;
    QRect title;       // the film axis's title, drawn upwards
    // Where the legend draws its samples, left of the texts "horizontal",
    // "vertical" and "looks dark".
    QRect horizontalSample;
    QRect verticalSample;
    QRect zoneSample;
    std::vector<ClipMark> clips;

    // Maps mm in -Edge..Edge across the box and film 0..FilmAxisTop from the box's lower edge
    // (bottom() + 1) up to its top. For example, mm 0 falls at the box's middle and a film of 75
    // µm halfway up. A film above FilmAxisTop maps above the box, which is why paintEvent clamps
    // it.
    QPointF at(double mm, double film) const
    {
        return {area.left() + (mm + Edge) / (2 * Edge) * area.width(),
                area.bottom() + 1 - film / FilmAxisTop * area.height()};
    }
};

FilmPlot::FilmPlot(QWidget *parent) : QWidget(parent)
{
    GiveAccessibleRole<FilmPlot, QAccessible::Chart>();
    setAccessibleName(tr("Tear film along the horizontal and vertical meridians"));
}

QSize FilmPlot::minimumSizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    const int line = metrics.height();
    const int legend = 3 * (Sample + Gap) + 4 * Gap
                       + metrics.horizontalAdvance(tr("horizontal"))
                       + metrics.horizontalAdvance(tr("vertical"))
                       + metrics.horizontalAdvance(tr("looks dark"));
    const int marks = metrics.horizontalAdvance(FormatPlaces(FilmAxisTop, 0));
    const int ends = metrics.horizontalAdvance(tr("left / top")) + 4 * Gap
                     + metrics.horizontalAdvance(QStringLiteral("mm")) + 4 * Gap
                     + metrics.horizontalAdvance(tr("right / bottom"));
    // The negative end's text is the widest mark, because of its minus sign. Half of it is kept
    // free right of the box so that the rightmost mark, centred on its tick, is not cut off.
    const int halfMark = metrics.horizontalAdvance(FormatPlaces(-std::floor(Edge), 0)) / 2 + 1;
    // Four film marks a line apart, and the lines above and below the box.
    return {std::max(legend, line + 2 * Gap + marks + ends + halfMark), 8 * line};
}

// update() only schedules a repaint. The clip marks depend on the profiles, and they are worked
// out again when it paints.
void FilmPlot::setProfiles(std::vector<FilmPoint> horizontal, std::vector<FilmPoint> vertical)
{
    m_horizontal = std::move(horizontal);
    m_vertical = std::move(vertical);
    update();
}

FilmPlot::Layout FilmPlot::layout() const
{
    const QFontMetrics metrics = fontMetrics();
    const int line = metrics.height();
    Layout layout;

    // Returns the rectangle, so that callers can place the next item after it.
    const auto textAt = [&](QPoint topLeft, const QString &text) {
        const QRect rect(topLeft, QSize(metrics.horizontalAdvance(text), line));
        layout.texts.push_back({rect, text});
        return rect;
    };

    // Top line: the legend at the right.
    const QString horizontal = tr("horizontal");
    const QString vertical = tr("vertical");
    const QString dark = tr("looks dark");
    // The 4 * Gap counts the two spaces of 2 * Gap between the entries. The last entry's trailing
    // advance falls past the right edge, so the legend ends flush with it.
    const int legendWidth = 3 * (Sample + Gap) + metrics.horizontalAdvance(horizontal)
                            + metrics.horizontalAdvance(vertical)
                            + metrics.horizontalAdvance(dark) + 4 * Gap;
    int x = width() - legendWidth;
    const auto legendEntry = [&](QRect *sample, const QString &text) {
        *sample = QRect(x, 0, Sample, line);
        // A sample is listed with an empty text, so texts() reports where the samples are.
        layout.texts.push_back({*sample, QString()});
        x += Sample + Gap;
        x = textAt({x, 0}, text).right() + 1 + 2 * Gap;
    };
    legendEntry(&layout.horizontalSample, horizontal);
    legendEntry(&layout.verticalSample, vertical);
    legendEntry(&layout.zoneSample, dark);

    // The axes' box, with room at its left for the film axis's title and
    // marks, and two lines below it, clear of the lowest film mark: the
    // millimetre marks, then the axis's title between the names of its ends.
    int markWidth = 0;
    for (double film = 0; film <= FilmAxisTop; film += FilmStep)
        markWidth = std::max(markWidth, metrics.horizontalAdvance(FormatPlaces(film, 0)));
    const int halfMark = metrics.horizontalAdvance(FormatPlaces(-std::floor(Edge), 0)) / 2 + 1;
    // The left margin holds a line for the upward title, then a gap, the widest film mark and
    // another gap. The top starts 1.5 lines down, so the top mark's text stays under the legend
    // line. The bottom keeps 2.5 lines free for the millimetre marks and the axis title.
    layout.area = QRect(QPoint(line + Gap + markWidth + Gap, line + line / 2),
                        QPoint(width() - 1 - halfMark, height() - 1 - 2 * line - line / 2));

    QString title = tr("tear film, %1").arg(micrometres());
    // The title runs upward along the box's height. Where it is taller than the box, only the unit
    // is shown.
    if (metrics.horizontalAdvance(title) > layout.area.height())
        title = micrometres();
    const int titleLength = metrics.horizontalAdvance(title);
    // The rectangle is one line wide and as tall as the text is long, centred on the box.
    // paintEvent finds the title by comparing rectangles with this one.
    layout.title = QRect(0, layout.area.center().y() - titleLength / 2, line, titleLength);
    layout.texts.push_back({layout.title, title});

    for (double film = 0; film <= FilmAxisTop; film += FilmStep) {
        const QString text = FormatPlaces(film, 0);
        // Each text is centred on its mark. The max keeps the top one no higher than half a line
        // above the box.
        const int y = int(std::lround(layout.at(0, film).y())) - line / 2;
        textAt({layout.area.left() - Gap - metrics.horizontalAdvance(text),
                std::max(y, layout.area.top() - line / 2)},
               text);
    }

    // Millimetre marks every 1, 2 or 5 mm, the closest whose texts keep apart.
    const int widestMark = metrics.horizontalAdvance(FormatPlaces(-std::floor(Edge), 0));
    const double perMm = layout.area.width() / (2 * Edge);
    layout.xStep = 5;
    // The last step that passes wins. Starting at 5, the smallest of 2 and 1 whose spacing fits
    // the widest text plus two gaps is kept. For example, with a 14 px text and 4 px gaps the
    // spacing must reach 22 px. At 15 px per mm, 2 mm (30 px) fits and 1 mm does not.
    for (const double step : {2.0, 1.0}) {
        if (widestMark + 2 * Gap <= perMm * step)
            layout.xStep = step;
    }
    // Half a line below the box, so these texts clear the lowest film mark's text, which hangs
    // half a line below the bottom.
    const int marksTop = layout.area.bottom() + line / 2 + 1;
    // Starts at the lowest multiple of the step within -Edge, so 0 is always a mark. For example,
    // with a half-width of 7.5 and a step of 2 the marks run -6 to 6. The 1e-9 keeps an end that
    // is itself a multiple of the step from being lost to rounding.
    for (double mm = -std::floor(Edge / layout.xStep) * layout.xStep; mm <= Edge + 1e-9;
         mm += layout.xStep) {
        const QString text = FormatPlaces(mm, 0);
        const int centre = int(std::lround(layout.at(mm, 0).x()));
        textAt({centre - metrics.horizontalAdvance(text) / 2, marksTop}, text);
    }

    // The ends as the examiner sees them, for the horizontal and the vertical
    // meridian in the legend's order; the title between them, shortened where
    // it would touch them.
    const int titleTop = marksTop + line;
    const QRect first = textAt({layout.area.left(), titleTop}, tr("left / top"));
    const QString last = tr("right / bottom");
    const QRect second =
        textAt({layout.area.right() + 1 - metrics.horizontalAdvance(last), titleTop}, last);
    // The titles are tried from longest to shortest. The first that stays more than two gaps clear
    // of both end names is used; if none does, there is no title.
    for (const QString &axisTitle :
         {tr("mm from the lens centre"), tr("mm from centre"),
          QStringLiteral("mm")}) {
        const int length = metrics.horizontalAdvance(axisTitle);
        const QRect rect(layout.area.center().x() - length / 2, titleTop, length, line);
        if (rect.left() > first.right() + 2 * Gap && rect.right() < second.left() - 2 * Gap) {
            layout.texts.push_back({rect, axisTitle});
            break;
        }
    }

    // A mark over the middle of each stretch above the top, the vertical
    // meridian's below the horizontal's.
    for (const bool isHorizontal : {true, false}) {
        const std::vector<FilmPoint> &profile = isHorizontal ? m_horizontal : m_vertical;
        for (std::size_t i = 0; i < profile.size(); ++i) {
            if (profile[i].micrometres <= FilmAxisTop)
                continue;
            std::size_t j = i;
            // Extends j to the end of the run of consecutive points above the top. Setting i = j
            // afterwards gives one mark per run.
            while (j + 1 < profile.size() && profile[j + 1].micrometres > FilmAxisTop)
                ++j;
            const int centre =
                int(std::lround(layout.at((profile[i].mm + profile[j].mm) / 2, 0).x()));
            // The vertical meridian's marks sit a mark's height plus 2 px lower, so two marks over
            // the same place don't overlap.
            const int top = layout.area.top() + 2 + (isHorizontal ? 0 : MarkHeight + 2);
            layout.clips.push_back(
                {QRect(centre - MarkWidth / 2, top, MarkWidth, MarkHeight), isHorizontal});
            i = j;
        }
    }
    return layout;
}

std::vector<FilmPlot::Text> FilmPlot::texts() const
{
    return layout().texts;
}

std::vector<FilmPlot::ClipMark> FilmPlot::clipMarks() const
{
    return layout().clips;
}

void FilmPlot::paintEvent(QPaintEvent *)
{
    const Layout layout = this->layout();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink = palette().color(QPalette::WindowText);

    painter.fillRect(layout.area, palette().color(QPalette::Base));
    // Shades films thinner than VisibleFilm, from that height down to the box's lower edge.
    painter.fillRect(QRectF(QPointF(layout.area.left(), layout.at(0, VisibleFilm).y()),
                            QPointF(layout.area.right() + 1, layout.area.bottom() + 1)),
                     DarkZoneColour);

    // Faint lines at every film mark and at the centre.
    painter.setPen(QPen(palette().color(QPalette::Mid), 0, Qt::DotLine));
    // Only the lines strictly between 0 and the top are drawn, since those two lie on the box's
    // border.
    for (double film = FilmStep; film < FilmAxisTop; film += FilmStep)
        painter.drawLine(QPointF(layout.area.left(), layout.at(0, film).y()),
                         QPointF(layout.area.right() + 1, layout.at(0, film).y()));
    painter.drawLine(layout.at(0, 0), layout.at(0, FilmAxisTop));

    // A film above the top runs along it.
    painter.setClipRect(layout.area);
    for (const bool horizontal : {false, true}) {
        const std::vector<FilmPoint> &profile = horizontal ? m_horizontal : m_vertical;
        if (profile.empty())
            continue;
        const auto at = [&layout](const FilmPoint &point) {
            return layout.at(point.mm, std::min(point.micrometres, FilmAxisTop));
        };
        QPainterPath path(at(profile.front()));
        for (const FilmPoint &point : profile)
            path.lineTo(at(point));
        painter.setPen(meridianPen(horizontal));
        painter.drawPath(path);
    }
    painter.setClipping(false);
    painter.setPen(Qt::NoPen);
    // Drawn after clipping is switched off: each triangle points up, filled in its meridian's
    // colour.
    for (const ClipMark &mark : layout.clips) {
        painter.setBrush(mark.horizontal ? HorizontalColour : VerticalColour);
        const QRectF r = mark.rect;
        painter.drawPolygon(QPolygonF({QPointF(r.left(), r.bottom() + 1),
                                       QPointF(r.center().x() + 0.5, r.top()),
                                       QPointF(r.right() + 1, r.bottom() + 1)}));
    }

    painter.setPen(QPen(ink, 1));
    painter.setBrush(Qt::NoBrush);
    // drawRect covers one pixel more than the rectangle's width and height, so shrinking by one
    // puts the border on the box's own edge pixels.
    painter.drawRect(layout.area.adjusted(0, 0, -1, -1));
    for (double film = 0; film <= FilmAxisTop; film += FilmStep) {
        const QPointF mark = layout.at(-Edge, film);
        painter.drawLine(mark, mark - QPointF(Gap, 0));
    }
    for (double mm = -std::floor(Edge / layout.xStep) * layout.xStep; mm <= Edge + 1e-9;
         mm += layout.xStep) {
        const QPointF mark = layout.at(mm, 0);
        painter.drawLine(mark, mark + QPointF(0, Gap - 1));
    }

    for (const bool horizontal : {true, false}) {
        const QRect sample = horizontal ? layout.horizontalSample : layout.verticalSample;
        painter.setPen(meridianPen(horizontal));
        painter.drawLine(QPointF(sample.left(), sample.center().y() + 0.5),
                         QPointF(sample.right() + 1, sample.center().y() + 0.5));
    }
    // Inset 3 px top and bottom, so the zone sample reads as a band beside its text.
    painter.fillRect(layout.zoneSample.adjusted(0, 3, 0, -3), DarkZoneColour);

    painter.setPen(ink);
    for (const Text &text : layout.texts) {
        if (text.rect == layout.title) {
            painter.save();
            // Moving to the rectangle's bottom-left and turning by -90° makes the text run upward.
            // The drawing rectangle swaps width and height to match.
            painter.translate(text.rect.left(), text.rect.bottom() + 1);
            painter.rotate(-90);
            painter.drawText(QRect(0, 0, text.rect.height(), text.rect.width()),
                             Qt::AlignLeft | Qt::AlignTop, text.text);
            painter.restore();
        } else {
            painter.drawText(text.rect, Qt::AlignLeft | Qt::AlignTop, text.text);
        }
    }
}
