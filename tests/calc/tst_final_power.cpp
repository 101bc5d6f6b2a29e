/*
 * Checks the over-refraction step against hand-picked cases. The tests cover the full
 * ApplyOverRefraction path, from the typed text through vertex compensation and lens-step rounding
 * to the stored power, and they also test VertexCompensation and RoundToLensStep on their own. A
 * successful application replaces the state's power with the returned number, so a second
 * application builds on the ordered power. A refused or unreadable input leaves the whole state
 * equal to its copy from before the call. Every slot runs under en_US, which init sets and cleanup
 * clears, and commaLocale switches locales inside itself.
 */
#include "calc/final_power.h"
#include "tests/test_support.h"

#include <QTest>

class tst_FinalPower : public QObject
{
    Q_OBJECT

private slots:
    // A fresh ScopedLocale is built for each test function and each data row, so no slot inherits
    // a locale left behind by another.
    void init() { m_locale.emplace(QStringLiteral("en_US")); }
    void cleanup() { m_locale.reset(); }

    void orderedPower_data();
    void orderedPower();
    void vertexCompensation_data();
    void vertexCompensation();
    void roundToLensStep_data();
    void roundToLensStep();
    void errorsLeaveStateUntouched_data();
    void errorsLeaveStateUntouched();
    void eachApplicationAddsAgain();
    void commaLocale();

private:
    // Kept as an optional so that init can construct it and cleanup can end its scope, once per
    // row.
    std::optional<ScopedLocale> m_locale;
};

namespace {

// The power is stored as typed text, as it would come from the field, and every other field keeps
// its default.
FittingState withTrialPower(const QString &power)
{
    FittingState state;
    state.Power = FittingValue::fromText(power);
    return state;
}

} // namespace

void tst_FinalPower::orderedPower_data()
{
    QTest::addColumn<QString>("trial");
    QTest::addColumn<QString>("overRefraction");
    QTest::addColumn<QString>("ordered");

    // The columns are trial, over-refraction and the expected two-place ordered power. For
    // example, -9.75 and -9.76 sit on either side of a band edge. Their compensations of 1.00 and
    // 1.13 give sums of -8.75 and -8.63, and the fraction .63 lies between the thresholds .56 and
    // .69, so it steps to .62.
    const char *rows[][3] = {
        {"-3.00", "0.00", "-3.00"},   {"-3.00", "-0.50", "-3.50"}, {"-3.00", "-1.00", "-4.00"},
        {"-2.00", "-4.00", "-5.87"},  {"-2.00", "-4.10", "-5.87"}, {"-3.00", "-4.25", "-7.00"},
        {"-2.00", "-6.00", "-7.62"},  {"-6.00", "-4.50", "-10.25"}, {"-5.00", "-10.50", "-14.37"},
        {"0.00", "-9.75", "-8.75"},   {"0.00", "-9.76", "-8.62"},  {"1.00", "4.00", "5.25"},
        {"2.00", "5.50", "7.87"},     {"1.25", "8.50", "10.75"},   {"0.00", "9.25", "10.37"},
        {"1.00", "9.99", "12.25"},    {"-1.00", "3.75", "2.75"},   {"2.50", "0.20", "2.75"},
        {"3.00", "0.95", "4.00"},     {"-3.00", "-0.95", "-4.00"}, {"-3.00", "-0.03", "-3.00"},
        {"0.00", "-0.30", "-0.25"},   {"0.00", "-0.03", "0.00"},
        // Fractions on a threshold take the higher step.
        {"0.06", "0.00", "0.12"},     {"0.19", "0.00", "0.25"},    {"0.31", "0.00", "0.37"},
        {"0.94", "0.00", "1.00"},     {"-0.19", "0.00", "-0.25"},
        // Double precision decides: 7.31 - 7 is just below 0.31.
        {"7.31", "0.00", "7.25"},     {"7.06", "0.00", "7.00"},    {"7.56", "0.00", "7.50"},
        {"7.81", "0.00", "7.75"},     {"7.19", "0.00", "7.25"},    {"7.44", "0.00", "7.50"},
        // Whole sums stay whole, negative ones too.
        {"-13", "0", "-13.00"},       {"13", "0", "13.00"},        {"-3.1", "0.00", "-3.12"},
        // Whole in decimals, just below it in doubles: the carry must not add
        // a second dioptre (3.9999999999999996 + 1 rounds to 5).
        {"-2.00", "5.68", "4.00"},    {"-7.75", "7.88", "1.00"},   {"7.25", "7.88", "16.00"},
        // No limit applies to the sum; beyond 15 digits the written power keeps
        // its hundredths (12345678901234.62, not .60).
        {"-20.00", "0.00", "-20.00"},  {"12345678901234.56", "0.00", "12345678901234.62"},
    };
    // Each row is named after its inputs, for example "-2.00 + -4.00".
    for (const auto &row : rows)
        QTest::addRow("%s + %s", row[0], row[1]) << row[0] << row[1] << row[2];
}

void tst_FinalPower::orderedPower()
{
    QFETCH(QString, trial);
    QFETCH(QString, overRefraction);
    QFETCH(QString, ordered);

    FittingState state = withTrialPower(trial);
    const Checked<double> result = ApplyOverRefraction(overRefraction, state);
    QVERIFY(result.ok());
    QCOMPARE(FormatTwoPlaces(result.value()), ordered);
    // The stored power must be the returned number itself, not the text the user typed.
    QCOMPARE(state.Power, FittingValue::fromNumber(result.value()));
}

void tst_FinalPower::vertexCompensation_data()
{
    QTest::addColumn<double>("overRefraction");
    // A negative compensation here is only a marker, because no real compensation is below zero.
    QTest::addColumn<double>("compensation"); // -1 for a refusal

    QTest::newRow("3.99") << 3.99 << 0.0;
    QTest::newRow("-3.99") << -3.99 << 0.0;
    QTest::newRow("+4 in the first band") << 4.0 << 0.25;
    QTest::newRow("5.00 still in the first band") << 5.0 << 0.25;
    QTest::newRow("5.01") << 5.01 << 0.32;
    QTest::newRow("5.75") << 5.75 << 0.32;
    QTest::newRow("6.50") << 6.5 << 0.50;
    QTest::newRow("7.00") << 7.0 << 0.62;
    QTest::newRow("7.75") << 7.75 << 0.75;
    QTest::newRow("8.25") << 8.25 << 0.87;
    QTest::newRow("8.75") << 8.75 << 1.00;
    QTest::newRow("9.25") << 9.25 << 1.12;
    QTest::newRow("9.99") << 9.99 << 1.25;
    QTest::newRow("10 refused") << 10.0 << -1.0;
    QTest::newRow("-4 exactly") << -4.0 << 0.13;
    QTest::newRow("-4.01") << -4.01 << 0.25;
    QTest::newRow("-5.25") << -5.25 << 0.25;
    QTest::newRow("-5.26") << -5.26 << 0.33;
    QTest::newRow("-6.00") << -6.0 << 0.33;
    QTest::newRow("-7.00") << -7.0 << 0.50;
    QTest::newRow("-7.75") << -7.75 << 0.63;
    QTest::newRow("-8.50") << -8.5 << 0.75;
    QTest::newRow("-9.25") << -9.25 << 0.83;
    QTest::newRow("-9.75") << -9.75 << 1.00;
    QTest::newRow("-10.50 accepted") << -10.5 << 1.13;
    QTest::newRow("-10.51 refused") << -10.51 << -1.0;
}

void tst_FinalPower::vertexCompensation()
{
    QFETCH(double, overRefraction);
    QFETCH(double, compensation);

    const Checked<double> result = VertexCompensation(overRefraction);
    QCOMPARE(result.ok(), compensation >= 0);
    // The comparison goes through exact, so it is bit for bit and a band value such as 0.32 must
    // be exactly that double. A refusal is 650 at the positive end and 651 at the negative end.
    if (result.ok())
        QCOMPARE(exact(result.value()), exact(compensation));
    else
        QCOMPARE(result.error().Number, overRefraction > 0 ? 650 : 651);
}

void tst_FinalPower::roundToLensStep_data()
{
    QTest::addColumn<double>("sum");
    QTest::addColumn<double>("ordered");

    QTest::newRow("negative whole") << -3.0 << -3.0;
    QTest::newRow("negative whole, large") << -13.0 << -13.0;
    QTest::newRow("positive whole") << 4.0 << 4.0;
    QTest::newRow("zero") << 0.0 << 0.0;
    QTest::newRow("carry up") << 3.95 << 4.0;
    QTest::newRow("carry down") << -3.95 << -4.0;
    // These sums lie one unit in the last place below a whole number, so carrying the fraction
    // must land exactly on the next dioptre.
    QTest::newRow("carry from just below a whole number") << 0.9999999999999999 << 1.0;
    QTest::newRow("carry from just below a power of two") << 15.999999999999998 << 16.0;
    QTest::newRow("carry from just above a negative whole number") << -0.9999999999999999 << -1.0;
    QTest::newRow("odd eighth negative") << -8.63 << -8.62;
    QTest::newRow("just below zero") << -0.03 << 0.0;
    // The expected value is the input itself, so the rounding must not push a value near the top
    // of the double range to infinity.
    QTest::newRow("huge negative stays finite") << -1e308 << -1e308;
}

void tst_FinalPower::roundToLensStep()
{
    QFETCH(double, sum);
    QFETCH(double, ordered);

    // Comparing written forms lets a negative zero from "just below zero" match 0.00, because a
    // value that rounds to zero is written without a sign.
    QCOMPARE(FormatTwoPlaces(RoundToLensStep(sum)), FormatTwoPlaces(ordered));
}

void tst_FinalPower::errorsLeaveStateUntouched_data()
{
    QTest::addColumn<QString>("overRefraction");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("message");

    // The same message goes with both range refusals, 650 and 651. Empty input gives 620, and any
    // text that does not read as a finite number gives 621, including an overflow.
    const QString consult = QStringLiteral("Consult your authorised Zarnu distributor");
    QTest::newRow("empty") << "" << 620 << "Enter an over-refraction or 0 if there is none";
    QTest::newRow("spaces") << "  " << 621 << "The over-refraction is not numeric";
    QTest::newRow("letters") << "abc" << 621 << "The over-refraction is not numeric";
    QTest::newRow("too large for a double") << "1E999" << 621
                                            << "The over-refraction is not numeric";
    QTest::newRow("10") << "10" << 650 << consult;
    QTest::newRow("10.00") << "10.00" << 650 << consult;
    QTest::newRow("-10.75") << "-10.75" << 651 << consult;
}

void tst_FinalPower::errorsLeaveStateUntouched()
{
    QFETCH(QString, overRefraction);
    QFETCH(int, number);
    QFETCH(QString, message);

    FittingState state = withTrialPower(QStringLiteral("-3.00"));
    // A field other than the power is set, so the state comparison also covers fields that the
    // calculation does not write.
    state.EdgeLiftIndex = 2;
    const FittingState before = state;
    const Checked<double> result = ApplyOverRefraction(overRefraction, state);
    QVERIFY(!result.ok());
    // The whole InputError must match: the number, the message and the field.
    QCOMPARE(result.error(), (InputError{number, message, InputField::OverRefraction}));
    QVERIFY(state == before);
}

void tst_FinalPower::eachApplicationAddsAgain()
{
    // The second call starts from -5.87. Adding -4.00 and the 0.13 compensation gives -9.74, and
    // the fraction .74 steps to .75.
    FittingState state = withTrialPower(QStringLiteral("-2.00"));
    QCOMPARE(FormatTwoPlaces(ApplyOverRefraction(QStringLiteral("-4.00"), state).value()),
             QStringLiteral("-5.87"));
    QCOMPARE(FormatTwoPlaces(ApplyOverRefraction(QStringLiteral("-4.00"), state).value()),
             QStringLiteral("-9.75"));

    state = withTrialPower(QStringLiteral("-3.00"));
    // An over-refraction of -1.00 falls below every compensation band, so the power drops by
    // exactly one dioptre each time.
    ApplyOverRefraction(QStringLiteral("-1.00"), state);
    ApplyOverRefraction(QStringLiteral("-1.00"), state);
    QCOMPARE(FormatTwoPlaces(state.Power), QStringLiteral("-5.00"));
}

void tst_FinalPower::commaLocale()
{
    ScopedLocale comma(QStringLiteral("de_DE"));
    // Under de_DE the comma is the decimal separator, so "-1.00" further down is rejected with
    // 621.
    FittingState state = withTrialPower(QStringLiteral("-2,00"));
    QCOMPARE(FormatTwoPlaces(ApplyOverRefraction(QStringLiteral("-4,10"), state).value()),
             QStringLiteral("-5,87"));
    QCOMPARE(ApplyOverRefraction(QStringLiteral("-1.00"), state).error().Number, 621);

    // A power typed under a comma locale cannot be read under a point one:
    // the state stays as it was and the failure says so.
    FittingState typedUnderComma = withTrialPower(QStringLiteral("-2,50"));
    // This ScopedLocale is declared after the de_DE one, so en_US holds from here to the end of
    // the function.
    ScopedLocale point(QStringLiteral("en_US"));
    const Checked<double> result = ApplyOverRefraction(QStringLiteral("0.00"), typedUnderComma);
    QCOMPARE(result.error().Number, NotACheck);
    // Comparing with fromText shows that Power still holds the typed text and was not turned into
    // a number.
    QCOMPARE(typedUnderComma.Power, FittingValue::fromText(QStringLiteral("-2,50")));
}

QTEST_APPLESS_MAIN(tst_FinalPower)
#include "tst_final_power.moc"
