#include "guide/fitting_session.h"
#include "packaging/application_icon.h"
#include "packaging/version.h"
#include "ui/fitting/window_flow.h"
#include "ui/form/form.h"
#include "ui/form/language.h"
#include "ui/form/messages.h"
#include "ui/form/window_system.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace {

// Without this, Qt aborts with a platform-plugin trace that tells a
// practitioner nothing.
bool displayMissing()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    auto unset = [](const char *name) {
        const char *value = std::getenv(name);
        return value == nullptr || *value == '\0';
    };
    return unset("DISPLAY") && unset("WAYLAND_DISPLAY") && unset("QT_QPA_PLATFORM");
#else
    return false;
#endif
}

} // namespace

int main(int argc, char *argv[])
{
    if (displayMissing()) {
        std::fputs("No display is available to show the fitting guide; on a machine without "
                   "one, start it under a virtual display with xvfb-run.\n",
                   stderr);
        return 1;
    }
    preferX11UnderWayland();
    QApplication app(argc, argv);
    QApplication::setApplicationName(ApplicationTitle);
    QApplication::setApplicationVersion(QLatin1String(ApplicationVersion));
    // Wayland compositors and task bars match windows to the installed entry by this.
    QGuiApplication::setDesktopFileName(QLatin1String(DesktopId));
    QApplication::setWindowIcon(ApplicationIcon());
    // Message boxes, menus and the About box in the face and size of the
    // windows' ordinary text. A text field also lays its text out once in the
    // application font while it is built: in the platform's face, that alone
    // loaded a second face with its fallbacks at every start.
    QApplication::setFont(FontFor(FontCategory::Ordinary));
    InstallTranslations();

    FittingSession session;
    WindowFlow flow(session);
    flow.start();
    return app.exec();
}
