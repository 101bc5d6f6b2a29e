#include "fluorescein/fit_pattern.h"
#include "fluorescein/predicted_fit.h"
#include "fluorescein/reference_scenes.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace fluorescein;

Q_DECLARE_METATYPE(TrialFit)

class tst_PredictedFit : public QObject
{
    Q_OBJECT

private slots:
    void guideLensLeavesTheIdealFilm_data();
    void guideLensLeavesTheIdealFilm();
    void stepsMoveTheCentralClearance_data();
    void stepsMoveTheCentralClearance();
    void flatterBearsAtTheApex();
    void toricCorneaShowsTheBand();
    void againstTheRuleTurnsTheBand();
    void moreEdgeLiftWidensTheEdgeBand();
    void standardKeepsTheIdealBand();
    void idealFitLooksLikeItsPhotograph();
    void readingsCarryNoAxis();
    void idealLensesAreEveryIdealInTheSteps_data();
    void idealLensesAreEveryIdealInTheSteps();
    void profilesEndAtTheLensEdge_data();
    void profilesEndAtTheLensEdge();
    void refusesWhatTheModelCannotTake_data();
    void refusesWhatTheModelCannotTake();
};

namespace {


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

void tst_PredictedFit::guideLensLeavesTheIdealFilm_data()
{
    QTest::addColumn<double>("k");
    QTest::addColumn<double>("baseCurve"); // the mean K made 0.20 mm steeper
    QTest::newRow("7.20") << 7.20 << 7.00;
    QTest::newRow("7.50") << 7.50 << 7.30;
    QTest::newRow("7.80, the average cornea") << 7.80 << 7.60;
    QTest::newRow("8.10") << 8.10 << 7.90;
    QTest::newRow("8.40") << 8.40 << 8.20;
}

// The guide's first lens on a spherical cornea: a thin film that shows over
// the pupil, no pool, and the lens resting out at its optic zone edge. On the
// average cornea no bearing reaches into the central 5 mm.
void tst_PredictedFit::guideLensLeavesTheIdealFilm()
{
    QFETCH(double, k);
    QFETCH(double, baseCurve);
    const auto prediction = PredictedFit::of(TrialFit{.flatK = k, .steepK = k,
                                                      .baseCurve = baseCurve});
    QVERIFY(prediction);
    const FitFigures &seen = prediction->figures();
    const QString figures = QStringLiteral("centre %1 µm, over the pupil %2 µm, central 5 mm %3 µm")
                                .arg(seen.centre)
                                .arg(seen.pupilLeast)
                                .arg(seen.centralLeast);
    QVERIFY2(NameFitPattern(seen).central == CentralPattern::Ideal, qPrintable(figures));
    QVERIFY2(seen.pupilLeast >= Assumed.visibleFilm && seen.centre < 40, qPrintable(figures));
    if (k == 7.80)
        QVERIFY2(seen.centralLeast >= Assumed.visibleFilm, qPrintable(figures));
    QVERIFY(!Covers(seen.horizontalBearing, 0) && !Covers(seen.verticalBearing, 0));
    QVERIFY(Covers(seen.horizontalBearing, 3.9) && Covers(seen.verticalBearing, -3.9));
}

void tst_PredictedFit::stepsMoveTheCentralClearance_data()
{
    QTest::addColumn<double>("k");
    QTest::addColumn<double>("guideLens");
    QTest::newRow("7.20 cornea") << 7.20 << 7.00;
    QTest::newRow("7.80 cornea") << 7.80 << 7.60;
    QTest::newRow("8.40 cornea") << 8.40 << 8.20;
}

// From 0.30 mm steeper than the guide's lens to 0.40 mm flatter, in the
// guide's 0.10 mm steps: each steeper step adds central clearance, each
// flatter one takes it away until the lens bears at the centre, and there it
// stays. While the lens rests at its optic zone edge, a step adds what the two
// conics' sags differ by there.
void tst_PredictedFit::stepsMoveTheCentralClearance()
{
    QFETCH(double, k);
    QFETCH(double, guideLens);
    const double zone = (9.60 - Assumed.opticZoneMargin) / 2;
    double before = 0;
    bool bearing = false;
    for (int step = -3; step <= 4; ++step) {
        const double baseCurve = guideLens + 0.10 * step;
        const auto prediction = PredictedFit::of(TrialFit{.flatK = k, .steepK = k,
                                                          .baseCurve = baseCurve});
        QVERIFY(prediction);
        const double centre = prediction->figures().centre;
        const QString seen = QStringLiteral("%1: %2 µm after %3").arg(baseCurve).arg(centre).arg(before);
        if (bearing) {
            QVERIFY2(std::abs(centre - Assumed.restFilm) < 1, qPrintable(seen));
        } else if (step > -3) {
            QVERIFY2(centre < before - 5, qPrintable(seen));
        }
        if (step > -3 && step <= 0) {
            const double q = Assumed.lensAsphericity;
            const double sags = 1000
                                * (ConicSag(baseCurve - 0.10, q, zone) - ConicSag(baseCurve, q, zone));
            QVERIFY2(std::abs(before - centre - sags) < 1, qPrintable(seen));
        }
        bearing = bearing || centre < Assumed.visibleFilm;
        before = centre;
    }
    QVERIFY(bearing);
}

// 0.30 mm flatter than the guide's lens it rests on the apex: the film is
// thinnest there, dark, and clears towards the optic zone edge.
void tst_PredictedFit::flatterBearsAtTheApex()
{
    const auto prediction = PredictedFit::of(TrialFit{.flatK = 7.80, .steepK = 7.80,
                                                      .baseCurve = 7.90});
    QVERIFY(prediction);
    const FitFigures &figures = prediction->figures();
    QVERIFY2(figures.centre < 15, qPrintable(QString::number(figures.centre)));
    for (const QPointF at : {QPointF(-3.5, 0), QPointF(3.5, 0), QPointF(0, 3.5)})
        QVERIFY(Film(*prediction, at) > figures.centre);
    QVERIFY(Covers(figures.horizontalBearing, 0) && Covers(figures.verticalBearing, 0));
    QCOMPARE(NameFitPattern(prediction->tears()).central, CentralPattern::Flat);
    // Much flatter, it rests on nothing but the apex.
    const auto flat = PredictedFit::of(TrialFit{.flatK = 7.80, .steepK = 7.80, .baseCurve = 8.15});
    QVERIFY(flat);
    QVERIFY(std::abs(flat->figures().centre - Assumed.restFilm) < 0.3);
}

// The guide's first lens on a with-the-rule cornea (the mean K made 0.20 mm
// steeper) is steeper than the flat meridian and a little flatter than the
// steep one: it bears along the horizontal meridian near its edge and clears a
// broad vertical band through the centre, deepest at the bottom.
void tst_PredictedFit::toricCorneaShowsTheBand()
{
    const auto prediction = PredictedFit::of(TrialFit{.flatK = 7.95, .steepK = 7.40,
                                                      .baseCurve = 7.50});
    QVERIFY(prediction);
    const FitFigures &figures = prediction->figures();
    QVERIFY(Covers(figures.horizontalBearing, -3.9) && Covers(figures.horizontalBearing, 3.9));
    QVERIFY(!Covers(figures.horizontalBearing, 0));
    QVERIFY(figures.verticalBearing.empty());
    for (const double y : {-3.0, 0.0, 3.0})
        QVERIFY(Film(*prediction, {0, y}) > 2.5 * Assumed.visibleFilm);
    QVERIFY(Film(*prediction, {0, 3.5}) > Film(*prediction, {0, -3.5}));
    QCOMPARE(NameFitPattern(prediction->tears()).central, CentralPattern::Toric);
}

// The same cornea against the rule, its steeper meridian horizontal: the lens
// bears along the vertical meridian and clears a horizontal band.
void tst_PredictedFit::againstTheRuleTurnsTheBand()
{
    TrialFit fit{.flatK = 7.95, .steepK = 7.40, .baseCurve = 7.50};
    fit.steepMeridian = SteepMeridian::Horizontal;
    const auto prediction = PredictedFit::of(fit);
    QVERIFY(prediction);
    const Cornea &cornea = prediction->tears().model().cornea;
    QCOMPARE(cornea.flatRadius, 7.40); // the horizontal meridian's radius
    QCOMPARE(cornea.steepRadius, 7.95);
    const FitFigures &figures = prediction->figures();
    const std::vector<Zone> &vertical = figures.verticalBearing;
    QVERIFY(std::any_of(vertical.begin(), vertical.end(), [](Zone zone) { return zone.to < 0; }));
    QVERIFY(std::any_of(vertical.begin(), vertical.end(), [](Zone zone) { return zone.from > 0; }));
    QVERIFY(!Covers(vertical, 0));
    QVERIFY(figures.horizontalBearing.empty());
    for (const double x : {-3.0, 0.0, 3.0})
        QVERIFY(Film(*prediction, {x, 0}) > 2.5 * Assumed.visibleFilm);
    QCOMPARE(NameFitPattern(prediction->tears()).central, CentralPattern::Toric);
}

// Down the scale, from "Steep -1.0" to "Flat 2.0", every grade lifts the edge
// further: more clearance there and a wider bright band.
void tst_PredictedFit::moreEdgeLiftWidensTheEdgeBand()
{
    double band = std::numeric_limits<double>::max();
    double clearance = std::numeric_limits<double>::max();
    for (int index = 0; index < int(Assumed.edgeLift.size()); ++index) {
        const auto prediction = PredictedFit::of(TrialFit{.flatK = 7.80, .steepK = 7.80,
                                                          .baseCurve = 7.60,
                                                          .edgeLiftIndex = index});
        QVERIFY(prediction);
        const double widths = EdgeBand(prediction->tears(), {-1, 0})
                              + EdgeBand(prediction->tears(), {0, 1});
        const double edge = SideMean(prediction->figures().edgeClearance);
        QVERIFY2(widths < band && edge < clearance, qPrintable(QString::number(index)));
        QVERIFY(widths > 0);
        band = widths;
        clearance = edge;
    }
}

// Standard is counted from the extended conic and set so that the guide's lens
// on the average eye clears its edge as the spherical lens on K did with its
// 0.10 mm: the ideal photograph keeps its band.
void tst_PredictedFit::standardKeepsTheIdealBand()
{
    const auto prediction = PredictedFit::of(TrialFit{.flatK = 7.80, .steepK = 7.80,
                                                      .baseCurve = 7.60});
    QVERIFY(prediction);
    FitModel spherical = prediction->tears().model();
    spherical.lens = {7.80, 9.60, 8.00, 0.10, 0};
    const TearLayer before(spherical);
    const double edge = spherical.lens.radius();
    const double now = Film(*prediction, {edge, 0});
    const double then = before.thickness({edge, 0});
    QVERIFY2(std::abs(now - then) < 5, qPrintable(QStringLiteral("%1 against %2").arg(now).arg(then)));
    const double band = EdgeBand(prediction->tears(), {1, 0});
    const double bandBefore = EdgeBand(before, {1, 0});
    QVERIFY2(std::abs(band - bandBefore) < 0.05,
             qPrintable(QStringLiteral("%1 against %2 mm").arg(band).arg(bandBefore)));
}

// The prediction sees through the camera of the reference photographs: the
// ideal fit's lens on its eye is its photograph, at any size.
void tst_PredictedFit::idealFitLooksLikeItsPhotograph()
{
    const Scene ideal = ReferenceScenes().front();
    QCOMPARE(ideal.name, QStringLiteral("ideal_fit"));
    const auto prediction = PredictedFit::of(TrialFit{.flatK = 7.80, .steepK = 7.80,
                                                      .baseCurve = 7.60});
    QVERIFY(prediction);
    SlitLampCamera camera;
    QCOMPARE(prediction->render(camera, ReferenceSize), RenderPhoto(ideal));
    QCOMPARE(prediction->render(camera, {313, 201}), RenderPhoto(ideal, {313, 201}));
}

void tst_PredictedFit::readingsCarryNoAxis()
{
    const auto forwards = PredictedFit::of(TrialFit{.flatK = 7.95, .steepK = 7.40,
                                                    .baseCurve = 7.80});
    const auto backwards = PredictedFit::of(TrialFit{.flatK = 7.40, .steepK = 7.95,
                                                     .baseCurve = 7.80});
    QVERIFY(forwards && backwards);
    const Cornea &cornea = backwards->tears().model().cornea;
    QCOMPARE(cornea.flatRadius, 7.95);
    QCOMPARE(cornea.steepRadius, 7.40);
    QCOMPARE(backwards->figures().centre, forwards->figures().centre);
}

void tst_PredictedFit::idealLensesAreEveryIdealInTheSteps_data()
{
    QTest::addColumn<TrialFit>("cornea");
    QTest::addColumn<double>("first"); // the guide's first lens there
    QTest::addColumn<int>("lenses");   // base curves it reads ideal
    const auto cornea = [](double flatK, double steepK, double q) {
        TrialFit fit{.flatK = flatK, .steepK = steepK, .baseCurve = 0};
        fit.asphericity = q;
        return fit;
    };
    QTest::newRow("average eye") << cornea(7.80, 7.80, -0.25) << 7.60 << 1;
    QTest::newRow("prolate: the first lens steep") << cornea(7.80, 7.80, -0.45) << 7.60 << 1;
    QTest::newRow("near-spherical: the first lens flat") << cornea(7.80, 7.80, -0.05) << 7.60 << 1;
    QTest::newRow("0.3 mm toric") << cornea(7.80, 7.50, -0.25) << 7.50 << 1;
    QTest::newRow("0.6 mm toric: none") << cornea(7.80, 7.20, -0.25) << 7.30 << 0;
}

// The lenses found by walking from the first lens are those a trial of every
// lens and grade in five steps either way reads ideal.
void tst_PredictedFit::idealLensesAreEveryIdealInTheSteps()
{
    QFETCH(TrialFit, cornea);
    QFETCH(double, first);
    QFETCH(int, lenses);
    std::vector<IdealLens> everyOne;
    for (int i = -5; i <= 5; ++i) {
        TrialFit fit = cornea;
        fit.baseCurve = first + i * 0.10;
        std::optional<IdealLens> lens;
        for (int grade = 0; grade < int(Assumed.edgeLift.size()); ++grade) {
            fit.edgeLiftIndex = grade;
            const FitPattern pattern = NameFitPattern(PredictedFit::of(fit)->figures());
            if (pattern.central != CentralPattern::Ideal)
                continue;
            if (!lens)
                lens = IdealLens{fit.baseCurve, {}};
            if (pattern.peripheral == PeripheralPattern::Ideal)
                lens->grades.push_back(grade);
        }
        if (lens)
            everyOne.push_back(*lens);
    }
    const std::vector<IdealLens> walked = IdealLenses(cornea, first, 0.10, 5);
    QCOMPARE(int(walked.size()), lenses);
    QCOMPARE(walked.size(), everyOne.size());
    for (std::size_t i = 0; i < walked.size(); ++i) {
        QVERIFY(std::abs(walked[i].baseCurve - everyOne[i].baseCurve) < 1e-9);
        QCOMPARE(walked[i].grades, everyOne[i].grades);
    }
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
    const FitFigures &figures = prediction->figures();
    QVERIFY(std::isfinite(SideMean(figures.edgeClearance)) && std::isfinite(figures.edgeMost));
    QVERIFY(figures.centre >= Assumed.restFilm - 0.5);
    QVERIFY(figures.edgeLeast >= Assumed.restFilm - 0.5);
    for (const FilmPoint &point : prediction->verticalProfile())
        QVERIFY(std::isfinite(point.micrometres));
}

QTEST_GUILESS_MAIN(tst_PredictedFit)
#include "tst_predicted_fit.moc"
