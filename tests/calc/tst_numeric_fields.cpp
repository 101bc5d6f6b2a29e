/*
 * Checks the number rules the calculations share: what counts as empty, which texts ParseNumber
 * reads under a point (en_US) and a comma (de_DE) locale, how FormatTwoPlaces and FormatPlaces
 * write a double, and how RoundToPlaces rounds one. It also checks that a text they wrote reads
 * back unchanged. Writing rounds exact halves away from zero (2.125 gives "2.13"), while
 * RoundToPlaces rounds them to the even neighbour (2.125 gives 2.12). Both treat a double that
 * only approximates a half, such as 2.675, as that half. Where 15 significant digits no longer
 * reach below the rounding place, both go by the double's exact value.
 */
#include "calc/numeric_fields.h"
#include "tests/test_support.h"

#include <QTest>

#include <cmath>

class tst_NumericFields : public QObject
{
    Q_OBJECT

private slots:
    void emptyTest();
    void parseNumber_data();
    void parseNumber();
    void formatTwoPlaces_data();
    void formatTwoPlaces();
    void formatPlaces_data();
    void formatPlaces();
    void roundToPlaces_data();
    void roundToPlaces();
    void formattedTextReadsBack_data();
    void formattedTextReadsBack();
};

void tst_NumericFields::emptyTest()
{
    // Only a zero-length text is empty; a blank is neither empty nor numeric.
    QVERIFY(IsEmptyText(QString()));
    QVERIFY(IsEmptyText(QStringLiteral("")));
    QVERIFY(!IsEmptyText(QStringLiteral(" ")));
    QVERIFY(!IsNumericText(QStringLiteral(" ")));
}

// An empty "value" column means the text must not be numeric.
void tst_NumericFields::parseNumber_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("value");

    const QString point = QStringLiteral("en_US");
    const QString comma = QStringLiteral("de_DE");
    struct Row { const char *name; QString locale; const char16_t *text; QByteArray value; };
    // Accepted: blanks around the number, one leading sign, digits with at most one of the current
    // locale's separators, even at either end, and an exponent with its own sign and digits.
    // Rejected: units, tabs, no-break spaces, grouping, the other locale's separator, inf, nan,
    // hex, full-width digits and values beyond the double range. A value too small for a double
    // reads as zero.
    const Row rows[] = {
        {"plain", point, u"7.5", "7.5"},
        {"trailing zero", point, u"7.50", "7.5"},
        {"blank each side", point, u" 7.5 ", "7.5"},
        {"plus sign", point, u"+43", "43"},
        {"minus sign", point, u"-3.25", "-3.25"},
        {"leading separator", point, u".5", "0.5"},
        {"trailing separator", point, u"5.", "5"},
        {"exponent", point, u"4.2E1", "42"},
        {"small exponent", point, u"4.2e-1", "0.42"},
        {"signed exponent", point, u"-1e+2", "-100"},
        {"zero", point, u"0", "0"},
        {"minus half", point, u"-0.5", "-0.5"},
        {"too small for a double reads as zero", point, u"1E-999", "0"},
        {"long fraction", point, u"7.500000000000000000000000000001", "7.5"},
        {"empty", point, u"", ""},
        {"blanks only", point, u"   ", ""},
        {"unit", point, u"7.5mm", ""},
        {"letters", point, u"abc", ""},
        {"second separator", point, u"7.5.1", ""},
        {"sign inside", point, u"7-5", ""},
        {"lone sign", point, u"-", ""},
        {"lone separator", point, u".", ""},
        {"exponent without digits", point, u"1e", ""},
        {"exponent sign without digits", point, u"1e+", ""},
        {"too large for a double", point, u"1E999", ""},
        {"too large, negative", point, u"-1E999", ""},
        {"huge exponent", point, u"1e99999999999999999999", ""},
        {"tab", point, u"\t7.5", ""},
        {"no-break space", point, u"7.5\u00a0", ""},
        {"comma under a point locale", point, u"7,5", ""},
        {"grouping", point, u"1,000", ""},
        {"infinity", point, u"inf", ""},
        {"not a number", point, u"nan", ""},
        {"hexadecimal", point, u"0x1A", ""},
        {"brackets", point, u"(5)", ""},
        {"trailing sign", point, u"5-", ""},
        {"two signs", point, u"+-5", ""},
        {"full-width digit", point, u"\uff17", ""},
        {"comma locale", comma, u"7,5", "7.5"},
        {"comma locale, blank first", comma, u" 7,4", "7.4"},
        {"comma locale, negative", comma, u"-0,5", "-0.5"},
        {"comma locale, exponent", comma, u"4,2E1", "42"},
        {"point under a comma locale", comma, u"7.5", ""},
        {"grouping under a comma locale", comma, u"1.500", ""},
    };
    for (const Row &row : rows)
        QTest::newRow(row.name) << row.locale << QString::fromUtf16(row.text) << row.value;

    // However long the text, the value it writes decides between too large
    // and too small, not the sign of its exponent.
    const QString zeros(100001, u'0');
    // A point, 100001 zeros and then 1 make 1E-100002; with the exponent 1E100400 that is 1E398,
    // beyond a double, though the digits alone are tiny.
    QTest::newRow("long text writing 1E398")
        << point << QStringLiteral("0.") + zeros + QStringLiteral("1e100400") << QByteArray();
    // A 1 followed by 100001 zeros is 1E100001; with 1E-100400 that is 1E-399, which reads as
    // zero.
    QTest::newRow("long text writing 1E-399")
        << point << QStringLiteral("1") + zeros + QStringLiteral("e-100400") << QByteArray("0");
    // 0.(100001 zeros)75 times 1E100002 is 7.5, so a huge exponent can still give an ordinary
    // value.
    QTest::newRow("long text writing 7.5")
        << point << QStringLiteral("0.") + zeros + QStringLiteral("75e100002") << QByteArray("7.5");
}

void tst_NumericFields::parseNumber()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(QByteArray, value);
    ScopedLocale scoped(locale);

    const std::optional<double> parsed = ParseNumber(text);
    // IsNumericText must agree with ParseNumber on each row.
    QCOMPARE(IsNumericText(text), !value.isEmpty());
    QCOMPARE(parsed.has_value(), !value.isEmpty());
    if (parsed)
        QCOMPARE(exact(*parsed), exact(value.toDouble()));
}

void tst_NumericFields::formatTwoPlaces_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    const QString point = QStringLiteral("en_US");
    QTest::newRow("7.2") << point << 7.2 << "7.20";
    // A value left by repeated steps of 0.1 still writes as its two places.
    QTest::newRow("accumulated step error") << point << 7.300000000000001 << "7.30";
    QTest::newRow("zero") << point << 0.0 << "0.00";
    QTest::newRow("half") << point << 0.5 << "0.50";
    // No grouping separator is written.
    QTest::newRow("no grouping") << point << 1234.5 << "1234.50";
    QTest::newRow("negative whole") << point << -3.0 << "-3.00";
    // Exact halves go away from zero, whatever the sign.
    QTest::newRow("halfway 0.125 away from zero") << point << 0.125 << "0.13";
    QTest::newRow("halfway -2.125 away from zero") << point << -2.125 << "-2.13";
    QTest::newRow("halfway 9.375") << point << 9.375 << "9.38";
    QTest::newRow("halfway 5.625") << point << 5.625 << "5.63";
    QTest::newRow("halfway 2.125") << point << 2.125 << "2.13";
    QTest::newRow("halfway -0.125") << point << -0.125 << "-0.13";
    // The double for 2.675 lies just below it, yet it writes "2.68": read to 15 significant
    // digits, it is the half.
    QTest::newRow("double just below 2.675") << point << 2.675 << "2.68";
    QTest::newRow("double just below 1.005") << point << 1.005 << "1.01";
    QTest::newRow("odd eighth") << point << -14.37 << "-14.37";
    // A negative value that rounds to zero writes no minus, and neither does negative zero.
    QTest::newRow("negative rounding to zero") << point << -0.001 << "0.00";
    QTest::newRow("negative zero") << point << -0.0 << "0.00";
    QTest::newRow("carry into a new digit") << point << 9.999 << "10.00";
    // Large values are written out in full, without an exponent.
    QTest::newRow("large") << point << 1e20 << "100000000000000000000.00";
    QTest::newRow("tiny") << point << 1e-300 << "0.00";
    // Where 15 digits no longer reach below the hundredths, the double itself
    // decides: 156942108830052.4375 and 12345678901234.560546875.
    QTest::newRow("15 digits end above the hundredths") << point << 156942108830052.44
                                                        << "156942108830052.44";
    QTest::newRow("15 digits end at the tenths") << point << 12345678901234.56
                                                 << "12345678901234.56";
    // A whole double beyond 15 digits keeps all its digits and gains ".00".
    QTest::newRow("beyond 15 digits") << point << 1234567890123456.0 << "1234567890123456.00";
    // 1000000000000.125 is exactly a half and is still written away from zero.
    QTest::newRow("exactly halfway, large") << point << 1000000000000.125 << "1000000000000.13";
    QTest::newRow("exactly halfway, large negative") << point << -1000000000000.125
                                                     << "-1000000000000.13";
    // The comma locale writes its own separator, and -1234,13 shows it still writes no grouping.
    QTest::newRow("comma locale") << QStringLiteral("de_DE") << 7.5 << "7,50";
    QTest::newRow("comma locale, negative") << QStringLiteral("de_DE") << -1234.125 << "-1234,13";
}

void tst_NumericFields::formatTwoPlaces()
{
    QFETCH(QString, locale);
    QFETCH(double, value);
    QFETCH(QString, expected);
    ScopedLocale scoped(locale);

    QCOMPARE(FormatTwoPlaces(value), expected);
}

// Other counts of decimals, by the same rules; none writes no separator.
void tst_NumericFields::formatPlaces_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("places");
    QTest::addColumn<QString>("expected");

    const QString point = QStringLiteral("en_US");
    const QString comma = QStringLiteral("de_DE");
    // Zero places writes a whole number with no separator, and halves still go away from zero:
    // 26.5 gives 27.
    QTest::newRow("whole, rounded down") << comma << 26.2 << 0 << "26";
    QTest::newRow("whole, halfway away from zero") << comma << 26.5 << 0 << "27";
    QTest::newRow("whole, negative halfway") << point << -2.5 << 0 << "-3";
    // -0.4 to zero places writes "0" without a minus.
    QTest::newRow("whole, negative rounding to zero") << point << -0.4 << 0 << "0";
    QTest::newRow("whole, no grouping") << comma << 1234.5 << 0 << "1235";
    QTest::newRow("one place, halfway") << point << 7.25 << 1 << "7.3";
    // Under the comma locale, 0.04 to one place writes "0,0".
    QTest::newRow("one place, below one") << comma << 0.04 << 1 << "0,0";
    // -0.0625 is exactly a half at three places and goes away from zero, to -0.063.
    QTest::newRow("three places") << comma << -0.0625 << 3 << "-0,063";
}

void tst_NumericFields::formatPlaces()
{
    QFETCH(QString, locale);
    QFETCH(double, value);
    QFETCH(int, places);
    QFETCH(QString, expected);
    ScopedLocale scoped(locale);

    QCOMPARE(FormatPlaces(value, places), expected);
}

void tst_NumericFields::roundToPlaces_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("places");
    QTest::addColumn<double>("expected");

    // Unlike writing, exact halves go to the even neighbour: 9.375 goes up to 9.38, and 5.625 goes
    // down to 5.62.
    QTest::newRow("halfway 9.375 to even") << 9.375 << 2 << 9.38;
    QTest::newRow("halfway 5.625 to even") << 5.625 << 2 << 5.62;
    QTest::newRow("halfway 2.125 to even") << 2.125 << 2 << 2.12;
    QTest::newRow("halfway 7.25 to even") << 7.25 << 1 << 7.2;
    QTest::newRow("halfway 7.75 to even") << 7.75 << 1 << 7.8;
    QTest::newRow("halfway 6.25 to even") << 6.25 << 1 << 6.2;
    QTest::newRow("halfway negative to even") << -7.25 << 1 << -7.2;
    QTest::newRow("below halfway") << 7.515 << 1 << 7.5;
    QTest::newRow("above halfway") << 7.848837209302325 << 2 << 7.85;
    QTest::newRow("already two places") << 7.85 << 2 << 7.85;
    QTest::newRow("already one place") << 7.2 << 1 << 7.2;
    // Doubles that only approximate a halfway point count as that point.
    QTest::newRow("double just below 6.35") << 6.35 << 1 << 6.4;
    // The double for 6.45 lies just above it, yet it counts as the half and goes to the even 6.4.
    QTest::newRow("double just above 6.45") << 6.45 << 1 << 6.4;
    // 6.749999999999999 has 16 significant digits; at 15 it is 6.75, a half, so it goes to the
    // even 6.8.
    QTest::newRow("6.749999999999999") << 6.749999999999999 << 1 << 6.8;
    QTest::newRow("negative rounding to zero") << -0.04 << 1 << 0.0;
    QTest::newRow("beyond 15 digits unchanged") << 1e300 << 1 << 1e300;
    // No more decimals than asked, but a whole number of hundredths beyond 2^53.
    QTest::newRow("two places, whole, beyond 2^53 hundredths")
        << 838134460644294.0 << 2 << 838134460644294.0;
    QTest::newRow("two places, negative, beyond 2^53 hundredths")
        << -562949953421311.75 << 2 << -562949953421311.75;
    // Its tenths number about 10^16, past 2^53, and the value comes back unchanged.
    QTest::newRow("one place, beyond 2^53 tenths") << 999999999999999.875 << 1
                                                   << 999999999999999.875;
    // Where 15 digits no longer reach below the rounding place, the double
    // itself decides, and exact halves still go to the even neighbour.
    QTest::newRow("15 digits end at the tenths") << 12345678901234.56 << 2 << 12345678901234.56;
    // An exact half at the hundredths goes to the even .12, where writing gives ".13".
    QTest::newRow("exactly halfway, large") << 1000000000000.125 << 2 << 1000000000000.12;
    QTest::newRow("exactly halfway, large, one place") << 10000000000000.25 << 1
                                                       << 10000000000000.2;
    // Here 15 digits stop at the units, so the double's .875 decides, giving -123456789012345.9.
    QTest::newRow("one place, beyond 15 digits") << -123456789012345.875 << 1
                                                 << -123456789012345.9;
}

void tst_NumericFields::roundToPlaces()
{
    QFETCH(double, value);
    QFETCH(int, places);
    QFETCH(double, expected);

    QCOMPARE(exact(RoundToPlaces(value, places)), exact(expected));
}

void tst_NumericFields::formattedTextReadsBack_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("typed");

    QTest::newRow("point") << QStringLiteral("en_US") << QStringLiteral("7.50");
    QTest::newRow("point, negative") << QStringLiteral("en_US") << QStringLiteral("-0.125");
    QTest::newRow("comma") << QStringLiteral("de_DE") << QStringLiteral("7,5");
    QTest::newRow("comma, large") << QStringLiteral("de_DE") << QStringLiteral("123456,785");
    // Read to 15 digits, these would be written beyond the largest double.
    QTest::newRow("largest double") << QStringLiteral("en_US")
                                    << QStringLiteral("1.7976931348623157E308");
    QTest::newRow("largest double, negative") << QStringLiteral("en_US")
                                              << QStringLiteral("-1.7976931348623155E308");
}

// A text that FormatTwoPlaces wrote reads back, and writes again, unchanged.
void tst_NumericFields::formattedTextReadsBack()
{
    QFETCH(QString, locale);
    QFETCH(QString, typed);
    ScopedLocale scoped(locale);

    // Writes the typed value to two places and then reads that text back.
    const QString written = FormatTwoPlaces(*ParseNumber(typed));
    const std::optional<double> readBack = ParseNumber(written);
    QVERIFY(readBack);
    // Writing the value read back must give the same text again.
    QCOMPARE(FormatTwoPlaces(*readBack), written);
    // The text written stays within half a hundredth of the typed value, with 1e-12 allowed for
    // the double's own error.
    QVERIFY(std::fabs(*readBack - *ParseNumber(typed)) <= 0.005 + 1e-12);
}

// Runs the slots without creating a QApplication.
QTEST_APPLESS_MAIN(tst_NumericFields)
#include "tst_numeric_fields.moc"
