// The guide's rules, step by step as the windows hand them on, without any
// window: what each photograph leads to, the checks of a trial lens, the ends
// of the grade scale, and the record that the steps leave.

#include "guide/fitting_session.h"
#include "tests/test_support.h"
#include "tests/whole_fitting_record.h"

#include <QTest>

// Qt test class driving FittingSession without windows. The data slots supply rows for their
// matching slots, and the other slots are single cases.
class tst_FittingSession : public QObject
{
    Q_OBJECT

private slots:
    void wholeFitting_data();
    void wholeFitting();
    void photographs_data();
    void photographs();
    void gradeScaleEnds_data();
    void gradeScaleEnds();
    void trialLensChecks_data();
    void trialLensChecks();
    void proposalWaitsForNext();
    void newFittingStartsAfresh();
    void overRefractionAppliedAgain();
};

namespace {

// The proposal taken, and this trial lens entered.
void takeTrialLens(FittingSession &session, const TrialLensTexts &lens)
{
    // The K readings "7.8" and "7.6" must give a proposal. The taken value is 7.5, and
    // enterTrialLens returns no error when the lens is accepted.
    QVERIFY2(session.proposeBaseCurve(QStringLiteral("7.8"), QStringLiteral("7.6")).proposal.ok(),
             "the proposal");
    session.takeProposal(7.5);
    QVERIFY2(!session.enterTrialLens(lens), "the trial lens");
}

// The baseline lens that other cases change one field at a time: 7.60 mm base curve, Standard edge
// lift.
const TrialLensTexts Standard7_60 = {.baseCurve = QStringLiteral("7.60"),
                                     .power = QStringLiteral("-3.00"),
                                     .diameter = QStringLiteral("9.6"),
                                     .edgeLift = QStringLiteral("Standard")};

} // namespace

// The same fitting runs under two locales, one with a decimal point and one with a decimal comma.
void tst_FittingSession::wholeFitting_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("point");

    QTest::newRow("point") << "en_US" << ".";
    QTest::newRow("comma") << "de_DE" << ",";
}

// The fitting of WholeFittingRecord, answered as the windows answer.
void tst_FittingSession::wholeFitting()
{
    QFETCH(QString, locale);
    QFETCH(QString, point);
    const ScopedLocale pinned(locale);
    // Rewrites each '.' into the locale's separator, so both rows type the same digits.
    const auto n = [&point](QString text) { return text.replace(u'.', point); };

    FittingSession session;
    // A flat K of 43.00 D comes back converted to "7.85" mm. Together with the steep 7.6, it gives
    // a proposal of 7.5.
    const KeratometryAnswer readings = session.proposeBaseCurve(n("43.00"), n("7.6"));
    QCOMPARE(readings.flatK, n("7.85"));
    QCOMPARE(readings.proposal.value(), 7.5);
    QCOMPARE(session.takeProposal(7.5), NextStep::TrialLenses);

    const auto trialLens = [&](const QString &baseCurve, const QString &power) {
        return session.enterTrialLens({.baseCurve = n(baseCurve),
                                       .power = n(power),
                                       .diameter = n("9.6"),
                                       .edgeLift = QStringLiteral("Standard")});
    };
    // Three lenses fail the after-blink question and go to the central fit pictures. Flat at 7.50,
    // steep at 7.40 and a toric cornea at 7.50 each end with NextStep::None.
    for (const auto &[baseCurve, photo] : {std::pair{"7.50", FitPhoto::central_flat},
                                           std::pair{"7.40", FitPhoto::central_steep},
                                           std::pair{"7.50", FitPhoto::toric_cornea}}) {
        QCOMPARE(trialLens(QLatin1String(baseCurve), QStringLiteral("-3.00")), std::nullopt);
        QCOMPARE(session.answerAfterBlink(false), NextStep::CentralFitPictures);
        QCOMPARE(session.choosePhotograph(PictureQuestion::CentralFit, photo).next, NextStep::None);
    }
    // The fourth lens matches after blink, which leads to the periphery pictures. A tight
    // periphery then moves on to the power adjustment.
    QCOMPARE(trialLens(QStringLiteral("7.50"), QStringLiteral("+2")), std::nullopt);
    QCOMPARE(session.answerAfterBlink(true), NextStep::PeripheryPictures);
    QCOMPARE(session.choosePhotograph(PictureQuestion::Periphery, FitPhoto::peripheral_tight).next,
             NextStep::PowerAdjustment);
    // Each over-refraction adds to the power already ordered: +2 plus 0.50 gives 2.5, and 2.5 plus
    // 0.50 gives 3.0.
    QCOMPARE(session.applyOverRefraction(n("0.50")).value(), 2.5);
    QCOMPARE(session.applyOverRefraction(n("0.50")).value(), 3.0);

    // The whole record text must match the expected record built with this locale's separator.
    QCOMPARE(FittingRecordText(session.record()), WholeFittingRecord(point));
}

// One row per photograph, or no photograph, for each question, chosen after a single trial lens.
void tst_FittingSession::photographs_data()
{
    QTest::addColumn<PictureQuestion>("question");
    QTest::addColumn<std::optional<FitPhoto>>("photo");
    QTest::addColumn<QString>("baseCurve"); // after the step
    QTest::addColumn<double>("edgeLiftIndex");
    QTest::addColumn<QString>("title");     // of the message; empty: the application's
    QTest::addColumn<QString>("message");   // empty: none
    QTest::addColumn<NextStep>("next");
    QTest::addColumn<QString>("line");      // the record's

    using enum PictureQuestion;
    const QString referral = QStringLiteral("Call consultant of your authorized Zarnu distributor");
    // Flat centrally gives 7.60 − 0.10 = 7.50, steeper. Its message carries an empty title.
    QTest::newRow("flat centrally")
        << CentralFit << std::optional(FitPhoto::central_flat) << "7.50" << 2.0 << ""
        << "Refit with a trial lens 0.10 steeper. Suggested lens : B.C. 7.50" << NextStep::None
        << "Central fit like the \"flat centrally\" photograph: refit with a trial lens 0.10 mm "
           "steeper, B.C. 7.50 mm";
    // Steep centrally goes 0.10 flatter, so 7.60 becomes 7.70.
    QTest::newRow("steep centrally")
        << CentralFit << std::optional(FitPhoto::central_steep) << "7.70" << 2.0 << ""
        << "Refit with trial lens 0.10 flatter. Suggested lens : B.C. 7.70" << NextStep::None
        << "Central fit like the \"steep centrally\" photograph: refit with a trial lens 0.10 mm "
           "flatter, B.C. 7.70 mm";
    // A toric cornea, like no central photograph at all, leaves the base curve at 7.60 and gives
    // the referral message.
    QTest::newRow("toric cornea")
        << CentralFit << std::optional(FitPhoto::toric_cornea) << "7.60" << 2.0
        << "Zarnu fitting guide" << referral << NextStep::None
        << "Central fit like the \"back surface toric\" photograph: referred to the consultant of "
           "the authorized Zarnu distributor";
    QTest::newRow("no central photograph")
        << CentralFit << std::optional<FitPhoto>() << "7.60" << 2.0 << "Zarnu fitting guide"
        << referral << NextStep::None
        << "No central fit photograph chosen: referred to the consultant of the authorized Zarnu "
           "distributor";
    // Tight moves the edge lift index from 2 down to 1 ("(Std) Flat 1.0") and goes on to the power
    // adjustment.
    QTest::newRow("tight peripherally")
        << Periphery << std::optional(FitPhoto::peripheral_tight) << "7.60" << 1.0
        << "Zarnu Fitting guide" << "Order the lens with a increased edge lift"
        << NextStep::PowerAdjustment
        << "Periphery like the \"tight peripherally\" photograph: edge lift increased one grade, "
           "to (Std) Flat 1.0";
    // Loose moves the index from 2 up to 3 ("(Std) Steep -0.5").
    QTest::newRow("loose peripherally")
        << Periphery << std::optional(FitPhoto::peripheral_loose) << "7.60" << 3.0
        << "Zarnu fitting guide" << "Order the lens with a decreased edge lift"
        << NextStep::PowerAdjustment
        << "Periphery like the \"loose peripherally\" photograph: edge lift decreased one grade, "
           "to (Std) Steep -0.5";
    // A good fit, or no photograph, keeps index 2 and gives no message.
    QTest::newRow("good fit")
        << Periphery << std::optional(FitPhoto::ideal_fit) << "7.60" << 2.0 << "" << ""
        << NextStep::PowerAdjustment
        << "Periphery like the \"good fit\" photograph: edge lift kept, Standard";
    QTest::newRow("no periphery photograph")
        << Periphery << std::optional<FitPhoto>() << "7.60" << 2.0 << "" << ""
        << NextStep::PowerAdjustment << "No periphery photograph chosen: edge lift kept, Standard";
}

// The trial lens B.C. 7.60 mm of Standard edge lift, and one photograph chosen.
void tst_FittingSession::photographs()
{
    QFETCH(PictureQuestion, question);
    QFETCH(std::optional<FitPhoto>, photo);
    QFETCH(QString, baseCurve);
    QFETCH(double, edgeLiftIndex);
    QFETCH(QString, title);
    QFETCH(QString, message);
    QFETCH(NextStep, next);
    QFETCH(QString, line);
    const ScopedLocale pinned(QStringLiteral("en_US"));

    FittingSession session;
    takeTrialLens(session, Standard7_60);
    // Answering true after blink leads to the periphery pictures and false to the central fit
    // pictures, so the answer is chosen to match the question.
    session.answerAfterBlink(question == PictureQuestion::Periphery);
    const GuideAnswer answer = session.choosePhotograph(question, photo);

    QCOMPARE(FormatTwoPlaces(session.state().BaseCurve), baseCurve);
    QCOMPARE(session.state().EdgeLiftIndex, edgeLiftIndex);
    // A message must be present exactly when the row expects non-empty text.
    QCOMPARE(answer.message.has_value(), !message.isEmpty());
    if (answer.message) {
        QCOMPARE(answer.message->title, title);
        QCOMPARE(answer.message->text, message);
    }
    QCOMPARE(answer.next, next);
    // Only the last line, the one this photograph added, is compared.
    QCOMPARE(FittingRecordSteps(session.record()).last(), line);
}

// Each row starts one grade from an end and steps twice the same way. Tight goes 1, then 0 (Flat
// 2.0), then -1. Loose goes 3, then 4 (Steep -1.0), then 5.
void tst_FittingSession::gradeScaleEnds_data()
{
    QTest::addColumn<QString>("grade");
    QTest::addColumn<FitPhoto>("photo");
    QTest::addColumn<double>("edgeLiftIndex");

    // The central fit window offers neither end; a fitting reaches them by
    // the periphery's steps over several fittings of the same lens.
    QTest::newRow("tight at Flat 2.0") << "(Std) Flat 1.0" << FitPhoto::peripheral_tight << -1.0;
    QTest::newRow("loose at Steep -1.0") << "(Std) Steep -0.5" << FitPhoto::peripheral_loose << 5.0;
}

// One step past an end of the scale: the record says so, and no lens is ordered.
void tst_FittingSession::gradeScaleEnds()
{
    QFETCH(QString, grade);
    QFETCH(FitPhoto, photo);
    QFETCH(double, edgeLiftIndex);
    const ScopedLocale pinned(QStringLiteral("en_US"));

    TrialLensTexts lens = Standard7_60;
    lens.edgeLift = grade;
    FittingSession session;
    takeTrialLens(session, lens);
    // Another after-blink answer is needed before each periphery photograph.
    session.answerAfterBlink(true);
    session.choosePhotograph(PictureQuestion::Periphery, photo);
    session.answerAfterBlink(true);
    session.choosePhotograph(PictureQuestion::Periphery, photo);
    QCOMPARE(session.state().EdgeLiftIndex, edgeLiftIndex);
    QVERIFY(FittingRecordSteps(session.record()).last().endsWith(u"to off the scale"));

    const FittingState before = session.state();
    // An index off the scale refuses any over-refraction, even "0.00". The error carries NotACheck
    // and no input field.
    const Checked<double> ordered = session.applyOverRefraction(QStringLiteral("0.00"));
    QVERIFY(!ordered.ok());
    QCOMPARE(ordered.error().Number, NotACheck);
    QCOMPARE(ordered.error().Field, InputField::None);
    QVERIFY(ordered.error().Message.startsWith(u"The edge lift grade is off the scale"));
    // The refusal leaves the state unchanged and sets no lens to order.
    QCOMPARE(session.state(), before);
    QVERIFY(!session.record().lensToOrder());
}

// Each row blanks or garbles one field of the baseline lens and expects that field's check number,
// 605 to 611.
void tst_FittingSession::trialLensChecks_data()
{
    QTest::addColumn<TrialLensTexts>("lens");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("message");
    QTest::addColumn<InputField>("field");

    // The member pointer picks which TrialLensTexts field gets replaced.
    const auto with = [](auto member, const char *text) {
        TrialLensTexts lens = Standard7_60;
        lens.*member = QLatin1String(text);
        return lens;
    };
    using T = TrialLensTexts;
    using enum InputField;
    QTest::newRow("power empty") << with(&T::power, "") << 605 << "Specify the power" << TrialPower;
    QTest::newRow("power letters") << with(&T::power, "-3x") << 606 << "The power is not numeric"
                                   << TrialPower;
    QTest::newRow("base curve empty") << with(&T::baseCurve, "") << 607
                                      << "Specify the base curve" << TrialBaseCurve;
    QTest::newRow("base curve letters") << with(&T::baseCurve, "abc") << 608
                                        << "The base curve is not numeric" << TrialBaseCurve;
    QTest::newRow("diameter empty") << with(&T::diameter, "") << 609 << "Specify the diameter"
                                    << TrialDiameter;
    // "9..6" has two separators, so it fails as not numeric.
    QTest::newRow("diameter letters") << with(&T::diameter, "9..6") << 610
                                      << "The Diameter is not numeric" << TrialDiameter;
    QTest::newRow("no grade") << with(&T::edgeLift, "") << 611 << "Specify the periphery"
                              << TrialEdgeLift;
    // With every field empty, the power's check (605) comes first.
    TrialLensTexts all = {};
    QTest::newRow("the power first, though the base curve is first on screen")
        << all << 605 << "Specify the power" << TrialPower;
}

// A failed check takes nothing: the state and the record stay as they were.
void tst_FittingSession::trialLensChecks()
{
    QFETCH(TrialLensTexts, lens);
    QFETCH(int, number);
    QFETCH(QString, message);
    QFETCH(InputField, field);
    const ScopedLocale pinned(QStringLiteral("en_US"));

    FittingSession session;
    // A lens already entered gives a prior state and record, to compare against after the failed
    // entry.
    takeTrialLens(session, Standard7_60);
    const FittingState state = session.state();
    const QString record = FittingRecordText(session.record());
    // The whole InputError is compared: its number, its message and its field.
    QCOMPARE(session.enterTrialLens(lens), (InputError{number, message, field}));
    QCOMPARE(session.state(), state);
    QCOMPARE(FittingRecordText(session.record()), record);
}

// Ok alone records nothing: the fitting is the one Next takes on, and an Ok
// after it (a new patient's readings, not taken on) leaves it as it was.
void tst_FittingSession::proposalWaitsForNext()
{
    // Making a proposal without taking it leaves the record empty and its text empty.
    const ScopedLocale pinned(QStringLiteral("en_US"));
    FittingSession session;
    session.proposeBaseCurve(QStringLiteral("7.8"), QStringLiteral("7.6"));
    QVERIFY(session.record().isEmpty());
    QCOMPARE(FittingRecordText(session.record()), QString());
    // A failed Ok proposes nothing.
    session.proposeBaseCurve(QStringLiteral("x"), QStringLiteral("7.6"));

    // Taking the proposal records it. The later "8.0"/"7.9" proposal is not taken, so the last
    // line still shows 7.50.
    session.takeProposal(7.5);
    session.proposeBaseCurve(QStringLiteral("8.0"), QStringLiteral("7.9"));
    QCOMPARE(FittingRecordSteps(session.record()).last(), "Proposed trial base curve: 7.50 mm");

    // Next again while the trial lenses go on: the same fitting goes on.
    session.takeProposal(7.8);
    // Each taken proposal adds Flat K, Steep K and a proposal line, so two proposals make six
    // lines. The state's base curve becomes 7.8.
    QCOMPARE(FittingRecordSteps(session.record()).size(), 6);
    QCOMPARE(FittingRecordSteps(session.record()).last(), "Proposed trial base curve: 7.80 mm");
    QCOMPARE(session.state().BaseCurve, FittingValue::fromNumber(7.8));
}

// Once the trial lenses have ended, the next proposal taken begins a new
// record; what was ordered stays until then.
void tst_FittingSession::newFittingStartsAfresh()
{
    const ScopedLocale pinned(QStringLiteral("en_US"));
    FittingSession session;
    takeTrialLens(session, Standard7_60);
    session.answerAfterBlink(true);
    session.choosePhotograph(PictureQuestion::Periphery, FitPhoto::ideal_fit);
    QVERIFY(session.applyOverRefraction(QStringLiteral("-0.25")).ok());
    // Ending the trial lenses closes this fitting. The lens ordered at -3.25 stays until a
    // proposal is next taken.
    session.trialLensesEnded();

    // Only a proposal made, not taken, so the ordered lens remains.
    session.proposeBaseCurve(QStringLiteral("7.7"), QStringLiteral("7.5"));
    QVERIFY(session.record().lensToOrder());
    // Taking this proposal starts a new record. The text holds only the new fitting, and the K
    // readings print as typed ("7.7 mm").
    session.takeProposal(7.4);
    QCOMPARE(session.enterTrialLens({.baseCurve = QStringLiteral("7.40"),
                                     .power = QStringLiteral("-1"),
                                     .diameter = QStringLiteral("9.2"),
                                     .edgeLift = QStringLiteral("(Std) Steep -0.5")}),
             std::nullopt);

    QCOMPARE(FittingRecordText(session.record()),
             "Flat K: 7.7 mm\n"
             "Steep K: 7.5 mm\n"
             "Proposed trial base curve: 7.40 mm\n"
             "Trial lens 1: B.C. 7.40 mm, power -1.00 D, diameter 9.20 mm, edge lift (Std) Steep "
             "-0.5\n");
    // The new fitting has no over-refraction yet, so there is nothing to order.
    QVERIFY(LensToOrderParameters(session.record()).isEmpty());
}

// Each OK applies the over-refraction again, to the power already ordered;
// one that fails its check changes nothing.
void tst_FittingSession::overRefractionAppliedAgain()
{
    const ScopedLocale pinned(QStringLiteral("en_US"));
    FittingSession session;
    takeTrialLens(session, Standard7_60);
    session.answerAfterBlink(true);
    session.choosePhotograph(PictureQuestion::Periphery, FitPhoto::ideal_fit);

    // -3.00 plus -0.50 gives -3.5.
    QCOMPARE(session.applyOverRefraction(QStringLiteral("-0.50")).value(), -3.5);
    const FittingState ordered = session.state();
    const QString record = FittingRecordText(session.record());
    // "-0.5x" fails check 621. The state and record keep the ordered lens.
    const Checked<double> refused = session.applyOverRefraction(QStringLiteral("-0.5x"));
    QCOMPARE(refused.error(), (InputError{621, QStringLiteral("The over-refraction is not numeric"),
                                          InputField::OverRefraction}));
    QCOMPARE(session.state(), ordered);
    QCOMPARE(FittingRecordText(session.record()), record);

    // The next over-refraction builds on -3.5, not on the trial lens's -3.00, giving -4.0.
    QCOMPARE(session.applyOverRefraction(QStringLiteral("-0.50")).value(), -4.0);
    // The order line lists base curve, diameter, power, then edge lift.
    QCOMPARE(LensToOrderText(session.record()),
             "Lens to order: B.C. 7.60 mm, diameter 9.60 mm, power -4.00 D, edge lift Standard");
}

QTEST_APPLESS_MAIN(tst_FittingSession)
#include "tst_fitting_session.moc"
