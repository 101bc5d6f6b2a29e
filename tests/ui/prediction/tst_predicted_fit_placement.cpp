// Where the predicted fit goes and in which arrangement, from the frames of the
// windows around it.

#include "ui/prediction/predicted_fit_placement.h"

#include <QTest>

class tst_PredictedFitPlacement : public QObject
{
    Q_OBJECT

private slots:
    void placesAndArranges_data();
    void placesAndArranges();
};

namespace {

// On a 1000 x 800 screen, a window of 300 x 200 at full size and 200 x 120
// compact, beside a central fit window.
const QRect Screen(0, 0, 1000, 800);
const QSize Full(300, 200);
const QSize Compact(200, 120);
const QRect Central(100, 100, 300, 400);

} // namespace

void tst_PredictedFitPlacement::placesAndArranges_data()
{
    QTest::addColumn<QPoint>("preferred");
    QTest::addColumn<QList<QRect>>("neverCover");
    QTest::addColumn<QList<QRect>>("ratherClear");
    QTest::addColumn<Arrangement>("arrangement");
    QTest::addColumn<QPoint>("frame");

    QTest::newRow("right of its owner")
        << QPoint(400, 100) << QList<QRect>{Central} << QList<QRect>{} << Arrangement::Full
        << QPoint(400, 100);
    QTest::newRow("slides up to stay on the screen")
        << QPoint(400, 700) << QList<QRect>{Central} << QList<QRect>{} << Arrangement::Full
        << QPoint(400, 600);
    QTest::newRow("the nearest place clear of a picture window")
        << QPoint(400, 100) << QList<QRect>{Central, QRect(400, 0, 600, 350)} << QList<QRect>{}
        << Arrangement::Full << QPoint(400, 350);
    QTest::newRow("left when the right is taken")
        << QPoint(650, 100) << QList<QRect>{QRect(300, 0, 700, 800)} << QList<QRect>{}
        << Arrangement::Full << QPoint(0, 100);
    QTest::newRow("clear of the keratometry window too where there is room")
        << QPoint(400, 100) << QList<QRect>{Central} << QList<QRect>{QRect(400, 0, 400, 250)}
        << Arrangement::Full << QPoint(400, 250);

    // Beside the central fit window, between a picture window and a message
    // box, only 250 pixels are free: too narrow at full size, wide enough compact.
    const QList<QRect> pictures{Central, QRect(650, 0, 350, 800), QRect(0, 500, 650, 300)};
    QTest::newRow("compact where full size would cover a window")
        << QPoint(400, 100) << pictures << QList<QRect>{} << Arrangement::Compact
        << QPoint(400, 100);
    // Full size fits only over other windows of the program: compact beside them.
    QTest::newRow("compact rather than over the keratometry window")
        << QPoint(400, 100) << QList<QRect>{Central}
        << QList<QRect>{QRect(0, 0, 1000, 100), QRect(650, 100, 350, 700),
                        QRect(0, 500, 650, 300)}
        << Arrangement::Compact << QPoint(400, 100);
    // Compact fits nowhere clear: over the keratometry window, the least of it.
    QTest::newRow("compact over the least of the keratometry window")
        << QPoint(400, 100) << QList<QRect>{Central, QRect(400, 0, 600, 800)}
        << QList<QRect>{QRect(0, 600, 400, 200)} << Arrangement::Compact << QPoint(200, 500);
    // Nowhere clear of the windows never to cover: the least of them.
    QTest::newRow("no room at all: the least covered")
        << QPoint(400, 100) << QList<QRect>{QRect(0, 0, 1000, 790)} << QList<QRect>{}
        << Arrangement::Compact << QPoint(400, 680);
}

void tst_PredictedFitPlacement::placesAndArranges()
{
    QFETCH(QPoint, preferred);
    QFETCH(QList<QRect>, neverCover);
    QFETCH(QList<QRect>, ratherClear);
    QFETCH(Arrangement, arrangement);
    QFETCH(QPoint, frame);

    const Placement placement =
        PlacePredictedFit(Full, Compact, preferred, {neverCover, ratherClear}, Screen);
    QCOMPARE(placement.arrangement, arrangement);
    QCOMPARE(placement.frame, frame);
    // Never over a window never to cover, where the screen has room.
    const QRect at(placement.frame, arrangement == Arrangement::Full ? Full : Compact);
    QVERIFY(Screen.contains(at));
    if (QTest::currentDataTag() != QByteArrayLiteral("no room at all: the least covered")) {
        for (const QRect &window : std::as_const(neverCover))
            QVERIFY(!at.intersects(window));
    }
}

QTEST_GUILESS_MAIN(tst_PredictedFitPlacement)
#include "tst_predicted_fit_placement.moc"
