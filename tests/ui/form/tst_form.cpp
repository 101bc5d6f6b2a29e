// The one place where twips and points become pixels, and the faces behind
// the five font categories.

#include "ui/form/form.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>

class tst_Form : public QObject
{
    Q_OBJECT

private slots:
    void twipsToPixels_data();
    void twipsToPixels();
    void fontCategories_data();
    void fontCategories();
};

void tst_Form::twipsToPixels_data()
{
    QTest::addColumn<int>("twips");
    QTest::addColumn<int>("pixels");

    QTest::newRow("one pixel") << 15 << 1;
    QTest::newRow("an inch") << 1440 << 96;
    QTest::newRow("main window's left") << 3336 << 222;
    QTest::newRow("main window's top") << 1536 << 102;
    QTest::newRow("a field's height") << 372 << 25;
    QTest::newRow("a label's height") << 252 << 17;
    QTest::newRow("zero") << 0 << 0;
}

void tst_Form::twipsToPixels()
{
    QFETCH(int, twips);
    QFETCH(int, pixels);

    QCOMPARE(TwipsToPixels(twips), pixels);
}

void tst_Form::fontCategories_data()
{
    QTest::addColumn<FontCategory>("category");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");

    QTest::newRow("ordinary, 9.6 pt") << FontCategory::Ordinary << 13 << false;
    QTest::newRow("bold, 9.6 pt") << FontCategory::Bold << 13 << true;
    QTest::newRow("large, 12 pt") << FontCategory::Large << 16 << false;
    QTest::newRow("small bold, 7.8 pt") << FontCategory::SmallBold << 10 << true;
    QTest::newRow("window default, 7.5 pt") << FontCategory::Default << 10 << false;
}

// The design face where it is installed, otherwise the stand-in that the
// set-up installs; never whatever fontconfig would pick instead. On Windows
// always the stand-in the program brings: Windows's MS Sans Serif is a
// bitmap face of other widths.
void tst_Form::fontCategories()
{
    QFETCH(FontCategory, category);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);

    const QFontInfo face(FontFor(category));
#ifdef Q_OS_WIN
    const QString expected = QStringLiteral("Liberation Sans");
#else
    const QString expected = QFontDatabase::hasFamily(QStringLiteral("MS Sans Serif"))
                                 ? QStringLiteral("MS Sans Serif")
                                 : QStringLiteral("Liberation Sans");
#endif
    QCOMPARE(face.family(), expected);
    QCOMPARE(face.pixelSize(), pixelSize);
    QCOMPARE(face.bold(), bold);
}

QTEST_MAIN(tst_Form)
#include "tst_form.moc"
