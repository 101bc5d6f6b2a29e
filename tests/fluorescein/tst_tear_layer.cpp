#include "fluorescein/fit_figures.h"
#include "fluorescein/reference_scenes.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

using namespace fluorescein;

Q_DECLARE_METATYPE(Scene)
Q_DECLARE_METATYPE(FitModel)
Q_DECLARE_METATYPE(EdgeLiftFrom)

class tst_TearLayer : public QObject
{
    Q_OBJECT

private slots:
    void toricCorneaCurvesAsARealSurface_data();
    void toricCorneaCurvesAsARealSurface();
    void matchingSphereLeavesAnEvenFilm_data();
    void matchingSphereLeavesAnEvenFilm();
    void restsOnTheCornea_data();
    void restsOnTheCornea();
    void edgeLiftIsAxialAtTheEdge_data();
    void edgeLiftIsAxialAtTheEdge();
    void sphericalLensKeepsItsFigures_data();
    void sphericalLensKeepsItsFigures();
    void bubbleHoldsAirRingedByTears();
};

namespace {

// The film at points all over the lens back, least and most.
std::pair<double, double> FilmRange(const TearLayer &tears)
{
    const double edge = tears.model().lens.radius();
    double least = std::numeric_limits<double>::max();
    double most = 0;
    for (double r = 0; r <= edge; r += 0.05) {
        for (int i = 0; i < 90; ++i) {
            const double angle = 2 * std::numbers::pi * i / 90;
            const double film = tears.thickness(QPointF(std::cos(angle), std::sin(angle)) * r);
            least = std::min(least, film);
            most = std::max(most, film);
        }
    }
    return {least, most};
}

} // namespace

void tst_TearLayer::toricCorneaCurvesAsARealSurface_data()
{
    QTest::addColumn<double>("degrees");
    QTest::newRow("flat meridian") << 0.0;
    QTest::newRow("oblique") << 30.0;
    QTest::newRow("halfway") << 45.0;
    QTest::newRow("steep meridian") << 90.0;
}

// Near the apex a surface's curvature along any meridian blends the two
// principal ones by cos² and sin² of the angle (Euler), on a cornea as
// toric as the predicted fit accepts.
void tst_TearLayer::toricCorneaCurvesAsARealSurface()
{
    QFETCH(double, degrees);
    const Cornea cornea{9.50, 6.50, -0.25};
    const double angle = degrees * std::numbers::pi / 180;
    const double near = 0.01;
    const double sag = cornea.sag(QPointF(std::cos(angle), std::sin(angle)) * near);
    const double curvature = std::pow(std::cos(angle), 2) / cornea.flatRadius
                             + std::pow(std::sin(angle), 2) / cornea.steepRadius;
    QVERIFY2(std::abs(2 * sag / (near * near) / curvature - 1) < 1e-4,
             qPrintable(QString::number(2 * sag / (near * near))));
}

// A lens of the cornea's own radius and no edge lift fits it like a shell,
// wherever it rides: only a lens that turns with the corneal surface, rather
// than sliding across it, leaves the film even.
void tst_TearLayer::matchingSphereLeavesAnEvenFilm_data()
{
    QTest::addColumn<QPointF>("ridesAt");
    QTest::newRow("centred") << QPointF(0, 0);
    QTest::newRow("low") << QPointF(0, 0.6);
    QTest::newRow("high and to one side") << QPointF(0.5, -0.4);
}

void tst_TearLayer::matchingSphereLeavesAnEvenFilm()
{
    QFETCH(QPointF, ridesAt);
    FitModel model;
    model.cornea = {7.60, 7.60, 0};
    model.lens = {7.60, 9.60, 8.00, 0, 0};
    model.lensCentre = ridesAt;
    const auto [least, most] = FilmRange(TearLayer(model));
    QVERIFY2(std::abs(least - model.restFilm) < 0.05 && std::abs(most - model.restFilm) < 0.05,
             qPrintable(QStringLiteral("%1 to %2 µm").arg(least).arg(most)));
}

void tst_TearLayer::restsOnTheCornea_data()
{
    QTest::addColumn<Scene>("scene");
    for (const Scene &scene : ReferenceScenes())
        QTest::newRow(qPrintable(scene.name)) << scene;
}

// Settled, the lens neither floats above the cornea nor sinks into it: its
// thinnest film is the rest film.
void tst_TearLayer::restsOnTheCornea()
{
    QFETCH(Scene, scene);
    scene.fit.bubbles.clear(); // air is no film
    const auto [least, most] = FilmRange(TearLayer(scene.fit));
    QVERIFY2(std::abs(least - scene.fit.restFilm) < 0.3, qPrintable(QString::number(least)));
    QVERIFY(most > least + 20);
}

void tst_TearLayer::edgeLiftIsAxialAtTheEdge_data()
{
    QTest::addColumn<double>("edgeLift");
    QTest::addColumn<double>("asphericity");
    QTest::addColumn<EdgeLiftFrom>("from");
    const double zarnu = Assumed.lensAsphericity;
    QTest::newRow("sphere, almost none") << 0.02 << 0.0 << EdgeLiftFrom::ExtendedConic;
    QTest::newRow("sphere, standard") << 0.10 << 0.0 << EdgeLiftFrom::ExtendedConic;
    QTest::newRow("sphere, much") << 0.24 << 0.0 << EdgeLiftFrom::ExtendedConic;
    QTest::newRow("sphere, from its apical sphere") << 0.10 << 0.0 << EdgeLiftFrom::ApicalSphere;
    QTest::newRow("conic, almost none") << 0.02 << zarnu << EdgeLiftFrom::ExtendedConic;
    QTest::newRow("conic, standard") << 0.08 << zarnu << EdgeLiftFrom::ExtendedConic;
    QTest::newRow("conic, much") << 0.24 << zarnu << EdgeLiftFrom::ExtendedConic;
    QTest::newRow("conic, from its apical sphere") << 0.10 << zarnu << EdgeLiftFrom::ApicalSphere;
}

// On a cornea that matches the optic zone the lens rests on its whole optic
// zone, so the film at its edge is the rest film plus the axial edge lift over
// the cornea, which continues the optic zone's conic. Counted from the apical
// sphere, the lift includes how far the conic has fallen behind that sphere.
void tst_TearLayer::edgeLiftIsAxialAtTheEdge()
{
    QFETCH(double, edgeLift);
    QFETCH(double, asphericity);
    QFETCH(EdgeLiftFrom, from);
    FitModel model;
    model.cornea = {7.80, 7.80, asphericity};
    model.lens = {7.80, 9.60, 8.00, edgeLift, asphericity, from};
    model.lensCentre = {0, 0};
    const TearLayer tears(model);
    QVERIFY(std::abs(tears.thickness({0, 0}) - model.restFilm) < 0.05);
    QVERIFY(std::abs(tears.thickness({0, 3.9}) - model.restFilm) < 0.05);
    const double edge = model.lens.radius();
    const double behind = from == EdgeLiftFrom::ApicalSphere
                              ? SphereSag(7.80, edge) - ConicSag(7.80, asphericity, edge)
                              : 0;
    const double atEdge = tears.thickness({-edge, 0});
    QVERIFY2(std::abs(atEdge - model.restFilm - 1000 * (edgeLift - behind)) < 0.05,
             qPrintable(QString::number(atEdge)));
    // A real peripheral curve: the lift grows all the way out.
    QVERIFY(tears.thickness({4.2, 0}) < tears.thickness({4.5, 0}));
    if (asphericity == 0)
        QVERIFY(tears.peripheralRadius() > model.lens.baseCurve);
}

void tst_TearLayer::sphericalLensKeepsItsFigures_data()
{
    QTest::addColumn<FitModel>("fit");
    QTest::addColumn<QList<double>>("figures");
    FitModel ideal;
    ideal.cornea = {7.80, 7.80, -0.25};
    ideal.lens = {7.80, 9.60, 8.00, 0.10, 0};
    FitModel flat = ideal;
    flat.lens.baseCurve = 8.15;
    flat.lensCentre = {0, 0.5};
    FitModel steep = ideal;
    steep.lens.baseCurve = 7.60;
    FitModel toric = ideal;
    toric.cornea = {7.95, 7.40, -0.25};
    toric.lens.baseCurve = 7.95;
    toric.lensCentre = {0, 0.6};
    FitModel tight = ideal;
    tight.lens.edgeLift = 0.03;
    tight.meniscus = 0.06;
    FitModel loose = ideal;
    loose.lens.edgeLift = 0.22;
    // Centre, at 3 mm left, right, up and down (µm), edge band on the same four
    // sides (mm), mean film under the edge (µm), peripheral radius (mm): the
    // spherical bicurve's figures before its optic zone became a conic.
    using L = QList<double>;
    QTest::newRow("on K") << ideal
        << L{26.22, 20.03, 20.03, 18.34, 21.41, 0.318, 0.318, 0.338, 0.290, 74.00, 9.0154};
    QTest::newRow("0.35 flat, low") << flat
        << L{4.00, 25.34, 25.34, 28.60, 20.89, 0.788, 0.788, 0.874, 0.668, 138.99, 9.5778};
    QTest::newRow("0.20 steep") << steep
        << L{60.29, 36.93, 36.93, 35.25, 38.31, 0.132, 0.132, 0.134, 0.130, 52.27, 8.7009};
    QTest::newRow("flat K on a toric cornea") << toric
        << L{25.30, 19.04, 19.04, 59.53, 68.72, 0.332, 0.332, 2.078, 2.510, 143.94, 9.2546};
    QTest::newRow("0.03 lift, short meniscus") << tight
        << L{27.58, 21.38, 21.38, 18.75, 23.72, 0.062, 0.062, 0.062, 0.062, 5.35, 8.1084};
    QTest::newRow("0.22 lift") << loose
        << L{26.22, 20.03, 20.03, 18.34, 21.41, 0.740, 0.740, 0.742, 0.732, 194.00, 11.6038};
    const std::array<L, 5> grades{
        L{0.666, 0.666, 0.668, 0.656, 154.00, 10.5356}, L{0.546, 0.546, 0.554, 0.534, 114.00, 9.6933},
        L{0.318, 0.318, 0.338, 0.290, 74.00, 9.0154}, L{0.132, 0.132, 0.134, 0.130, 54.00, 8.7248},
        L{0.122, 0.122, 0.124, 0.120, 34.00, 8.4610}};
    const std::array<double, 5> lifts{0.18, 0.14, 0.10, 0.08, 0.06};
    for (std::size_t i = 0; i < grades.size(); ++i) {
        FitModel grade = ideal;
        grade.lens.edgeLift = lifts[i];
        QTest::newRow(qPrintable(QStringLiteral("on K, %1 lift").arg(lifts[i])))
            << grade << L{26.22, 20.03, 20.03, 18.34, 21.41} + grades[i];
    }
}

// Asphericity 0 is the spherical bicurve the model had before: the same
// figures, to the last digit printed then.
void tst_TearLayer::sphericalLensKeepsItsFigures()
{
    QFETCH(FitModel, fit);
    QFETCH(QList<double>, figures);
    const TearLayer tears(fit);
    const FitFigures seen = MeasureFit(tears);
    double underEdge = 0;
    const int count = 72;
    for (int i = 0; i < count; ++i) {
        const double angle = 2 * std::numbers::pi * i / count;
        underEdge += tears.thickness(QPointF(std::cos(angle), std::sin(angle)) * fit.lens.radius())
                     / count;
    }
    const auto atThree = [&tears](Side side) { return tears.thickness(Sides[side] * 3); };
    const QList<double> now{seen.centre,      atThree(Left),    atThree(Right),   atThree(Up),
                            atThree(Down),    seen.edgeBand[0], seen.edgeBand[1], seen.edgeBand[2],
                            seen.edgeBand[3], underEdge,        tears.peripheralRadius()};
    const QList<double> within{0.006, 0.006, 0.006, 0.006, 0.006, 0.0006,
                               0.0006, 0.0006, 0.0006, 0.006, 0.00006};
    for (qsizetype i = 0; i < now.size(); ++i)
        QVERIFY2(std::abs(now[i] - figures[i]) <= within[i],
                 qPrintable(QStringLiteral("figure %1: %2 against %3").arg(i).arg(now[i]).arg(figures[i])));
}

void tst_TearLayer::bubbleHoldsAirRingedByTears()
{
    FitModel model;
    model.lens.baseCurve = 7.60;
    model.bubbles.push_back({{1, 0}, 0.4});
    const TearLayer tears(model);
    FitModel without = model;
    without.bubbles.clear();
    const TearLayer plain(without);
    QCOMPARE(tears.thickness({1, 0}), 0.0);
    QCOMPARE(tears.bubble({1, 0}), 1.0);
    QCOMPARE(tears.bubble({2, 0}), 0.0);
    // The meniscus at its wall is brighter than the pool around it.
    QVERIFY(tears.thickness({1.42, 0}) > plain.thickness({1.42, 0}) + 50);
    QVERIFY(std::abs(tears.thickness({-2, 0}) - plain.thickness({-2, 0})) < 0.5);
}

QTEST_GUILESS_MAIN(tst_TearLayer)
#include "tst_tear_layer.moc"
