// The record of a fitting and its plain text, fed as the windows feed it but
// without them: each step is applied to the state by the calculations first.

#include "calc/final_power.h"
#include "calc/fitting_record.h"
#include "tests/test_support.h"
#include "tests/whole_fitting_record.h"

#include <QTest>

// Feeds a FittingRecord the calls the fitting windows make, each made after the calculation has
// changed the FittingState, and checks the text that FittingRecordText, FittingRecordSteps and
// LensToOrderParameters make of it.
class tst_FittingRecord : public QObject
{
    Q_OBJECT

private slots:
    void wholeFitting_data();
    void wholeFitting();
    void stepLines_data();
    void stepLines();
    void proposalWaitsForNext();
    void newFittingStartsAfresh();
    void lensToOrderParameters();
};

namespace {

// frmCentral's Next: the texts as typed, stored as they stand.
void enterTrialLens(FittingState &state, FittingRecord &record, const QString &baseCurve,
                    const QString &power, const QString &diameter, double edgeLiftIndex)
{
    state.EdgeLiftIndex = edgeLiftIndex;
    state.BaseCurve = FittingValue::fromText(baseCurve);
    state.Diameter = FittingValue::fromText(diameter);
    state.Power = FittingValue::fromText(power);
    record.trialLensEntered(state);
}

// frmFinal's OK.
void applyOverRefraction(FittingState &state, FittingRecord &record, const QString &typed)
{
    const FittingValue before = state.Power;
    QVERIFY(ApplyOverRefraction(typed, state).ok());
    record.overRefractionApplied(typed, before, state);
}

// The fitting of WholeFittingRecord, step by step as the windows take it.
FittingRecord recordOfWholeFitting(const QString &point)
{
    // Writes each text with the row's decimal separator, so the same fitting is typed under either
    // locale: with a comma, "7.50" becomes "7,50".
    const auto n = [&point](QString text) { return text.replace(u'.', point); };
    FittingState state;
    FittingRecord record;
    // The proposal comes before beginFitting and proposalTaken, as with Ok and then Next; made
    // alone it records nothing, so its three lines enter the record only when proposalTaken runs.
    record.proposalMade({n("43.00"), n("7.85")}, {n("7.6"), n("7.6")}, 7.5);
    record.beginFitting();
    record.proposalTaken();
    // Holds the proposed base curve as a number, as taking the proposal leaves it; enterTrialLens
    // then replaces it with the typed text.
    state.BaseCurve = FittingValue::fromNumber(7.5);

    // The first lens is judged flat, and StepBaseCurveSteeper takes 0.1 off 7.50, which is why the
    // next lens is typed as 7.40; the Steep choice after it steps back to 7.50, and the toric
    // cornea choice leaves the base curve as it is.
    enterTrialLens(state, record, n("7.50"), n("-3.00"), n("9.6"), 2);
    record.afterBlinkAnswered(false);
    StepBaseCurveSteeper(state);
    record.centralFitChosen(CentralFit::Flat, state);

    enterTrialLens(state, record, n("7.40"), n("-3.00"), n("9.6"), 2);
    record.afterBlinkAnswered(false);
    StepBaseCurveFlatter(state);
    record.centralFitChosen(CentralFit::Steep, state);

    enterTrialLens(state, record, n("7.50"), n("-3.00"), n("9.6"), 2);
    record.afterBlinkAnswered(false);
    record.centralFitChosen(CentralFit::ToricCornea, state);

    // The fourth lens matches after the blink, so its periphery is judged: Tight calls
    // IncreaseEdgeLift, which lowers the index by one, from 2 to 1.
    enterTrialLens(state, record, n("7.50"), n("+2"), n("9.6"), 2);
    record.afterBlinkAnswered(true);
    IncreaseEdgeLift(state);
    record.peripheryChosen(PeripheralFit::Tight, state);

    // Each over-refraction records the power before it and the state after it, so the second one
    // starts from the power the first one left.
    applyOverRefraction(state, record, n("0.50"));
    applyOverRefraction(state, record, n("0.50"));
    return record;
}

} // namespace

void tst_FittingRecord::wholeFitting_data()
{
    // Each row pairs a locale with its decimal separator, and the expected text differs between
    // rows only in that separator.
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("point");

    QTest::newRow("point") << "en_US" << ".";
    QTest::newRow("comma") << "de_DE" << ",";
}

void tst_FittingRecord::wholeFitting()
{
    QFETCH(QString, locale);
    QFETCH(QString, point);
    // Pinned so that reading the typed texts and writing the record both go by this row's locale.
    const ScopedLocale pinned(locale);

    QCOMPARE(FittingRecordText(recordOfWholeFitting(point)), WholeFittingRecord(point));
}

void tst_FittingRecord::stepLines_data()
{
    // Step is a variant over the record's kinds of step, hence std::visit below; each row feeds
    // one step to an empty record and expects its lines joined with '|'.
    QTest::addColumn<FittingRecord::Step>("step");
    QTest::addColumn<QString>("line");

    using R = FittingRecord;
    const auto text = FittingValue::fromText;
    // A zero power is written "0.00" with neither plus nor minus.
    QTest::newRow("a plano power has no sign")
        << R::Step(R::TrialLens{1, text("7.5"), text("0"), text("9.6"), 1})
        << "Trial lens 1: B.C. 7.50 mm, power 0.00 D, diameter 9.60 mm, edge lift (Std) Flat 1.0";
    // The typed "-0.001" is written to two places, and a value that rounds to zero loses its
    // minus; the power after it is given as the number -3.0.
    QTest::newRow("a power that rounds to zero has no sign")
        << R::Step(R::OverRefraction{"-0.001", text("-3.00"), -3.0})
        << "Over-refraction 0.00 D on -3.00 D: power -3.00 D";
    // Readings are shown trimmed; the flat K, whose two texts differ, is written as typed in D
    // with its 7.50 mm conversion, while the steep K, whose texts agree, is shown once in mm.
    QTest::newRow("blanks typed around a reading")
        << R::Step(R::Keratometry{{" 45 ", "7.50"}, {"7.70 ", "7.70 "}, 7.4})
        << "Flat K: 45 D, converted to 7.50 mm|Steep K: 7.70 mm|Proposed trial base curve: 7.40 mm";
    // The index given is the one after the step: Loose with index 4 reads as decreased to "Steep
    // -1.0".
    QTest::newRow("steep periphery")
        << R::Step(R::PeripheryChoice{PeripheralFit::Loose, 4})
        << "Periphery like the \"loose peripherally\" photograph: edge lift decreased one grade, "
           "to Steep -1.0";
    QTest::newRow("good periphery")
        << R::Step(R::PeripheryChoice{PeripheralFit::Good, 2})
        << "Periphery like the \"good fit\" photograph: edge lift kept, Standard";
    // With no photograph the grade is kept and named from the current index, here 3.
    QTest::newRow("no periphery photograph")
        << R::Step(R::PeripheryChoice{PeripheralFit::NotChosen, 3})
        << "No periphery photograph chosen: edge lift kept, (Std) Steep -0.5";
    // With no central photograph the line is a referral, and the base curve does not appear in it.
    QTest::newRow("no central photograph is a referral")
        << R::Step(R::CentralFitChoice{CentralFit::NotChosen, text("7.5")})
        << "No central fit photograph chosen: referred to the consultant of the authorized "
           "Zarnu distributor";
    // An index outside the scale has no EdgeLiftName, so the line says "off the scale".
    QTest::newRow("a grade off the scale is not named")
        << R::Step(R::PeripheryChoice{PeripheralFit::Tight, -1})
        << "Periphery like the \"tight peripherally\" photograph: edge lift increased one grade, "
           "to off the scale";
}

void tst_FittingRecord::stepLines()
{
    QFETCH(FittingRecord::Step, step);
    QFETCH(QString, line);
    const ScopedLocale pinned(QStringLiteral("en_US"));

    // Mirrors the windows for a single step: each kind of step sets the fields it changes in this
    // state and then makes the matching record call.
    struct Feed
    {
        FittingRecord &record;
        FittingState state;
        void operator()(const FittingRecord::Keratometry &k)
        {
            // A Keratometry step needs proposalTaken as well, since proposalMade alone leaves the
            // record empty.
            record.proposalMade(k.flatK, k.steepK, k.proposal);
            record.proposalTaken();
        }
        void operator()(const FittingRecord::TrialLens &lens)
        {
            state.BaseCurve = lens.baseCurve;
            state.Power = lens.power;
            state.Diameter = lens.diameter;
            state.EdgeLiftIndex = lens.edgeLiftIndex;
            record.trialLensEntered(state);
        }
        void operator()(const FittingRecord::AfterBlink &answer)
        {
            record.afterBlinkAnswered(answer.matches);
        }
        void operator()(const FittingRecord::CentralFitChoice &c)
        {
            state.BaseCurve = c.baseCurve;
            record.centralFitChosen(c.fit, state);
        }
        void operator()(const FittingRecord::PeripheryChoice &p)
        {
            state.EdgeLiftIndex = p.edgeLiftIndex;
            record.peripheryChosen(p.fit, state);
        }
        // Stores the power after the step as a number and passes the power before it as given, as
        // applyOverRefraction does with the result of ApplyOverRefraction.
        void operator()(const FittingRecord::OverRefraction &o)
        {
            state.Power = FittingValue::fromNumber(o.power);
            record.overRefractionApplied(o.typed, o.powerBefore, state);
        }
    };
    FittingRecord record;
    // The state starts empty, so only the fields a step sets are filled.
    std::visit(Feed{record, {}}, step);
    // Joining with '|' lets a step that writes several lines, such as Keratometry with three, be
    // checked as one string.
    QCOMPARE(FittingRecordSteps(record).join(u'|'), line);
}

// Ok alone records nothing: the fitting is the one Next takes on, and an Ok
// after it (a new patient's readings, not taken on) leaves it as it was.
void tst_FittingRecord::proposalWaitsForNext()
{
    const ScopedLocale pinned(QStringLiteral("en_US"));
    FittingRecord record;
    record.proposalMade({"7.8", "7.8"}, {"7.6", "7.6"}, 7.5);
    // Nothing is recorded before Next, and an empty record gives an empty text.
    QVERIFY(record.isEmpty());
    QCOMPARE(FittingRecordText(record), QString());

    record.beginFitting();
    record.proposalTaken();
    // A proposal made after the fitting was taken on waits: the record still ends with the 7.50
    // proposal.
    record.proposalMade({"8.0", "8.0"}, {"7.9", "7.9"}, 7.8);
    QCOMPARE(FittingRecordSteps(record).last(), "Proposed trial base curve: 7.50 mm");

    // Next again while the central fit window is open: the same fitting goes on.
    record.proposalTaken();
    // Two taken proposals give six lines, three each, and the record now ends with the second
    // proposal's base curve.
    QCOMPARE(FittingRecordSteps(record).size(), 6);
    QCOMPARE(FittingRecordSteps(record).last(), "Proposed trial base curve: 7.80 mm");
}

void tst_FittingRecord::newFittingStartsAfresh()
{
    const ScopedLocale pinned(QStringLiteral("en_US"));
    FittingRecord record = recordOfWholeFitting(QStringLiteral("."));
    // The whole fitting ends with over-refractions, and these leave a lens to order.
    QVERIFY(record.lensToOrder());

    record.proposalMade({"7.7", "7.7"}, {"7.5", "7.5"}, 7.4);
    QVERIFY(record.lensToOrder()); // what was ordered stays until the next fitting begins
    // beginFitting is what drops the earlier fitting: afterwards the text holds only the new
    // proposal and its lens.
    record.beginFitting();
    record.proposalTaken();
    FittingState state;
    state.BaseCurve = FittingValue::fromNumber(7.4);
    // Edge-lift index 3 is written "(Std) Steep -0.5"; "-1" and "9.2" are written to two places.
    enterTrialLens(state, record, "7.40", "-1", "9.2", 3);

    QCOMPARE(FittingRecordText(record),
             "Flat K: 7.7 mm\n"
             "Steep K: 7.5 mm\n"
             "Proposed trial base curve: 7.40 mm\n"
             "Trial lens 1: B.C. 7.40 mm, power -1.00 D, diameter 9.20 mm, edge lift (Std) Steep "
             "-0.5\n");
    // The new fitting has had no over-refraction, so no parameters are set out.
    QVERIFY(LensToOrderParameters(record).isEmpty());
}

// What the printed page sets out, from a state that holds texts as typed.
void tst_FittingRecord::lensToOrderParameters()
{
    const ScopedLocale pinned(QStringLiteral("en_US"));
    FittingState state;
    state.BaseCurve = FittingValue::fromText(" 7.4");
    state.Power = FittingValue::fromText("-3");
    state.Diameter = FittingValue::fromText("9.6");
    state.EdgeLiftIndex = 2;

    FittingRecord record;
    // A "0" over-refraction, with the power before it equal to the power after it, is enough to
    // give a lens to order.
    record.overRefractionApplied("0", state.Power, state);
    // Texts as typed are written to two places with their unit, and the edge lift is given by its
    // full grade name.
    QCOMPARE(LensToOrderParameters(record),
             (QList<std::pair<QString, QString>>{{"Base curve", "7.40 mm"},
                                                 {"Diameter", "9.60 mm"},
                                                 {"Power", "-3.00 D"},
                                                 {"Edge lift", "Standard"}}));
}

// Runs the slots without creating a QApplication.
QTEST_APPLESS_MAIN(tst_FittingRecord)
#include "tst_fitting_record.moc"
