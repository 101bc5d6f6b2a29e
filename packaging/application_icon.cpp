#include "packaging/application_icon.h"

#include <QDir>
#include <QImageReader>
#include <QPixmap>

QIcon ApplicationIcon()
{
    // Every size the build compiled in (ZARNU_WINDOW_ICON_SIZES), read as PNG
    // without guessing: allowed to guess, Qt loads every image format plugin
    // installed to ask each whether it reads the file, even when told the
    // format, and that costs more at start-up than decoding all the sizes.
    QIcon icon;
    for (const QFileInfo &file : QDir(QStringLiteral(":/icons")).entryInfoList(QDir::Files)) {
        QImageReader reader(file.filePath(), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}
