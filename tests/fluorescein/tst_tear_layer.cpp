#include "fluorescein/reference_scenes.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

Q_DECLARE_METATYPE(Scene)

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
    model.lens = {7.60, 9.60, 8.00, 0};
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
    QTest::newRow("almost none") << 0.02;
    QTest::newRow("standard") << 0.10;
    QTest::newRow("much") << 0.24;
}

// On a cornea that matches the base curve the lens rests on its whole optic
// zone, so the film at its edge is the rest film plus the axial edge lift.
void tst_TearLayer::edgeLiftIsAxialAtTheEdge()
{
    QFETCH(double, edgeLift);
    FitModel model;
    model.cornea = {7.80, 7.80, 0};
    model.lens = {7.80, 9.60, 8.00, edgeLift};
    model.lensCentre = {0, 0};
    const TearLayer tears(model);
    QVERIFY(std::abs(tears.thickness({0, 0}) - model.restFilm) < 0.05);
    QVERIFY(std::abs(tears.thickness({0, 3.9}) - model.restFilm) < 0.05);
    const double atEdge = tears.thickness({-4.8, 0});
    QVERIFY2(std::abs(atEdge - model.restFilm - 1000 * edgeLift) < 0.05,
             qPrintable(QString::number(atEdge)));
    // A real peripheral curve: flatter than the base curve, so the lift grows
    // all the way out.
    QVERIFY(tears.peripheralRadius() > model.lens.baseCurve);
    QVERIFY(tears.thickness({4.2, 0}) < tears.thickness({4.5, 0}));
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
