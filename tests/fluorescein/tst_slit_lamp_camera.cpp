#include "fluorescein/bare_eye.h"
#include "fluorescein/reference_scenes.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <thread>
#include <vector>

using namespace fluorescein;

class tst_SlitLampCamera : public QObject
{
    Q_OBJECT

private slots:
    void filmBrightness_data();
    void filmBrightness();
    void keptCameraForgetsTheLastLens();
    void preparedEyeIsTheSameEye();
    void sharedEyeIsAFreshDrawing();
    void camerasShareOneEye();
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

// The eye every camera shares is the one a fresh drawing gives, pixel for
// pixel: its light, what it reflects, the grain, the haze along its rows and
// its photograph.
void tst_SlitLampCamera::sharedEyeIsAFreshDrawing()
{
    const Scene ideal = Reference(QStringLiteral("ideal_fit"));
    const QSize size(249, 169);
    // The second camera starts from the eye the first drew, and photographs it.
    SlitLampCamera drew;
    drew.photograph(TearLayer(ideal.fit), size);
    SlitLampCamera shares;
    shares.photograph(TearLayer(ideal.fit), size);
    // Held by the cameras, so found without drawing.
    const std::shared_ptr<const BareEye> shared = SharedBareEye(size, [] { return nullptr; });
    QVERIFY(shared);
    const std::shared_ptr<const BareEye> fresh = DrawnBareEye(size);
    QVERIFY(fresh != shared);
    const auto same = [](const Canvas &a, const Canvas &b) {
        return a.width == b.width && a.height == b.height
               && std::equal(a.values, a.values + a.count(), b.values);
    };
    QVERIFY(same(shared->bare, fresh->bare));
    QVERIFY(same(shared->eye, fresh->eye));
    QVERIFY(same(shared->grain, fresh->grain));
    QVERIFY(same(shared->rows, fresh->rows));
    QCOMPARE(shared->image, fresh->image);
}

// Cameras taking a size at once, and one after another, share one eye: it is
// drawn once, and each photographs its own lens over it as if it had drawn it.
void tst_SlitLampCamera::camerasShareOneEye()
{
    const std::vector<Scene> scenes = ReferenceScenes();
    // A size no other test takes, so that this test draws its eye.
    const QSize size(241, 163);
    std::vector<QImage> alone;
    for (const Scene &scene : scenes)
        alone.push_back(SlitLampCamera().photograph(TearLayer(scene.fit), size));
    const int drawn = BareEyesDrawn();

    std::vector<QImage> together(scenes.size());
    {
        std::vector<std::thread> threads;
        for (std::size_t i = 0; i < scenes.size(); ++i) {
            threads.emplace_back([&, i] {
                SlitLampCamera camera;
                camera.prepare(size);
                together[i] = camera.photograph(TearLayer(scenes[i].fit), size);
            });
        }
        for (std::thread &thread : threads)
            thread.join();
    }
    for (std::size_t i = 0; i < scenes.size(); ++i)
        QCOMPARE(together[i], alone[i]);
    // Within the budget the eye outlives its cameras for the next window.
    QCOMPARE(BareEyesDrawn(), drawn);

    // Two sizes at once (a window's full and compact picture) each draw once.
    const QSize compact = size * 2 / 3;
    SlitLampCamera full;
    SlitLampCamera small;
    full.prepare(size);
    small.prepare(compact);
    QCOMPARE(full.photograph(TearLayer(scenes[0].fit), size), alone[0]);
    small.photograph(TearLayer(scenes[0].fit), compact);
    SlitLampCamera().photograph(TearLayer(scenes[1].fit), compact);
    QCOMPARE(BareEyesDrawn(), drawn + 1);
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
