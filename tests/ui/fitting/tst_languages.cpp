// The program in German and in French: a whole fitting walked once in English
// and once in the language, every text a practitioner meets on the way (the
// windows' captions and titles, the fields' descriptions, the context menu, the
// messages, the predicted fit, the lens to order, the copied record, the new
// patient's question, printing's message, About) compared control by control.
// A text the same in both is left untranslated, unless it holds nothing to
// translate. tst_record_menu, which prints, compares the printed page.

#include "tests/test_support.h"
#include "tests/ui/fitting/fitting_tour.h"
#include "tests/ui/gui_support.h"
#include "tests/ui/untranslated.h"

#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QTranslator>

#include <map>

class tst_Languages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void wholeFittingTranslated_data();
    void wholeFittingTranslated();
    void numbersFollowTheNumericLocale();
};

namespace {

// Every text met, by where it was met: "frmPrinc/lbl(1)", "box 2/text".
using Texts = std::map<QString, QString>;

void readWindow(QWidget *window, Texts &texts)
{
    const QString name = window->objectName();
    texts[name + QLatin1String("/title")] = window->windowTitle();
    // By name, and by place among the children for those without one.
    const QList<QWidget *> children = window->findChildren<QWidget *>();
    for (qsizetype i = 0; i < children.size(); ++i) {
        QWidget *child = children[i];
        const QString where = name + u'/'
                              + (child->objectName().isEmpty() ? QString::number(i)
                                                               : child->objectName());
        if (auto *label = qobject_cast<QLabel *>(child))
            texts[where] = label->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(child))
            texts[where] = button->text();
        if (!child->accessibleDescription().isEmpty())
            texts[where + QLatin1String("/description")] = child->accessibleDescription();
    }
    for (QAction *action : window->actions())
        texts[name + QLatin1String("/menu/") + action->shortcut().toString()] = action->text();
}

// A fitting from the K readings to the lens to order, every window and box
// read on the way, and the record as it is pasted into a patient's file, line
// by line.
void walk(Program &program, Texts &texts)
{
    const TourStops stops{
        [&texts](QWidget *window) { readWindow(window, texts); },
        [&texts](const QString &where, QMessageBox *box) {
            texts[where + QLatin1String("/title")] = box->windowTitle();
            texts[where + QLatin1String("/text")] = box->text();
            // The program's own buttons; Qt translates its standard ones.
            for (QAbstractButton *button : box->buttons()) {
                if (box->standardButton(button) == QMessageBox::NoButton)
                    texts[where + QLatin1String("/button")] = button->text();
            }
        }};
    walkWholeFitting(program, stops, [&texts](QWidget *final) {
        QClipboard *clipboard = QGuiApplication::clipboard();
        clipboard->clear();
        tour::trigger(final, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
        const QStringList record = clipboard->text().split(u'\n', Qt::SkipEmptyParts);
        QVERIFY(record.size() >= 8);
        for (qsizetype i = 0; i < record.size(); ++i)
            texts[QStringLiteral("record/%1").arg(i)] = record[i];
    });
}

} // namespace

void tst_Languages::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false);
    quietOffscreenLimits();
}

void tst_Languages::cleanup()
{
    QVERIFY(closeAllWindows());
}

void tst_Languages::wholeFittingTranslated_data()
{
    QTest::addColumn<QString>("language");
    // A word of each that only a translation has, so that a walk that never
    // reached the translation fails as well.
    QTest::addColumn<QString>("expected");
    QTest::newRow("German") << QStringLiteral("de") << QStringLiteral("Basiskurve");
    QTest::newRow("French") << QStringLiteral("fr") << QStringLiteral("rayon de base");
}

void tst_Languages::wholeFittingTranslated()
{
    QFETCH(QString, language);
    QFETCH(QString, expected);
    const ScopedLocale locale(QStringLiteral("en_US"));

    Texts english;
    {
        Program program;
        walk(program, english);
        QVERIFY(closeAllWindows());
    }
    if (QTest::currentTestFailed())
        return;

    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/i18n/zarnu-fitting-guide_") + language));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    Texts translated;
    {
        Program program;
        walk(program, translated);
        QVERIFY(closeAllWindows());
    }
    QCoreApplication::removeTranslator(&translator);
    if (QTest::currentTestFailed())
        return;

    QStringList untranslated;
    bool expectedSeen = false;
    for (const auto &[where, text] : english) {
        QVERIFY2(translated.count(where), qPrintable(where + QLatin1String(" not met")));
        const QString &shown = translated.at(where);
        if (shown == text && !NothingToTranslate(text))
            untranslated << where + QLatin1String(": ") + text;
        expectedSeen = expectedSeen || shown.contains(expected, Qt::CaseInsensitive);
    }
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(u'\n')));
    QVERIFY(expectedSeen);
    // The lens to order in the practitioner's words and with the same numbers.
    QCOMPARE(translated.at(QStringLiteral("frmFinal/lbl(6)")).right(5),
             english.at(QStringLiteral("frmFinal/lbl(6)")).right(5));
}

// The words follow the language, the numbers the numeric locale: German
// words with a point, and with a comma.
void tst_Languages::numbersFollowTheNumericLocale()
{
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/i18n/zarnu-fitting-guide_de")));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    struct Case
    {
        const char *locale;
        const char *steepK;
        const char *flatK; // 43 D converted
        const char *proposal;
    };
    for (const Case &c :
         {Case{"en_US", "7.6", "7.85", "7.50"}, Case{"de_DE", "7,6", "7,85", "7,50"}}) {
        const ScopedLocale numbers{QLatin1String(c.locale)};
        Program program;
        program.flow.start();
        typeInto(controlOf<QLineEdit>("frmPrinc", "txtBC(0)"), QStringLiteral("43"));
        typeInto(controlOf<QLineEdit>("frmPrinc", "txtBC(1)"), QLatin1String(c.steepK));
        click(controlOf<QPushButton>("frmPrinc", "cmdOK"));
        QCOMPARE(controlOf<QLabel>("frmPrinc", "lblTry")->text(),
                 QStringLiteral("Basiskurve 1. Messlinse:"));
        QCOMPARE(controlOf<QLineEdit>("frmPrinc", "txtBC(0)")->text(), QLatin1String(c.flatK));
        QCOMPARE(controlOf<QLineEdit>("frmPrinc", "txtRes")->text(), QLatin1String(c.proposal));
        QVERIFY(closeAllWindows());
    }
    QCoreApplication::removeTranslator(&translator);
}

QTEST_MAIN(tst_Languages)
#include "tst_languages.moc"
