// The plot of the tear film on the offscreen platform: its axes stay the same
// from lens to lens, a film above the top is clipped and marked, and its texts
// keep clear of each other at every lens the window accepts.

#include "fluorescein/predicted_fit.h"
#include "ui/form/form.h"
#include "ui/prediction/film_plot.h"

#include <QApplication>
#include <QTest>

#include <algorithm>

using fluorescein::FilmPoint;
using fluorescein::PredictedFit;
using fluorescein::TrialFit;

// Each row builds a TrialFit, turns it into horizontal and vertical film profiles through
// PredictedFit::of, and feeds them to a FilmPlot with setProfiles. The checks then read back the
// texts and clip marks the plot has placed. Only the colour check grabs pixels. The metatype
// declaration lets TrialFit serve as a QTest data column.
Q_DECLARE_METATYPE(TrialFit)

class tst_FilmPlot : public QObject
{
    Q_OBJECT

private slots:
    void axesStayAndTextsKeepClear_data();
    void axesStayAndTextsKeepClear();
    void clippedFilmIsMarked();
};

namespace {


// The font the plot has in the predicted fit window, not the platform's
// default (another face on Windows).
void useWindowFont(FilmPlot &plot)
{
    // Set before any resize or text is read, since where the texts go depends on the font's
    // metrics.
    plot.setFont(FontFor(FontCategory::Default));
}

// Keeps only the strings, in the order plot.texts() gives them, so comparing two lists compares
// both contents and order.
QStringList textsOf(const FilmPlot &plot)
{
    QStringList texts;
    for (const FilmPlot::Text &text : plot.texts())
        texts << text.text;
    return texts;
}

// The highest film over both meridians; it starts at 0, so empty profiles give 0 and no clip mark
// is expected.
double mostFilm(const PredictedFit &prediction)
{
    double most = 0;
    for (const auto &profile : {prediction.horizontalProfile(), prediction.verticalProfile()}) {
        for (const FilmPoint &point : profile)
            most = std::max(most, point.micrometres);
    }
    return most;
}

} // namespace

void tst_FilmPlot::axesStayAndTextsKeepClear_data()
{
    QTest::addColumn<TrialFit>("fit");
    QTest::addColumn<QSize>("size");

    // Four rows use this size; the last passes an invalid QSize, which the test replaces with the
    // plot's minimumSizeHint.
    const QSize window(249, 150);
    QTest::newRow("alignment") << TrialFit{.flatK = 7.80, .steepK = 7.80, .baseCurve = 7.80,
                                           .diameter = 9.60} << window;
    QTest::newRow("the deepest pool: K 9.50, B.C. 6.50, Diam 10.50")
        << TrialFit{.flatK = 9.50, .steepK = 9.50, .baseCurve = 6.50, .diameter = 10.50} << window;
    QTest::newRow("the smallest lens, flat") << TrialFit{.flatK = 6.50, .steepK = 6.50,
                                                         .baseCurve = 9.50,
                                                         .diameter = 7.50} << window;
    QTest::newRow("toric, the widest lens") << TrialFit{.flatK = 7.95, .steepK = 7.40,
                                                        .baseCurve = 7.95,
                                                        .diameter = 10.50} << window;
    QTest::newRow("the deepest pool, at the least size")
        << TrialFit{.flatK = 9.50, .steepK = 9.50, .baseCurve = 6.50, .diameter = 10.50} << QSize();
}

void tst_FilmPlot::axesStayAndTextsKeepClear()
{
    QFETCH(TrialFit, fit);
    QFETCH(QSize, size);

    FilmPlot plot;
    useWindowFont(plot);
    plot.resize(size.isValid() ? size : plot.minimumSizeHint());
    // Read before any profile is set, so the equality further down shows that setting profiles
    // changes no text.
    const QStringList empty = textsOf(plot);
    const auto prediction = PredictedFit::of(fit);
    QVERIFY(prediction);
    plot.setProfiles(prediction->horizontalProfile(), prediction->verticalProfile());

    // The same marks and names whatever the lens: the axes do not follow it.
    const QStringList texts = textsOf(plot);
    QCOMPARE(texts, empty);
    for (const char *text : {"0", "50", "100", "150", "-4", "4", "left / top", "right / bottom"})
        QVERIFY2(texts.contains(QLatin1String(text)), text);
    QVERIFY(texts.contains(QStringLiteral("looks dark")));
    // At least one text carries the micrometre unit at its end.
    QVERIFY(std::any_of(texts.begin(), texts.end(),
                        [](const QString &t) { return t.endsWith(QStringLiteral("\u00b5m")); }));

    const std::vector<FilmPlot::Text> placed = plot.texts();
    // Every text must lie inside the plot, and each pair is tested once (j starts past i) for
    // overlap.
    for (std::size_t i = 0; i < placed.size(); ++i) {
        QVERIFY2(plot.rect().contains(placed[i].rect), qPrintable(placed[i].text));
        for (std::size_t j = i + 1; j < placed.size(); ++j)
            QVERIFY2(!placed[i].rect.intersects(placed[j].rect),
                     qPrintable(placed[i].text + QStringLiteral(" overlaps ") + placed[j].text));
    }
    // Marks must appear exactly when the film rises above FilmAxisTop, and never otherwise.
    QCOMPARE(!plot.clipMarks().empty(), mostFilm(*prediction) > FilmAxisTop);
}

// Over each stretch above the top, a mark in the meridian's colour.
void tst_FilmPlot::clippedFilmIsMarked()
{
    const auto prediction = PredictedFit::of(TrialFit{.flatK = 9.50, .steepK = 9.50,
                                                      .baseCurve = 6.50, .diameter = 10.50});
    QVERIFY(prediction);
    // Well above the top in this fit, so the test expects a mark for each of the two meridians.
    QVERIFY(mostFilm(*prediction) > 2 * FilmAxisTop);
    FilmPlot plot;
    useWindowFont(plot);
    plot.resize(249, 150);
    plot.setProfiles(prediction->horizontalProfile(), prediction->verticalProfile());
    const std::vector<FilmPlot::ClipMark> marks = plot.clipMarks();
    QCOMPARE(marks.size(), std::size_t(2));
    const QImage image = plot.grab().toImage();
    for (const FilmPlot::ClipMark &mark : marks) {
        // Half a pixel inside the mark's bottom centre, then scaled by the device pixel ratio to
        // address the grabbed image's real pixels.
        const QPointF inside(mark.rect.center().x() + 0.5, mark.rect.bottom() - 0.5);
        const QColor colour = image.pixelColor((inside * image.devicePixelRatio()).toPoint());
        const QColor expected = mark.horizontal ? QColor(0, 84, 166) : QColor(196, 82, 0);
        // Only red and blue are compared, within 40 each; the two expected colours differ mainly
        // in those channels.
        QVERIFY2(std::abs(colour.red() - expected.red()) < 40
                     && std::abs(colour.blue() - expected.blue()) < 40,
                 qPrintable(colour.name()));
    }
}

QTEST_MAIN(tst_FilmPlot)
#include "tst_film_plot.moc"
