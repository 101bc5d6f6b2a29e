#include "packaging/application_icon.h"

QIcon ApplicationIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/zarnu-fitting-guide-%1.png").arg(size),
                     QSize(size, size));
    return icon;
}
