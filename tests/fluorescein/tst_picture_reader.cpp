/*
 * Checks the pixel-only reader against the library's own naming of fits. initTestCase loads the
 * six reference photographs in ReferenceScenes() order and builds one PictureReader from them.
 * Every later test reuses that reader, the scenes, the photographs and the camera, so initTestCase
 * must run first. The tests check three things: each photograph reads as its own name; library and
 * reader give the expected edge name for rendered edge-lift grades; and, over a population of
 * fits, every disagreement is logged and must lie near the parting boundary in both readings.
 * Agreement counters build up across all rows and are printed at cleanup.
 */
#include "picture_reader.h"

#include "fluorescein/predicted_fit.h"
#include "fluorescein/reference_scenes.h"
#include "pictures/fit_picture.h"

#include <QTest>

#include <cmath>
#include <memory>

using namespace fluorescein;

Q_DECLARE_METATYPE(CentralPattern)
Q_DECLARE_METATYPE(PeripheralPattern)
Q_DECLARE_METATYPE(std::vector<TrialFit>)

// The library's names against the reader's on the rendered pictures, over a
// population of fits, and on the fits a practitioner tries most.
class tst_PictureReader : public QObject
{
    Q_OBJECT

private slots:
    // Fills m_photographs and builds the reader that every other slot depends on.
    void initTestCase();
    void readsEachPhotographAsItsName_data();
    void readsEachPhotographAsItsName();
    void gradesReadAsTheirPicturesShow_data();
    void gradesReadAsTheirPicturesShow();
    void agreesWithTheLibraryOverAPopulation_data();
    void agreesWithTheLibraryOverAPopulation();
    void cleanupTestCase();

private:
    std::vector<Scene> m_scenes;
    std::array<QImage, 6> m_photographs;
    std::unique_ptr<PictureReader> m_reader;
    SlitLampCamera m_camera;
    // These three counters build up over every row of the population test and are reported only in
    // cleanupTestCase.
    int m_fits = 0;
    int m_centresAgreeing = 0;
    int m_edgesAgreeing = 0;
};

namespace {

// On a name's boundary with the ideal's, how far a reading lies from it, as a
// share of the distance between the ideal photograph and the fault's.
double ShareOff(double feature, double boundary, double ideal)
{
    // The boundary lies halfway, so the ideal-to-fault distance is twice its distance from the
    // ideal. For example, with the ideal's centre at 100 and the boundary at 120, the fault sits
    // at 140, 40 away; a reading of 130 is 10 off, a share of 0.25, inside Borderline.
    return std::abs(feature - boundary) / (2 * std::abs(boundary - ideal));
}

// Disagreements must lie within this share of their boundary in both readings.
constexpr double Borderline = 1.0 / 3;

// Holds one side's reading together with that side's ideal features and boundaries. The share
// helpers can then judge the library's micrometres and the reader's green in each one's own units.
struct Reading
{
    FitPattern name;
    PatternFeatures features;
    PatternFeatures ideal; // the ideal photograph's, in the same reading
    PatternBoundaries boundaries;
};

// Where two readings' central names part, the feature and boundary between
// them: the band against the toric name, else the centre.
double CentralShare(const Reading &r, CentralPattern a, CentralPattern b)
{
    using C = CentralPattern;
    // Toric is tested first, so any pair involving it is judged on the band. A Flat/Steep pair
    // falls to the flat boundary, because Flat is tested before Steep.
    if (a == C::Toric || b == C::Toric)
        return ShareOff(r.features.band, r.boundaries.toricBand, r.ideal.band);
    if (a == C::Flat || b == C::Flat)
        return ShareOff(r.features.centre, r.boundaries.flatCentre, r.ideal.centre);
    return ShareOff(r.features.centre, r.boundaries.steepCentre, r.ideal.centre);
}

double EdgeShare(const Reading &r, PeripheralPattern a, PeripheralPattern b)
{
    using P = PeripheralPattern;
    // A Tight/Loose pair is judged on the tight boundary, since Tight is tested first.
    if (a == P::Tight || b == P::Tight)
        return ShareOff(r.features.edgeBand, r.boundaries.tightEdge, r.ideal.edgeBand);
    return ShareOff(r.features.edgeBand, r.boundaries.looseEdge, r.ideal.edgeBand);
}

QString Describe(const char *who, const Reading &r)
{
    // Features are printed with three decimals so that near-boundary values can be told apart in
    // the log.
    return QStringLiteral("%1 %2/%3 (centre %4, band %5, edge band %6 mm)")
        .arg(QLatin1String(who), QLatin1String(PatternName(r.name.central)),
             QLatin1String(PatternName(r.name.peripheral)))
        .arg(r.features.centre, 0, 'f', 3)
        .arg(r.features.band, 0, 'f', 3)
        .arg(r.features.edgeBand, 0, 'f', 3);
}


} // namespace

void tst_PictureReader::initTestCase()
{
    m_scenes = ReferenceScenes();
    for (std::size_t i = 0; i < m_scenes.size(); ++i) {
        for (const FitPhoto photo : AllFitPhotos) {
            // Matching is by name, so a slot follows the order of m_scenes, not that of
            // AllFitPhotos. A slot with no match stays a null image and fails the check below.
            if (FitPhotoName(photo) == m_scenes[i].name)
                m_photographs[i] = LoadFitPhoto(photo);
        }
        QVERIFY2(!m_photographs[i].isNull(), qPrintable(m_scenes[i].name));
    }
    // PictureReader reads its photographs by index as ideal, flat, steep, toric, tight, loose, so
    // this order must match ReferenceScenes().
    m_reader = std::make_unique<PictureReader>(m_photographs);
    const PatternBoundaries &b = m_reader->boundaries();
    qInfo("Reader's boundaries, on the green of the photographs: centre flat under %.2f, steep "
          "over %.2f; band over %.2f; edge band tight under %.3f mm, loose over %.3f mm; half "
          "brightness at green %.1f",
          b.flatCentre, b.steepCentre, b.toricBand, b.tightEdge, b.looseEdge,
          m_reader->halfGreen());
}

void tst_PictureReader::readsEachPhotographAsItsName_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<CentralPattern>("central");
    QTest::addColumn<PeripheralPattern>("peripheral");
    QTest::addColumn<bool>("edgeShown"); // whether the photograph is about the edge
    using C = CentralPattern;
    using P = PeripheralPattern;
    // Each index must be that scene's slot; the test compares the scene name with the data tag, so
    // a wrong index fails there.
    QTest::newRow("ideal_fit") << 0 << C::Ideal << P::Ideal << true;
    QTest::newRow("central_flat") << 1 << C::Flat << P::Ideal << false;
    QTest::newRow("central_steep") << 2 << C::Steep << P::Ideal << false;
    QTest::newRow("toric_cornea") << 3 << C::Toric << P::Ideal << false;
    QTest::newRow("peripheral_tight") << 4 << C::Ideal << P::Tight << true;
    QTest::newRow("peripheral_loose") << 5 << C::Ideal << P::Loose << true;
}

void tst_PictureReader::readsEachPhotographAsItsName()
{
    QFETCH(int, index);
    QFETCH(CentralPattern, central);
    QFETCH(PeripheralPattern, peripheral);
    QFETCH(bool, edgeShown);
    const std::size_t i = std::size_t(index);
    QCOMPARE(m_scenes[i].name, QString::fromLatin1(QTest::currentDataTag()));
    const PictureMeasures seen =
        m_reader->read(m_photographs[i], LensOf(m_scenes[i].fit, m_photographs[i].size()));
    const FitPattern name = m_reader->name(seen);
    QCOMPARE(name.central, central);
    // A central fault moves the edge band too, so only photographs about the edge are held to a
    // peripheral name.
    if (edgeShown)
        QCOMPARE(name.peripheral, peripheral);
}

void tst_PictureReader::gradesReadAsTheirPicturesShow_data()
{
    QTest::addColumn<TrialFit>("fit");
    QTest::addColumn<PeripheralPattern>("edge");
    using P = PeripheralPattern;
    // A grade's position here is its edgeLiftIndex, running from the most lift (0) to the least
    // (4).
    const std::array<const char *, 5> grades{"Flat 2.0", "(Std) Flat 1.0", "Standard",
                                             "(Std) Steep -0.5", "Steep -1.0"};
    // The guide's first lens on the average eye, every grade.
    const std::array<P, 5> average{P::Loose, P::Loose, P::Ideal, P::Tight, P::Tight};
    for (int g = 0; g < 5; ++g) {
        QTest::addRow("Q -0.25, %s", grades[std::size_t(g)])
            << TrialFit{.flatK = 7.80, .steepK = 7.80, .baseCurve = 7.60, .edgeLiftIndex = g,
                        .asphericity = -0.25} << average[std::size_t(g)];
    }
    // The three grades of the trial set, on a prolate and a near-spherical cornea.
    const std::array<P, 3> prolate{P::Ideal, P::Tight, P::Tight};
    const std::array<P, 3> spherical{P::Loose, P::Ideal, P::Ideal};
    // The grade index g runs 1 to 3, picking the three middle grades; prolate and spherical are
    // indexed from g - 1.
    for (int g = 1; g <= 3; ++g) {
        QTest::addRow("Q -0.45, %s", grades[std::size_t(g)])
            << TrialFit{.flatK = 7.80, .steepK = 7.80, .baseCurve = 7.60, .edgeLiftIndex = g,
                        .asphericity = -0.45} << prolate[std::size_t(g - 1)];
        QTest::addRow("Q -0.05, %s", grades[std::size_t(g)])
            << TrialFit{.flatK = 7.80, .steepK = 7.80, .baseCurve = 7.60, .edgeLiftIndex = g,
                        .asphericity = -0.05} << spherical[std::size_t(g - 1)];
    }
}

// The library names each of them as the reader reads its picture.
void tst_PictureReader::gradesReadAsTheirPicturesShow()
{
    QFETCH(TrialFit, fit);
    QFETCH(PeripheralPattern, edge);
    const auto prediction = PredictedFit::of(fit);
    QVERIFY(prediction);
    // Rendering at ReferenceSize keeps the reader's pixels-per-mm the same as on the photographs
    // its boundaries came from.
    const QImage picture = prediction->render(m_camera, ReferenceSize);
    // The lens position comes from the prediction's model; the reader itself looks only at pixels.
    const PictureMeasures seen =
        m_reader->read(picture, LensOf(prediction->tears().model(), picture.size()));
    const PatternFeatures model = Features(prediction->figures());
    const QString both = QStringLiteral("model %1 mm, picture %2 mm")
                             .arg(model.edgeBand)
                             .arg(seen.features.edgeBand);
    // The library and the reader must each give the expected edge name, not merely agree with each
    // other.
    QVERIFY2(NameFitPattern(prediction->figures()).peripheral == edge, qPrintable(both));
    QVERIFY2(m_reader->name(seen).peripheral == edge, qPrintable(both));
}

void tst_PictureReader::agreesWithTheLibraryOverAPopulation_data()
{
    QTest::addColumn<std::vector<TrialFit>>("fits");
    // Flat K 7.4, 7.8 and 8.2; spherical, 0.2 and 0.4 mm toric, with the rule
    // and against it; corneal Q -0.45, -0.25 and -0.05; the guide's lens, 0.10
    // steeper and 0.20 flatter; the three trial grades.
    for (const double flatK : {7.4, 7.8, 8.2}) {
        for (const double toricity : {0.0, 0.2, 0.4}) {
            for (const SteepMeridian meridian : {SteepMeridian::Vertical, SteepMeridian::Horizontal}) {
                // With no toricity, the meridian makes no difference, so the horizontal row would
                // repeat the vertical one.
                if (toricity == 0 && meridian == SteepMeridian::Horizontal)
                    continue;
                std::vector<TrialFit> fits;
                // The guide lens is the mean K made 0.20 mm steeper, rounded to 0.1. For example,
                // K 8.2 with 0.2 toricity gives 8.2 - 0.1 - 0.2 = 7.9.
                const double guide = std::round((flatK - toricity / 2 - 0.20) * 10) / 10;
                for (const double q : {-0.45, -0.25, -0.05}) {
                    // The offsets are the guide lens itself, 0.10 mm steeper and 0.20 mm flatter.
                    // Each row holds 3 asphericities, 3 offsets and 3 grades, 27 fits in all.
                    for (const double off : {0.0, -0.10, 0.20}) {
                        for (int grade = 1; grade <= 3; ++grade) {
                            // steepK is flatK minus the toricity, so a toricity of 0 gives a
                            // spherical cornea.
                            TrialFit fit{.flatK = flatK, .steepK = flatK - toricity,
                                         .baseCurve = guide + off, .edgeLiftIndex = grade,
                                         .asphericity = q};
                            fit.steepMeridian = meridian;
                            fits.push_back(fit);
                        }
                    }
                }
                QTest::addRow("K %.1f, toricity %.1f%s", flatK, toricity,
                              meridian == SteepMeridian::Horizontal ? " against the rule" : "")
                    << fits;
            }
        }
    }
}

// Every disagreement is listed with both readings, and lies near a boundary in
// both: within a third of the distance between the ideal photograph and the
// fault's, on the feature that parts the two names.
void tst_PictureReader::agreesWithTheLibraryOverAPopulation()
{
    QFETCH(std::vector<TrialFit>, fits);
    // Only features is filled in. This reading serves solely as the library's ideal reference
    // inside other Readings.
    const Reading idealModel{{}, Features(MeasureFit(TearLayer(m_scenes[0].fit))), {}, {}};
    // The ideal photograph is read once per row and stands as the reader's ideal reference for
    // every fit in it.
    const PictureMeasures idealPicture =
        m_reader->read(m_photographs[0], LensOf(m_scenes[0].fit, m_photographs[0].size()));
    for (const TrialFit &fit : fits) {
        const auto prediction = PredictedFit::of(fit);
        QVERIFY(prediction);
        const QImage picture = prediction->render(m_camera, ReferenceSize);
        const PictureMeasures seen =
            m_reader->read(picture, LensOf(prediction->tears().model(), picture.size()));
        const Reading model{NameFitPattern(prediction->figures()), Features(prediction->figures()),
                            idealModel.features, Boundaries()};
        const Reading reader{m_reader->name(seen), seen.features, idealPicture.features,
                             m_reader->boundaries()};
        // The counters are updated before the agreeing fits are skipped, so every fit is counted.
        ++m_fits;
        const bool centre = model.name.central == reader.name.central;
        const bool edge = model.name.peripheral == reader.name.peripheral;
        m_centresAgreeing += centre ? 1 : 0;
        m_edgesAgreeing += edge ? 1 : 0;
        if (centre && edge)
            continue;
        const QString what =
            QStringLiteral("K %1/%2, Q %3, B.C. %4, grade %5: ")
                .arg(fit.flatK)
                .arg(fit.steepK)
                .arg(fit.asphericity)
                .arg(fit.baseCurve, 0, 'f', 2)
                .arg(fit.edgeLiftIndex)
            + Describe("library", model) + QStringLiteral("; ") + Describe("reader", reader);
        // Each disagreement is logged before it is checked, so it appears even when it lies within
        // Borderline.
        qInfo("%s", qPrintable(what));
        if (!centre) {
            const CentralPattern a = model.name.central;
            const CentralPattern b = reader.name.central;
            // Both readings must lie within a third of the distance to their boundary: the fit has
            // to be borderline to the library and to the reader alike.
            QVERIFY2(CentralShare(model, a, b) <= Borderline && CentralShare(reader, a, b) <= Borderline,
                     qPrintable(what));
        }
        if (!edge) {
            const PeripheralPattern a = model.name.peripheral;
            const PeripheralPattern b = reader.name.peripheral;
            // Edge disagreements are judged in the same way on the edge band.
            QVERIFY2(EdgeShare(model, a, b) <= Borderline && EdgeShare(reader, a, b) <= Borderline,
                     qPrintable(what));
        }
    }
}

void tst_PictureReader::cleanupTestCase()
{
    // The summary totals cover every population row run in this process.
    qInfo("The reader agrees with the library on the centre for %d of %d fits, on the "
          "periphery for %d",
          m_centresAgreeing, m_fits, m_edgesAgreeing);
}

QTEST_GUILESS_MAIN(tst_PictureReader)
#include "tst_picture_reader.moc"
