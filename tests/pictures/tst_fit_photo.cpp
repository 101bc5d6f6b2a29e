#include "pictures/fit_photo.h"

#include <QFile>
#include <QSet>
#include <QTest>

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
    // A real photograph, right way up and not blank: the fluorescein in the
    // middle glows, the lids at the top and bottom corners are dark.
    auto brightness = [&image](QRect area) {
        qint64 sum = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x)
                sum += qGray(image.pixel(x, y));
        }
        return sum / (area.width() * area.height());
    };
    const QSize corner(60, 40);
    const QRect middle(QPoint(0, 0), image.size() / 3);
    const qint64 glow = brightness(middle.translated(image.width() / 3, image.height() / 3));
    for (const QPoint at : {QPoint(0, 0), QPoint(image.width() - 60, 0),
                            QPoint(0, image.height() - 40),
                            QPoint(image.width() - 60, image.height() - 40)})
        QVERIFY2(brightness(QRect(at, corner)) * 2 < glow, qPrintable(QString::number(glow)));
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
