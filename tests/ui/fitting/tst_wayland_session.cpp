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
#include <QScreen>
#include <QWindow>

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

// Left, right, top and bottom of the frame that the window manager drew
// around the window, as it reports them; empty before it has.
QList<int> frameExtents(QWidget *window)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window->winId()),
                                          QStringLiteral("_NET_FRAME_EXTENTS")});
    xprop.waitForFinished(5000);
    const QString output = QString::fromLocal8Bit(xprop.readAllStandardOutput());
    QList<int> extents;
    const QRegularExpression number(QStringLiteral("\\d+"));
    if (output.contains(QLatin1Char('=')))
        for (const auto &match : number.globalMatch(output.section(QLatin1Char('='), 1)))
            extents.append(match.captured().toInt());
    return extents.size() == 4 ? extents : QList<int>();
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
        << QString() << QStringList{QStringLiteral("-platform"), QStringLiteral("wayland")} << false;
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

// Under weston's X11 window manager, which sets a window's frame, not its
// client area, at the place asked for, the window stands at its place with
// its client area inside by exactly the frame the window manager reports.
// Where the manager honours the gravity Qt asks for (openbox, see
// tst_keyboard), the client area itself is at the place.
void tst_WaylandSession::mainWindowOpensAtItsPlace()
{
    m_program->flow.start();
    QWidget *window = openWindow("frmPrinc");
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QPoint place(TwipsToPixels(3336), TwipsToPixels(1536));
    QList<int> extents;
    QVERIFY(QTest::qWaitFor([&] { return !(extents = frameExtents(window)).isEmpty(); }));
    const QPoint frameOffset(extents[0], extents[2]);
    const auto atPlace = [&] {
        const QPoint client = window->mapToGlobal(QPoint(0, 0));
        return client == place || client - frameOffset == place;
    };
    QVERIFY2(QTest::qWaitFor(atPlace),
             qPrintable(QStringLiteral("the client area is at %1,%2, its frame %3,%4 wide "
                                       "on the left and top; the place is %5,%6")
                            .arg(window->mapToGlobal(QPoint(0, 0)).x())
                            .arg(window->mapToGlobal(QPoint(0, 0)).y())
                            .arg(frameOffset.x())
                            .arg(frameOffset.y())
                            .arg(place.x())
                            .arg(place.y())));
}

void tst_WaylandSession::predictedFitCoversNoControlOfTheCentralFitWindow()
{
    QWidget *central = openCentral(*m_program, QStringLiteral("7.80"), QStringLiteral("7.40"));
    QVERIFY(central);
    QVERIFY(QTest::qWaitForWindowExposed(central));
    QVERIFY(activated(central));
    QTest::keyClick(central, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    auto *predicted = qobject_cast<PredictedFitWindow *>(openWindow("predictedFit"));
    QVERIFY(predicted);
    QVERIFY(QTest::qWaitForWindowExposed(predicted));

    const auto coveredControls = [&] {
        QStringList covered;
        const QRect at = predicted->frameGeometry();
        for (QWidget *control : central->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (control->isVisible()
                && at.intersects(QRect(control->mapToGlobal(QPoint(0, 0)), control->size())))
                covered.append(control->objectName());
        }
        if (at.intersects(central->frameGeometry()))
            covered.append(QStringLiteral("the window's frame"));
        return covered;
    };
    // Once the window manager has placed both, and the program has answered.
    QTest::qWaitFor([&] { return coveredControls().isEmpty(); }, 5000);
    QTest::qWait(300);
    const QStringList covered = coveredControls();
    QVERIFY2(covered.isEmpty(),
             qPrintable(QStringLiteral("the predicted fit at %1 covers %2 of the central fit "
                                       "window at %3")
                            .arg(rectText(predicted->frameGeometry()),
                                 covered.join(QStringLiteral(", ")),
                                 rectText(central->frameGeometry()))));
    QVERIFY(central->screen()->availableGeometry().contains(predicted->frameGeometry()));
    QCOMPARE(coveredShare(central), 0.0);

    if (const QString dir = qEnvironmentVariable("ZARNU_SCREENSHOTS"); !dir.isEmpty()) {
        QDir().mkpath(dir);
        QVERIFY(central->screen()->grabWindow(0).save(dir + QStringLiteral("/weston.png")));
    }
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
