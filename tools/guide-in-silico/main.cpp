// Follows the guide over a population of corneas in the tear-layer model and
// prints what happens as Markdown tables; optionally plots it and draws the
// lenses it tried whose centre lies nearest a boundary between two names.
// Usage: guide-in-silico [plot.png [borderline.png]]

#include "guide_study.h"

#include "fluorescein/predicted_fit.h"
#include "fluorescein/reference_scenes.h"
#include "tools/contact_sheet.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <map>

using namespace fluorescein;

namespace {

// Returns 0 for an empty whole, so groups with no runs print 0 % instead of dividing by zero.
double Percent(int part, int whole)
{
    return whole > 0 ? 100.0 * part / whole : 0;
}

// Runs grouped by one property of their cornea, in its order.
std::map<double, std::vector<GuideRun>> GroupBy(const std::vector<GuideRun> &runs,
                                                const std::function<double(const StudyCornea &)> &key)
{
    // std::map keeps the keys sorted, so tables and plot rows run in ascending key order. The keys
    // are the exact doubles from StudyPopulation's literals, so each value forms one group.
    std::map<double, std::vector<GuideRun>> groups;
    for (const GuideRun &run : runs)
        groups[key(run.cornea)].push_back(run);
    return groups;
}

std::array<int, 4> FirstPatterns(const std::vector<GuideRun> &runs)
{
    // Indexed by CentralPattern's integer value; runs that never tried a lens add nothing.
    std::array<int, 4> counts{};
    for (const GuideRun &run : runs) {
        if (!run.patterns.empty())
            ++counts[std::size_t(run.patterns.front())];
    }
    return counts;
}

int MostLensesTried(const std::vector<GuideRun> &runs)
{
    // The most lenses any run in the group tried, printed in brackets beside the mean.
    std::size_t most = 0;
    for (const GuideRun &run : runs)
        most = std::max(most, run.lenses.size());
    return int(most);
}

void PrintTable(const char *what, const std::map<double, std::vector<GuideRun>> &groups)
{
    // MostLenses is printed twice, once for each of the two "still ... at" column headings.
    std::printf("\n| %s | Corneas | First lens ideal | First lens flat / steep / toric "
                "| Lenses, mean (most) | Ends ideal | Referral | Still steep at %d "
                "| Still flat at %d |\n",
                what, MostLenses, MostLenses);
    std::printf("|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n");
    for (const auto &[key, runs] : groups) {
        // Each group is summarised on its own, so the percentages are shares of the group, not of
        // the whole population.
        const GuideSummary s = Summarise(runs);
        const std::array<int, 4> first = FirstPatterns(runs);
        std::printf("| %.2f | %d | %d (%.0f %%) | %d / %d / %d | %.2f (%d) | %d | %d | %d | %d |\n",
                    key, s.corneas, s.idealFirst, Percent(s.idealFirst, s.corneas),
                    first[std::size_t(CentralPattern::Flat)],
                    first[std::size_t(CentralPattern::Steep)],
                    first[std::size_t(CentralPattern::Toric)], s.meanLenses,
                    MostLensesTried(runs), s.ideal, s.referral, s.stillSteep, s.stillFlat);
    }
}

void PrintHeadline(const std::vector<GuideRun> &runs)
{
    const GuideSummary s = Summarise(runs);
    std::printf("| Corneas | First lens ideal | Lenses, mean | Ends ideal | Referral "
                "| Still steep at %d | Still flat at %d | Not predicted |\n",
                MostLenses, MostLenses);
    std::printf("|---:|---:|---:|---:|---:|---:|---:|---:|\n");
    // Only the headline shows the not-predicted count; the grouped tables leave it out.
    std::printf("| %d | %d (%.1f %%) | %.2f | %d (%.1f %%) | %d (%.1f %%) | %d | %d | %d |\n",
                s.corneas, s.idealFirst, Percent(s.idealFirst, s.corneas), s.meanLenses, s.ideal,
                Percent(s.ideal, s.corneas), s.referral, Percent(s.referral, s.corneas),
                s.stillSteep, s.stillFlat, s.notPredicted);
    std::printf("\n| Lenses to the end |");
    for (int n = 1; n <= MostLenses; ++n)
        std::printf(" %d |", n);
    std::printf("\n|---|");
    for (int n = 1; n <= MostLenses; ++n)
        std::printf("---:|");
    std::printf("\n| Corneas |");
    for (int n = 1; n <= MostLenses; ++n)
        std::printf(" %d |", s.lensesToTheEnd[std::size_t(n)]);
    std::printf("\n");
}

// The edge lift loop on the corneas whose centre ended ideal: the grade it
// ends on, its steps, and how often the scale ends first.
void PrintEdgeTable(const char *what, const std::map<double, std::vector<GuideRun>> &groups)
{
    // The labels are listed in edge lift index order, since endsOn below is indexed by grade.
    const std::array<const char *, 5> grades{"Flat 2.0", "(Std) Flat 1.0", "Standard",
                                             "(Std) Steep -0.5", "Steep -1.0"};
    std::printf("\n| %s | Centre ideal | Ends ideal on", what);
    for (std::size_t i = 0; i < grades.size(); ++i)
        std::printf(" %s%s", grades[i], i + 1 < grades.size() ? " /" : "");
    std::printf(" | Steps, mean (most) | Scale ends: still tight / still loose |\n");
    std::printf("|---:|---:|---:|---:|---:|\n");
    for (const auto &[key, runs] : groups) {
        std::array<int, 5> endsOn{};
        int centred = 0;
        int steps = 0;
        int most = 0;
        int tight = 0;
        int loose = 0;
        for (const GuideRun &run : runs) {
            // Runs whose centre never read ideal are left out of every count in this table.
            if (run.edgeEnd == EdgeEnd::NotRun)
                continue;
            ++centred;
            // edgeEnd leaves NotRun only after a grade is pushed, so grades holds at least one
            // entry. Three grades tried count as two steps.
            const int taken = int(run.grades.size()) - 1;
            steps += taken;
            most = std::max(most, taken);
            if (run.edgeEnd == EdgeEnd::Ideal)
                ++endsOn[std::size_t(run.grades.back())];
            tight += run.edgeEnd == EdgeEnd::StillTight ? 1 : 0;
            loose += run.edgeEnd == EdgeEnd::StillLoose ? 1 : 0;
        }
        std::printf("| %.2f | %d |", key, centred);
        for (std::size_t i = 0; i < endsOn.size(); ++i)
            std::printf(" %d%s", endsOn[i], i + 1 < endsOn.size() ? " /" : "");
        std::printf(" | %.2f (%d) | %d / %d |\n", centred > 0 ? double(steps) / centred : 0.0,
                    most, tight, loose);
    }
}

// Where the loop ends, as shares of a group: ideal at once, ideal after steps,
// referral, still steep, still flat.
struct Share
{
    QString name;
    QColor colour;
};

// The order must match Ends, since DrawPanel colours bar segment i with Shares[i].
const std::array<Share, 5> Shares{{
    {QStringLiteral("ideal, first lens"), QColor(46, 125, 50)},
    {QStringLiteral("ideal after steps"), QColor(139, 195, 74)},
    {QStringLiteral("referral (toric)"), QColor(239, 108, 0)},
    {QStringLiteral("still steep at %1").arg(MostLenses), QColor(30, 100, 180)},
    {QStringLiteral("still flat at %1").arg(MostLenses), QColor(120, 120, 120)},
}};

std::array<int, 5> Ends(const std::vector<GuideRun> &runs)
{
    const GuideSummary s = Summarise(runs);
    // ideal minus idealFirst gives the runs that became ideal only after stepping. Not-predicted
    // runs have no share, so they leave a gap at the bar's right.
    return {s.idealFirst, s.ideal - s.idealFirst, s.referral, s.stillSteep, s.stillFlat};
}

void DrawPanel(QPainter &painter, QRect area, const QString &title, const char *format,
               const std::map<double, std::vector<GuideRun>> &groups)
{
    painter.setPen(Qt::black);
    painter.drawText(QRect(area.left(), area.top(), area.width(), 24), Qt::AlignLeft, title);
    const int labels = 70;
    const int means = 80;
    const int barLeft = area.left() + labels;
    const int barWidth = area.width() - labels - means;
    // The panel's height is split evenly among the groups, below a 30 px title strip.
    const int rowHeight = (area.height() - 30) / int(groups.size());
    int y = area.top() + 30;
    for (const auto &[key, runs] : groups) {
        painter.setPen(Qt::black);
        painter.drawText(QRect(area.left(), y, labels - 8, rowHeight), Qt::AlignRight | Qt::AlignVCenter,
                         QString::asprintf(format, key));
        const std::array<int, 5> ends = Ends(runs);
        double x = barLeft;
        for (std::size_t i = 0; i < ends.size(); ++i) {
            // Each segment's width is its share of the group's runs: 20 of 65 runs on a 320 px bar
            // gives about 98 px.
            const double width = double(barWidth) * ends[i] / double(runs.size());
            painter.fillRect(QRectF(x, y + 4, width, rowHeight - 8), Shares[i].colour);
            x += width;
        }
        painter.drawText(QRect(barLeft + barWidth + 8, y, means, rowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         QString::asprintf("%.2f lenses", Summarise(runs).meanLenses));
        y += rowHeight;
    }
    painter.setPen(QColor(90, 90, 90));
    // The tick marks sit below the last row, at y after the loop, in steps of 25 %.
    for (int percent = 0; percent <= 100; percent += 25) {
        const int x = barLeft + barWidth * percent / 100;
        painter.drawLine(x, y, x, y + 4);
        painter.drawText(QRect(x - 30, y + 4, 60, 18), Qt::AlignHCenter, QString::asprintf("%d %%", percent));
    }
}

QImage Plot(const std::vector<GuideRun> &runs)
{
    QImage plot(1000, 460, QImage::Format_RGB32);
    plot.fill(Qt::white);
    QPainter painter(&plot);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(14);
    painter.setFont(font);
    DrawPanel(painter, QRect(20, 16, 470, 360), QStringLiteral("By toricity (mm)"), "%.1f",
              GroupBy(runs, [](const StudyCornea &c) { return c.toricity; }));
    DrawPanel(painter, QRect(510, 16, 470, 360), QStringLiteral("By corneal asphericity Q"),
              "%.2f", GroupBy(runs, [](const StudyCornea &c) { return c.asphericity; }));
    int x = 20;
    for (const Share &share : Shares) {
        painter.fillRect(QRect(x, 418, 16, 16), share.colour);
        painter.setPen(Qt::black);
        painter.drawText(QPoint(x + 22, 431), share.name);
        // Each legend entry advances by swatch, gap, text width and spacing, so the entries never
        // overlap.
        x += 22 + painter.fontMetrics().horizontalAdvance(share.name) + 28;
    }
    return plot;
}

// The lenses the study tried whose centre's feature lies nearest a boundary,
// as a share of the distance between the two photographs it parts, nearest
// first: the band against the toric name, the centre against flat and steep.
struct Borderline
{
    double share;
    TrialFit fit;
    QString text;
};

std::vector<Borderline> BorderlineLenses(const std::vector<GuideRun> &runs, std::size_t count)
{
    const PatternBoundaries &b = Boundaries();
    // The centre feature of the first reference scene's fit, treated as where the ideal photograph
    // sits on the centre axis.
    const double ideal = Features(MeasureFit(TearLayer(ReferenceScenes().front().fit))).centre;
    std::vector<Borderline> lenses;
    for (const GuideRun &run : runs) {
        for (const double baseCurve : run.lenses) {
            TrialFit fit;
            fit.flatK = run.cornea.flatK;
            fit.steepK = run.cornea.flatK - run.cornea.toricity;
            fit.asphericity = run.cornea.asphericity;
            fit.baseCurve = baseCurve;
            const std::optional<PredictedFit> prediction = PredictedFit::of(fit);
            if (!prediction)
                continue;
            const PatternFeatures seen = Features(prediction->figures());
            const CentralPattern name = NameFitPattern(prediction->figures()).central;
            struct Edge
            {
                double value;
                double boundary;
                double ideal;
                const char *what;
            };
            // Each lens gives three entries, one per boundary, so one lens may appear more than
            // once in the list. For the band the ideal side is taken as 0.
            for (const Edge &edge : {Edge{seen.band, b.toricBand, 0, "band"},
                                     Edge{seen.centre, b.flatCentre, ideal, "centre"},
                                     Edge{seen.centre, b.steepCentre, ideal, "centre"}}) {
                // The distance between the two photographs is taken as twice the distance from the
                // ideal to the boundary. With value 0.52, boundary 0.50 and ideal 0.40, the share
                // is 0.02 / 0.20 = 0.10.
                const double share =
                    std::abs(edge.value - edge.boundary) / (2 * std::abs(edge.boundary - edge.ideal));
                lenses.push_back(
                    {share, fit,
                     QStringLiteral("K %1/%2, Q %3, B.C. %4: %5 %6 by %7, %8")
                         .arg(fit.flatK, 0, 'f', 2)
                         .arg(fit.steepK, 0, 'f', 2)
                         .arg(fit.asphericity, 0, 'f', 2)
                         .arg(fit.baseCurve, 0, 'f', 2)
                         .arg(QLatin1String(edge.what))
                         .arg(edge.value, 0, 'f', 3)
                         .arg(edge.boundary, 0, 'f', 3)
                         .arg(QLatin1String(PatternName(name)))});
            }
        }
    }
    // The nearest lenses come first, and resize then keeps the first count of them.
    std::sort(lenses.begin(), lenses.end(),
              [](const Borderline &a, const Borderline &b) { return a.share < b.share; });
    lenses.resize(std::min(count, lenses.size()));
    return lenses;
}

QImage BorderlineSheet(const std::vector<Borderline> &lenses)
{
    ContactSheet sheet(int(lenses.size()), 3,
                       {36, 12, Qt::black, Qt::AlignCenter | Qt::TextWordWrap});
    SlitLampCamera camera;
    for (const Borderline &lens : lenses)
        sheet.add(PredictedFit::of(lens.fit)->render(camera, ReferenceSize), lens.text);
    return sheet.image();
}

} // namespace

int main(int argc, char *argv[])
{
    // Only for fonts in the plot: no window is ever shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // arguments() includes the program path, so three entries means both output files were given.
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() > 3) {
        std::fputs("usage: guide-in-silico [plot.png [borderline.png]]\n", stderr);
        return 2;
    }
    std::vector<GuideRun> runs;
    // Every cornea is run once, in population order, and all the tables below reuse these runs.
    for (const StudyCornea &cornea : StudyPopulation())
        runs.push_back(FollowTheGuide(cornea));

    PrintHeadline(runs);
    PrintTable("Toricity mm", GroupBy(runs, [](const StudyCornea &c) { return c.toricity; }));
    PrintTable("Corneal Q", GroupBy(runs, [](const StudyCornea &c) { return c.asphericity; }));
    PrintTable("Flat K mm", GroupBy(runs, [](const StudyCornea &c) { return c.flatK; }));
    PrintEdgeTable("Corneal Q", GroupBy(runs, [](const StudyCornea &c) { return c.asphericity; }));
    PrintEdgeTable("Toricity mm", GroupBy(runs, [](const StudyCornea &c) { return c.toricity; }));
    // Quality 0 asks for the strongest compression.
    if (args.size() >= 2 && !Plot(runs).save(args[1], "png", 0)) {
        std::fprintf(stderr, "%s: could not write\n", qPrintable(args[1]));
        return 1;
    }
    // The borderline list is always printed; the contact sheet is drawn only when a second path is
    // given.
    const std::vector<Borderline> borderline = BorderlineLenses(runs, 9);
    std::printf("\nNearest a boundary, its distance as a share of the distance between the "
                "two photographs:\n\n| Lens | Share |\n|---|---:|\n");
    for (const Borderline &lens : borderline)
        std::printf("| %s | %.3f |\n", qPrintable(lens.text), lens.share);
    if (args.size() == 3 && !BorderlineSheet(borderline).save(args[2], "png", 0)) {
        std::fprintf(stderr, "%s: could not write\n", qPrintable(args[2]));
        return 1;
    }
    return 0;
}
