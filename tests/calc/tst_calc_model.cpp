// Sweeps the clinical ranges of both calculations and compares every result
// with a second model that works in exact decimals on integers: hundredths for
// readings and powers, thousandths for the unrounded base curve. The program
// works in doubles; where a decimal value sits exactly on a rounding boundary,
// the two may only differ in the ways the rounding rules allow.

#include "calc/base_curve.h"
#include "calc/final_power.h"
#include "tests/test_support.h"

#include <QTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace decimal {

// Non-negative n / d, halves to the even neighbour.
long long divideHalfEven(long long n, long long d)
{
    Q_ASSERT(n >= 0 && d > 0);
    const long long q = n / d;
    const long long twiceRest = 2 * (n % d);
    if (twiceRest > d || (twiceRest == d && q % 2 == 1))
        return q + 1;
    return q;
}

// n / d for d > 0, halves away from zero.
long long divideHalfAway(long long n, long long d)
{
    Q_ASSERT(d > 0);
    const long long magnitude = (2 * std::llabs(n) + d) / (2 * d);
    return n < 0 ? -magnitude : magnitude;
}

// A count of hundredths written with two decimals: -725 is "-7.25".
QString hundredthsText(long long hundredths, const QString &separator)
{
    const long long magnitude = std::llabs(hundredths);
    const long long cents = magnitude % 100;
    return (hundredths < 0 ? QStringLiteral("-") : QString()) + QString::number(magnitude / 100)
           + separator + (cents < 10 ? QStringLiteral("0") : QString()) + QString::number(cents);
}

// Sign of x - n/d, judged on the exact binary value of the double x, for
// x and n of the same sign and d > 0.
int compareWithFraction(double x, long long n, long long d)
{
    if (n < 0)
        return -compareWithFraction(-x, -n, d);
    int exponent = 0;
    const double fraction = std::frexp(x, &exponent);
    const auto mantissa = static_cast<long long>(std::ldexp(fraction, 53));
    exponent -= 53; // x = mantissa * 2^exponent
    __extension__ using Wide = unsigned __int128;
    Wide lhs = Wide(mantissa) * Wide(d);
    Wide rhs = Wide(n);
    if (exponent >= 0)
        lhs <<= exponent;
    else
        rhs <<= -exponent;
    return (lhs > rhs) - (lhs < rhs);
}

// The multiple of 10^-places nearest to the exact binary value of x, as a
// signed count of those multiples; an exact half goes away from zero, or to
// the even count. For |x| * 10^places below 2^63.
struct Multiple
{
    long long count = 0;
    bool halfway = false;
};

Multiple nearestMultiple(double x, int places, bool halvesToEven)
{
    int exponent = 0;
    const double fraction = std::frexp(std::fabs(x), &exponent);
    const auto mantissa = static_cast<long long>(std::ldexp(fraction, 53));
    exponent -= 53; // |x| = mantissa * 2^exponent
    __extension__ using Wide = unsigned __int128;
    const Wide scaled = Wide(mantissa) * Wide(places == 1 ? 10 : 100);
    Multiple multiple;
    Wide count = 0;
    if (exponent >= 0) {
        count = scaled << exponent;
    } else {
        count = scaled >> -exponent;
        const Wide rest = scaled - (count << -exponent);
        const Wide half = Wide(1) << (-exponent - 1);
        multiple.halfway = rest == half;
        if (rest > half || (multiple.halfway && (!halvesToEven || count % 2 == 1)))
            ++count;
    }
    multiple.count = x < 0 ? -static_cast<long long>(count) : static_cast<long long>(count);
    return multiple;
}

// The double nearest to count * 10^-places, as the C library reads it.
double nearestDouble(long long count, int places)
{
    const std::string text = std::to_string(count) + "e-" + std::to_string(places);
    return std::strtod(text.c_str(), nullptr);
}

} // namespace decimal

namespace model {

// A reading in hundredths: a radius up to 25 mm, dioptres above. Dioptres D
// give the radius 337.5 / D mm, that is 3375000 / (100 D) hundredths.
long long radiusOfReading(long long reading)
{
    return reading > 2500 ? decimal::divideHalfEven(3375000, reading) : reading;
}

struct Proposal
{
    long long flatRadius = 0;   // hundredths
    long long steepRadius = 0;  // hundredths
    long long thousandths = 0;  // mean minus 0.2, unrounded
    long long tenths = 0;       // rounded, halves to even
    bool halfway = false;
};

Proposal initialBaseCurve(long long flat, long long steep)
{
    Proposal p;
    p.flatRadius = radiusOfReading(flat);
    p.steepRadius = radiusOfReading(steep);
    // (a + b) / 2 hundredths is 5 (a + b) thousandths.
    p.thousandths = 5 * (p.flatRadius + p.steepRadius) - 200;
    p.tenths = decimal::divideHalfEven(p.thousandths, 100);
    p.halfway = p.thousandths % 100 == 50;
    return p;
}

// Closed bands of over-refraction in hundredths and their compensation.
struct Band
{
    long long from, to, compensation;
};
constexpr std::array<Band, 18> CompensationBands = {{
    {400, 500, 25},     {501, 575, 32},     {576, 650, 50},     {651, 700, 62},
    {701, 775, 75},     {776, 825, 87},     {826, 875, 100},    {876, 925, 112},
    {926, 999, 125},    {-400, -400, 13},   {-525, -401, 25},   {-600, -526, 33},
    {-700, -601, 50},   {-775, -701, 63},   {-850, -776, 75},   {-925, -851, 83},
    {-975, -926, 100},  {-1050, -976, 113},
}};

// Hundredths of the fraction at which each lens step begins; the fraction on
// a threshold already takes that step. Past the last, the next whole dioptre.
constexpr std::array<long long, 8> StepThresholds = {6, 19, 31, 44, 56, 69, 81, 94};
constexpr std::array<long long, 9> StepValues = {0, 12, 25, 37, 50, 62, 75, 87, 100};

struct Order
{
    int refusal = 0;            // 650 or 651, 0 when accepted
    long long ordered = 0;      // hundredths
    bool onThreshold = false;   // the decimal sum lies exactly on a step threshold
    long long stepBelow = 0;    // then: what the step below it would give
};

Order applyOverRefraction(long long overRefraction, long long trial)
{
    Order order;
    if (overRefraction >= 1000) {
        order.refusal = 650;
        return order;
    }
    if (overRefraction < -1050) {
        order.refusal = 651;
        return order;
    }
    long long compensation = 0;
    for (const Band &band : CompensationBands) {
        if (overRefraction >= band.from && overRefraction <= band.to)
            compensation = band.compensation;
    }
    const long long sum = overRefraction + trial + compensation;
    const long long magnitude = std::llabs(sum);
    const long long fraction = magnitude % 100;
    const auto reached = std::upper_bound(StepThresholds.begin(), StepThresholds.end(), fraction)
                         - StepThresholds.begin();
    const long long whole = magnitude - fraction;
    const long long sign = sum < 0 ? -1 : 1;
    order.ordered = sign * (whole + StepValues[reached]);
    order.onThreshold = reached > 0 && StepThresholds[reached - 1] == fraction;
    if (order.onThreshold)
        order.stepBelow = sign * (whole + StepValues[reached - 1]);
    return order;
}

} // namespace model

namespace {

// Collects disagreements so that a sweep of many cases fails once, showing
// the first few.
class Mismatches
{
public:
    void add(const QString &what)
    {
        if (m_count++ < 10)
            m_first += what + u'\n';
    }
    int count() const { return m_count; }
    QByteArray report() const
    {
        return QString(QString::number(m_count) + QStringLiteral(" disagreements, first:\n")
                       + m_first)
            .toUtf8();
    }

private:
    int m_count = 0;
    QString m_first;
};

std::vector<long long> range(long long from, long long to, long long step)
{
    std::vector<long long> values;
    for (long long v = from; v <= to; v += step)
        values.push_back(v);
    return values;
}

QString separatorOf(const QString &locale)
{
    return QLocale(locale).decimalPoint();
}

// Two-decimal texts of hundredths, each written once: the sweeps ask for the
// same few thousand values over and over.
class HundredthsTexts
{
public:
    explicit HundredthsTexts(const QString &locale) : m_separator(separatorOf(locale)) {}
    const QString &operator()(long long hundredths)
    {
        auto found = m_texts.find(hundredths);
        if (found == m_texts.end())
            found = m_texts.emplace(hundredths, decimal::hundredthsText(hundredths, m_separator))
                        .first;
        return found->second;
    }

private:
    QString m_separator;
    std::unordered_map<long long, QString> m_texts;
};

} // namespace

class tst_CalcModel : public QObject
{
    Q_OBJECT

private slots:
    void formatAndRound_data();
    void formatAndRound();
    void formatAndRoundLarge();
    void initialBaseCurve_data();
    void initialBaseCurve();
    void finalPower_data();
    void finalPower();
};

void tst_CalcModel::formatAndRound_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("limit"); // thousandths either side of zero

    QTest::newRow("point") << QStringLiteral("en_US") << 50000;
    QTest::newRow("comma") << QStringLiteral("de_DE") << 10000;
}

// Every thousandth as the double nearest to it: the halfway cases that doubles
// only approximate must still be judged as the halfway points they stand for.
void tst_CalcModel::formatAndRound()
{
    QFETCH(QString, locale);
    QFETCH(int, limit);
    ScopedLocale scoped(locale);
    const QString separator = separatorOf(locale);

    Mismatches mismatches;
    int halfways = 0;
    int inexactHalfways = 0;
    for (long long k = -limit; k <= limit; ++k) {
        const double value = double(k) / 1000;
        const bool halfway = std::llabs(k) % 10 == 5;
        halfways += halfway;
        inexactHalfways += halfway && decimal::compareWithFraction(value, k, 1000) != 0;

        const QString shown = FormatTwoPlaces(value);
        // A value that rounds to zero is written without a sign.
        const QString expectedShown =
            decimal::hundredthsText(decimal::divideHalfAway(k, 10), separator);
        if (shown != expectedShown)
            mismatches.add(QStringLiteral("FormatTwoPlaces(%1 thousandths) is %2, decimals give %3")
                               .arg(k).arg(shown, expectedShown));

        for (const int places : {1, 2}) {
            const long long divisor = places == 1 ? 100 : 10;
            const long long whole = decimal::divideHalfEven(std::llabs(k), divisor);
            const double expected =
                (k < 0 ? -1.0 : 1.0) * double(whole) / (places == 1 ? 10.0 : 100.0);
            const double rounded = RoundToPlaces(value, places);
            // Zero compares equal whatever its sign; any other value bit for bit.
            if (exact(rounded) != exact(expected) && !(rounded == 0 && expected == 0))
                mismatches.add(QStringLiteral("RoundToPlaces(%1 thousandths, %2) is %3, decimals give %4")
                                   .arg(k).arg(places)
                                   .arg(QString::fromLatin1(exact(rounded)),
                                        QString::fromLatin1(exact(expected))));
        }
    }
    qInfo("%s: %d halfway thousandths, %d of them not exactly halfway as doubles",
          qPrintable(locale), halfways, inexactHalfways);
    QVERIFY2(mismatches.count() == 0, mismatches.report().constData());
    QVERIFY(inexactHalfways > 0);
}

// Beyond 1e12 (1e13 for one place) fifteen significant digits hold no digit
// below the rounding place, so the double itself decides: every binade from
// 2^39 to 2^55, at random mantissas, their whole parts and whole parts plus
// eighths and quarters (exact halves of hundredths or tenths).
void tst_CalcModel::formatAndRoundLarge()
{
    ScopedLocale scoped(QStringLiteral("en_US"));
    const QString point = QStringLiteral(".");
    Mismatches mismatches;
    int checked = 0;
    int halfways = 0;
    unsigned long long random = 20240611;
    for (int binade = 39; binade <= 55; ++binade) {
        for (int i = 0; i < 300; ++i) {
            random = random * 6364136223846793005ULL + 1442695040888963407ULL;
            const double start = std::ldexp(double((random >> 11) | (1ULL << 52)), binade - 52);
            const double whole = std::floor(start);
            for (const double sign : {1.0, -1.0}) {
                for (const double part : {-1.0, 0.0, 0.125, 0.25, 0.375, 0.5, 0.625, 0.75, 0.875}) {
                    const double value = sign * (part < 0 ? start : whole + part);
                    if (std::fabs(value) < 1e12)
                        continue;
                    ++checked;
                    const decimal::Multiple away = decimal::nearestMultiple(value, 2, false);
                    const decimal::Multiple even = decimal::nearestMultiple(value, 2, true);
                    halfways += even.halfway;
                    const QString shown = FormatTwoPlaces(value);
                    const QString expectedShown = decimal::hundredthsText(away.count, point);
                    if (shown != expectedShown)
                        mismatches.add(QStringLiteral("FormatTwoPlaces(%1) is %2, exactly %3")
                                           .arg(QString::fromLatin1(exact(value)), shown,
                                                expectedShown));
                    // Off an exact half the two rules agree: the rounded value
                    // writes as the value does. (On one, the double nearest to
                    // the even neighbour may be the value itself from 2^46 on.)
                    const double rounded = RoundToPlaces(value, 2);
                    const QString roundedShown = FormatTwoPlaces(rounded);
                    if (exact(rounded) != exact(decimal::nearestDouble(even.count, 2))
                        || (!even.halfway && roundedShown != shown))
                        mismatches.add(QStringLiteral("RoundToPlaces(%1, 2) is %2, written %3")
                                           .arg(QString::fromLatin1(exact(value)),
                                                QString::fromLatin1(exact(rounded)), roundedShown));
                    if (std::fabs(value) < 1e13)
                        continue;
                    const long long tenths = decimal::nearestMultiple(value, 1, true).count;
                    const double toTenths = RoundToPlaces(value, 1);
                    if (exact(toTenths) != exact(decimal::nearestDouble(tenths, 1)))
                        mismatches.add(QStringLiteral("RoundToPlaces(%1, 1) is %2, exactly %3")
                                           .arg(QString::fromLatin1(exact(value)),
                                                QString::fromLatin1(exact(toTenths)))
                                           .arg(tenths));
                }
            }
        }
    }
    qInfo("%d values from 1e12 to 2^56, %d of them exactly halfway between hundredths", checked,
          halfways);
    QVERIFY2(mismatches.count() == 0, mismatches.report().constData());
    QVERIFY(halfways > 0);
}

void tst_CalcModel::initialBaseCurve_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QList<qlonglong>>("readings"); // hundredths

    auto readings = [](long long mmFrom, long long mmTo, long long dFrom, long long dTo) {
        QList<qlonglong> list;
        for (const long long v : range(mmFrom, mmTo, 1))
            list << v;
        for (const long long v : range(dFrom, dTo, 25))
            list << v;
        return list;
    };
    // Radii from 5.00 to 10.00 mm by 0.01, dioptres from 33.75 to 67.50 by 0.25,
    // every ordered pair of them, radii and dioptres mixed.
    QTest::newRow("point") << QStringLiteral("en_US") << readings(500, 1000, 3375, 6750);
    QTest::newRow("comma") << QStringLiteral("de_DE") << readings(650, 850, 3900, 5200);
}

void tst_CalcModel::initialBaseCurve()
{
    QFETCH(QString, locale);
    QFETCH(QList<qlonglong>, readings);
    ScopedLocale scoped(locale);
    HundredthsTexts text(locale);

    Mismatches mismatches;
    int halfwayConversions = 0;
    int halfwayMeans = 0;
    int meansExactlyHalfway = 0;
    int meansBelowHalfway = 0;
    int meansAboveHalfway = 0;
    for (qsizetype i = 0; i < readings.size(); ++i) {
        // 3375000 / reading hundredths ends in exactly one half.
        halfwayConversions += readings[i] > 2500 && (2 * 3375000) % readings[i] == 0
                              && (2 * 3375000 / readings[i]) % 2 == 1;
        for (qsizetype j = 0; j < readings.size(); ++j) {
            const model::Proposal expected = model::initialBaseCurve(readings[i], readings[j]);
            QString flat = text(readings[i]);
            QString steep = text(readings[j]);
            const Checked<double> result = InitialBaseCurve(flat, steep);
            const auto describe = [&](const QString &what) {
                return QStringLiteral("%1 / %2: %3").arg(text(readings[i]), text(readings[j]), what);
            };
            if (!result.ok()) {
                mismatches.add(describe(QStringLiteral("failed: ") + result.error().Message));
                continue;
            }

            const QString flatExpected = text(expected.flatRadius);
            const QString steepExpected = text(expected.steepRadius);
            if (flat != flatExpected || steep != steepExpected)
                mismatches.add(describe(QStringLiteral("fields read %1 / %2, decimals give %3 / %4")
                                            .arg(flat, steep, flatExpected, steepExpected)));

            // The proposal is the double nearest to its tenths, halves to even:
            // reading the unrounded double to 15 digits recovers the decimal.
            const QString shown = FormatTwoPlaces(result.value());
            const QString expectedShown = text(10 * expected.tenths);
            if (shown != expectedShown
                || exact(result.value()) != exact(double(expected.tenths) / 10))
                mismatches.add(describe(QStringLiteral("proposal %1 (%2), decimals give %3")
                                            .arg(shown, QString::fromLatin1(exact(result.value())),
                                                 expectedShown)));

            if (expected.halfway) {
                ++halfwayMeans;
                // Where the double arithmetic put the unrounded value.
                const double unrounded = (double(expected.flatRadius) / 100
                                          + double(expected.steepRadius) / 100) / 2 - 0.2;
                switch (decimal::compareWithFraction(unrounded, expected.thousandths, 1000)) {
                case 0: ++meansExactlyHalfway; break;
                case -1: ++meansBelowHalfway; break;
                default: ++meansAboveHalfway; break;
                }
            }
        }
    }
    qInfo("%s: %lld pairs; %d dioptre readings convert to exactly halfway; %d means exactly "
          "halfway between tenths: %d exact as doubles, %d just below, %d just above",
          qPrintable(locale), qlonglong(readings.size()) * readings.size(), halfwayConversions,
          halfwayMeans, meansExactlyHalfway, meansBelowHalfway, meansAboveHalfway);
    QVERIFY2(mismatches.count() == 0, mismatches.report().constData());
    QVERIFY(meansBelowHalfway > 0 && meansAboveHalfway > 0);
}

void tst_CalcModel::finalPower_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QList<qlonglong>>("overRefractions"); // hundredths
    QTest::addColumn<QList<qlonglong>>("trialPowers");     // hundredths

    auto list = [](long long from, long long to, long long step) {
        QList<qlonglong> values;
        for (const long long v : range(from, to, step))
            values << v;
        return values;
    };
    // Over-refractions past both ends of the accepted range, to see the refusals.
    QTest::newRow("point") << QStringLiteral("en_US") << list(-1100, 1050, 1)
                           << list(-2000, 2000, 25);
    QTest::newRow("comma") << QStringLiteral("de_DE") << list(-1060, 1010, 1)
                           << list(-300, 300, 25);
}

// Each pair is applied twice, as a second OK does: the second time to the
// ordered power that the first left in the state as a number.
void tst_CalcModel::finalPower()
{
    QFETCH(QString, locale);
    QFETCH(QList<qlonglong>, overRefractions);
    QFETCH(QList<qlonglong>, trialPowers);
    ScopedLocale scoped(locale);
    HundredthsTexts text(locale);

    Mismatches mismatches;
    int applications = 0;
    int onThreshold = 0;
    int tookStepBelow = 0;
    int refusals = 0;

    // Applies one over-refraction to the state, whose power stands for `trial`
    // hundredths, and gives the hundredths the program ordered when they agree
    // with the model.
    auto check = [&](FittingState &state, long long trial, long long overRefraction)
        -> std::optional<long long> {
        ++applications;
        const QString orText = text(overRefraction);
        const model::Order expected = model::applyOverRefraction(overRefraction, trial);
        const FittingState before = state;
        const Checked<double> result = ApplyOverRefraction(orText, state);
        const auto describe = [&](const QString &what) {
            return QStringLiteral("trial %1, over-refraction %2: %3")
                .arg(FormatTwoPlaces(before.Power), orText, what);
        };

        if (expected.refusal != 0) {
            ++refusals;
            if (result.ok() || result.error().Number != expected.refusal || !(state == before))
                mismatches.add(describe(QStringLiteral("not refused with %1, state untouched")
                                            .arg(expected.refusal)));
            return std::nullopt;
        }
        if (!result.ok()) {
            mismatches.add(describe(QStringLiteral("failed: ") + result.error().Message));
            return std::nullopt;
        }

        const QString shown = FormatTwoPlaces(result.value());
        std::optional<long long> ordered;
        if (shown == text(expected.ordered))
            ordered = expected.ordered;
        if (expected.onThreshold) {
            // Double arithmetic may land the sum just below the threshold.
            ++onThreshold;
            if (!ordered && shown == text(expected.stepBelow)) {
                ++tookStepBelow;
                ordered = expected.stepBelow;
            }
        }
        if (!ordered)
            mismatches.add(describe(QStringLiteral("ordered %1, decimals give %2")
                                        .arg(shown, text(expected.ordered))));
        // The stored power is the one returned, and it is close to what it shows.
        if (!(state.Power == FittingValue::fromNumber(result.value()))
            || std::fabs(result.value() - ParseNumber(shown).value_or(NAN)) > 1e-9) {
            mismatches.add(describe(QStringLiteral("stored %1, returned %2")
                                        .arg(FormatTwoPlaces(state.Power), shown)));
            return std::nullopt;
        }
        return ordered;
    };

    for (const qlonglong trial : trialPowers) {
        const QString trialText = text(trial);
        for (const qlonglong overRefraction : overRefractions) {
            FittingState state;
            state.Power = FittingValue::fromText(trialText);
            state.EdgeLiftIndex = 2;
            if (const std::optional<long long> first = check(state, trial, overRefraction))
                check(state, *first, overRefraction);
        }
    }
    qInfo("%s: %d applications, %d refused; %d sums exactly on a lens step threshold: %d took "
          "the higher step as in decimals, %d the step below",
          qPrintable(locale), applications, refusals, onThreshold, onThreshold - tookStepBelow,
          tookStepBelow);
    QVERIFY2(mismatches.count() == 0, mismatches.report().constData());
    QVERIFY(onThreshold > 0 && refusals > 0);
}

QTEST_APPLESS_MAIN(tst_CalcModel)
#include "tst_calc_model.moc"
