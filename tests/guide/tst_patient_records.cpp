// One patient's records, one for each eye: which fitting replaces which, what
// "New patient" forgets, and the copy that names the eye on every order.

#include "guide/patient_records.h"
#include "tests/test_support.h"

#include <QTest>

#include <functional>

class tst_PatientRecords : public QObject
{
    Q_OBJECT

private slots:
    void fittingsReplaceByEye_data();
    void fittingsReplaceByEye();
    void newPatientForgetsEverything();
    void copyNamesTheEye_data();
    void copyNamesTheEye();
};

namespace {

// A fitting as the windows feed it: the keratometry window's Next with the
// proposal `baseCurve`, one trial lens, and an over-refraction of
// `overRefraction` when one is given; ended unless it goes on.
enum class Fitting { Ended, UnderWay };
void fit(PatientRecords &records, double baseCurve, const QString &overRefraction = QString(),
         Fitting fitting = Fitting::Ended)
{
    const QString text = QString::number(baseCurve, 'f', 2);
    records.fitting().proposalMade({text, text}, {text, text}, baseCurve);
    records.beginFitting();
    records.fitting().proposalTaken();
    FittingState state;
    state.BaseCurve = FittingValue::fromNumber(baseCurve);
    state.Power = FittingValue::fromText(QStringLiteral("-2.00"));
    state.Diameter = FittingValue::fromText(QStringLiteral("9.6"));
    state.EdgeLiftIndex = 2;
    records.fitting().trialLensEntered(state);
    if (!overRefraction.isEmpty()) {
        const FittingValue before = state.Power;
        state.Power = FittingValue::fromNumber(before.toNumber().value_or(0)
                                               + overRefraction.toDouble());
        records.fitting().overRefractionApplied(overRefraction, before, state);
    }
    if (fitting == Fitting::Ended)
        records.endFitting();
}

// Plays a script on the records: "R", "L" or "-" chooses the eye (right,
// left, not stated), a number is a fitting with that proposal, "+" after it one
// still under way. `overRefraction` gives a fitting's over-refraction by its
// proposal; without it there is none.
void play(PatientRecords &records, const QString &script,
          const std::function<QString(double)> &overRefraction = {})
{
    for (const QString &step : script.split(u' ')) {
        if (step == u"R") {
            records.chooseEye(Eye::Right);
        } else if (step == u"L") {
            records.chooseEye(Eye::Left);
        } else if (step == u"-") {
            records.chooseEye(Eye::NotStated);
        } else {
            const double proposal = QString(step).remove(u'+').toDouble();
            fit(records, proposal, overRefraction ? overRefraction(proposal) : QString(),
                step.endsWith(u'+') ? Fitting::UnderWay : Fitting::Ended);
        }
    }
}

// "R:7.40 L:7.50": each record shown, in order, by its eye and its proposal.
QString shown(const PatientRecords &records)
{
    QStringList seen;
    for (const FittingRecord *record : records.records()) {
        const QString eye = record->eye() == Eye::Right  ? QStringLiteral("R")
                            : record->eye() == Eye::Left ? QStringLiteral("L")
                                                         : QStringLiteral("-");
        const auto &k = std::get<FittingRecord::Keratometry>(record->steps().front());
        seen << eye + u':' + QString::number(k.proposal, 'f', 2);
    }
    return seen.join(u' ');
}

} // namespace

// The script as play() reads it.
void tst_PatientRecords::fittingsReplaceByEye_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("expected");

    QTest::newRow("right then left: both") << "R 7.40 L 7.50" << "R:7.40 L:7.50";
    QTest::newRow("left then right: right first") << "L 7.50 R 7.40" << "R:7.40 L:7.50";
    QTest::newRow("second right replaces only the right")
        << "R 7.40 L 7.50 R 7.60" << "R:7.60 L:7.50";
    QTest::newRow("second left replaces only the left")
        << "R 7.40 L 7.50 7.70" << "R:7.40 L:7.70";
    QTest::newRow("the eye holds for the next fitting") << "R 7.40 7.50" << "R:7.50";
    QTest::newRow("no eye stated: the last fitting alone, as before") << "7.40 7.50" << "-:7.50";
    QTest::newRow("no eye stated replaces both") << "R 7.40 L 7.50 - 7.60" << "-:7.60";
    QTest::newRow("an eye replaces a record that names none") << "7.40 L 7.50" << "L:7.50";
    QTest::newRow("an eye chosen during the fitting names it, and keeps the other")
        << "R 7.40 7.50+ L" << "R:7.40 L:7.50";
    QTest::newRow("an eye chosen during the first fitting names it") << "7.40+ R" << "R:7.40";
    QTest::newRow("an eye chosen after the fitting is for the next") << "7.40 R" << "-:7.40";
    QTest::newRow("the next eye's fitting replaces one that named none")
        << "7.40 R 7.50" << "R:7.50";
    QTest::newRow("eye chosen, nothing fitted") << "R L" << "";
}

void tst_PatientRecords::fittingsReplaceByEye()
{
    QFETCH(QString, script);
    QFETCH(QString, expected);
    const ScopedLocale pinned(QStringLiteral("en_US"));

    PatientRecords records;
    play(records, script);
    QCOMPARE(shown(records), expected);
    QCOMPARE(records.isEmpty(), expected.isEmpty());
}

void tst_PatientRecords::newPatientForgetsEverything()
{
    const ScopedLocale pinned(QStringLiteral("en_US"));
    PatientRecords records;
    records.chooseEye(Eye::Right);
    fit(records, 7.40, QStringLiteral("0.50"));
    records.chooseEye(Eye::Left);
    fit(records, 7.50);
    // The next patient's readings, typed and calculated before "New patient".
    records.fitting().proposalMade({"7.9", "7.9"}, {"7.7", "7.7"}, 7.6);

    records.forgetAll();
    QVERIFY(records.isEmpty());
    QVERIFY(records.records().empty());
    QCOMPARE(PatientRecordsText(records), QString());
    QCOMPARE(records.eye(), Eye::NotStated);

    // The readings still shown are the first fitting of the new patient.
    records.beginFitting();
    records.fitting().proposalTaken();
    QCOMPARE(PatientRecordsText(records), "Eye: not stated\n"
                                          "Flat K: 7.9 mm\n"
                                          "Steep K: 7.7 mm\n"
                                          "Proposed trial base curve: 7.60 mm\n");
}

void tst_PatientRecords::copyNamesTheEye_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("expected");

    const QString right = QStringLiteral(
        "Eye: right (OD)\n"
        "Flat K: 7.40 mm\n"
        "Steep K: 7.40 mm\n"
        "Proposed trial base curve: 7.40 mm\n"
        "Trial lens 1: B.C. 7.40 mm, power -2.00 D, diameter 9.60 mm, edge lift Standard\n"
        "Over-refraction +0.50 D on -2.00 D: power -1.50 D\n"
        "Lens to order, right eye (OD): B.C. 7.40 mm, diameter 9.60 mm, power -1.50 D, edge "
        "lift Standard\n");
    const QString left = QStringLiteral(
        "Eye: left (OS)\n"
        "Flat K: 7.60 mm\n"
        "Steep K: 7.60 mm\n"
        "Proposed trial base curve: 7.60 mm\n"
        "Trial lens 1: B.C. 7.60 mm, power -2.00 D, diameter 9.60 mm, edge lift Standard\n"
        "Over-refraction -0.25 D on -2.00 D: power -2.25 D\n"
        "Lens to order, left eye (OS): B.C. 7.60 mm, diameter 9.60 mm, power -2.25 D, edge "
        "lift Standard\n");
    QTest::newRow("both eyes, right first") << "L 7.60 R 7.40" << right + u'\n' + left;
    QTest::newRow("one eye") << "L 7.60" << left;
    QTest::newRow("no eye stated")
        << "7.40"
        << "Eye: not stated\n"
           "Flat K: 7.40 mm\n"
           "Steep K: 7.40 mm\n"
           "Proposed trial base curve: 7.40 mm\n"
           "Trial lens 1: B.C. 7.40 mm, power -2.00 D, diameter 9.60 mm, edge lift Standard\n"
           "Over-refraction +0.50 D on -2.00 D: power -1.50 D\n"
           "Lens to order: B.C. 7.40 mm, diameter 9.60 mm, power -1.50 D, edge lift Standard\n";
}

// The K readings of 7.40 are over-refracted +0.50, those of 7.60 -0.25.
void tst_PatientRecords::copyNamesTheEye()
{
    QFETCH(QString, script);
    QFETCH(QString, expected);
    const ScopedLocale pinned(QStringLiteral("en_US"));

    PatientRecords records;
    play(records, script, [](double proposal) {
        return proposal == 7.40 ? QStringLiteral("0.50") : QStringLiteral("-0.25");
    });
    QCOMPARE(PatientRecordsText(records), expected);
}

QTEST_APPLESS_MAIN(tst_PatientRecords)
#include "tst_patient_records.moc"
