#include "guide_study.h"

#include <QTest>

Q_DECLARE_METATYPE(StudyCornea)
Q_DECLARE_METATYPE(GuideEnd)
Q_DECLARE_METATYPE(EdgeEnd)

class tst_GuideInSilico : public QObject
{
    Q_OBJECT

private slots:
    void followsTheGuide_data();
    void followsTheGuide();
    void headlineFigures();
    void referralByToricity();
};

void tst_GuideInSilico::followsTheGuide_data()
{
    QTest::addColumn<StudyCornea>("cornea");
    QTest::addColumn<QList<double>>("lenses");
    QTest::addColumn<GuideEnd>("end");
    QTest::addColumn<QList<int>>("grades"); // positions in the edge lift scale, Standard 2
    QTest::addColumn<EdgeEnd>("edgeEnd");
    QTest::newRow("average eye: the first lens, Standard")
        << StudyCornea{7.80, 0, -0.25} << QList<double>{7.60} << GuideEnd::Ideal
        << QList<int>{2} << EdgeEnd::Ideal;
    QTest::newRow("prolate cornea: steep, one flatter, then a tight edge lifted a grade")
        << StudyCornea{7.80, 0, -0.45} << QList<double>{7.60, 7.70} << GuideEnd::Ideal
        << QList<int>{2, 1} << EdgeEnd::Ideal;
    QTest::newRow("nearly spherical cornea: flat, then one steeper")
        << StudyCornea{7.80, 0, -0.05} << QList<double>{7.60, 7.50} << GuideEnd::Ideal
        << QList<int>{2} << EdgeEnd::Ideal;
    QTest::newRow("markedly toric: the consultant at once, the edge never judged")
        << StudyCornea{7.80, 0.6, -0.25} << QList<double>{7.30} << GuideEnd::Referral
        << QList<int>{} << EdgeEnd::NotRun;
    // 27 µm under the centre and a ring of light bearing at the pupil's edge:
    // ideal, where the thinnest film over the pupil once read flat and the
    // loop swung between 7.00 and 6.90 mm until the sixth lens.
    QTest::newRow("steep near-spherical cornea: the first lens")
        << StudyCornea{7.20, 0, -0.15} << QList<double>{7.00} << GuideEnd::Ideal
        << QList<int>{2} << EdgeEnd::Ideal;
}

// The loop as the central fit window runs it: 0.10 mm steeper after a flat
// pattern, flatter after a steep one, the consultant on the toric one, and no
// more than six lenses; then the peripheral fit window's, a grade at a time.
void tst_GuideInSilico::followsTheGuide()
{
    QFETCH(StudyCornea, cornea);
    QFETCH(QList<double>, lenses);
    QFETCH(GuideEnd, end);
    QFETCH(QList<int>, grades);
    QFETCH(EdgeEnd, edgeEnd);
    const GuideRun run = FollowTheGuide(cornea);
    QCOMPARE(int(run.lenses.size()), int(lenses.size()));
    for (qsizetype i = 0; i < lenses.size(); ++i)
        QVERIFY2(std::abs(run.lenses[std::size_t(i)] - lenses[i]) < 1e-9,
                 qPrintable(QString::number(run.lenses[std::size_t(i)])));
    QCOMPARE(run.end, end);
    QCOMPARE(QList<int>(run.grades.begin(), run.grades.end()), grades);
    QCOMPARE(run.edgeEnd, edgeEnd);
}

namespace {

const std::vector<GuideRun> &Runs()
{
    static const std::vector<GuideRun> runs = [] {
        std::vector<GuideRun> all;
        for (const StudyCornea &cornea : StudyPopulation())
            all.push_back(FollowTheGuide(cornea));
        return all;
    }();
    return runs;
}

} // namespace

// The figures docs/guide-in-silico.md reports, as the model gives them.
void tst_GuideInSilico::headlineFigures()
{
    const GuideSummary s = Summarise(Runs());
    QCOMPARE(s.corneas, 13 * 6 * 5);
    QCOMPARE(s.idealFirst, 101);
    QCOMPARE(s.ideal, 219);
    QCOMPARE(s.referral, 171);
    QCOMPARE(s.stillSteep, 0);
    QCOMPARE(s.stillFlat, 0);
    QCOMPARE(s.notPredicted, 0);
    QCOMPARE(s.lensesToTheEnd, (std::vector<int>{0, 272, 98, 20, 0, 0, 0}));
    // The edge lift loop ends ideal on every cornea whose centre did, within a
    // grade of Standard: the scale never ends first.
    int edgesIdeal = 0;
    for (const GuideRun &run : Runs()) {
        QCOMPARE(run.edgeEnd == EdgeEnd::NotRun, run.end != GuideEnd::Ideal);
        edgesIdeal += run.edgeEnd == EdgeEnd::Ideal ? 1 : 0;
        QVERIFY(run.grades.size() <= 2);
    }
    QCOMPARE(edgesIdeal, s.ideal);
}

// From 0.3 mm of toricity the consultant is the likely end, below it never.
void tst_GuideInSilico::referralByToricity()
{
    std::map<double, int> referrals;
    for (const GuideRun &run : Runs())
        referrals[run.cornea.toricity] += run.end == GuideEnd::Referral ? 1 : 0;
    const std::map<double, int> expected{{0.0, 0}, {0.1, 0}, {0.2, 0}, {0.3, 41}, {0.4, 65}, {0.6, 65}};
    QCOMPARE(referrals, expected);
}

QTEST_GUILESS_MAIN(tst_GuideInSilico)
#include "tst_guide_in_silico.moc"
