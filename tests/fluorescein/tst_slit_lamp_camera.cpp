#include "fluorescein/reference_scenes.h"

#include <QTest>

#include <cmath>

using namespace fluorescein;

class tst_SlitLampCamera : public QObject
{
    Q_OBJECT

private slots:
    void filmBrightness_data();
    void filmBrightness();
    void keptCameraForgetsTheLastLens();
    void preparedEyeIsTheSameEye();
    void smallerPictureShowsTheSameField();
};

namespace {

Scene Reference(const QString &name)
{
    for (const Scene &scene : ReferenceScenes()) {
        if (scene.name == name)
            return scene;
    }
    return {};
}

// Mean green over a rectangle given in fractions of the picture.
double Green(const QImage &image, QRectF share)
{
    const QRect area(int(share.left() * image.width()), int(share.top() * image.height()),
                     int(share.width() * image.width()), int(share.height() * image.height()));
    double sum = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            sum += qGreen(image.pixel(x, y));
    }
    return sum / (area.width() * area.height());
}

} // namespace

void tst_SlitLampCamera::filmBrightness_data()
{
    QTest::addColumn<double>("micrometres");
    QTest::addColumn<double>("least");
    QTest::addColumn<double>("most");
    QTest::newRow("none") << 0.0 << 0.0 << 0.0;
    QTest::newRow("bearing, dark") << 15.0 << 0.0 << 0.03;
    QTest::newRow("at the visibility threshold") << 20.0 << 0.02 << 0.08;
    QTest::newRow("half way to a pool") << 57.5 << 0.45 << 0.55;
    QTest::newRow("a pool") << 100.0 << 0.8 << 0.95;
    QTest::newRow("thick") << 300.0 << 0.99 << 1.0;
}

// Thin films stay dark, pools stand out: half brightness lies between 55 and
// 60 µm of film after exposure and encoding.
void tst_SlitLampCamera::filmBrightness()
{
    QFETCH(double, micrometres);
    QFETCH(double, least);
    QFETCH(double, most);
    const double brightness = FilmBrightness(micrometres);
    QVERIFY2(brightness >= least - 1e-9 && brightness <= most + 1e-9,
             qPrintable(QString::number(brightness)));
    QVERIFY(FilmBrightness(micrometres + 1) > brightness || brightness > 0.999);
    QVERIFY(HalfBrightnessFilm() > 55 && HalfBrightnessFilm() < 60);
}

// The camera keeps the eye between photographs of one size, never the lens.
void tst_SlitLampCamera::keptCameraForgetsTheLastLens()
{
    const Scene flat = Reference(QStringLiteral("central_flat"));
    const Scene steep = Reference(QStringLiteral("central_steep"));
    const QSize size(313, 201);
    SlitLampCamera kept;
    kept.photograph(TearLayer(flat.fit), size);
    QCOMPARE(kept.photograph(TearLayer(steep.fit), size), RenderPhoto(steep, size));
    QCOMPARE(kept.photograph(TearLayer(steep.fit), ReferenceSize), RenderPhoto(steep));
}

// The eye taken in ahead, on other threads, is the one a photograph would
// take in itself; one prepared for a size that is then not taken is dropped.
void tst_SlitLampCamera::preparedEyeIsTheSameEye()
{
    const Scene toric = Reference(QStringLiteral("toric_cornea"));
    const QSize size(249, 169);
    const QImage reference = RenderPhoto(toric, size);
    SlitLampCamera prepared;
    prepared.prepare(size);
    QCOMPARE(prepared.photograph(TearLayer(toric.fit), size), reference);
    SlitLampCamera changedItsMind;
    changedItsMind.prepare(size * 2);
    changedItsMind.prepare(size);
    QCOMPARE(changedItsMind.photograph(TearLayer(toric.fit), size), reference);
    SlitLampCamera elsewhere;
    elsewhere.prepare(ReferenceSize);
    QCOMPARE(elsewhere.photograph(TearLayer(toric.fit), size), reference);
}

// Any size shows the whole field of the reference photograph, stretched: the
// frmCentral picture's size, and one far from its proportions.
void tst_SlitLampCamera::smallerPictureShowsTheSameField()
{
    const Scene flat = Reference(QStringLiteral("central_flat"));
    const QImage reference = RenderPhoto(flat);
    for (const QSize size : {QSize(313, 201), QSize(200, 260)}) {
        const QImage small = RenderPhoto(flat, size);
        QCOMPARE(small.size(), size);
        // A grid of patches: lids, sclera, the pooled ring, the dark centre.
        for (int row = 0; row < 5; ++row) {
            for (int column = 0; column < 5; ++column) {
                const QRectF patch(column / 5.0, row / 5.0, 0.2, 0.2);
                const double expected = Green(reference, patch);
                const double seen = Green(small, patch);
                QVERIFY2(std::abs(seen - expected) < 6,
                         qPrintable(QStringLiteral("%1x%2, patch %3,%4: %5 against %6")
                                        .arg(size.width()).arg(size.height()).arg(column)
                                        .arg(row).arg(seen).arg(expected)));
            }
        }
    }
}

QTEST_GUILESS_MAIN(tst_SlitLampCamera)
#include "tst_slit_lamp_camera.moc"
