// The language the program starts in, from the system's UI languages as the
// test's environment sets them (LANGUAGE), against the language CTest expects
// (ZARNU_EXPECTED_LANGUAGE): the first one the program speaks, English when
// English comes first or none is spoken, and Qt's own texts in the same one.

#include "ui/form/language.h"

#include <QCoreApplication>
#include <QTest>

#include <algorithm>

class tst_LanguageChoice : public QObject
{
    Q_OBJECT

private slots:
    void firstSpokenLanguage();
};

void tst_LanguageChoice::firstSpokenLanguage()
{
    struct Words { const char *language; const char *flatK; const char *cancel; };
    constexpr Words Expected[] = {
        {"en", "Flat K :", "Cancel"},
        {"de", "K flach:", "Abbrechen"},
        {"fr", "K plat :", "Annuler"},
    };
    const QByteArray expected = qgetenv("ZARNU_EXPECTED_LANGUAGE");
    const auto words = std::find_if(std::begin(Expected), std::end(Expected),
                                    [&](const Words &w) { return expected == w.language; });
    QVERIFY2(words != std::end(Expected), expected.constData());

    InstallTranslations();
    QCOMPARE(QCoreApplication::translate("frmPrinc", "Flat K :"), QString::fromUtf8(words->flatK));
    // The message boxes' buttons, from Qt's translations.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"),
             QString::fromUtf8(words->cancel));
}

QTEST_GUILESS_MAIN(tst_LanguageChoice)
#include "tst_language_choice.moc"
