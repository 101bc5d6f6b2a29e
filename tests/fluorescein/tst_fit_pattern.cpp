#include "fluorescein/fit_pattern.h"
#include "fluorescein/slit_lamp_camera.h"
#include "fluorescein/reference_scenes.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <utility>

using namespace fluorescein;

Q_DECLARE_METATYPE(Scene)
Q_DECLARE_METATYPE(CentralPattern)
Q_DECLARE_METATYPE(PeripheralPattern)
using FeatureOf = double PatternFeatures::*;
Q_DECLARE_METATYPE(FeatureOf)

class tst_FitPattern : public QObject
{
    Q_OBJECT

private slots:
    void namesEachReferencePhotograph_data();
    void namesEachReferencePhotograph();
    void boundariesLieHalfwayBetweenTheScenes_data();
    void boundariesLieHalfwayBetweenTheScenes();
    void aStepOffTheIdealReadsAsTheFault_data();
    void aStepOffTheIdealReadsAsTheFault();
    void theBandFollowsTheFlatterMeridian();
};

namespace {

Scene Named(const char *name)
{
    for (const Scene &scene : ReferenceScenes()) {
        if (scene.name == QLatin1String(name))
            return scene;
    }
    return Scene();
}

} // namespace

void tst_FitPattern::namesEachReferencePhotograph_data()
{
    QTest::addColumn<Scene>("scene");
    QTest::addColumn<CentralPattern>("central");
    QTest::addColumn<PeripheralPattern>("peripheral");
    QTest::addColumn<bool>("edgeShown"); // whether the photograph is about the edge
    const auto scene = Named;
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
    const FitFigures figures = MeasureFit(TearLayer(scene.fit));
    const PatternFeatures features = Features(figures);
    const FitPattern pattern = NameFitPattern(figures);
    const QString seen = QStringLiteral("%1 %2: centre brightness %3, band %4, edge band %5 mm")
                             .arg(QLatin1String(PatternName(pattern.central)),
                                  QLatin1String(PatternName(pattern.peripheral)))
                             .arg(features.centre)
                             .arg(features.band)
                             .arg(features.edgeBand);
    QVERIFY2(pattern.central == central, qPrintable(seen));
    // A central fault moves the edge band too: a flat lens lifts its edge.
    if (edgeShown)
        QVERIFY2(pattern.peripheral == peripheral, qPrintable(seen));
}

void tst_FitPattern::boundariesLieHalfwayBetweenTheScenes_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<double>("boundary");
    QTest::addColumn<FeatureOf>("feature");
    const PatternBoundaries &b = Boundaries();
    QTest::newRow("flat centre") << QStringLiteral("central_flat") << b.flatCentre
                                 << &PatternFeatures::centre;
    QTest::newRow("steep centre") << QStringLiteral("central_steep") << b.steepCentre
                                  << &PatternFeatures::centre;
    QTest::newRow("toric band") << QStringLiteral("toric_cornea") << b.toricBand
                                << &PatternFeatures::band;
    QTest::newRow("tight edge") << QStringLiteral("peripheral_tight") << b.tightEdge
                                << &PatternFeatures::edgeBand;
    QTest::newRow("loose edge") << QStringLiteral("peripheral_loose") << b.looseEdge
                                << &PatternFeatures::edgeBand;
}

// Each boundary parts the ideal photograph from a fault's, by a clear margin
// on either side, and a fit as near to one as to the other lies on it.
void tst_FitPattern::boundariesLieHalfwayBetweenTheScenes()
{
    QFETCH(QString, fault);
    QFETCH(double, boundary);
    QFETCH(FeatureOf, feature);
    const double ideal = Features(MeasureFit(TearLayer(Named("ideal_fit").fit))).*feature;
    const double faulty = Features(MeasureFit(TearLayer(Named(qPrintable(fault)).fit))).*feature;
    const QString seen =
        QStringLiteral("ideal %1, fault %2, boundary %3").arg(ideal).arg(faulty).arg(boundary);
    QVERIFY2(std::min(ideal, faulty) < boundary && boundary < std::max(ideal, faulty),
             qPrintable(seen));
    QVERIFY2(std::abs(std::abs(boundary - ideal) - std::abs(faulty - boundary)) < 1e-12,
             qPrintable(seen));
    // Not a fine line: the two photographs stand well apart on this feature.
    QVERIFY2(std::abs(faulty - ideal) > 0.1 * std::max(std::abs(ideal), std::abs(faulty)),
             qPrintable(seen));
}

void tst_FitPattern::aStepOffTheIdealReadsAsTheFault_data()
{
    QTest::addColumn<double>("step");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<CentralPattern>("named");
    QTest::newRow("0.10 mm steeper") << -0.10 << QStringLiteral("central_steep") << CentralPattern::Steep;
    QTest::newRow("0.10 mm flatter") << 0.10 << QStringLiteral("central_flat") << CentralPattern::Flat;
}

// The guide steps 0.10 mm: a lens one step off the ideal must look more like
// the photograph of its fault than like the ideal, by the film under its
// centre, and be named so.
void tst_FitPattern::aStepOffTheIdealReadsAsTheFault()
{
    QFETCH(double, step);
    QFETCH(QString, fault);
    QFETCH(CentralPattern, named);
    const Scene ideal = Named("ideal_fit");
    const Scene photograph = Named(qPrintable(fault));
    FitModel off = ideal.fit;
    off.lens.baseCurve += step;
    const TearLayer tears(off);
    const double centre = tears.thickness({0, 0});
    const double toIdeal = std::abs(centre - TearLayer(ideal.fit).thickness({0, 0}));
    const double toFault = std::abs(centre - TearLayer(photograph.fit).thickness({0, 0}));
    QVERIFY2(toFault < toIdeal, qPrintable(QStringLiteral("%1 µm from the fault's centre, %2 from the "
                                                          "ideal's")
                                               .arg(toFault)
                                               .arg(toIdeal)));
    QCOMPARE(NameFitPattern(tears).central, named);
}

// The toric photograph's cornea turned against the rule: its flatter meridian
// is the vertical one, so the lens bears above and below and clears a band
// from left to right. The pattern is the toric one turned, and named so.
void tst_FitPattern::theBandFollowsTheFlatterMeridian()
{
    FitModel turned = Named("toric_cornea").fit;
    QVERIFY(turned.cornea.flatRadius > turned.cornea.steepRadius);
    std::swap(turned.cornea.flatRadius, turned.cornea.steepRadius);
    const TearLayer tears(turned);
    const FitFigures figures = MeasureFit(tears);
    QVERIFY2(Features(figures).band > Boundaries().toricBand,
             qPrintable(QString::number(Features(figures).band)));
    QCOMPARE(NameFitPattern(figures).central, CentralPattern::Toric);
    // Left and right, where a with-the-rule band would be dark, the film is
    // thick; above and below it is dark, the lens riding low bearing above.
    QVERIFY(std::min(figures.atBandReach[Left], figures.atBandReach[Right]) >= HalfBrightnessFilm());
    QVERIFY(std::max(figures.atBandReach[Up], figures.atBandReach[Down]) < HalfBrightnessFilm() / 2);
    QVERIFY(figures.atBandReach[Up] < Assumed.visibleFilm);
}

QTEST_GUILESS_MAIN(tst_FitPattern)
#include "tst_fit_pattern.moc"
