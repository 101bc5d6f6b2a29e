#include "guide_study.h"

#include <QTest>

Q_DECLARE_METATYPE(StudyCornea)
Q_DECLARE_METATYPE(GuideEnd)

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
    QTest::newRow("average eye: the first lens")
        << StudyCornea{7.80, 0, -0.25} << QList<double>{7.60} << GuideEnd::Ideal;
    QTest::newRow("prolate cornea: steep, then one flatter")
        << StudyCornea{7.80, 0, -0.45} << QList<double>{7.60, 7.70} << GuideEnd::Ideal;
    QTest::newRow("nearly spherical cornea: flat, then one steeper")
        << StudyCornea{7.80, 0, -0.05} << QList<double>{7.60, 7.50} << GuideEnd::Ideal;
    QTest::newRow("markedly toric: the consultant at once")
        << StudyCornea{7.80, 0.6, -0.25} << QList<double>{7.30} << GuideEnd::Referral;
    // Between two steps: flat, then steep, then flat again, until the sixth.
    QTest::newRow("no lens of the guide's steps fits")
        << StudyCornea{7.20, 0, -0.15} << QList<double>{7.00, 6.90, 7.00, 6.90, 7.00, 6.90}
        << GuideEnd::StillSteep;
}

// The loop as the central fit window runs it: 0.10 mm steeper after a flat
// pattern, flatter after a steep one, the consultant on the toric one, and no
// more than six lenses.
void tst_GuideInSilico::followsTheGuide()
{
    QFETCH(StudyCornea, cornea);
    QFETCH(QList<double>, lenses);
    QFETCH(GuideEnd, end);
    const GuideRun run = FollowTheGuide(cornea);
    QCOMPARE(int(run.lenses.size()), int(lenses.size()));
    for (qsizetype i = 0; i < lenses.size(); ++i)
        QVERIFY2(std::abs(run.lenses[std::size_t(i)] - lenses[i]) < 1e-9,
                 qPrintable(QString::number(run.lenses[std::size_t(i)])));
    QCOMPARE(run.end, end);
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
    QCOMPARE(s.idealFirst, 93);
    QCOMPARE(s.ideal, 244);
    QCOMPARE(s.referral, 144);
    QCOMPARE(s.stillSteep, 2);
    QCOMPARE(s.stillFlat, 0);
    QCOMPARE(s.notPredicted, 0);
    QCOMPARE(s.lensesToTheEnd, (std::vector<int>{0, 237, 114, 32, 5, 0, 2}));
}

// From 0.4 mm of toricity the consultant is the likely end, below 0.3 mm never.
void tst_GuideInSilico::referralByToricity()
{
    std::map<double, int> referrals;
    for (const GuideRun &run : Runs())
        referrals[run.cornea.toricity] += run.end == GuideEnd::Referral ? 1 : 0;
    const std::map<double, int> expected{{0.0, 0}, {0.1, 0}, {0.2, 0}, {0.3, 15}, {0.4, 64}, {0.6, 65}};
    QCOMPARE(referrals, expected);
}

QTEST_GUILESS_MAIN(tst_GuideInSilico)
#include "tst_guide_in_silico.moc"
