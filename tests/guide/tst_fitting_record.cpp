// The record's lines, step by step, from the values each step copies. The
// record of whole fittings, fed by the session, is tst_fitting_session's.

#include "guide/fitting_record.h"
#include "tests/test_support.h"

#include <QTest>

// Qt test class for FittingRecord's printed lines. The data slot supplies rows and QTest runs
// stepLines once for each row; lensToOrderParameters is a single case.
class tst_FittingRecord : public QObject
{
    Q_OBJECT

private slots:
    void stepLines_data();
    void stepLines();
    void lensToOrderParameters();
};

// Each row pairs one FittingRecord::Step alternative with the text the record prints for it. A
// step that prints several lines gives them joined by '|'.
void tst_FittingRecord::stepLines_data()
{
    QTest::addColumn<FittingRecord::Step>("step");
    QTest::addColumn<QString>("line");

    using R = FittingRecord;
    // Values are built from text, as they were typed, so each row also checks how typed text is
    // trimmed and formatted.
    const auto text = FittingValue::fromText;
    // The trial lens typed "0" for power prints as "0.00 D", with no plus sign. Edge lift index 1
    // is named "(Std) Flat 1.0".
    QTest::newRow("a plano power has no sign")
        << R::Step(R::TrialLens{1, text("7.5"), text("0"), text("9.6"), 1})
        << "Trial lens 1: B.C. 7.50 mm, power 0.00 D, diameter 9.60 mm, edge lift (Std) Flat 1.0";
    // The typed over-refraction "-0.001" prints as "0.00 D", with no minus sign. The power after
    // it comes from the number -3.0 and prints as "-3.00 D".
    QTest::newRow("a power that rounds to zero has no sign")
        << R::Step(R::OverRefraction{"-0.001", text("-3.00"), -3.0})
        << "Over-refraction 0.00 D on -3.00 D: power -3.00 D";
    // Each K reading holds two texts. The flat one differs (" 45 " and "7.50"), so it prints as
    // converted, with its blanks trimmed. The steep one repeats the same text and prints once.
    QTest::newRow("blanks typed around a reading")
        << R::Step(R::Keratometry{{" 45 ", "7.50"}, {"7.70 ", "7.70 "}, 7.4})
        << "Flat K: 45 D, converted to 7.50 mm|Steep K: 7.70 mm|Proposed trial base curve: 7.40 mm";
    // Periphery rows pass an empty base curve, since their lines never print one. Central rows
    // pass the base curve after the step.
    const auto chosen = [](PictureQuestion question, std::optional<FitPhoto> photo,
                           FittingValue baseCurve, double edgeLiftIndex) {
        return R::Step(R::PhotographChoice{question, photo, baseCurve, edgeLiftIndex});
    };
    using enum PictureQuestion;
    // The index given is the one after the step. A loose periphery at 4 prints the grade "Steep
    // -1.0".
    QTest::newRow("steep periphery")
        << chosen(Periphery, FitPhoto::peripheral_loose, {}, 4)
        << "Periphery like the \"loose peripherally\" photograph: edge lift decreased one grade, "
           "to Steep -1.0";
    QTest::newRow("good periphery")
        << chosen(Periphery, FitPhoto::ideal_fit, {}, 2)
        << "Periphery like the \"good fit\" photograph: edge lift kept, Standard";
    // Index 3 keeps its name, "(Std) Steep -0.5", when no photograph was chosen.
    QTest::newRow("no periphery photograph")
        << chosen(Periphery, std::nullopt, {}, 3)
        << "No periphery photograph chosen: edge lift kept, (Std) Steep -0.5";
    // A missing central photograph prints a referral, and its line does not show the base curve.
    QTest::newRow("no central photograph is a referral")
        << chosen(CentralFit, std::nullopt, text("7.5"), 2)
        << "No central fit photograph chosen: referred to the consultant of the authorized "
           "Zarnu distributor";
    // Index -1 lies below every named grade, so the line ends "off the scale" instead of a grade
    // name.
    QTest::newRow("a grade off the scale is not named")
        << chosen(Periphery, FitPhoto::peripheral_tight, {}, -1)
        << "Periphery like the \"tight peripherally\" photograph: edge lift increased one grade, "
           "to off the scale";
    // "7,5x" does not read as a number under en_US, so it is printed as typed, followed by "mm".
    QTest::newRow("a text that is no number stays as typed")
        << chosen(CentralFit, FitPhoto::central_flat, text("7,5x"), 2)
        << "Central fit like the \"flat centrally\" photograph: refit with a trial lens 0.10 mm "
           "steeper, B.C. 7,5x mm";
}

// Each step goes through the record's own entry points, each called on a fresh record.
void tst_FittingRecord::stepLines()
{
    QFETCH(FittingRecord::Step, step);
    QFETCH(QString, line);
    // The locale is pinned so numbers print with a decimal point.
    const ScopedLocale pinned(QStringLiteral("en_US"));

    // This is a visitor over the Step variant. Its state starts default-constructed, so any field
    // a step does not set stays at its default.
    struct Feed
    {
        FittingRecord &record;
        FittingState state;
        void operator()(const FittingRecord::Keratometry &k)
        {
            // The proposal is both made and taken, so the keratometry lines reach the record.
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
        void operator()(const FittingRecord::PhotographChoice &c)
        {
            state.BaseCurve = c.baseCurve;
            state.EdgeLiftIndex = c.edgeLiftIndex;
            record.photographChosen(c.question, c.photo, state);
        }
        void operator()(const FittingRecord::OverRefraction &o)
        {
            // The power after the step is built from the number, so it prints with two places
            // whatever was typed.
            state.Power = FittingValue::fromNumber(o.power);
            record.overRefractionApplied(o.typed, o.powerBefore, state);
        }
    };
    FittingRecord record;
    std::visit(Feed{record, {}}, step);
    // The record starts empty, so the joined lines are only this step's.
    QCOMPARE(FittingRecordSteps(record).join(u'|'), line);
}

// What the printed page sets out, from a state that holds texts as typed.
void tst_FittingRecord::lensToOrderParameters()
{
    // The locale is pinned so "7.40" and "-3.00" print with a point.
    const ScopedLocale pinned(QStringLiteral("en_US"));
    FittingState state;
    // The leading blank in " 7.4" is trimmed away, and the value prints as "7.40 mm".
    state.BaseCurve = FittingValue::fromText(" 7.4");
    state.Power = FittingValue::fromText("-3");
    state.Diameter = FittingValue::fromText("9.6");
    state.EdgeLiftIndex = 2;

    FittingRecord record;
    // An over-refraction of "0" is what gives the record a lens to order; before it, no parameters
    // exist. The power stays "-3", printed "-3.00 D".
    record.overRefractionApplied("0", state.Power, state);
    // The pairs come in printed order: base curve, diameter, power, then edge lift, where index 2
    // is named "Standard".
    QCOMPARE(LensToOrderParameters(record),
             (QList<std::pair<QString, QString>>{{"Base curve", "7.40 mm"},
                                                 {"Diameter", "9.60 mm"},
                                                 {"Power", "-3.00 D"},
                                                 {"Edge lift", "Standard"}}));
}

QTEST_APPLESS_MAIN(tst_FittingRecord)
#include "tst_fitting_record.moc"
