/*
 * Checks the FitPicture widget on its own. Each test builds a picture for one FitPhoto and checks
 * its behaviour. It must paint the whole photograph stretched to its device pixels, each axis
 * separately, and repaint correctly after a resize. It must emit clicked only for a left press and
 * release inside it, never take keyboard focus, and give screen readers a name and the photo's
 * description. With ZARNU_TEST_SCALE_FACTOR defined, the same tests run at a doubled screen scale.
 */
#include "pictures/fit_picture.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <optional>

Q_DECLARE_METATYPE(FitPhoto)

class tst_FitPicture : public QObject
{
    Q_OBJECT

public:
    // QTEST_MAIN calls initMain before it builds the application, so the scale factor set here
    // applies to every window in the run.
    static void initMain()
    {
#ifdef ZARNU_TEST_SCALE_FACTOR
        qputenv("QT_SCALE_FACTOR", ZARNU_TEST_SCALE_FACTOR);
#endif
    }

private slots:
    void initTestCase();
    void fillsItsRectangle_data();
    void fillsItsRectangle();
    void followsANewSize();
    void clicks_data();
    void clicks();
    void takesNoFocus();
    void namedForScreenReaders();
};

namespace {

// The first pixel where two images differ by more than rounding, if any.
std::optional<QPoint> firstDifference(const QImage &shown, const QImage &expected)
{
    // Walks the shown image; verifyStretched has already required both images to be the same size.
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb a = shown.pixel(x, y);
            const QRgb b = expected.pixel(x, y);
            // One step per channel is allowed for rounding: red 200 against 201 passes, 200
            // against 202 fails.
            if (qAbs(qRed(a) - qRed(b)) > 1 || qAbs(qGreen(a) - qGreen(b)) > 1
                || qAbs(qBlue(a) - qBlue(b)) > 1)
                return QPoint(x, y);
        }
    }
    return std::nullopt;
}

// What the picture must show: the whole photograph stretched to the device
// pixels of the widget, each axis on its own.
void verifyStretched(FitPicture &picture)
{
    const QImage shown = picture.grab().toImage();
    const qreal ratio = picture.devicePixelRatioF();
    // The grab is in device pixels: at ratio 2, a 313x201 widget grabs as 626x402, and qRound
    // covers fractional ratios.
    const QSize pixels(qRound(picture.width() * ratio), qRound(picture.height() * ratio));
    QCOMPARE(shown.size(), pixels);
    const QImage expected = LoadFitPhoto(picture.photo())
                                .scaled(pixels, Qt::IgnoreAspectRatio,
                                        Qt::SmoothTransformation);
    const int right = pixels.width() - 1;
    const int bottom = pixels.height() - 1;
    // The corners must match exactly, so a picture that is letterboxed or cropped instead of
    // stretched to every edge fails here first.
    for (const QPoint corner : {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom),
                                QPoint(right, bottom)})
        QCOMPARE(QColor(shown.pixel(corner)), QColor(expected.pixel(corner)));
    const std::optional<QPoint> at = firstDifference(shown, expected);
    QVERIFY2(!at, qPrintable(QStringLiteral("differs at %1,%2").arg(at->x()).arg(at->y())));
}

} // namespace

// Under the scale-factor build, confirms that QT_SCALE_FACTOR from initMain really doubled the
// pixel ratio.
void tst_FitPicture::initTestCase()
{
#ifdef ZARNU_TEST_SCALE_FACTOR
    // Otherwise this run would only repeat the plain one.
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
#endif
}

// Rectangles from the windows (twips / 15) and one far from any photo's shape.
void tst_FitPicture::fillsItsRectangle_data()
{
    QTest::addColumn<FitPhoto>("photo");
    QTest::addColumn<QSize>("size");
    QTest::newRow("ideal_fit in the central fit window") << FitPhoto::ideal_fit << QSize(313, 201);
    QTest::newRow("ideal_fit in the peripheral window") << FitPhoto::ideal_fit << QSize(249, 169);
    QTest::newRow("peripheral_tight widened") << FitPhoto::peripheral_tight << QSize(249, 169);
    // A 40x300 rectangle stretches the photograph very differently on each axis, which keeping the
    // aspect ratio would fail.
    QTest::newRow("central_flat tall and narrow") << FitPhoto::central_flat << QSize(40, 300);
}

void tst_FitPicture::fillsItsRectangle()
{
    QFETCH(FitPhoto, photo);
    QFETCH(QSize, size);
    FitPicture picture(photo);
    picture.resize(size);
    verifyStretched(picture);
}

// The scaled copy is cached: it must not outlive the size it was made for.
void tst_FitPicture::followsANewSize()
{
    FitPicture picture(FitPhoto::toric_cornea);
    picture.resize(313, 201);
    verifyStretched(picture);
    // If the copy scaled for 313x201 were still drawn, the second check would fail on the grab's
    // size or content.
    picture.resize(249, 169);
    verifyStretched(picture);
}

void tst_FitPicture::clicks_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("releaseAt");
    QTest::addColumn<int>("emitted");
    QTest::newRow("left click") << Qt::LeftButton << QPoint(50, 40) << 1;
    QTest::newRow("right click") << Qt::RightButton << QPoint(50, 40) << 0;
    // The press lands inside, but the release at x 150 lies beyond the 100-pixel width, so no
    // click is counted.
    QTest::newRow("left, released outside") << Qt::LeftButton << QPoint(150, 40) << 0;
}

void tst_FitPicture::clicks()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPoint, releaseAt);
    QFETCH(int, emitted);
    FitPicture picture(FitPhoto::central_steep);
    picture.resize(100, 80);
    picture.show();
    // The window must be exposed before the mouse events, or they reach a widget that is not yet
    // shown.
    QVERIFY(QTest::qWaitForWindowExposed(&picture));
    QSignalSpy clicked(&picture, &FitPicture::clicked);
    QTest::mousePress(&picture, button, {}, QPoint(50, 40));
    QTest::mouseRelease(&picture, button, {}, releaseAt);
    QCOMPARE(clicked.count(), emitted);
}

void tst_FitPicture::takesNoFocus()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *field = new QLineEdit;
    auto *picture = new FitPicture(FitPhoto::ideal_fit);
    picture->setMinimumSize(120, 80);
    layout->addWidget(field);
    layout->addWidget(picture);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    field->setFocus();
    QTRY_VERIFY(field->hasFocus());

    QCOMPARE(picture->focusPolicy(), Qt::NoFocus);
    QTest::mouseClick(picture, Qt::LeftButton);
    QVERIFY(field->hasFocus());
    // Even an explicit request must leave focus with the text field.
    picture->setFocus();
    QVERIFY(!picture->hasFocus());
    QVERIFY(field->hasFocus());
}

void tst_FitPicture::namedForScreenReaders()
{
    const FitPicture picture(FitPhoto::peripheral_loose);
    QCOMPARE(picture.photo(), FitPhoto::peripheral_loose);
    // The name is a fixed readable form of the photo, while the description is
    // FitPhotoDescription's sentence.
    QCOMPARE(picture.accessibleName(), QStringLiteral("Peripheral loose"));
    QCOMPARE(picture.accessibleDescription(), FitPhotoDescription(FitPhoto::peripheral_loose));
}

QTEST_MAIN(tst_FitPicture)
#include "tst_fit_picture.moc"
