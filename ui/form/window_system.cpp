#include "ui/form/window_system.h"

#include <QByteArray>
#include <QtGlobal>

void preferX11UnderWayland()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return;
    // Qt itself goes by the session type, and so does this.
    const bool wayland = qgetenv("XDG_SESSION_TYPE") == "wayland"
                         || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (wayland)
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
#endif
}
