#include "packaging/application_icon.h"

#include <QDir>

QIcon ApplicationIcon()
{
    // Every size the build compiled in (ZARNU_WINDOW_ICON_SIZES).
    QIcon icon;
    for (const QFileInfo &file : QDir(QStringLiteral(":/icons")).entryInfoList(QDir::Files))
        icon.addFile(file.filePath());
    return icon;
}
