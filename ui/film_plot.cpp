/*
 * Plots two tear film profiles as lines, with axes, marks, a legend and a shaded band between
 * FaintestVisibleFilm and VisibleFilm. layout() works out everything from the current size, font
 * and profiles: the scale of both axes, the axes' box, and every text with its rect. paintEvent
 * recomputes that layout on every paint. It paints the box, the band, the grid, the profile paths
 * clipped to the box, the ticks and the legend samples, and then all the texts. texts() hands out
 * the same text list. setProfiles replaces the data and schedules a repaint.
 */
#include "ui/film_plot.h"

#include "calc/numeric_fields.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

constexpr double FilmStep = 50; // µm between the marks of the film axis
// The lowest film the axis reaches, in µm, so that an empty or thin profile still gets marks at 0,
// 50 and 100.
constexpr double LeastTop = 100;
constexpr int Gap = 4;          // pixels between a text and what it labels
constexpr int Sample = 18;      // length of a line in the legend

constexpr QColor HorizontalColour(0, 84, 166);
constexpr QColor VerticalColour(196, 82, 0);
constexpr QColor DarkBandColour(110, 190, 40, 120);

QPen meridianPen(bool horizontal)
{
    // Solid against dashed tells the meridians apart without colour, and flat caps end the legend
    // samples exactly at their rects' edges.
    QPen pen(horizontal ? HorizontalColour : VerticalColour, 2);
    pen.setStyle(horizontal ? Qt::SolidLine : Qt::DashLine);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

QString micrometres()
{
    return QString::fromUtf16(u"\u00b5m");
}

QString darkBandText()
{
    return FormatPlaces(FaintestVisibleFilm, 0) + QString::fromUtf16(u"\u2013")
           + FormatPlaces(VisibleFilm, 0) + QLatin1Char(' ') + micrometres();
}

} // namespace

struct FilmPlot::Layout
{
    QRect area;        // the axes' box
    double edge = 0;   // mm from the centre at either side
    double top = 0;    // µm at the top
    double xStep = 1;  // mm between marks
    std::vector<Text> texts;
    // Where the legend draws its samples, left of the texts "horizontal",
    // "vertical" and the band's.
    QRect horizontalSample;
    QRect verticalSample;
    QRect bandSample;

    // Maps mm from the centre and film in µm to widget pixels. For x, with edge 5, area left 40
    // and width 200, mm 0 gives 40 + 5/10 * 200 = 140. For y, film 0 lands on bottom() + 1, and
    // film top lands on area.top().
    QPointF at(double mm, double film) const
    {
        return {area.left() + (mm + edge) / (2 * edge) * area.width(),
                area.bottom() + 1 - film / top * area.height()};
    }
};

FilmPlot::FilmPlot(QWidget *parent) : QWidget(parent)
{
    setAccessibleName(QStringLiteral("Tear film along the horizontal and vertical meridians"));
}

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

    // The highest film sets the film axis's range, and the farthest point from the centre, on
    // either side, sets the mm axis's half-width.
    double most = 0;
    for (const auto *profile : {&m_horizontal, &m_vertical}) {
        for (const FilmPoint &point : *profile) {
            most = std::max(most, point.micrometres);
            layout.edge = std::max(layout.edge, std::abs(point.mm));
        }
    }
    // With no points, or all points at mm 0, at() would divide by zero, so 5 mm either side is
    // used instead.
    if (layout.edge == 0)
        layout.edge = 5;
    // The highest film is rounded up to a whole step, but never below LeastTop: a highest film of
    // 130 gives ceil(2.6) * 50 = 150.
    layout.top = std::max(LeastTop, std::ceil(most / FilmStep) * FilmStep);

    // Records a text one line high and exactly as wide as it renders, and returns its rect so that
    // the caller can place what follows it.
    const auto textAt = [&](QPoint topLeft, const QString &text) {
        const QRect rect(topLeft, QSize(metrics.horizontalAdvance(text), line));
        layout.texts.push_back({rect, text});
        return rect;
    };

    // Top line: the film axis's unit at the left, the legend at the right.
    const QString unit = micrometres();
    textAt({0, 0}, unit);
    const QString horizontal = QStringLiteral("horizontal");
    const QString vertical = QStringLiteral("vertical");
    const QString band = darkBandText();
    // This counts three samples with their gaps, the three texts, and the 2 * Gap trailing each of
    // the first two entries only, so the band's text ends at the widget's right edge.
    const int legendWidth = 3 * (Sample + Gap) + metrics.horizontalAdvance(horizontal)
                            + metrics.horizontalAdvance(vertical)
                            + metrics.horizontalAdvance(band) + 4 * Gap;
    int x = width() - legendWidth;
    const auto legendEntry = [&](QRect *sample, const QString &text) {
        *sample = QRect(x, 0, Sample, line);
        // An entry with empty text keeps the sample's place in texts(); painting it draws nothing.
        layout.texts.push_back({*sample, QString()});
        x += Sample + Gap;
        x = textAt({x, 0}, text).right() + 1 + 2 * Gap;
    };
    legendEntry(&layout.horizontalSample, horizontal);
    legendEntry(&layout.verticalSample, vertical);
    legendEntry(&layout.bandSample, band);

    // The axes' box, with room for the film marks at its left and two lines
    // below it, clear of the lowest film mark: the millimetre marks and the
    // axis's title.
    int markWidth = 0;
    // The widest film mark text sets where the box starts, so that all film texts right-align
    // against markWidth, one Gap left of the box.
    for (double film = 0; film <= layout.top; film += FilmStep)
        markWidth = std::max(markWidth, metrics.horizontalAdvance(FormatPlaces(film, 0)));
    // Half the width of the mark text at -edge, plus one pixel, is kept free right of the box, so
    // the mark centred at +edge is not cut off.
    const int halfMark = metrics.horizontalAdvance(FormatPlaces(-layout.edge, 0)) / 2 + 1;
    // The top leaves a line and a half for the unit and the legend. The bottom leaves two and a
    // half lines for the mm marks and the title.
    layout.area = QRect(QPoint(markWidth + Gap, line + line / 2),
                        QPoint(width() - 1 - halfMark, height() - 1 - 2 * line - line / 2));

    for (double film = 0; film <= layout.top; film += FilmStep) {
        const QString text = FormatPlaces(film, 0);
        const int y = int(std::lround(layout.at(0, film).y())) - line / 2;
        textAt({markWidth - metrics.horizontalAdvance(text),
                std::max(y, layout.area.top() - line / 2)},
               text);
    }

    // Millimetre marks every mm, or every 2 where their texts would touch.
    const int widestMark = metrics.horizontalAdvance(FormatPlaces(-std::floor(layout.edge), 0));
    // Pixels per millimetre: a 200-pixel box over an edge of 5 gives 20.
    const double perMm = layout.area.width() / (2 * layout.edge);
    // The step is 1 only if the widest mark text plus two gaps fits within one millimetre, which
    // keeps neighbouring texts at least 2 * Gap apart; otherwise marks come every 2 mm.
    layout.xStep = widestMark + 2 * Gap <= perMm ? 1 : 2;
    // Starts at the step's multiple nearest -edge inside the axis. For example, edge 5.4 with step
    // 2 gives -floor(2.7) * 2 = -4, so the marks are -4, -2, 0, 2 and 4, and 0 is always among
    // them.
    const double firstMark = -std::floor(layout.edge / layout.xStep) * layout.xStep;
    // The 1e-9 of slack lets a mark that falls on edge itself count, despite rounding.
    for (double mm = firstMark; mm <= layout.edge + 1e-9; mm += layout.xStep) {
        const QString text = FormatPlaces(mm, 0);
        const int centre = int(std::lround(layout.at(mm, 0).x()));
        textAt({centre - metrics.horizontalAdvance(text) / 2, layout.area.bottom() + line / 2 + 1},
               text);
    }
    const QString title = QStringLiteral("mm from the lens centre");
    textAt({layout.area.center().x() - metrics.horizontalAdvance(title) / 2,
            layout.area.bottom() + line / 2 + 1 + line},
           title);
    return layout;
}

std::vector<FilmPlot::Text> FilmPlot::texts() const
{
    return layout().texts;
}

void FilmPlot::paintEvent(QPaintEvent *)
{
    // The layout is recomputed on every paint, so a resize or a font change needs no cached state.
    const Layout layout = this->layout();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink = palette().color(QPalette::WindowText);

    // The base colour and the band come first, so that the grid, the profiles and the frame all
    // lie over them.
    painter.fillRect(layout.area, palette().color(QPalette::Base));
    const QPointF darkTop = layout.at(0, VisibleFilm);
    const QPointF darkBottom = layout.at(0, FaintestVisibleFilm);
    painter.fillRect(QRectF(QPointF(layout.area.left(), darkTop.y()),
                            QPointF(layout.area.right() + 1, darkBottom.y())),
                     DarkBandColour);

    // Faint lines at every film mark and at the centre.
    painter.setPen(QPen(palette().color(QPalette::Mid), 0, Qt::DotLine));
    // Starts one step up and stops below top, because the frame's bottom and top edges already
    // stand at those two values.
    for (double film = FilmStep; film < layout.top; film += FilmStep)
        painter.drawLine(QPointF(layout.area.left(), layout.at(0, film).y()),
                         QPointF(layout.area.right() + 1, layout.at(0, film).y()));
    painter.drawLine(layout.at(0, 0), layout.at(0, layout.top));

    // Anything the profile paths draw stays inside the box.
    painter.setClipRect(layout.area);
    // Vertical is drawn first, so the horizontal line lies on top where the two cross.
    for (const bool horizontal : {false, true}) {
        const std::vector<FilmPoint> &profile = horizontal ? m_horizontal : m_vertical;
        if (profile.empty())
            continue;
        QPainterPath path(layout.at(profile.front().mm, profile.front().micrometres));
        for (const FilmPoint &point : profile)
            path.lineTo(layout.at(point.mm, point.micrometres));
        painter.setPen(meridianPen(horizontal));
        painter.drawPath(path);
    }
    painter.setClipping(false);

    painter.setPen(QPen(ink, 1));
    painter.setBrush(Qt::NoBrush);
    // Shrunk by one pixel, so the frame's outline covers the box's last column and row instead of
    // the pixels beyond them.
    painter.drawRect(layout.area.adjusted(0, 0, -1, -1));
    for (double film = 0; film <= layout.top; film += FilmStep) {
        const QPointF mark = layout.at(-layout.edge, film);
        painter.drawLine(mark, mark - QPointF(Gap, 0));
    }
    // Repeats layout()'s mark sequence, so each tick sits under its text.
    for (double mm = -std::floor(layout.edge / layout.xStep) * layout.xStep;
         mm <= layout.edge + 1e-9; mm += layout.xStep) {
        const QPointF mark = layout.at(mm, 0);
        painter.drawLine(mark, mark + QPointF(0, Gap - 1));
    }

    for (const bool horizontal : {true, false}) {
        const QRect sample = horizontal ? layout.horizontalSample : layout.verticalSample;
        painter.setPen(meridianPen(horizontal));
        painter.drawLine(QPointF(sample.left(), sample.center().y() + 0.5),
                         QPointF(sample.right() + 1, sample.center().y() + 0.5));
    }
    // The band's legend sample is inset 3 pixels at the top and bottom, so it reads as a swatch
    // rather than filling the whole line.
    painter.fillRect(layout.bandSample.adjusted(0, 3, 0, -3), DarkBandColour);

    painter.setPen(ink);
    // The texts come last, over everything else.
    for (const Text &text : layout.texts)
        painter.drawText(text.rect, Qt::AlignLeft | Qt::AlignTop, text.text);
}
