/*
 * Tests InitialBaseCurve. The proposal is the mean of the two radii less 0.2, rounded to a tenth,
 * half to even. Readings above 25 are treated as dioptres and converted, and their texts are
 * rewritten to radii with two decimals. Radii are left exactly as typed. Errors report the flat
 * reading first.
 */
#include "calc/base_curve.h"
#include "tests/test_support.h"

#include <QTest>

class tst_BaseCurve : public QObject
{
    Q_OBJECT

private slots:
    void proposal_data();
    void proposal();
    void inputErrors_data();
    void inputErrors();
    void secondPressGivesTheSameResult();
    void readingsBeyondDoubleRangeFail();
};

void tst_BaseCurve::proposal_data()
{
    // flatAfter and steepAfter are the field texts after the call; shown is the proposal with two
    // decimals.
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("flat");
    QTest::addColumn<QString>("steep");
    QTest::addColumn<QString>("flatAfter");
    QTest::addColumn<QString>("steepAfter");
    QTest::addColumn<QString>("shown");

    const QString point = QStringLiteral("en_US");
    QTest::newRow("radii") << point << "7.80" << "7.40" << "7.80" << "7.40" << "7.40";
    // The radii 7.85 and 7.58 have a mean of 7.715; less 0.2 this is 7.515, which rounds to 7.5.
    QTest::newRow("dioptres") << point << "43.00" << "44.50" << "7.85" << "7.58" << "7.50";
    QTest::newRow("dioptres, quarter") << point << "40.5" << "42.75" << "8.33" << "7.89" << "7.90";
    // Only the dioptre reading is rewritten; "7.6" keeps its single decimal.
    QTest::newRow("one of each") << point << "42" << "7.6" << "8.04" << "7.6" << "7.60";
    QTest::newRow("45 D") << point << "45" << "45" << "7.50" << "7.50" << "7.30";
    // Both conversions round half to even, giving 9.38 and 5.62. Their mean is 7.5, and less 0.2
    // it is 7.30.
    QTest::newRow("conversions halfway to even") << point << "36" << "60" << "9.38" << "5.62"
                                                 << "7.30";
    // 7.45 less 0.2 is 7.25, which rounds to the even tenth, 7.20.
    QTest::newRow("mean halfway to even") << point << "7.50" << "7.40" << "7.50" << "7.40"
                                          << "7.20";
    QTest::newRow("8.00 and 7.90") << point << "8.00" << "7.90" << "8.00" << "7.90" << "7.80";
    // 25 itself is still a radius; 25.01 just above it is converted.
    QTest::newRow("25 is a radius") << point << "25" << "25" << "25" << "25" << "24.80";
    QTest::newRow("25.01 is dioptres") << point << "25.01" << "25.01" << "13.49" << "13.49"
                                       << "13.30";
    QTest::newRow("zero passes as a radius") << point << "0" << "0" << "0" << "0" << "-0.20";
    QTest::newRow("blanks kept") << point << " 7.8 " << "7.4" << " 7.8 " << "7.4" << "7.40";
    // Doubles near a halfway point: judged to 15 significant digits.
    QTest::newRow("just below 6.35") << point << "6.50" << "6.60" << "6.50" << "6.60" << "6.40";
    QTest::newRow("just above 6.45") << point << "6.50" << "6.80" << "6.50" << "6.80" << "6.40";
    // The mean less 0.2 comes out as a double just under 6.75. To 15 digits it is 6.75, which
    // rounds to 6.80.
    QTest::newRow("6.749999999999999") << point << "6.51" << "7.39" << "6.51" << "7.39" << "6.80";
    // The mean less 0.2 is the double -123456789012345.875 (15 digits would
    // make it -123456789012346); the double nearest its tenth is ...345.90625.
    QTest::newRow("beyond 15 digits") << point << "-123456789012345.67" << "-123456789012345.67"
                                      << "-123456789012345.67" << "-123456789012345.67"
                                      << "-123456789012345.91";
    const QString comma = QStringLiteral("de_DE");
    QTest::newRow("comma, dioptres") << comma << "43,00" << "44,50" << "7,85" << "7,58" << "7,50";
    QTest::newRow("comma, radii") << comma << "7,8" << "7,4" << "7,8" << "7,4" << "7,40";
}

void tst_BaseCurve::proposal()
{
    QFETCH(QString, locale);
    QFETCH(QString, flat);
    QFETCH(QString, steep);
    QFETCH(QString, flatAfter);
    QFETCH(QString, steepAfter);
    QFETCH(QString, shown);
    // Both parsing and the rewritten texts follow the locale, so de_DE readings and results use a
    // comma.
    ScopedLocale scoped(locale);

    const Checked<double> result = InitialBaseCurve(flat, steep);
    QVERIFY(result.ok());
    QCOMPARE(flat, flatAfter);
    QCOMPARE(steep, steepAfter);
    QCOMPARE(FormatTwoPlaces(result.value()), shown);
    // The proposal is the double nearest to its one-decimal value.
    QCOMPARE(exact(result.value()), exact(*ParseNumber(shown)));
}

void tst_BaseCurve::inputErrors_data()
{
    QTest::addColumn<QString>("flat");
    QTest::addColumn<QString>("steep");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("message");
    QTest::addColumn<InputField>("field");
    QTest::addColumn<QString>("flatAfter");

    // An empty field and a non-numeric one differ in number by one.
    QTest::newRow("flat empty") << "" << "7.4" << 600 << "Specify the flat K" << InputField::FlatK << "";
    // The flat reading is checked first, so the empty steep field is never reported.
    QTest::newRow("flat letters, steep not looked at")
        << "abc" << "" << 601 << "The flat K is not numeric" << InputField::FlatK << "abc";
    QTest::newRow("flat one blank") << " " << "7.4" << 601 << "The flat K is not numeric"
                                    << InputField::FlatK << " ";
    QTest::newRow("steep empty") << "7.8" << "" << 600 << "Specify the base curve" << InputField::SteepK
                                 << "7.8";
    QTest::newRow("steep letters") << "7.8" << "x" << 601 << "The base curve is not numeric"
                                   << InputField::SteepK << "7.8";
    QTest::newRow("flat converted before steep fails")
        << "45" << "" << 600 << "Specify the base curve" << InputField::SteepK << "7.50";
    // A reading outside the double range counts as not numeric.
    QTest::newRow("too large is not numeric") << "1E999" << "7.4" << 601
                                              << "The flat K is not numeric" << InputField::FlatK
                                              << "1E999";
}

void tst_BaseCurve::inputErrors()
{
    QFETCH(QString, flat);
    QFETCH(QString, steep);
    QFETCH(int, number);
    QFETCH(QString, message);
    QFETCH(InputField, field);
    QFETCH(QString, flatAfter);
    ScopedLocale point(QStringLiteral("en_US"));

    const QString steepBefore = steep;
    const Checked<double> result = InitialBaseCurve(flat, steep);
    QVERIFY(!result.ok());
    QCOMPARE(result.error(), (InputError{number, message, field}));
    QCOMPARE(flat, flatAfter);
    // None of these rows rewrites the steep text.
    QCOMPARE(steep, steepBefore);
}

void tst_BaseCurve::secondPressGivesTheSameResult()
{
    ScopedLocale point(QStringLiteral("en_US"));
    QString flat = QStringLiteral("43.00");
    QString steep = QStringLiteral("44.50");
    // After the first call both texts hold radii, so the second call reads them without converting
    // and must give the same double.
    const double first = InitialBaseCurve(flat, steep).value();
    const double second = InitialBaseCurve(flat, steep).value();
    QCOMPARE(flat, QStringLiteral("7.85"));
    QCOMPARE(steep, QStringLiteral("7.58"));
    QCOMPARE(exact(second), exact(first));
}

void tst_BaseCurve::readingsBeyondDoubleRangeFail()
{
    ScopedLocale point(QStringLiteral("en_US"));
    QString flat = QStringLiteral("-1E308");
    QString steep = QStringLiteral("-1E308");
    // Each reading parses as a double, but the proposal's calculation leaves the double range.
    // This error has no input number and no field.
    const Checked<double> result = InitialBaseCurve(flat, steep);
    QVERIFY(!result.ok());
    QCOMPARE(result.error().Number, NotACheck);
    QCOMPARE(result.error().Field, InputField::None);
    QVERIFY(!result.error().Message.isEmpty());

    // Large but within range: a finite proposal.
    flat = QStringLiteral("-1E307");
    steep = QStringLiteral("-1E307");
    QVERIFY(InitialBaseCurve(flat, steep).ok());
}

// No application object is needed, because only calculations and locales are tested.
QTEST_APPLESS_MAIN(tst_BaseCurve)
#include "tst_base_curve.moc"
