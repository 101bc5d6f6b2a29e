#include "fluorescein/predicted_fit.h"
#include "fluorescein/reference_scenes.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>

Q_DECLARE_METATYPE(TrialFit)
Q_DECLARE_METATYPE(SteepMeridian)

class tst_PredictedFit : public QObject
{
    Q_OBJECT

private slots:
    void onKLeavesAThinEvenFilm_data();
    void onKLeavesAThinEvenFilm();
    void steeperAddsCentralClearance_data();
    void steeperAddsCentralClearance();
    void flatterBearsAtTheApex();
    void toricCorneaBearsAlongTheFlatMeridian_data();
    void toricCorneaBearsAlongTheFlatMeridian();
    void moreEdgeLiftWidensTheEdgeBand();
    void idealFitLooksLikeItsPhotograph();
    void readingsCarryNoAxis();
    void profilesEndAtTheLensEdge_data();
    void profilesEndAtTheLensEdge();
    void refusesWhatTheModelCannotTake_data();
    void refusesWhatTheModelCannotTake();
};

namespace {

TrialFit Fit(double flatK, double steepK, double baseCurve, int edgeLiftIndex = 2)
{
    TrialFit fit;
    fit.flatK = flatK;
    fit.steepK = steepK;
    fit.baseCurve = baseCurve;
    fit.edgeLiftIndex = edgeLiftIndex;
    return fit;
}

double Film(const PredictedFit &prediction, QPointF at)
{
    return prediction.tears().thickness(at);
}

bool Covers(const std::vector<Zone> &zones, double mm)
{
    for (const Zone &zone : zones) {
        if (zone.from <= mm && mm <= zone.to)
            return true;
    }
    return false;
}

} // namespace

void tst_PredictedFit::onKLeavesAThinEvenFilm_data()
{
    QTest::addColumn<double>("k");
    QTest::newRow("steep cornea") << 7.40;
    QTest::newRow("average cornea") << 7.80;
    QTest::newRow("flat cornea") << 8.20;
}

// A lens on K, alignment: a thin film over the whole centre that just shows,
// without a pool, and it rests out at the optic zone edge.
void tst_PredictedFit::onKLeavesAThinEvenFilm()
{
    QFETCH(double, k);
    const auto prediction = PredictedFit::of(Fit(k, k, k));
    QVERIFY(prediction);
    const PredictedFigures figures = prediction->figures();
    QVERIFY2(figures.centralClearance > Assumed.visibleFilm && figures.centralClearance < 35,
             qPrintable(QString::number(figures.centralClearance)));
    for (const QPointF at : {QPointF(-2, 0), QPointF(2, 0), QPointF(0, -2), QPointF(0, 2)})
        QVERIFY(std::abs(Film(*prediction, at) - figures.centralClearance) < 5);
    QVERIFY(!Covers(figures.horizontalBearing, 0));
    QVERIFY(Covers(figures.horizontalBearing, 3.9) && Covers(figures.verticalBearing, -3.9));
}

void tst_PredictedFit::steeperAddsCentralClearance_data()
{
    QTest::addColumn<double>("k");
    QTest::addColumn<double>("baseCurve");
    QTest::addColumn<double>("least");
    QTest::addColumn<double>("most");
    QTest::newRow("7.40 cornea, on K") << 7.40 << 7.40 << 15.0 << 20.0;
    QTest::newRow("7.80 cornea, on K") << 7.80 << 7.80 << 15.0 << 20.0;
    QTest::newRow("7.80 cornea, already steep") << 7.80 << 7.60 << 15.0 << 20.0;
    QTest::newRow("8.20 cornea, on K: a flatter sphere gains less") << 8.20 << 8.20 << 14.0 << 16.0;
}

// 0.10 mm steeper, the lens still rests at its optic zone edge, so its apex
// rises by the difference of the two spheres' sags there: 15-20 µm on a
// typical cornea.
void tst_PredictedFit::steeperAddsCentralClearance()
{
    QFETCH(double, k);
    QFETCH(double, baseCurve);
    QFETCH(double, least);
    QFETCH(double, most);
    const auto lens = PredictedFit::of(Fit(k, k, baseCurve));
    const auto steeper = PredictedFit::of(Fit(k, k, baseCurve - 0.10));
    QVERIFY(lens && steeper);
    const double added = steeper->figures().centralClearance - lens->figures().centralClearance;
    QVERIFY2(added >= least && added <= most, qPrintable(QString::number(added)));
    const double zone = lens->tears().model().lens.opticZone / 2;
    const double sags = 1000 * (SphereSag(baseCurve - 0.10, zone) - SphereSag(baseCurve, zone));
    QVERIFY2(std::abs(added - sags) < 1, qPrintable(QString::number(sags)));
}

// 0.10 mm flatter than K it rests on the apex: the film is thinnest there,
// dark, and clears towards the optic zone edge.
void tst_PredictedFit::flatterBearsAtTheApex()
{
    const auto prediction = PredictedFit::of(Fit(7.80, 7.80, 7.90));
    QVERIFY(prediction);
    const PredictedFigures figures = prediction->figures();
    QVERIFY2(figures.centralClearance < 15, qPrintable(QString::number(figures.centralClearance)));
    for (const QPointF at : {QPointF(-1.5, 0), QPointF(1.5, 0), QPointF(0, -1.5), QPointF(0, 1.5)})
        QVERIFY(Film(*prediction, at) > figures.centralClearance);
    QVERIFY(Covers(figures.horizontalBearing, 0) && Covers(figures.verticalBearing, 0));
    // Much flatter, it rests on nothing but the apex.
    const auto flat = PredictedFit::of(Fit(7.80, 7.80, 8.15));
    QVERIFY(flat);
    QVERIFY(std::abs(flat->figures().centralClearance - Assumed.restFilm) < 0.3);
}

// A spherical lens on a toric cornea bears along the flat meridian and clears
// along the steep one: a dark band across the steep meridian, horizontal with
// the rule and vertical against it.
void tst_PredictedFit::toricCorneaBearsAlongTheFlatMeridian_data()
{
    QTest::addColumn<SteepMeridian>("steepMeridian");
    QTest::addColumn<QPointF>("alongFlat"); // a unit step along the flat meridian

    QTest::newRow("with the rule") << SteepMeridian::Vertical << QPointF(1, 0);
    QTest::newRow("against the rule") << SteepMeridian::Horizontal << QPointF(0, 1);
}

void tst_PredictedFit::toricCorneaBearsAlongTheFlatMeridian()
{
    QFETCH(SteepMeridian, steepMeridian);
    QFETCH(QPointF, alongFlat);

    TrialFit fit = Fit(7.95, 7.40, 7.95);
    fit.steepMeridian = steepMeridian;
    const auto prediction = PredictedFit::of(fit);
    QVERIFY(prediction);
    const QPointF alongSteep(alongFlat.y(), alongFlat.x());
    const PredictedFigures figures = prediction->figures();
    const bool horizontalFlat = steepMeridian == SteepMeridian::Vertical;
    const std::vector<Zone> &flat =
        horizontalFlat ? figures.horizontalBearing : figures.verticalBearing;
    const std::vector<Zone> &steep =
        horizontalFlat ? figures.verticalBearing : figures.horizontalBearing;
    // Dark on both sides of the centre along the flat meridian, none of it on
    // the steep one, which pools.
    QVERIFY(std::any_of(flat.begin(), flat.end(), [](Zone zone) { return zone.to < 0; }));
    QVERIFY(std::any_of(flat.begin(), flat.end(), [](Zone zone) { return zone.from > 0; }));
    for (const double mm : {-3.0, 3.0})
        QVERIFY(Film(*prediction, alongSteep * mm) > 2.5 * Assumed.visibleFilm);
    QVERIFY(steep.empty());
}

// Down the scale, from "Steep -1.0" to "Flat 2.0", every grade lifts the edge
// further: more clearance there and a wider bright band.
void tst_PredictedFit::moreEdgeLiftWidensTheEdgeBand()
{
    double band = std::numeric_limits<double>::max();
    double clearance = std::numeric_limits<double>::max();
    for (int index = 0; index < int(Assumed.edgeLift.size()); ++index) {
        const auto prediction = PredictedFit::of(Fit(7.80, 7.80, 7.80, index));
        QVERIFY(prediction);
        const double widths = EdgeBand(prediction->tears(), {-1, 0})
                              + EdgeBand(prediction->tears(), {0, 1});
        const double edge = prediction->figures().edgeClearance;
        QVERIFY2(widths < band && edge < clearance, qPrintable(QString::number(index)));
        QVERIFY(widths > 0);
        band = widths;
        clearance = edge;
    }
}

// The prediction sees through the camera of the reference photographs: the
// ideal fit's lens on its eye is its photograph, at any size.
void tst_PredictedFit::idealFitLooksLikeItsPhotograph()
{
    const Scene ideal = ReferenceScenes().front();
    QCOMPARE(ideal.name, QStringLiteral("ideal_fit"));
    const auto prediction = PredictedFit::of(Fit(7.80, 7.80, 7.80));
    QVERIFY(prediction);
    SlitLampCamera camera;
    QCOMPARE(prediction->render(camera, ReferenceSize), RenderPhoto(ideal));
    QCOMPARE(prediction->render(camera, {313, 201}), RenderPhoto(ideal, {313, 201}));
}

void tst_PredictedFit::readingsCarryNoAxis()
{
    const auto forwards = PredictedFit::of(Fit(7.95, 7.40, 7.80));
    const auto backwards = PredictedFit::of(Fit(7.40, 7.95, 7.80));
    QVERIFY(forwards && backwards);
    const Cornea &cornea = backwards->tears().model().cornea;
    QCOMPARE(cornea.flatRadius, 7.95);
    QCOMPARE(cornea.steepRadius, 7.40);
    QCOMPARE(backwards->figures().centralClearance, forwards->figures().centralClearance);
}

void tst_PredictedFit::profilesEndAtTheLensEdge_data()
{
    QTest::addColumn<double>("diameter");
    QTest::newRow("on a step") << 9.60;
    QTest::newRow("between steps, rounding up") << 9.63;
    QTest::newRow("between steps, rounding down") << 8.88;
}

// A point beyond the edge would plot the meniscus as a spike of film.
void tst_PredictedFit::profilesEndAtTheLensEdge()
{
    QFETCH(double, diameter);
    TrialFit fit;
    fit.diameter = diameter;
    const auto prediction = PredictedFit::of(fit);
    QVERIFY(prediction);
    const double edge = diameter / 2;
    for (const auto &profile : {prediction->horizontalProfile(0.05),
                                prediction->verticalProfile(0.05)}) {
        QCOMPARE(profile.front().mm, -edge);
        QCOMPARE(profile.back().mm, edge);
        for (std::size_t i = 1; i < profile.size(); ++i)
            QVERIFY(std::abs(profile[i].mm - profile[i - 1].mm - 0.05) < 0.001);
    }
}

void tst_PredictedFit::refusesWhatTheModelCannotTake_data()
{
    QTest::addColumn<TrialFit>("fit");
    QTest::addColumn<bool>("predicted");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    auto with = [](auto change) {
        TrialFit fit;
        change(fit);
        return fit;
    };
    QTest::newRow("typical") << TrialFit() << true;
    QTest::newRow("smallest readings and lens") << with([](TrialFit &f) {
        f.flatK = f.steepK = f.baseCurve = LeastRadius;
        f.diameter = LeastDiameter;
    }) << true;
    QTest::newRow("largest") << with([](TrialFit &f) {
        f.flatK = f.steepK = f.baseCurve = MostRadius;
        f.diameter = MostDiameter;
    }) << true;
    QTest::newRow("steepest cornea under the largest lens") << with([](TrialFit &f) {
        f.flatK = f.steepK = f.baseCurve = LeastRadius;
        f.diameter = MostDiameter;
    }) << true;
    QTest::newRow("reading too steep") << with([](TrialFit &f) { f.steepK = 6.49; }) << false;
    QTest::newRow("oblate cornea that ends within a large lens") << with([](TrialFit &f) {
        f.flatK = f.steepK = f.baseCurve = LeastRadius;
        f.diameter = MostDiameter;
        f.asphericity = 0.5;
    }) << false;
    QTest::newRow("reading in dioptres") << with([](TrialFit &f) { f.flatK = 43; }) << false;
    QTest::newRow("base curve not a number")
        << with([nan](TrialFit &f) { f.baseCurve = nan; }) << false;
    QTest::newRow("diameter infinite")
        << with([](TrialFit &f) { f.diameter = std::numeric_limits<double>::infinity(); }) << false;
    QTest::newRow("diameter too small") << with([](TrialFit &f) { f.diameter = 7.4; }) << false;
    QTest::newRow("grade below the scale")
        << with([](TrialFit &f) { f.edgeLiftIndex = -1; }) << false;
    QTest::newRow("grade beyond the scale")
        << with([](TrialFit &f) { f.edgeLiftIndex = 5; }) << false;
}

void tst_PredictedFit::refusesWhatTheModelCannotTake()
{
    QFETCH(TrialFit, fit);
    QFETCH(bool, predicted);
    const auto prediction = PredictedFit::of(fit);
    QCOMPARE(prediction.has_value(), predicted);
    if (!prediction)
        return;
    // Taken, the lens rests on the cornea and every figure is a number.
    const PredictedFigures figures = prediction->figures();
    QVERIFY(std::isfinite(figures.edgeClearance) && std::isfinite(figures.edgeClearanceMost));
    QVERIFY(figures.centralClearance >= Assumed.restFilm - 0.5);
    QVERIFY(figures.edgeClearanceLeast >= Assumed.restFilm - 0.5);
    for (const FilmPoint &point : prediction->verticalProfile())
        QVERIFY(std::isfinite(point.micrometres));
}

QTEST_GUILESS_MAIN(tst_PredictedFit)
#include "tst_predicted_fit.moc"
