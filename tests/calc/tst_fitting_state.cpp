/*
 * Checks FittingState and the edge-lift scale it uses: an empty starting state, the name of each
 * of the five grades by index, and the index EdgeLiftIndexOfChoice gives for a name. It also
 * covers the step functions that move the base curve and the edge lift, and how a value stored as
 * typed text is read as a number under the current locale. Base-curve steps keep the unrounded
 * double while the display rounds to two places. A text that the current locale cannot read is
 * neither stepped nor reformatted.
 */
#include "calc/fitting_state.h"
#include "tests/test_support.h"

#include <QTest>

#include <limits>

class tst_FittingState : public QObject
{
    Q_OBJECT

private slots:
    void startsEmpty();
    void edgeLiftName_data();
    void edgeLiftName();
    void edgeLiftIndexOfChoice_data();
    void edgeLiftIndexOfChoice();
    void edgeLiftSteps();
    void baseCurveStepsAccumulateUnrounded();
    void storedTextTakesPartAsNumber_data();
    void storedTextTakesPartAsNumber();
    void unreadableTextIsLeftAlone();
};

void tst_FittingState::startsEmpty()
{
    const FittingState state;
    QVERIFY(state.BaseCurve.isEmpty());
    QVERIFY(state.Diameter.isEmpty());
    QVERIFY(state.Power.isEmpty());
    QCOMPARE(state.EdgeLiftIndex, 0.0);
    // An empty power gives no number, not zero.
    QVERIFY(!state.Power.toNumber());
}

// An empty name means no grade: the lookup must never read outside the scale.
void tst_FittingState::edgeLiftName_data()
{
    QTest::addColumn<double>("index");
    QTest::addColumn<QString>("name");

    QTest::newRow("0") << 0.0 << "Flat 2.0";
    QTest::newRow("1") << 1.0 << "(Std) Flat 1.0";
    QTest::newRow("2") << 2.0 << "Standard";
    QTest::newRow("3") << 3.0 << "(Std) Steep -0.5";
    QTest::newRow("4") << 4.0 << "Steep -1.0";
    // Below 0, above 4, or between whole numbers, there is no name.
    QTest::newRow("below the scale") << -1.0 << "";
    QTest::newRow("above the scale") << 5.0 << "";
    QTest::newRow("not whole") << 1.5 << "";
    // A lookup that truncated this index to 4 would fail this row.
    QTest::newRow("just below the end") << 4.999999999999999 << "";
    // NaN and infinity have no name either.
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << "";
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << "";
}

void tst_FittingState::edgeLiftName()
{
    QFETCH(double, index);
    QFETCH(QString, name);

    QCOMPARE(EdgeLiftName(index).value_or(QString()), name);
}

void tst_FittingState::edgeLiftIndexOfChoice_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<double>("index"); // -1: no index, the old one stays

    QTest::newRow("steep") << "(Std) Steep -0.5" << 3.0;
    QTest::newRow("standard") << "Standard" << 2.0;
    QTest::newRow("flat") << "(Std) Flat 1.0" << 1.0;
    // Matching is case-sensitive, so "standard" gives no index.
    QTest::newRow("other case") << "standard" << -1.0;
    // "Flat 2.0" names grade 0, yet it gives no index here.
    QTest::newRow("outer grade") << "Flat 2.0" << -1.0;
    QTest::newRow("empty") << "" << -1.0;
}

void tst_FittingState::edgeLiftIndexOfChoice()
{
    QFETCH(QString, choice);
    QFETCH(double, index);

    QCOMPARE(EdgeLiftIndexOfChoice(choice).value_or(-1.0), index);
}

void tst_FittingState::edgeLiftSteps()
{
    FittingState state;
    state.EdgeLiftIndex = 1;
    // IncreaseEdgeLift lowers the index: from 1 it reaches 0, "Flat 2.0".
    IncreaseEdgeLift(state);
    QCOMPARE(EdgeLiftName(state.EdgeLiftIndex).value_or(QString()), QStringLiteral("Flat 2.0"));
    state.EdgeLiftIndex = 3;
    // DecreaseEdgeLift raises it: from 3 it reaches 4, "Steep -1.0".
    DecreaseEdgeLift(state);
    QCOMPARE(EdgeLiftName(state.EdgeLiftIndex).value_or(QString()), QStringLiteral("Steep -1.0"));
}

void tst_FittingState::baseCurveStepsAccumulateUnrounded()
{
    ScopedLocale point(QStringLiteral("en_US"));
    FittingState state;
    // Typed with a leading blank, so the first step has to read the text under en_US before taking
    // 0.1 off.
    state.BaseCurve = FittingValue::fromText(QStringLiteral(" 7.4"));

    // The doubles that repeated steps of 0.1 leave: 7.4 minus 0.1 is 7.300000000000001, and the
    // error grows over the four steps.
    const double expected[] = {7.300000000000001, 7.200000000000001, 7.100000000000001,
                               7.000000000000002};
    const char *shown[] = {"7.30", "7.20", "7.10", "7.00"};
    for (int i = 0; i < 4; ++i) {
        StepBaseCurveSteeper(state);
        QCOMPARE(exact(*state.BaseCurve.toNumber()), exact(expected[i]));
        // The display still rounds each of them to two places.
        QCOMPARE(FormatTwoPlaces(state.BaseCurve), QLatin1String(shown[i]));
    }
    StepBaseCurveFlatter(state);
    // Flatter adds 0.1 to the unrounded 7.000000000000002, not to 7.00.
    QCOMPARE(exact(*state.BaseCurve.toNumber()), exact(7.000000000000002 + 0.1));
}

void tst_FittingState::storedTextTakesPartAsNumber_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");

    // Each text is kept as typed and shown to two places with the locale's separator; "96E-1" is
    // 9.6.
    QTest::newRow("blank then point") << "en_US" << " 7.4" << "7.40";
    QTest::newRow("comma") << "de_DE" << "7,4" << "7,40";
    QTest::newRow("exponent") << "en_US" << "96E-1" << "9.60";
}

void tst_FittingState::storedTextTakesPartAsNumber()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    ScopedLocale scoped(locale);

    const FittingValue value = FittingValue::fromText(text);
    // fromText keeps the text itself, not a converted number.
    QVERIFY(value.holdsText());
    QCOMPARE(value.text(), text);
    QCOMPARE(FormatTwoPlaces(value), shown);
}

// A text typed under one locale and read under another no longer converts:
// a step must not invent a value, and the display shows what was typed.
void tst_FittingState::unreadableTextIsLeftAlone()
{
    FittingState state;
    // Stored before the locale is pinned; under en_US the comma does not parse.
    state.BaseCurve = FittingValue::fromText(QStringLiteral("7,4"));
    ScopedLocale point(QStringLiteral("en_US"));
    StepBaseCurveSteeper(state);
    // Stepping leaves the value exactly as it was.
    QCOMPARE(state.BaseCurve, FittingValue::fromText(QStringLiteral("7,4")));
    QCOMPARE(FormatTwoPlaces(state.BaseCurve), QStringLiteral("7,4"));
    // An empty value is shown as an empty string.
    QCOMPARE(FormatTwoPlaces(FittingValue()), QString());
}

// Runs the slots without creating a QApplication.
QTEST_APPLESS_MAIN(tst_FittingState)
#include "tst_fitting_state.moc"
