#include "ui/form/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

bool install(const QString &file, const QString &folder)
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(file, folder) && QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}

// Qt's translations: beside the program on Windows, where the installer puts
// them; Qt's own folder elsewhere.
QString qtTranslationsFolder()
{
#ifdef Q_OS_WIN
    return QCoreApplication::applicationDirPath() + QLatin1String("/translations");
#else
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#endif
}

} // namespace

void InstallTranslations()
{
    // In the order the practitioner prefers them: English, the source, before
    // a language the program speaks keeps the program in English.
    for (const QString &name : QLocale::system().uiLanguages()) {
        const QLocale::Language language = QLocale(name).language();
        if (language == QLocale::English)
            return;
        const QString code = QLocale::languageToCode(language);
        if (install(QLatin1String("zarnu-fitting-guide_") + code, QStringLiteral(":/i18n"))) {
            install(QLatin1String("qtbase_") + code, qtTranslationsFolder());
            return;
        }
    }
}
