#include "fluorescein/fit_pattern.h"
#include "fluorescein/reference_scenes.h"

#include <QTest>

Q_DECLARE_METATYPE(Scene)
Q_DECLARE_METATYPE(CentralPattern)
Q_DECLARE_METATYPE(PeripheralPattern)

class tst_FitPattern : public QObject
{
    Q_OBJECT

private slots:
    void namesEachReferencePhotograph_data();
    void namesEachReferencePhotograph();
};

void tst_FitPattern::namesEachReferencePhotograph_data()
{
    QTest::addColumn<Scene>("scene");
    QTest::addColumn<CentralPattern>("central");
    QTest::addColumn<PeripheralPattern>("peripheral");
    QTest::addColumn<bool>("edgeShown"); // whether the photograph is about the edge
    const std::vector<Scene> scenes = ReferenceScenes();
    auto scene = [&scenes](const char *name) {
        for (const Scene &s : scenes) {
            if (s.name == QLatin1String(name))
                return s;
        }
        return Scene();
    };
    using C = CentralPattern;
    using P = PeripheralPattern;
    QTest::newRow("ideal_fit") << scene("ideal_fit") << C::Ideal << P::Ideal << true;
    QTest::newRow("central_flat") << scene("central_flat") << C::Flat << P::Ideal << false;
    QTest::newRow("central_steep") << scene("central_steep") << C::Steep << P::Ideal << false;
    QTest::newRow("toric_cornea") << scene("toric_cornea") << C::Toric << P::Ideal << false;
    QTest::newRow("peripheral_tight") << scene("peripheral_tight") << C::Ideal << P::Tight << true;
    QTest::newRow("peripheral_loose") << scene("peripheral_loose") << C::Ideal << P::Loose << true;
}

void tst_FitPattern::namesEachReferencePhotograph()
{
    QFETCH(Scene, scene);
    QFETCH(CentralPattern, central);
    QFETCH(PeripheralPattern, peripheral);
    QFETCH(bool, edgeShown);
    QVERIFY(!scene.name.isEmpty());
    const TearLayer tears(scene.fit);
    const PatternFigures figures = MeasurePattern(tears);
    const FitPattern pattern = NameFitPattern(figures);
    const QString seen = QStringLiteral("%1 %2: centre %3 µm, central least %4 µm, horizontal "
                                        "least %5 µm, vertical there %6 µm, band %7 mm")
                             .arg(QLatin1String(PatternName(pattern.central)),
                                  QLatin1String(PatternName(pattern.peripheral)))
                             .arg(figures.centre)
                             .arg(figures.centralLeast)
                             .arg(figures.horizontalLeast)
                             .arg(figures.verticalThere)
                             .arg(figures.edgeBand);
    QVERIFY2(pattern.central == central, qPrintable(seen));
    // A central fault moves the edge band too: a flat lens lifts its edge.
    if (edgeShown)
        QVERIFY2(pattern.peripheral == peripheral, qPrintable(seen));
}

QTEST_GUILESS_MAIN(tst_FitPattern)
#include "tst_fit_pattern.moc"
