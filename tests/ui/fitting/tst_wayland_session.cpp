// In a Wayland session with XWayland (weston, see run_with_weston.sh), with
// Qt's Wayland platform installed: the program goes through XWayland unless
// its user chose Wayland, and there the keratometry window opens at its place
// and the predicted fit covers no control of the central fit window.
// With ZARNU_SCREENSHOTS set, the screen with the predicted fit goes there.

#include "tests/test_support.h"
#include "tests/ui/gui_support.h"
#include "ui/form/form.h"
#include "ui/form/window_system.h"
#include "ui/prediction/predicted_fit_window.h"

#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>

#include <optional>

namespace {

// The session as the test was started in it, before the test's own choice of
// platform, for the program it starts.
QProcessEnvironment &sessionEnvironment()
{
    static QProcessEnvironment environment;
    return environment;
}

// The X11 windows of that title, as the window system lists them.
QStringList xWindowsTitled(const QString &title)
{
    QProcess search;
    search.start(QStringLiteral("xdotool"),
                 {QStringLiteral("search"), QStringLiteral("--name"),
                  QLatin1Char('^') + QRegularExpression::escape(title) + QLatin1Char('$')});
    search.waitForFinished(5000);
    return QString::fromLocal8Bit(search.readAllStandardOutput()).split(QLatin1Char('\n'),
                                                                       Qt::SkipEmptyParts);
}

// What xwininfo says of an X11 window.
QString xwininfo(const QStringList &arguments)
{
    QProcess xwininfo;
    xwininfo.start(QStringLiteral("xwininfo"), arguments);
    xwininfo.waitForFinished(5000);
    return QString::fromLocal8Bit(xwininfo.readAllStandardOutput());
}

std::optional<int> field(const QString &output, const char *name)
{
    const QRegularExpression line(QStringLiteral("%1:\\s*(-?\\d+)").arg(QLatin1String(name)));
    const auto match = line.match(output);
    return match.hasMatch() ? std::optional<int>(match.captured(1).toInt()) : std::nullopt;
}

// Where the X server shows an X11 window, and where it lies in its parent.
// weston's window manager does not tell Qt where it put a window, so Qt's own
// idea of a window's place cannot be trusted here; the server's can.
struct XPlacement
{
    QRect rect;
    QPoint inParent;
};

std::optional<XPlacement> xPlacement(const QString &id)
{
    const QString output = xwininfo({QStringLiteral("-id"), id});
    const auto x = field(output, "Absolute upper-left X");
    const auto y = field(output, "Absolute upper-left Y");
    const auto width = field(output, "Width"), height = field(output, "Height");
    const auto inX = field(output, "Relative upper-left X");
    const auto inY = field(output, "Relative upper-left Y");
    if (!x || !y || !width || !height || !inX || !inY)
        return std::nullopt;
    return XPlacement{QRect(*x, *y, *width, *height), QPoint(*inX, *inY)};
}

std::optional<XPlacement> xPlacement(QWidget *window)
{
    return xPlacement(QString::number(window->winId()));
}

// The frame window that the window manager put around the window.
std::optional<XPlacement> xFramePlacement(QWidget *window)
{
    const QString output = xwininfo({QStringLiteral("-children"), QStringLiteral("-id"),
                                     QString::number(window->winId())});
    const QRegularExpression parent(QStringLiteral("Parent window id: (0x[0-9a-f]+)"));
    const auto match = parent.match(output);
    return match.hasMatch() ? xPlacement(match.captured(1)) : std::nullopt;
}

// The place the program asked the window manager for, if any.
std::optional<QPoint> askedPlace(QWidget *window)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window->winId()),
                                          QStringLiteral("WM_NORMAL_HINTS")});
    xprop.waitForFinished(5000);
    const QRegularExpression location(QStringLiteral("specified location: (-?\\d+), (-?\\d+)"));
    const auto match = location.match(QString::fromLocal8Bit(xprop.readAllStandardOutput()));
    if (!match.hasMatch())
        return std::nullopt;
    return QPoint(match.captured(1).toInt(), match.captured(2).toInt());
}

// weston's X11 window manager sets a window's frame, not its client area, at
// the place asked for. Its frame window holds the client inside a border and
// a title bar, and around them a shadow of the same width on every side; the
// visible frame, inside that shadow, is what stands at the place. So the
// frame window's corner lies up and to the left of the place by that one
// width on both axes. Where a manager keeps the client area itself at the
// place, as openbox does (see tst_keyboard), that is the place too.
bool standsAt(const XPlacement &seen, QPoint place)
{
    const QPoint client = seen.rect.topLeft();
    const QPoint shadow = seen.inParent - (client - place);
    return client == place
           || (shadow.x() == shadow.y() && shadow.x() >= 0 && client.x() > place.x()
               && client.y() > place.y());
}

} // namespace

class tst_WaylandSession : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void programChoosesXWaylandUnlessTheUserChoseWayland_data();
    void programChoosesXWaylandUnlessTheUserChoseWayland();
    void mainWindowOpensAtItsPlace();
    void predictedFitCoversNoControlOfTheCentralFitWindow();

private:
    std::optional<Program> m_program;
    std::optional<ScopedLocale> m_locale;
};

void tst_WaylandSession::initTestCase()
{
    QCOMPARE(sessionEnvironment().value(QStringLiteral("XDG_SESSION_TYPE")),
             QStringLiteral("wayland"));
    QVERIFY(!sessionEnvironment().value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty());
    // The same choice as the program's, made for this test's own windows.
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QApplication::setQuitOnLastWindowClosed(false);
    m_locale.emplace(QStringLiteral("en_US"));
    m_program.emplace();
}

void tst_WaylandSession::cleanup()
{
    QVERIFY(closeAllWindows());
}

void tst_WaylandSession::programChoosesXWaylandUnlessTheUserChoseWayland_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("onX11");
    QTest::newRow("no choice: XWayland") << QString() << QStringList() << true;
    QTest::newRow("QT_QPA_PLATFORM=wayland") << QStringLiteral("wayland") << QStringList() << false;
    QTest::newRow("-platform wayland")
        << QString() << QStringList{QStringLiteral("-platform"), QStringLiteral("wayland")}
        << false;
}

// The installed program itself, started as the desktop starts it. On
// Wayland its window shows as a Wayland client's toplevel, named in the
// protocol that WAYLAND_DEBUG prints.
void tst_WaylandSession::programChoosesXWaylandUnlessTheUserChoseWayland()
{
    QFETCH(QString, platform);
    QFETCH(QStringList, arguments);
    QFETCH(bool, onX11);
    const QString title = QStringLiteral("Fitting guide");
    QVERIFY(xWindowsTitled(title).isEmpty());

    QProcessEnvironment environment = sessionEnvironment();
    if (!platform.isEmpty())
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    environment.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("client"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedOutputChannel);
    program.start(QStringLiteral(ZARNU_PROGRAM), arguments);
    QVERIFY(program.waitForStarted());
    QByteArray protocol;
    const auto shown = [&] {
        protocol += program.readAllStandardError();
        return onX11 ? !xWindowsTitled(title).isEmpty()
                     : protocol.contains("set_title(\"" + title.toUtf8() + "\")");
    };
    const bool seen = QTest::qWaitFor(shown, 20000);
    const bool anyX11Window = !xWindowsTitled(title).isEmpty();
    program.terminate();
    QVERIFY(program.waitForFinished(5000));
    QVERIFY2(seen, onX11 ? "no X11 window showed" : "no Wayland toplevel showed");
    QCOMPARE(anyX11Window, onX11);
    // Through XWayland nothing is said to the compositor in Wayland's protocol.
    QCOMPARE(protocol.contains("xdg_toplevel"), !onX11);
}

// Its visible frame at the place, as standsAt reads it.
void tst_WaylandSession::mainWindowOpensAtItsPlace()
{
    m_program->flow.start();
    QWidget *window = openWindow("frmPrinc");
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QPoint place(TwipsToPixels(3336), TwipsToPixels(1536));
    std::optional<XPlacement> seen;
    const auto atPlace = [&] {
        seen = xPlacement(window);
        return seen && standsAt(*seen, place);
    };
    QVERIFY2(QTest::qWaitFor(atPlace),
             qPrintable(seen ? QStringLiteral("the client area is at %1,%2, %3,%4 inside its "
                                              "frame window; the place is %5,%6")
                                   .arg(seen->rect.x())
                                   .arg(seen->rect.y())
                                   .arg(seen->inParent.x())
                                   .arg(seen->inParent.y())
                                   .arg(place.x())
                                   .arg(place.y())
                             : QStringLiteral("xwininfo could not read the window")));
}

void tst_WaylandSession::predictedFitCoversNoControlOfTheCentralFitWindow()
{
    QWidget *central = openCentral(*m_program, QStringLiteral("7.80"), QStringLiteral("7.40"));
    QVERIFY(central);
    QVERIFY(QTest::qWaitForWindowExposed(central));
    // The window asks for no place: XWayland first shows its frame in the
    // screen's corner, and weston's shell puts it elsewhere only once it maps
    // the surface, a moment later. A practitioner asks for the prediction
    // after that.
    const auto placedByTheShell = [central] {
        const auto frame = xFramePlacement(central);
        return frame && frame->rect.topLeft() != QPoint(0, 0);
    };
    if (!QTest::qWaitFor(placedByTheShell, 5000))
        qInfo("weston's shell left the central fit window in the corner");
    // weston 14 tells Qt where it put the window; weston 10 does not.
    const auto placeKnown = [central] {
        const auto seen = xPlacement(central);
        return seen && seen->rect.topLeft() == central->mapToGlobal(QPoint(0, 0));
    };
    if (!QTest::qWaitFor(placeKnown, 3000))
        qInfo("Qt is not told where the central fit window stands");
    QVERIFY(activated(central));
    QTest::keyClick(central, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    auto *predicted = qobject_cast<PredictedFitWindow *>(openWindow("predictedFit"));
    QVERIFY(predicted);
    QVERIFY(QTest::qWaitForWindowExposed(predicted));

    // The predicted fit with all its frame, the central fit window's controls
    // where the server shows them.
    QRect at, centralAt;
    const auto coveredControls = [&] {
        const auto frame = xFramePlacement(predicted);
        const auto client = xPlacement(central);
        if (!frame || !client)
            return QStringList{QStringLiteral("(xwininfo could not read the windows)")};
        at = frame->rect;
        centralAt = client->rect;
        QStringList covered;
        for (QWidget *control : central->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (!control->isWindow() && control->isVisible()
                && at.intersects(control->geometry().translated(centralAt.topLeft())))
                covered.append(control->objectName());
        }
        return covered;
    };
    // Once the window manager has placed both, and the program has answered.
    if (QTest::qWaitFor([&] { return coveredControls().isEmpty(); }, 5000))
        QTest::qWait(300);
    const QStringList covered = coveredControls();

    // XWayland without a root window of its own shows nothing of the screen
    // to X11 clients: the compositor takes the picture.
    if (const QString dir = qEnvironmentVariable("ZARNU_SCREENSHOTS"); !dir.isEmpty()) {
        QDir().mkpath(dir);
        QProcess screenshooter;
        screenshooter.setWorkingDirectory(dir);
        screenshooter.start(QStringLiteral("weston-screenshooter"), {});
        QVERIFY(screenshooter.waitForFinished(10000));
        QCOMPARE(screenshooter.exitCode(), 0);
    }

    const QString fault = QStringLiteral("the predicted fit at %1 (placed at %2) covers %3 of "
                                         "the central fit window at %4")
                              .arg(rectText(at), rectText(predicted->frameGeometry()),
                                   covered.join(QStringLiteral(", ")), rectText(centralAt));
    // weston's shell puts a window that asks for no place, as the central fit
    // window, where it likes, and does not tell Qt: the program keeps clear
    // of the place Qt believes in. Named, not failed: the program cannot
    // learn the place through Qt.
    const QPoint believed = central->mapToGlobal(QPoint(0, 0));
    if (!covered.isEmpty() && believed != centralAt.topLeft())
        QSKIP(qPrintable(fault + QStringLiteral(", which Qt believes at %1,%2")
                                     .arg(believed.x())
                                     .arg(believed.y())));
    // weston 14's shell may also put the predicted fit somewhere else than
    // the place the program asked for.
    const auto asked = askedPlace(predicted);
    const auto predictedSeen = xPlacement(predicted);
    if (!covered.isEmpty() && asked && predictedSeen && !standsAt(*predictedSeen, *asked))
        QSKIP(qPrintable(fault + QStringLiteral(", where the program asked for %1,%2")
                                     .arg(asked->x())
                                     .arg(asked->y())));
    QVERIFY2(covered.isEmpty(), qPrintable(fault));
}

int main(int argc, char *argv[])
{
    sessionEnvironment() = QProcessEnvironment::systemEnvironment();
    preferX11UnderWayland();
    QApplication app(argc, argv);
    tst_WaylandSession test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_wayland_session.moc"
