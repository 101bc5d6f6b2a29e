#pragma once

// Driving the real windows as a practitioner does, and reading what they show.

#include "guide/fitting_session.h"
#include "ui/fitting/window_flow.h"
#include "ui/form/messages.h"

#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QObject>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

// The offscreen platform cannot raise windows or grab the keyboard, and says
// so at every window; those lines would bury the messages that matter.
inline void quietOffscreenLimits()
{
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context,
                                         const QString &message) {
        if (!message.startsWith(QLatin1String("This plugin does not support")))
            previous(type, context, message);
    });
}

// One run of the program: the fitting session and the flow of windows over it.
struct Program
{
    // Takes a fitting up at a state it reached, to open a window over it.
    void resumeAt(const FittingState &state) { session = FittingSession(state); }

    FittingSession session;
    WindowFlow flow{session};
};

// Closes every window, as at the end of each test; true once none is left.
inline bool closeAllWindows()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        window->close();
    return QTest::qWaitFor([] { return QApplication::topLevelWidgets().isEmpty(); });
}

inline QWidget *openWindow(const char *name)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String(name) && window->isVisible())
            return window;
    }
    return nullptr;
}

template <typename T>
T *controlOf(const char *window, const char *control)
{
    QWidget *form = openWindow(window);
    return form ? form->findChild<T *>(QLatin1String(control)) : nullptr;
}

// What a message box showed.
struct BoxSeen
{
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool okOnly = false;
};

// Answers the modal windows that an action opens, in order. Each step waits
// until the active modal widget is the one it expects (a message box, or a
// window by name) and then acts on it. The action under test blocks in its
// nested event loop meanwhile, so every step runs from a timer of its own.
class ModalScript : public QObject
{
public:
    using Action = std::function<void(QWidget *)>;

    // A window of the program by object name, or a dialog of Qt's by class,
    // within `milliseconds` of the step before.
    ModalScript &window(const char *name, Action action, int milliseconds = StepMilliseconds)
    {
        m_steps.push_back({QString::fromLatin1(name), std::move(action), milliseconds});
        return *this;
    }

    enum class Answer { Click, Key };

    // A message box: records what it shows, then presses its OK button, with
    // the mouse or with Return.
    ModalScript &box(BoxSeen *seen, Answer answer = Answer::Click)
    {
        m_steps.push_back({QString(), [seen, answer](QWidget *widget) {
                               auto *box = static_cast<QMessageBox *>(widget);
                               *seen = {box->windowTitle(), box->text(), box->icon(),
                                        box->buttons().size() == 1
                                            && box->standardButtons() == QMessageBox::Ok};
                               if (answer == Answer::Key)
                                   QTest::keyClick(box, Qt::Key_Return);
                               else
                                   QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
                           }});
        return *this;
    }

    // Arms the script; the action under test follows at once.
    void start()
    {
        if (!m_steps.empty())
            poll(0, QDeadlineTimer(m_steps.front().milliseconds));
    }

    bool finished() const { return m_done == m_steps.size() && m_failure.isEmpty(); }
    QString failure() const
    {
        if (!m_failure.isEmpty())
            return m_failure;
        return QStringLiteral("%1 of %2 modal steps ran").arg(m_done).arg(m_steps.size());
    }

private:
    static constexpr int StepMilliseconds = 5000;

    struct Step
    {
        QString window; // empty: a message box
        Action action;
        int milliseconds = StepMilliseconds;
    };

    // A window counts once it is active, as a user meets it: its focus-in,
    // which selects a field's text or the first option, comes with the
    // activation, and a slow run (a sanitized build) may see the window shown
    // before the activation has been delivered.
    bool matches(const Step &step, QWidget *modal) const
    {
        if (!modal || !modal->isVisible() || !modal->isActiveWindow())
            return false;
        if (step.window.isEmpty())
            return qobject_cast<QMessageBox *>(modal) != nullptr;
        return modal->objectName() == step.window || modal->inherits(qPrintable(step.window));
    }

    void poll(std::size_t index, QDeadlineTimer deadline)
    {
        QTimer::singleShot(10, this, [this, index, deadline] {
            const Step &step = m_steps[index];
            QWidget *modal = QApplication::activeModalWidget();
            if (matches(step, modal)) {
                ++m_done;
                if (index + 1 < m_steps.size())
                    poll(index + 1, QDeadlineTimer(m_steps[index + 1].milliseconds));
                step.action(modal);
            } else if (deadline.hasExpired()) {
                m_failure = QStringLiteral("step %1 waited in vain for %2; the active modal widget is %3")
                                .arg(index)
                                .arg(step.window.isEmpty() ? QStringLiteral("a message box")
                                                           : step.window)
                                .arg(modal ? modal->objectName() + QLatin1Char('/')
                                                 + QLatin1String(modal->metaObject()->className())
                                           : QStringLiteral("none"));
                // Unblock the action under test.
                if (modal)
                    modal->close();
            } else {
                poll(index, deadline);
            }
        });
    }

    std::vector<Step> m_steps;
    std::size_t m_done = 0;
    QString m_failure;
};

// Replaces a field's text as a user does: select everything, then type.
inline void typeInto(QLineEdit *field, const QString &text)
{
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Delete);
    else
        QTest::keyClicks(field, text);
}

// Picks an item of a drop-down list with the keyboard: Home, then Down to it.
// The item is named by its first letters.
inline void chooseItem(QComboBox *list, const QString &item)
{
    int index = 0;
    while (index < list->count() && !list->itemText(index).startsWith(item))
        ++index;
    QVERIFY2(index < list->count(), qPrintable(item));
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(list, Qt::Key_Down);
}

inline void click(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton);
}

// Runs `open`, which should show a context menu, and hands the menu to `use`,
// which may pick an entry; if it picks none, the menu is closed. False if no
// menu showed within the time.
inline bool withContextMenu(const std::function<void()> &open,
                            const std::function<void(QMenu *)> &use, int milliseconds = 2000)
{
    bool seen = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        poll.stop();
        seen = true;
        use(menu);
        if (menu->isVisible())
            menu->close();
    });
    poll.start();
    open();
    return QTest::qWaitFor([&] { return seen; }, milliseconds);
}

// Through the window, as the platform delivers it: Qt makes the context menu
// event of the press there.
inline void rightClick(QWidget *widget)
{
    QWidget *window = widget->window();
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, {},
                      widget->mapTo(window, widget->rect().center()));
}

// Starts the program and takes the two K readings into a central fit window
// (Ok, then Next), which it returns once it shows.
inline QWidget *openCentral(Program &program, const QString &flatK, const QString &steepK)
{
    program.flow.start();
    typeInto(controlOf<QLineEdit>("frmPrinc", "txtBC(0)"), flatK);
    typeInto(controlOf<QLineEdit>("frmPrinc", "txtBC(1)"), steepK);
    click(controlOf<QPushButton>("frmPrinc", "cmdOK"));
    click(controlOf<QPushButton>("frmPrinc", "cmdNext"));
    return openWindow("frmCentral");
}

// Clicks of the left button at a point of the screen, made by the window
// system as a pointer makes them (xdotool on X11, SendInput on Windows); two
// come 60 ms apart, a double-click.
inline bool systemClicks(QPoint at, int count)
{
#ifdef Q_OS_WIN
    // The place goes with the buttons: a separate SetCursorPos may not have
    // reached Wine's input queue when they do.
    INPUT input[3] = {};
    for (INPUT &each : input) {
        each.type = INPUT_MOUSE;
        each.mi.dx = MulDiv(at.x(), 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
        each.mi.dy = MulDiv(at.y(), 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
        each.mi.dwFlags = MOUSEEVENTF_ABSOLUTE;
    }
    input[0].mi.dwFlags |= MOUSEEVENTF_MOVE;
    input[1].mi.dwFlags |= MOUSEEVENTF_LEFTDOWN;
    input[2].mi.dwFlags |= MOUSEEVENTF_LEFTUP;
    if (SendInput(1, input, sizeof(INPUT)) != 1)
        return false;
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            Sleep(60);
        if (SendInput(2, input + 1, sizeof(INPUT)) != 2)
            return false;
    }
    return true;
#else
    return QProcess::execute(QStringLiteral("xdotool"),
                             {QStringLiteral("mousemove"), QStringLiteral("--sync"),
                              QString::number(at.x()), QString::number(at.y()),
                              QStringLiteral("click"), QStringLiteral("--repeat"),
                              QString::number(count), QStringLiteral("--delay"),
                              QStringLiteral("60"), QStringLiteral("1")})
           == 0;
#endif
}

// Activated and raised through the window manager, as a click on it does
// (xdotool, under a real window system). Windows has no window manager apart:
// there it is a click on the window's bare background. A press on the title
// bar would start the system's loop that moves the window, which waits for
// the button's release inside this thread.
inline bool activateThroughWindowManager(QWidget *window)
{
#ifdef Q_OS_WIN
    for (int y = 0; y < window->height(); y += 4) {
        for (int x = 0; x < window->width(); x += 4) {
            if (!window->childAt(x, y))
                return systemClicks(window->mapToGlobal(QPoint(x, y)), 1);
        }
    }
    return false;
#else
    return QProcess::execute(QStringLiteral("xdotool"),
                             {QStringLiteral("windowactivate"), QStringLiteral("--sync"),
                              QString::number(window->winId())})
           == 0;
#endif
}

// Activates the window, as shortcuts act in the active window only; null if
// it is null or never becomes active.
inline QWidget *activated(QWidget *window)
{
    if (!window)
        return nullptr;
    window->activateWindow();
    return QTest::qWaitForWindowActive(window) ? window : nullptr;
}

// The share of the window's pixels that the screen shows differently from
// what the window painted: 0 for a window that nothing covers.
inline double coveredShare(QWidget *window)
{
    const QImage painted = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect at(window->mapToGlobal(QPoint(0, 0)), window->size());
    const QImage onScreen = window->screen()
                                ->grabWindow(0, at.x(), at.y(), at.width(), at.height())
                                .toImage()
                                .convertToFormat(QImage::Format_RGB32);
    if (onScreen.size() != painted.size())
        return 1;
    qint64 differing = 0;
    for (int y = 0; y < painted.height(); ++y) {
        for (int x = 0; x < painted.width(); ++x)
            differing += painted.pixel(x, y) != onScreen.pixel(x, y);
    }
    return double(differing) / (qint64(painted.width()) * painted.height());
}

inline QString rectText(const QRect &rect)
{
    return QStringLiteral("%1,%2 %3x%4")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}
