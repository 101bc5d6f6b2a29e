// The predicted fit window on the offscreen platform: what it reads of the
// fitting, what it says when it cannot predict, how it follows the central fit
// window without changing the fitting, and where it places itself.

#include "guide/fitting_record.h"
#include "fluorescein/reference_scenes.h"
#include "pictures/fit_picture.h"
#include "tests/test_support.h"
#include "tests/typical_lens.h"
#include "tests/ui/gui_support.h"
#include "ui/fitting/frmChoose.h"
#include "ui/fitting/frmChoose2.h"
#include "ui/prediction/film_plot.h"
#include "ui/prediction/predicted_fit_text.h"
#include "ui/prediction/predicted_fit_window.h"

#include <QLabel>
#include <QRadioButton>
#include <QPointer>
#include <QSignalSpy>

#include <algorithm>
#include <cmath>
#include <optional>

using fluorescein::Assumed;
using fluorescein::FitPattern;
using fluorescein::LeastDiameter;
using fluorescein::LeastRadius;
using fluorescein::MostRadius;
using fluorescein::NameFitPattern;
using fluorescein::FitFigures;
using fluorescein::IdealLens;
using fluorescein::PredictedFit;
using fluorescein::ReferenceScenes;
using fluorescein::Scene;
using fluorescein::SteepMeridian;
using fluorescein::TearLayer;
using fluorescein::TrialFit;
using fluorescein::Zone;

// These declarations let the types serve as QTest data columns and QFETCH targets. Each of
// PredictionInput, Scene, FitPhoto and std::vector<IdealLens> is added with addColumn below, and a
// column type needs a registered metatype.
Q_DECLARE_METATYPE(PredictionInput)
Q_DECLARE_METATYPE(Scene)
Q_DECLARE_METATYPE(FitPhoto)
Q_DECLARE_METATYPE(std::vector<IdealLens>)

class tst_PredictedFitWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // Each slot with a _data partner runs once per row that its partner adds, taking the row's
    // values by QFETCH or comparing them by QTEST. init and cleanup run around every row, so each
    // row gets a fresh Program and locale.
    void readsFieldsThenTheStoredLens_data();
    void readsFieldsThenTheStoredLens();
    void kReadingsAsTheCalculationReadThem();
    void saysWhatIsMissingOrOutOfRange_data();
    void saysWhatIsMissingOrOutOfRange();
    void figuresNameTheBearingZones_data();
    void figuresNameTheBearingZones();
    void verdictNamesTheReferencePhotograph_data();
    void verdictNamesTheReferencePhotograph();
    void verdictOnTheGuidesLenses_data();
    void verdictOnTheGuidesLenses();
    void storedValuesAreSaidInTheFiguresLine();
    void idealLensesInTheGuidesSteps_data();
    void idealLensesInTheGuidesSteps();
    void steeperMeridianTurnsTheBand();

    // Five of these open the predicted fit through the central fit window's Ctrl+Shift+F shortcut
    // on a real Program. movesClearOfAModalWindow instead builds a PredictedFitWindow on a bare
    // owner widget.
    void followsTheFittingAndChangesNothing();
    void oneBurstOfChangesOnePrediction();
    void showsWhyInsteadOfAPicture();
    void closesWithTheCentralFitWindow();
    void isDestroyedOnClose();
    void movesClearOfAModalWindow();

private:
    // The keratometry window's Ok and Next with these readings, then the
    // predicted fit opened from the central fit window by its shortcut.
    QWidget *openPrediction(const QString &flatK, const QString &steepK);

    // Held in std::optional so init can build a fresh Program for each test function and cleanup
    // can destroy it. The locale is emplaced before the program and reset after it, so the program
    // lives wholly under en_US.
    std::optional<Program> m_program;
    std::optional<ScopedLocale> m_locale;
};

namespace {

// Expected texts write a no-break space as '_', so "6.20_mm" becomes "6.20", U+00A0, "mm". Every
// underscore is replaced, including those inside grade names such as "(Std)_Flat_1.0", so an
// expected text cannot hold a literal underscore.
QString withNbsp(QString text)
{
    return text.replace(u'_', QChar::Nbsp);
}

// What the fitting holds, to compare before and after the window does anything.
struct Snapshot
{
    FittingState state;
    QString record;
    // The defaulted comparison checks both the fitting state and the record's text, so any change
    // to either made by the prediction window fails a QCOMPARE of two snapshots.
    bool operator==(const Snapshot &) const = default;
};

Snapshot snapshot(Program &program)
{
    // The record is compared through FittingRecordText, so two snapshots match exactly when their
    // records render to the same text.
    return {program.session.state(), FittingRecordText(program.session.record())};
}

QLabel *label(QWidget *window, const char *name)
{
    return window->findChild<QLabel *>(QLatin1String(name));
}

// A record whose last keratometry took these radii, and a trial lens stored
// by Next when `diameter` is not empty.
FittingRecord recordWith(const QString &flatK, const QString &steepK, const QString &diameter,
                         double edgeLiftIndex)
{
    FittingRecord record;
    // readsFieldsThenTheStoredLens expects flat K 7.85 and steep K 7.6 back from this record. The
    // flat radius is given only as the second value of the first pair, and the steep one as both
    // values of the second pair.
    record.proposalMade({QStringLiteral("43.00"), flatK}, {steepK, steepK}, 7.5);
    record.beginFitting();
    record.proposalTaken();
    // With an empty diameter no trial lens is entered at all. The rows of
    // readsFieldsThenTheStoredLens with an empty storedDiameter then find no stored diameter or
    // grade to fall back to.
    if (!diameter.isEmpty()) {
        FittingState lens;
        lens.BaseCurve = FittingValue::fromText(QStringLiteral("7.50"));
        lens.Diameter = FittingValue::fromText(diameter);
        lens.Power = FittingValue::fromText(QStringLiteral("-3"));
        // This grade is what an empty Edge Lift field falls back to: with 3 given, the row "no
        // number in the fields" expects "3 stored".
        lens.EdgeLiftIndex = edgeLiftIndex;
        record.trialLensEntered(lens);
    }
    return record;
}

// The figures of the model for this lens, of diameter 9.60 and the standard
// grade, with the steeper K vertical.
QString figuresOf(double flatK, double steepK, double baseCurve)
{
    // Only the radii are set. The comparisons with the window's figures hold only while TrialFit's
    // other members default to the diameter 9.60 and the Standard grade that the tests type in.
    TrialFit fit;
    fit.flatK = flatK;
    fit.steepK = steepK;
    fit.baseCurve = baseCurve;
    const std::optional<PredictedFit> prediction = PredictedFit::of(fit);
    // A failed prediction yields the text "no prediction", which no figures label ends with. An
    // endsWith check against it therefore fails, rather than passing on an empty string.
    return prediction ? FiguresText(prediction->figures()) : QStringLiteral("no prediction");
}

// The text of the option that the picture of `photo` selects, in the picture
// window that shows it with one.
QString optionBesidePhoto(WindowFlow &flow, FitPhoto photo)
{
    // Both picture windows are built on the given flow without being shown. Both are built before
    // the search, even when the photo is in the first.
    frmChoose choose(flow);
    frmChoose2 choose2(flow);
    for (QWidget *window : {static_cast<QWidget *>(&choose), static_cast<QWidget *>(&choose2)}) {
        for (FitPicture *picture : window->findChildren<FitPicture *>()) {
            if (picture->photo() != photo)
                continue;
            // Emitting the picture's clicked signal selects its option as a click would. The first
            // checked radio button in that window then gives the option's text.
            emit picture->clicked();
            for (auto *option : window->findChildren<QRadioButton *>()) {
                if (option->isChecked())
                    return option->text();
            }
        }
    }
    // An empty result means neither window shows the photo, or no option was checked after its
    // click. verdictNamesTheReferencePhotograph verifies that the result is not empty.
    return QString();
}

PredictionInput complete()
{
    // Every field is present and in range, taken from TypicalLens with stored false, so each row
    // of saysWhatIsMissingOrOutOfRange breaks just the fields it changes. The K fields carry a
    // value only, with no text.
    PredictionInput input;
    input.flatK = {TypicalLens::flatK};
    input.steepK = {TypicalLens::steepK};
    input.baseCurve = {TypicalLens::baseCurve, false};
    input.diameter = {TypicalLens::diameter, false};
    input.edgeLiftIndex = {TypicalLens::edgeLiftIndex, false};
    return input;
}

} // namespace

void tst_PredictedFitWindow::initTestCase()
{
    // Keeps the application from quitting whenever a test closes what is, for the moment, its last
    // window; the tests close and reopen windows repeatedly.
    QApplication::setQuitOnLastWindowClosed(false);
    quietOffscreenLimits();
}

void tst_PredictedFitWindow::init()
{
    m_locale.emplace(QStringLiteral("en_US"));
    m_program.emplace();
}

void tst_PredictedFitWindow::cleanup()
{
    // Verified, so a window that does not close fails the test before the program it belongs to is
    // destroyed.
    QVERIFY(closeAllWindows());
    m_program.reset();
    m_locale.reset();
}

QWidget *tst_PredictedFitWindow::openPrediction(const QString &flatK, const QString &steepK)
{
    // activated yields null when the central fit window does not become active, and the shortcut
    // is then never sent.
    QWidget *central = activated(openCentral(*m_program, flatK, steepK));
    if (!central)
        return nullptr;
    // Ctrl+Shift+F on the active central fit window opens the predicted fit, which openWindow then
    // looks up as "predictedFit".
    QTest::keyClick(central, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    return openWindow("predictedFit");
}

// The rows trace how each field is read. An empty base-curve field falls back to state.BaseCurve,
// 7.6, even with no trial lens stored. An empty diameter or grade falls back to the stored trial
// lens, 9.2 and grade 3, and stays missing when none is stored. Text that gives no finite number,
// such as "7,7" under en_US, "abc", "nan" or "1E999", reads as "no number" and never falls back.
// Grade names map to 1 for "(Std) Flat 1.0", 2 for "Standard" and 3 for "(Std) Steep -0.5".
void tst_PredictedFitWindow::readsFieldsThenTheStoredLens_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("baseCurveText");
    QTest::addColumn<QString>("diameterText");
    QTest::addColumn<QString>("gradeText");
    QTest::addColumn<QString>("storedDiameter"); // empty: no trial lens stored yet
    // Each expected as "value" or "value stored", empty for missing.
    QTest::addColumn<QString>("baseCurve");
    QTest::addColumn<QString>("diameter");
    QTest::addColumn<QString>("grade");

    QTest::newRow("all in the fields")
        << "en_US" << "7.70" << "9.4" << "Standard" << "9.2" << "7.7" << "9.4" << "2";
    QTest::newRow("diameter emptied after a step")
        << "en_US" << "7.50" << "" << "(Std) Flat 1.0" << "9.2" << "7.5" << "9.2 stored" << "1";
    QTest::newRow("no number in the fields, never the stored lens")
        << "en_US" << "7,7" << "abc" << "" << "9.2" << "no number" << "no number" << "3 stored";
    QTest::newRow("beyond a double")
        << "en_US" << "nan" << "1E999" << "Standard" << "9.2" << "no number" << "no number" << "2";
    // Under de_DE a point is no decimal separator, so "7.60" gives no number while "9,4" reads
    // 9.4. The stored "9,2" goes unused because the diameter field has a number.
    QTest::newRow("a point under a comma locale")
        << "de_DE" << "7.60" << "9,4" << "Standard" << "9,2" << "no number" << "9.4" << "2";
    QTest::newRow("nothing stored in this fitting yet")
        << "en_US" << "" << "" << "" << "" << "7.6 stored" << "" << "";
    QTest::newRow("comma locale")
        << "de_DE" << "7,70" << "9,4" << "(Std) Steep -0.5" << "9,2" << "7.7" << "9.4" << "3";
}

void tst_PredictedFitWindow::readsFieldsThenTheStoredLens()
{
    QFETCH(QString, locale);
    QFETCH(QString, baseCurveText);
    QFETCH(QString, diameterText);
    QFETCH(QString, gradeText);
    QFETCH(QString, storedDiameter);
    // Pinned for the whole row, so the record's K text and the field texts are both written and
    // read under the row's locale.
    const ScopedLocale pinned(locale);

    FittingState state;
    state.BaseCurve = FittingValue::fromNumber(7.6);
    // The dioptre reading as the keratometry window converted it, in the locale's way.
    const QString point = QLocale().decimalPoint();
    const FittingRecord record = recordWith(QStringLiteral("7.85").replace(u'.', point),
                                            QStringLiteral("7.6").replace(u'.', point),
                                            storedDiameter, 3);
    const PredictionInput input =
        ReadPredictionInput(baseCurveText, diameterText, gradeText, state, record);

    // Renders a LensValue for comparison with the row. It gives empty when there is neither value
    // nor text, and "no number" when there is text but no value. Otherwise it gives the number
    // through QString::number, so 7.70 shows as "7.7", with " stored" added for a fallback.
    const auto shown = [](const LensValue &value) {
        if (!value.value)
            return value.text.isEmpty() ? QString() : QStringLiteral("no number");
        return QString::number(*value.value)
               + (value.stored ? QStringLiteral(" stored") : QString());
    };
    // The exact double comparison holds because parsing "7.85" and the literal 7.85 give the same
    // nearest double.
    QCOMPARE(input.flatK.value, std::optional(7.85));
    QCOMPARE(input.steepK.value, std::optional(7.6));
    QTEST(shown(input.baseCurve), "baseCurve");
    QTEST(shown(input.diameter), "diameter");
    QTEST(shown(input.edgeLiftIndex), "grade");
}

// The radii the keratometry window calculated with, whatever the locale is
// when the prediction reads them.
void tst_PredictedFitWindow::kReadingsAsTheCalculationReadThem()
{
    // The record is built under de_DE inside this scope and read after the scope has ended.
    // Getting 7.85 and 7.6 back shows the reading does not depend on the locale active when the
    // prediction reads.
    std::optional<FittingRecord> record;
    {
        const ScopedLocale comma(QStringLiteral("de_DE"));
        record = recordWith(QStringLiteral("7,85"), QStringLiteral("7,6"), QString(), 2);
    }
    const PredictionInput input =
        ReadPredictionInput(QStringLiteral("7.70"), QStringLiteral("9.4"),
                            QStringLiteral("Standard"), FittingState(), *record);
    QCOMPARE(input.flatK.value, std::optional(7.85));
    QCOMPARE(input.steepK.value, std::optional(7.6));
}

void tst_PredictedFitWindow::saysWhatIsMissingOrOutOfRange_data()
{
    // Each row gives an input, the exact list of problems in order (empty for a valid input), and
    // the locale under which the texts are made.
    QTest::addColumn<PredictionInput>("input");
    QTest::addColumn<QStringList>("problems");
    QTest::addColumn<QString>("locale");

    PredictionInput noK = complete();
    noK.flatK = {};
    noK.steepK = {};
    QTest::newRow("no K readings")
        << noK << QStringList{"The K readings are missing: take them in the keratometry window."}
        << "en_US";

    PredictionInput steep = complete();
    // The steep K is below the range, and its text "6.20" is what the message quotes.
    steep.steepK = {6.2, false, "6.20"};
    QTest::newRow("steep K beyond the model")
        << steep
        << QStringList{withNbsp("Steep K 6.20_mm is outside the model's range, 6.50 to 9.50_mm.")}
        << "en_US";

    // Three problems in one input come back as three lines in the window's order: base curve, then
    // diameter, then grade. A range problem and missing values appear together.
    PredictionInput several = complete();
    several.baseCurve = {10.2, false, "10.2"};
    several.diameter = {};
    several.edgeLiftIndex = {};
    QTest::newRow("several, in the order of the window")
        << several
        << QStringList{withNbsp("The base curve 10.2_mm is outside the model's range, 6.50 to "
                                "9.50_mm."),
                       "The diameter is missing: type it in Diam.",
                       "The edge lift grade is missing: choose it in Edge Lift."}
        << "en_US";

    PredictionInput wide = complete();
    // A stored value with no text is written with two decimals, so 11.0 shows as "11.00".
    wide.diameter = {11.0, true};
    QTest::newRow("stored diameter beyond the model")
        << wide
        << QStringList{withNbsp("The diameter 11.00_mm is outside the model's range, 7.50 to "
                                "10.50_mm.")}
        << "en_US";

    // A value just beyond an end is written as typed, or with the digits that
    // show it beyond; a huge one in powers of ten, never all its digits.
    const auto baseCurve = [](std::optional<double> value, const QString &text, bool stored) {
        PredictionInput input = complete();
        input.baseCurve = {value, stored, text};
        return input;
    };
    const QString range = QStringLiteral("_mm is outside the model's range, 6.50 to 9.50_mm.");
    QTest::newRow("just beyond, as typed")
        << baseCurve(9.50000001, "9.50000001", false)
        << QStringList{withNbsp("The base curve 9.50000001" + range)} << "en_US";
    // std::nextafter(9.5, 10.0) is the next double above 9.5. With two decimals it would show
    // "9.50", which looks in range, so the message spells out 9.500000000000002.
    QTest::newRow("just beyond after steps, no text")
        << baseCurve(std::nextafter(9.5, 10.0), "", true)
        << QStringList{withNbsp("The base curve 9.500000000000002" + range)} << "en_US";
    // Leading zeros are dropped, so "00000000009.51" is quoted as "9.51", with just the digits
    // that place it beyond 9.50.
    QTest::newRow("typed long, enough digits")
        << baseCurve(9.51, "00000000009.51", false)
        << QStringList{withNbsp("The base curve 9.51" + range)} << "en_US";
    QTest::newRow("huge, as typed") << baseCurve(1e308, "1e308", false)
                                    << QStringList{withNbsp("The base curve 1e308" + range)}
                                    << "en_US";
    // With no text, a huge value shows in exponent form, -1E+308, rather than all of its digits.
    QTest::newRow("huge, no text") << baseCurve(-1e308, "", true)
                                   << QStringList{withNbsp("The base curve -1E+308" + range)}
                                   << "en_US";

    // A field's text that is no number names the field, never the stored lens.
    const auto diameter = [](const QString &text) {
        PredictionInput input = complete();
        input.diameter = {std::nullopt, false, text};
        return input;
    };
    // "9.6.0" has two points and reads as no number. The message names the field Diam and quotes
    // the text between U+2068 and U+2069, the Unicode first-strong and pop directional isolates,
    // so the text's direction stays inside the quote.
    QTest::newRow("diameter of two points")
        << diameter("9.6.0") << QStringList{"Diam holds no number: \"\u20689.6.0\u2069\"."}
        << "en_US";
    QTest::newRow("diameter beyond a double")
        << diameter("1E999") << QStringList{"Diam holds no number: \"\u20681E999\u2069\"."}
        << "en_US";
    // The 15 characters are cut to the first 12, followed by an ellipsis, U+2026, inside the
    // isolate.
    QTest::newRow("a long text is cut short")
        << diameter("123456789012345")
        << QStringList{"Diam holds no number: \"\u2068123456789012\u2026\u2069\"."} << "en_US";
    PredictionInput pointed = complete();
    pointed.baseCurve = {std::nullopt, false, "7.60"};
    // Under de_DE the message adds the typed text with its point replaced by ",", so "7.60"
    // suggests "7,60".
    QTest::newRow("a point under a comma locale")
        << pointed
        << QStringList{"B.C. holds no number: \"\u20687.60\u2069\". Decimals are written with "
                       "\",\" here: \"\u20687,60\u2069\"."}
        << "de_DE";
    PredictionInput commaUnderPoint = complete();
    commaUnderPoint.baseCurve = {std::nullopt, false, "nan"};
    QTest::newRow("not a number") << commaUnderPoint
                                  << QStringList{"B.C. holds no number: \"\u2068nan\u2069\"."}
                                  << "en_US";

    // Typed direction marks stay inside the quotes: an override ends with
    // them, and a closing isolate typed to escape them is dropped.
    QTest::newRow("a right-to-left override typed")
        << diameter("\u202E8.7")
        << QStringList{"Diam holds no number: \"\u2068\u202E8.7\u2069\"."} << "en_US";
    // Traced through the input: RLI, "a", PDI is a matched pair and is kept, and the next PDI has
    // no open isolate and is dropped. RLO, "b" and LRI stay; one added PDI closes the LRI, and the
    // final PDI closes the quote's own FSI. In the row before, the quote's closing PDI is what
    // ends the typed RLO.
    QTest::newRow("an isolate typed, closed and not")
        << diameter("\u2067a\u2069\u2069\u202Eb\u2066")
        << QStringList{"Diam holds no number: "
                       "\"\u2068\u2067a\u2069\u202Eb\u2066\u2069\u2069\"."}
        << "en_US";

    PredictionInput offScale = complete();
    // A grade of 5 gets its own message, which names no range.
    offScale.edgeLiftIndex = {5, true};
    QTest::newRow("grade off the scale")
        << offScale << QStringList{"The edge lift grade is off the scale."} << "en_US";

    PredictionInput edges = complete();
    // The named bounds themselves give no problem, so these ranges include their ends: the least
    // radius for flat K, the most for the base curve, and the least diameter.
    edges.flatK = {LeastRadius};
    edges.baseCurve = {MostRadius, false};
    edges.diameter = {LeastDiameter, false};
    QTest::newRow("the ends of the ranges") << edges << QStringList() << "en_US";
}

void tst_PredictedFitWindow::saysWhatIsMissingOrOutOfRange()
{
    QFETCH(PredictionInput, input);
    QFETCH(QStringList, problems);
    QFETCH(QString, locale);
    const ScopedLocale pinned(locale);

    // FitToPredict gives either the TrialFit to predict or the problem lines, as the two
    // alternatives of the variant.
    const std::variant<TrialFit, QStringList> fit = FitToPredict(input);
    if (problems.isEmpty()) {
        QVERIFY(std::holds_alternative<TrialFit>(fit));
        const TrialFit &trial = std::get<TrialFit>(fit);
        QCOMPARE(trial.flatK, *input.flatK.value);
        QCOMPARE(trial.steepK, *input.steepK.value);
        QCOMPARE(trial.baseCurve, *input.baseCurve.value);
        QCOMPARE(trial.diameter, *input.diameter.value);
        // The grade arrives as a double in its LensValue and leaves as an int index in TrialFit.
        QCOMPARE(trial.edgeLiftIndex, int(*input.edgeLiftIndex.value));
        // Asphericity is not taken from the input; it comes from the model's Assumed values.
        QCOMPARE(trial.asphericity, Assumed.asphericity);
    } else {
        QVERIFY(std::holds_alternative<QStringList>(fit));
        QCOMPARE(std::get<QStringList>(fit), problems);
    }
}

void tst_PredictedFitWindow::figuresNameTheBearingZones_data()
{
    QTest::addColumn<std::vector<Zone>>("horizontal");
    QTest::addColumn<std::vector<Zone>>("vertical");
    QTest::addColumn<QString>("bearing");

    // Zones are signed offsets in mm, negative to the left or above. Horizontally, {-4.2, -3.0}
    // and {3.0, 4.2} mirror each other and are said once, as "left and right". The vertical pair
    // differ, so each is said on its own, {-4.19, -2.77} as "2.77 to 4.19 mm above".
    QTest::newRow("alignment: mirrored left and right, apart above and below")
        << std::vector<Zone>{{-4.2, -3.0}, {3.0, 4.2}}
        << std::vector<Zone>{{-4.19, -2.77}, {3.14, 4.21}}
        << "horizontal 3.00 to 4.20_mm left and right; vertical 2.77 to 4.19_mm above, "
           "3.14 to 4.21_mm below.";
    // A single zone spanning zero is said as running across the centre, from its left end to its
    // right end.
    QTest::newRow("flat: across the centre")
        << std::vector<Zone>{{-2.53, 2.53}} << std::vector<Zone>{{-2.44, 2.65}}
        << "horizontal from 2.53_mm left to 2.53_mm right; vertical from 2.44_mm above to "
           "2.65_mm below.";
    // An empty list is said as "none".
    QTest::newRow("toric: none along the steep meridian")
        << std::vector<Zone>{{-4.19, -2.83}, {2.83, 4.19}} << std::vector<Zone>{}
        << "horizontal 2.83 to 4.19_mm left and right; vertical none.";
}

void tst_PredictedFitWindow::figuresNameTheBearingZones()
{
    QFETCH(std::vector<Zone>, horizontal);
    QFETCH(std::vector<Zone>, vertical);
    QFETCH(QString, bearing);

    FitFigures figures;
    figures.centre = 26.2;
    // The edge as the name reads it, left and right, apart from above and below.
    figures.edgeClearance = {74.2, 74.6, 90, 120};
    figures.edgeBand = {0.284, 0.296, 0.5, 0.7};
    // The least and most clearances round to whole micrometres, 70.5 to 71 and 77.49 to 77, and
    // the centre 26.2 shows as 26.
    figures.edgeLeast = 70.5;
    figures.edgeMost = 77.49;
    figures.horizontalBearing = horizontal;
    figures.verticalBearing = vertical;
    QCOMPARE(FiguresText(figures),
             withNbsp("Central clearance 26_\u00b5m (at the lens centre, as it rides). Edge band "
                      "0.29_mm at half brightness, left and right, 74_\u00b5m under the edge "
                      "there (71 to 77 all round). Bearing, where the film is under 20_\u00b5m: ")
                 + withNbsp(bearing));
}

// Typing, a new grade, Next, a step in the picture window and new K readings
// each show in the prediction; none of its updates touches the fitting.
void tst_PredictedFitWindow::followsTheFittingAndChangesNothing()
{
    QWidget *central =
        activated(openCentral(*m_program, QStringLiteral("7.90"), QStringLiteral("7.70")));
    QVERIFY(central);
    // Taken before the shortcut, so that opening the window alone is checked to leave the fitting
    // as it was.
    const Snapshot beforeOpening = snapshot(*m_program);
    QTest::keyClick(central, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    QWidget *window = openWindow("predictedFit");
    QVERIFY(window);
    QVERIFY(!window->isModal());
    QCOMPARE(snapshot(*m_program), beforeOpening);
    // The spy connects by the signature string of the SIGNAL macro, so it needs a refreshed()
    // signal with no arguments on the window.
    QSignalSpy refreshed(window, SIGNAL(refreshed()));

    // Runs an action of the fitting, then lets the window catch up; the
    // fitting must be as the action alone left it.
    const auto after = [&](const std::function<void()> &action) {
        // The spy is cleared so that wait sees a refresh caused by this action. The snapshot taken
        // right after the action, before the refresh, is what the refreshed window must leave
        // untouched.
        refreshed.clear();
        action();
        const Snapshot byTheAction = snapshot(*m_program);
        QVERIFY(refreshed.wait());
        QCOMPARE(snapshot(*m_program), byTheAction);
    };
    // Before anything is typed, the K readings and base curve are already there, so only the
    // diameter and the grade are reported missing, in the window's order.
    QCOMPARE(label(window, "problem")->text(),
             QStringLiteral("No prediction\n\nThe diameter is missing: type it in Diam.\n"
                            "The edge lift grade is missing: choose it in Edge Lift."));

    after([] { typeInto(controlOf<QLineEdit>("frmCentral", "txtDiam"), QStringLiteral("9.60")); });
    after([] {
        chooseItem(controlOf<QComboBox>("frmCentral", "cboEdge"), QStringLiteral("Stand"));
    });
    // B.C. 7.60 was not typed in this test; it is what the central fit window already held.
    QCOMPARE(label(window, "lens")->text(),
             withNbsp("On K 7.90 and 7.70_mm, the trial lens B.C. 7.60_mm, diameter 9.60_mm, "
                      "edge lift Standard."));
    QVERIFY(label(window, "figures")->text().endsWith(figuresOf(7.90, 7.70, 7.60)));
    QVERIFY(window->findChild<QWidget *>(QStringLiteral("picture"))->isVisible());

    typeInto(controlOf<QLineEdit>("frmCentral", "txtPow"), QStringLiteral("-3"));
    click(controlOf<QPushButton>("frmCentral", "cmdNext"));
    // The flat-centre picture: 0.10 mm steeper; the diameter field empties.
    BoxSeen box;
    ModalScript step;
    // The script is started before the click on cmdNo, because that click opens frmChoose modally
    // and returns only once it has closed. The script answers frmChoose with Ok, with box passed
    // for the message box that follows.
    step.window("frmChoose", [](QWidget *choose) {
        click(choose->findChild<QPushButton *>(QStringLiteral("cmdOK")));
    }).box(&box).start();
    // after() wraps the click, so the refresh it awaits follows the whole step, picture window and
    // box included.
    after([] { click(controlOf<QPushButton>("frmCentral", "cmdNo")); });
    QVERIFY2(step.finished(), qPrintable(step.failure()));
    // After the step the base curve is 7.50, 0.10 mm below 7.60, and the emptied diameter field
    // gives way to the stored 9.60, marked "(stored)".
    QCOMPARE(label(window, "lens")->text(),
             withNbsp("On K 7.90 and 7.70_mm, the trial lens B.C. 7.50_mm, diameter 9.60_mm "
                      "(stored), edge lift Standard."));
    // Said in the line a screen reader reads too, after the verdict.
    QVERIFY(label(window, "figures")->text().contains(
        withNbsp("\nWith the stored diameter 9.60_mm, as its field is empty. Central clearance ")));

    after([] {
        // 45.00 in the keratometry window's first reading becomes flat K 7.50 mm, while the steep
        // K stays 7.70.
        typeInto(controlOf<QLineEdit>("frmPrinc", "txtBC(0)"), QStringLiteral("45.00"));
        click(controlOf<QPushButton>("frmPrinc", "cmdOK"));
        click(controlOf<QPushButton>("frmPrinc", "cmdNext"));
    });
    QCOMPARE(label(window, "lens")->text(),
             withNbsp("On K 7.50 and 7.70_mm, the trial lens B.C. 7.50_mm, diameter 9.60_mm "
                      "(stored), edge lift Standard."));
    QVERIFY(label(window, "figures")->text().endsWith(figuresOf(7.50, 7.70, 7.50)));
}

// Typing is several changes in a row; one prediction serves them all.
void tst_PredictedFitWindow::oneBurstOfChangesOnePrediction()
{
    QWidget *window = openPrediction(QStringLiteral("7.80"), QStringLiteral("7.80"));
    QVERIFY(window);
    QSignalSpy refreshed(window, SIGNAL(refreshed()));
    typeInto(controlOf<QLineEdit>("frmCentral", "txtBC"), QStringLiteral("7.80"));
    auto *diameter = controlOf<QLineEdit>("frmCentral", "txtDiam");
    diameter->setFocus();
    QTest::keyClicks(diameter, QStringLiteral("9.60"));
    chooseItem(controlOf<QComboBox>("frmCentral", "cboEdge"), QStringLiteral("Stand"));
    // Nothing has refreshed yet, although the base curve, four keystrokes and the grade each
    // changed the fitting, so refreshes are deferred rather than run on each change.
    QCOMPARE(refreshed.size(), 0);
    QVERIFY(refreshed.wait());
    // After the first refresh another 50 ms passes, so that a trailing second refresh would be
    // counted; the count must stay at 1.
    QTest::qWait(50);
    QCOMPARE(refreshed.size(), 1);
    // The single prediction reflects every change: base curve 7.80 on K 7.80 and 7.80.
    QVERIFY(label(window, "figures")->text().endsWith(figuresOf(7.80, 7.80, 7.80)));
}

void tst_PredictedFitWindow::showsWhyInsteadOfAPicture()
{
    QWidget *window = openPrediction(QStringLiteral("7.80"), QStringLiteral("7.80"));
    QVERIFY(window);
    typeInto(controlOf<QLineEdit>("frmCentral", "txtDiam"), QStringLiteral("9.6"));
    chooseItem(controlOf<QComboBox>("frmCentral", "cboEdge"), QStringLiteral("Stand"));
    auto *picture = window->findChild<QWidget *>(QStringLiteral("picture"));
    QLabel *problem = label(window, "problem");
    QLabel *figures = label(window, "figures");
    // QTRY, because the refresh comes after chooseItem returns, not inside it.
    QTRY_VERIFY(picture->isVisible());
    QVERIFY(figures->isVisible());
    QVERIFY(!problem->isVisible());
    // Kept to show that swapping the figures for the reasons does not resize the window.
    const QSize size = window->size();

    // 12 mm lies beyond the diameter range of 7.50 to 10.50 mm, so the picture, figures and lens
    // lines give way to the problem label.
    typeInto(controlOf<QLineEdit>("frmCentral", "txtDiam"), QStringLiteral("12"));
    QTRY_VERIFY(problem->isVisible());
    QVERIFY(!picture->isVisible());
    QCOMPARE(problem->text(),
             QStringLiteral("No prediction\n\n")
                 + withNbsp("The diameter 12_mm is outside the model's range, 7.50 to "
                            "10.50_mm."));
    // No figures of the last lens stay, the window keeps its size, and the
    // reasons take the figures' focus.
    QVERIFY(!figures->isVisible());
    QVERIFY(!label(window, "lens")->isVisible());
    QCOMPARE(window->size(), size);
    // Activating the window puts the focus on whichever text is shown: the problem label here, and
    // the figures once the diameter is back in range.
    QVERIFY(activated(window));
    QCOMPARE(QApplication::focusWidget(), problem);

    typeInto(controlOf<QLineEdit>("frmCentral", "txtDiam"), QStringLiteral("9.6"));
    QTRY_VERIFY(figures->isVisible());
    QVERIFY(activated(window));
    QCOMPARE(QApplication::focusWidget(), figures);
}

void tst_PredictedFitWindow::closesWithTheCentralFitWindow()
{
    QPointer<QWidget> window = openPrediction(QStringLiteral("7.80"), QStringLiteral("7.80"));
    QVERIFY(window);
    // Opening it again brings the same window back.
    QTest::keyClick(activated(openWindow("frmCentral")), Qt::Key_F,
                    Qt::ControlModifier | Qt::ShiftModifier);
    // The shortcut on an open prediction yields the same window, compared by pointer, not a second
    // one. QTRY then waits for it to become active.
    QCOMPARE(openWindow("predictedFit"), window.data());
    QTRY_VERIFY(window->isActiveWindow());
    // Closing the central fit window destroys the prediction, so the QPointer goes null, while the
    // keratometry window stays open.
    openWindow("frmCentral")->close();
    QTRY_VERIFY(!window);
    QVERIFY(openWindow("frmPrinc"));
}

void tst_PredictedFitWindow::isDestroyedOnClose()
{
    QPointer<QWidget> window = openPrediction(QStringLiteral("7.80"), QStringLiteral("7.80"));
    QVERIFY(window);
    window->close();
    // QTRY_VERIFY waits for the destruction, which need not happen within close() itself.
    QTRY_VERIFY(!window);
    QWidget *central = activated(openWindow("frmCentral"));
    QVERIFY(central);
    QTest::keyClick(central, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    // A new prediction opens afterwards, so the destroyed window does not keep the shortcut from
    // opening another.
    QVERIFY(openWindow("predictedFit"));
}

// Where the window system puts a window that waits for an answer over it, it
// moves the least it can to clear it and the program's other windows.
void tst_PredictedFitWindow::movesClearOfAModalWindow()
{
    QWidget owner;
    // The owner sits low on the screen, leaving room above it where the modal window goes.
    owner.setGeometry(0, 550, 50, 50);
    owner.show();
    // The owner is the parent, so destroying the owner at the end of the test deletes the window
    // too. The lambda does nothing with the WindowMenu it receives.
    auto *window = new PredictedFitWindow(complete(), [](WindowMenu &) {}, &owner);
    window->showBesideOwner();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // Moved to the top-left corner after showBesideOwner has placed it, so the modal window shown
    // next lies over it.
    window->move(0, 0);

    QWidget modal;
    modal.setWindowModality(Qt::ApplicationModal);
    // Low enough to leave room below it for the whole window.
    modal.setGeometry(10, 10, 200, 80);
    modal.show();
    modal.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&modal));
    // QTRY, because the window moves in response to the modal window's activation, not at once.
    QTRY_VERIFY(!window->frameGeometry().intersects(modal.frameGeometry()));
    QVERIFY(!window->frameGeometry().intersects(owner.frameGeometry()));
    // The expected place is the frame's left edge at the owner's right + 1 and its top at the
    // modal window's bottom + 1. With frames equal to the geometries set here, that is (50, 90).
    QVERIFY(window->screen()->availableGeometry().contains(window->frameGeometry()));
    // The nearest such place: just below the modal window, beside the owner.
    QCOMPARE(window->frameGeometry().topLeft(),
             QPoint(owner.frameGeometry().right() + 1, modal.frameGeometry().bottom() + 1));
}

// Each reference photograph's scene is named after the photograph, by the text
// of the option beside it in its picture window, exactly.
void tst_PredictedFitWindow::verdictNamesTheReferencePhotograph_data()
{
    QTest::addColumn<Scene>("scene");
    // One row per reference scene, tagged with the scene's name, which must also be a fit photo's
    // name.
    for (const Scene &scene : ReferenceScenes())
        QTest::newRow(qPrintable(scene.name)) << scene;
}

void tst_PredictedFitWindow::verdictNamesTheReferencePhotograph()
{
    QFETCH(Scene, scene);
    // The photo is found by name; a scene whose name matches no photo fails at the QVERIFY before
    // the iterator is dereferenced.
    const auto photo = std::find_if(AllFitPhotos.begin(), AllFitPhotos.end(),
                                    [&scene](FitPhoto p) { return FitPhotoName(p) == scene.name; });
    QVERIFY(photo != AllFitPhotos.end());
    const QString option = optionBesidePhoto(m_program->flow, *photo);
    QVERIFY(!option.isEmpty());
    // OptionText must give exactly the text that the picture window shows beside that photo.
    QCOMPARE(OptionText(*photo), option);

    // The scene's tear layer is named as a pattern, and the pattern must lead back to the very
    // photograph the scene is named after.
    const FitPattern pattern = NameFitPattern(TearLayer(scene.fit));
    QCOMPARE(FitPhotoName(ResemblingPhoto(pattern)), scene.name);
    const QString verdict = VerdictText(pattern);
    // Only the start is fixed: the quoted option, then "the guide would". The action that follows
    // depends on the pattern.
    QVERIFY2(verdict.startsWith(QStringLiteral("Looks like the photograph \"") + option
                                + QStringLiteral("\": the guide would ")),
             qPrintable(verdict));
}

void tst_PredictedFitWindow::verdictOnTheGuidesLenses_data()
{
    // An empty base curve leaves the one the central fit window already holds.
    QTest::addColumn<QString>("baseCurve"); // empty: the one the guide proposed
    QTest::addColumn<FitPhoto>("photo");
    QTest::addColumn<QString>("action");

    QTest::newRow("the first lens on the average eye")
        << "" << FitPhoto::ideal_fit << "keep this lens.";
    QTest::newRow("0.30 mm steeper") << "7.30" << FitPhoto::central_steep << "try 0.10_mm flatter.";
    QTest::newRow("0.30 mm flatter") << "7.90" << FitPhoto::central_flat << "try 0.10_mm steeper.";
}

// The line begins with the verdict, for the lens the central fit window shows.
void tst_PredictedFitWindow::verdictOnTheGuidesLenses()
{
    QFETCH(QString, baseCurve);
    QFETCH(FitPhoto, photo);
    QFETCH(QString, action);

    QWidget *window = openPrediction(QStringLiteral("7.80"), QStringLiteral("7.80"));
    QVERIFY(window);
    if (!baseCurve.isEmpty())
        typeInto(controlOf<QLineEdit>("frmCentral", "txtBC"), baseCurve);
    typeInto(controlOf<QLineEdit>("frmCentral", "txtDiam"), QStringLiteral("9.60"));
    chooseItem(controlOf<QComboBox>("frmCentral", "cboEdge"), QStringLiteral("Standard"));
    QLabel *figures = label(window, "figures");
    QTRY_VERIFY(figures->isVisible());
    TrialFit fit;
    // Only the K readings are set, and the same expected-lenses line follows the verdict for each
    // of the three base curves.
    fit.flatK = fit.steepK = 7.80;
    // The verdict, then on a line of its own what the model expects on this cornea.
    const QString expected = QStringLiteral("Looks like the photograph \"")
                             + optionBesidePhoto(m_program->flow, photo)
                             + QStringLiteral("\": the guide would ") + withNbsp(action) + u'\n'
                             + ExpectedLensesText(fit) + u'\n';
    // startsWith, because the verdict and the expected-lenses line come first and the figures
    // after them.
    QVERIFY2(figures->text().startsWith(expected), qPrintable(figures->text()));
}

void tst_PredictedFitWindow::idealLensesInTheGuidesSteps_data()
{
    QTest::addColumn<std::vector<IdealLens>>("lenses");
    QTest::addColumn<QString>("text");
    // With no lenses the text is a sentence of its own rather than an empty list.
    QTest::newRow("none") << std::vector<IdealLens>{}
                          << "The model reads no lens ideal on this cornea in the guide's "
                             "steps from 7.60_mm.";
    QTest::newRow("one lens, one grade")
        << std::vector<IdealLens>{{7.60, {2}}}
        << "Ideal on this cornea in the guide's steps from 7.60_mm: B.C. 7.60_mm with "
           "Standard.";
    // The grades of one lens are joined with commas and a final "or", and lenses are separated by
    // "; ". A lens with no grade is said to be ideal centrally only; the grade names carry
    // no-break spaces.
    QTest::newRow("two lenses, one ideal centrally only")
        << std::vector<IdealLens>{{7.50, {1, 2, 3}}, {7.60, {}}}
        << "Ideal on this cornea in the guide's steps from 7.60_mm: B.C. 7.50_mm with "
           "(Std)_Flat_1.0, Standard or (Std)_Steep_-0.5; B.C. 7.60_mm centrally, with no grade "
           "at the edge.";
}

void tst_PredictedFitWindow::idealLensesInTheGuidesSteps()
{
    QFETCH(std::vector<IdealLens>, lenses);
    QFETCH(QString, text);
    // 7.60 is the base curve the steps start from, and every text quotes it.
    QCOMPARE(IdealLensesText(7.60, lenses), withNbsp(text));
}

void tst_PredictedFitWindow::storedValuesAreSaidInTheFiguresLine()
{
    PredictionInput input = complete();
    // complete() marks nothing as stored, so no sentence is made.
    QCOMPARE(StoredValuesText(input), QString());
    input.diameter.stored = true;
    QCOMPARE(StoredValuesText(input), withNbsp("With the stored diameter 9.60_mm, as its field is "
                                               "empty."));
    input.baseCurve.stored = true;
    input.edgeLiftIndex.stored = true;
    // Several stored values are listed with commas and a final "and", and "its field is" becomes
    // "their fields are". 7.75 and 9.60 are TypicalLens's values as the text shows them.
    QCOMPARE(StoredValuesText(input),
             withNbsp("With the stored B.C. 7.75_mm, diameter 9.60_mm and edge lift Standard, "
                      "as their fields are empty."));
}

// Against the rule the steeper meridian is horizontal: the lens bears along
// the vertical one instead. The choice changes nothing in the fitting.
void tst_PredictedFitWindow::steeperMeridianTurnsTheBand()
{
    // The guide's first lens, B.C. 7.50.
    QWidget *window = openPrediction(QStringLiteral("7.95"), QStringLiteral("7.40"));
    // K 7.95 and 7.40 with the default steeper meridian give figures ending with no vertical
    // bearing, as in the toric row of figuresNameTheBearingZones.
    QVERIFY(window);
    typeInto(controlOf<QLineEdit>("frmCentral", "txtDiam"), QStringLiteral("9.60"));
    chooseItem(controlOf<QComboBox>("frmCentral", "cboEdge"), QStringLiteral("Standard"));
    QLabel *figures = label(window, "figures");
    QTRY_VERIFY(figures->isVisible());
    QVERIFY2(figures->text().endsWith(QStringLiteral("; vertical none.")),
             qPrintable(figures->text()));
    // Against the rule too the pattern is the toric photograph's, turned.
    const QString toric = QStringLiteral("Looks like the photograph \"")
                          + optionBesidePhoto(m_program->flow, FitPhoto::toric_cornea) + u'"';
    QVERIFY2(figures->text().startsWith(toric), qPrintable(figures->text()));

    const QList<QRadioButton *> options = window->findChildren<QRadioButton *>();
    // Exactly two radio buttons, with the vertical one first and checked.
    QCOMPARE(options.size(), 2);
    QCOMPARE(options[0]->text(), QStringLiteral("vertical (with the rule)"));
    QCOMPARE(options[1]->text(), QStringLiteral("horizontal (against the rule)"));
    QVERIFY(options[0]->isChecked());
    const Snapshot before = snapshot(*m_program);
    QSignalSpy refreshed(window, SIGNAL(refreshed()));
    // Choosing against the rule refreshes the prediction with SteepMeridian::Horizontal. The
    // figures must then equal those of PredictedFit::of for the same lens turned, with the missing
    // bearing now horizontal.
    click(options[1]);
    QVERIFY(refreshed.wait());
    TrialFit fit;
    fit.flatK = 7.95;
    fit.steepK = 7.40;
    fit.baseCurve = 7.50;
    fit.steepMeridian = SteepMeridian::Horizontal;
    const std::optional<PredictedFit> againstTheRule = PredictedFit::of(fit);
    QVERIFY(againstTheRule);
    QVERIFY2(figures->text().endsWith(FiguresText(againstTheRule->figures())),
             qPrintable(figures->text()));
    QVERIFY2(figures->text().contains(QStringLiteral(": horizontal none;")),
             qPrintable(figures->text()));
    // The verdict still names the toric photograph after the turn.
    QVERIFY2(figures->text().startsWith(toric), qPrintable(figures->text()));
    // The meridian choice is not written into the fitting state or record.
    QCOMPARE(snapshot(*m_program), before);
}

// QTEST_MAIN creates the QApplication and runs each private slot, with each _data row as its own
// run.
QTEST_MAIN(tst_PredictedFitWindow)
#include "tst_predicted_fit_window.moc"
