#include "fluorescein/reference_scenes.h"
#include "pictures/fit_picture.h"

#include <QFile>
#include <QLineF>
#include <QSet>
#include <QTest>

#include <cmath>

using namespace fluorescein;

Q_DECLARE_METATYPE(FitPhoto)

class tst_FitPhoto : public QObject
{
    Q_OBJECT

private slots:
    void decodesFromResources_data();
    void decodesFromResources();
    void storedAsBaselineJfif_data();
    void storedAsBaselineJfif();
    void decodedOncePerProcess();
    void sameEyeAndCameraInEvery();
    void peripheralPhotographsDifferInTheEdgeAlone();
    void descriptionsAreSingleDistinctSentences();

private:
    void photoRows();
};

void tst_FitPhoto::photoRows()
{
    QTest::addColumn<FitPhoto>("photo");
    QTest::addColumn<QString>("name");
    QTest::newRow("ideal_fit") << FitPhoto::ideal_fit << "ideal_fit";
    QTest::newRow("central_flat") << FitPhoto::central_flat << "central_flat";
    QTest::newRow("central_steep") << FitPhoto::central_steep << "central_steep";
    QTest::newRow("toric_cornea") << FitPhoto::toric_cornea << "toric_cornea";
    QTest::newRow("peripheral_tight") << FitPhoto::peripheral_tight << "peripheral_tight";
    QTest::newRow("peripheral_loose") << FitPhoto::peripheral_loose << "peripheral_loose";
}

void tst_FitPhoto::decodesFromResources_data()
{
    photoRows();
}

void tst_FitPhoto::decodesFromResources()
{
    QFETCH(FitPhoto, photo);
    QFETCH(QString, name);
    QCOMPARE(FitPhotoName(photo), name);
    QVERIFY(AllFitPhotos[std::size_t(photo)] == photo);

    const QImage image = LoadFitPhoto(photo);
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), QSize(672, 448));
    // A real photograph, not blank: fluorescein glows somewhere on the lens in
    // the middle of the view, the lids at the corners are dark.
    auto brightness = [&image](QRect area) {
        qint64 sum = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x)
                sum += qGray(image.pixel(x, y));
        }
        return sum / (area.width() * area.height());
    };
    qint64 glow = 0;
    const QSize patch(8, 8);
    for (int y = image.height() / 6; y < image.height() * 5 / 6; y += 4) {
        for (int x = image.width() / 6; x < image.width() * 5 / 6; x += 4)
            glow = std::max(glow, brightness(QRect(QPoint(x, y), patch)));
    }
    const QSize corner(60, 40);
    for (const QPoint at : {QPoint(0, 0), QPoint(image.width() - 60, 0),
                            QPoint(0, image.height() - 40),
                            QPoint(image.width() - 60, image.height() - 40)})
        QVERIFY2(brightness(QRect(at, corner)) * 3 < glow, qPrintable(QString::number(glow)));
}

void tst_FitPhoto::storedAsBaselineJfif_data()
{
    photoRows();
}

namespace {

int word(const QByteArray &data, qsizetype at)
{
    return (uchar(data[at]) << 8) | uchar(data[at + 1]);
}

} // namespace

// Every stream is plain JFIF 1.01 at 300 dpi, baseline, 4:2:0, one scan and
// nothing else, so any decoder reads it and none of it is wasted.
void tst_FitPhoto::storedAsBaselineJfif()
{
    QFETCH(QString, name);
    QFile file(QStringLiteral(":/pictures/%1.jpg").arg(name));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray data = file.readAll();
    QVERIFY(data.size() < 80 * 1024);
    QVERIFY(data.startsWith("\xFF\xD8"));

    QStringList markers;
    qsizetype at = 2;
    while (at + 4 <= data.size()) {
        QCOMPARE(uchar(data[at]), uchar(0xFF));
        const uchar marker = uchar(data[at + 1]);
        const int length = word(data, at + 2);
        const QByteArray body = data.mid(at + 4, length - 2);
        markers << QString::number(marker, 16).toUpper();
        if (marker == 0xE0) {
            QVERIFY(body.startsWith(QByteArray("JFIF\0", 5)));
            QCOMPARE(int(body[5]), 1); // version 1.01
            QCOMPARE(int(body[6]), 1);
            QCOMPARE(int(body[7]), 1); // dots per inch
            QCOMPARE(word(body, 8), 300);
            QCOMPARE(word(body, 10), 300);
            QCOMPARE(int(body[12]), 0); // no thumbnail
            QCOMPARE(int(body[13]), 0);
        } else if (marker == 0xC0) {
            QCOMPARE(int(body[0]), 8);
            QCOMPARE(int(body[5]), 3);
            QCOMPARE(uchar(body[7]), uchar(0x22)); // luminance at full resolution
            QCOMPARE(uchar(body[10]), uchar(0x11)); // chrominance at half, both ways
            QCOMPARE(uchar(body[13]), uchar(0x11));
        }
        at += 2 + length;
        if (marker == 0xDA)
            break; // entropy-coded data runs to the end
    }
    QVERIFY(data.endsWith("\xFF\xD9"));
    // SOI is implied; APP0 first, then tables, one baseline frame, one scan.
    QCOMPARE(markers.first(), QStringLiteral("E0"));
    QCOMPARE(markers.last(), QStringLiteral("DA"));
    QCOMPARE(markers.count(QStringLiteral("C0")), 1);
    for (const QString &marker : markers)
        QVERIFY2(marker == QLatin1String("E0") || marker == QLatin1String("DB")
                     || marker == QLatin1String("C4") || marker == QLatin1String("C0")
                     || marker == QLatin1String("DA"),
                 qPrintable(QStringLiteral("unexpected segment FF") + marker));
    // In coded data FF is only ever stuffed as FF 00: any other marker there
    // would be a restart or a second scan.
    const QByteArray coded = data.mid(at, data.size() - at - 2);
    for (qsizetype i = coded.indexOf('\xFF'); i >= 0; i = coded.indexOf('\xFF', i + 1))
        QVERIFY2(coded.at(i + 1) == 0, qPrintable(QString::number(uchar(coded[i + 1]), 16)));
}

void tst_FitPhoto::decodedOncePerProcess()
{
    for (FitPhoto photo : AllFitPhotos)
        QCOMPARE(LoadFitPhoto(photo).cacheKey(), LoadFitPhoto(photo).cacheKey());
    QVERIFY(LoadFitPhoto(FitPhoto::ideal_fit).cacheKey()
            != LoadFitPhoto(FitPhoto::central_flat).cacheKey());
}

namespace {

// A compiled-in photograph and the scene it was rendered from.
struct Photograph
{
    QImage image;
    FitModel fit;

    QPointF lensCentre() const { return PictureAt(fit.lensCentre, image.size()); }
};

Photograph Taken(FitPhoto photo)
{
    for (const Scene &scene : ReferenceScenes()) {
        if (scene.name == FitPhotoName(photo))
            return {LoadFitPhoto(photo), scene.fit};
    }
    return {};
}

constexpr double PixelsPerMm = ReferencePixelsPerMm;

// Mean and deviation of one channel over a rectangle.
std::pair<double, double> Statistics(const QImage &image, QRect area, int (*channel)(QRgb))
{
    double sum = 0;
    double squares = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const double value = channel(image.pixel(x, y));
            sum += value;
            squares += value * value;
        }
    }
    const double count = double(area.width()) * area.height();
    const double mean = sum / count;
    return {mean, std::sqrt(squares / count - mean * mean)};
}

// Mean green over a disc around the lens centre, radius in mm.
double CentralGreen(const Photograph &photo, double radius)
{
    const QPointF centre = photo.lensCentre();
    double sum = 0;
    int count = 0;
    for (int y = 0; y < photo.image.height(); ++y) {
        for (int x = 0; x < photo.image.width(); ++x) {
            if (QLineF(centre, QPointF(x + 0.5, y + 0.5)).length() <= radius * PixelsPerMm) {
                sum += qGreen(photo.image.pixel(x, y));
                ++count;
            }
        }
    }
    return sum / count;
}

// How far across, in mm, the band at the lens edge is brighter than half the
// green scale: along the four half-meridians, each averaged over a few degrees.
double EdgeBandWidth(const Photograph &photo)
{
    const QPointF centre = photo.lensCentre();
    const double edge = photo.fit.lens.radius();
    double width = 0;
    for (int side = 0; side < 4; ++side) {
        const double direction = side * M_PI / 2;
        for (double r = edge - 1.5; r <= edge + 0.6; r += 0.01) {
            double green = 0;
            for (int step = -4; step <= 4; ++step) {
                const double angle = direction + step * M_PI / 180;
                const QPointF at = centre
                                   + QPointF(std::cos(angle), std::sin(angle)) * r * PixelsPerMm;
                green += qGreen(photo.image.pixel(at.toPoint()));
            }
            if (green / 9 >= 128)
                width += 0.01 / 4;
        }
    }
    return width;
}

} // namespace

// One eye, one camera, one barrier filter, one exposure: whatever differs
// between two photographs is the fit. The lids and the sclera beside the lens
// look the same in all six.
void tst_FitPhoto::sameEyeAndCameraInEvery()
{
    const QImage ideal = LoadFitPhoto(FitPhoto::ideal_fit);
    const QList<QRect> areas = {
        QRect(0, 0, 120, 40),                                         // upper lid
        QRect(ideal.width() - 120, ideal.height() - 40, 120, 40),      // lower lid
        QRect(QPoint(40, ideal.height() / 2 - 10), QSize(40, 20)),     // sclera, left
        QRect(QPoint(ideal.width() - 80, ideal.height() / 2 - 10), QSize(40, 20)),
    };
    for (FitPhoto photo : AllFitPhotos) {
        const QImage image = LoadFitPhoto(photo);
        for (const QRect &area : areas) {
            using Channel = int (*)(QRgb);
            for (const Channel channel : std::array<Channel, 3>{qRed, qGreen, qBlue}) {
                const auto [mean, deviation] = Statistics(image, area, channel);
                const auto [idealMean, idealDeviation] = Statistics(ideal, area, channel);
                QVERIFY2(std::abs(mean - idealMean) < 2
                             && std::abs(deviation - idealDeviation) < 1.5,
                         qPrintable(QStringLiteral("%1 at %2,%3: %4 ± %5 against %6 ± %7")
                                        .arg(FitPhotoName(photo))
                                        .arg(area.x())
                                        .arg(area.y())
                                        .arg(mean)
                                        .arg(deviation)
                                        .arg(idealMean)
                                        .arg(idealDeviation)));
            }
        }
    }
}

// "Now that you have achieved optimum central fit": the three peripheral
// photographs share the good fit's centre and differ at the edge alone, from a
// thin line to a wide band.
void tst_FitPhoto::peripheralPhotographsDifferInTheEdgeAlone()
{
    const Photograph tight = Taken(FitPhoto::peripheral_tight);
    const Photograph ideal = Taken(FitPhoto::ideal_fit);
    const Photograph loose = Taken(FitPhoto::peripheral_loose);
    QCOMPARE(tight.lensCentre(), ideal.lensCentre());
    QCOMPARE(loose.lensCentre(), ideal.lensCentre());
    for (const double radius : {1.0, 3.0}) {
        const double centre = CentralGreen(ideal, radius);
        for (const Photograph *other : {&tight, &loose}) {
            const double seen = CentralGreen(*other, radius);
            QVERIFY2(std::abs(seen - centre) < 5,
                     qPrintable(QStringLiteral("within %1 mm: %2 against %3")
                                    .arg(radius).arg(seen).arg(centre)));
        }
    }
    const double thin = EdgeBandWidth(tight);
    const double moderate = EdgeBandWidth(ideal);
    const double wide = EdgeBandWidth(loose);
    QVERIFY2(thin < 0.6 * moderate && wide > 1.6 * moderate,
             qPrintable(QStringLiteral("%1, %2, %3 mm").arg(thin).arg(moderate).arg(wide)));
}

void tst_FitPhoto::descriptionsAreSingleDistinctSentences()
{
    QSet<QString> seen;
    for (FitPhoto photo : AllFitPhotos) {
        const QString text = FitPhotoDescription(photo);
        QVERIFY2(text.size() > 40 && text.endsWith(QLatin1Char('.'))
                     && text.count(QLatin1Char('.')) == 1 && text.front().isUpper(),
                 qPrintable(text));
        seen.insert(text);
    }
    QCOMPARE(seen.size(), qsizetype(AllFitPhotos.size()));
}

QTEST_GUILESS_MAIN(tst_FitPhoto)
#include "tst_fit_photo.moc"
