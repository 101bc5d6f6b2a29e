// What needs a real window system: placement, activation, the focus after a
// message box, access keys, Tab, Enter and Esc, and a whole fitting done with
// the keyboard alone. Runs under Xvfb with a window manager (xcb).

#include "tests/test_support.h"
#include "tests/ui/gui_support.h"
#include "ui/form/controls.h"
#include "ui/form/form.h"

#include <QLabel>
#include <QProcess>

#include <optional>

class tst_Keyboard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void mainWindowOpensAtItsPlace();
    void focusAtOpeningOfEachWindow();
    void tabFollowsTheTabOrderAndSelects();
    void errorPutsFocusBackWithTextSelected();
    void accessKeysPressOnlyShownEnabledButtons();
    void altNIsNextThenNo();
    void enterAndEscapePressNothing();
    void wholeFittingWithoutTheMouse();
    void pictureChoiceSurvivesReactivation_data();
    void pictureChoiceSurvivesReactivation();
    void doubleClickOnOkAppliesOnce();
    void minimisedCentralIsBroughtBack();
    void altLetterLeavesTheEdgeLiftAlone();

private:
    QWidget *startMain();
    std::optional<Program> m_program;
    std::optional<ScopedLocale> m_locale;
};

namespace {

QWidget *focused()
{
    return QApplication::focusWidget();
}

// Active as Qt sees it, the focus moved with it. On Windows isActiveWindow()
// also asks the system, which names the new foreground window while Qt's
// activation is still in its event queue.
bool activeInQt(QWidget *window)
{
    return window && QApplication::activeWindow() == window;
}

QString focusedName()
{
    return focused() ? focused()->objectName() : QStringLiteral("<none>");
}

// A key as the window system delivers it: to the control that has the focus.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *target = focused() ? focused() : QApplication::activeWindow();
    QVERIFY(target);
    QTest::keyClick(target, key, modifiers);
}

void type(const QString &text)
{
    QVERIFY(focused());
    QTest::keyClicks(focused(), text);
}

QString selectedText()
{
    auto *field = qobject_cast<QLineEdit *>(focused());
    return field ? field->selectedText() : QStringLiteral("<not a field>");
}

// An access key presses its button after a short animation; give it time.
void settle()
{
    QTest::qWait(250);
}

// In the main window, from the focus in the flat K: both readings, Ok, Next,
// and the central fit window active.
void typeReadingsAndGoOn(const QString &flatK, const QString &steepK)
{
    type(flatK);
    press(Qt::Key_Tab);
    type(steepK);
    press(Qt::Key_O, Qt::AltModifier);
    settle();
    press(Qt::Key_N, Qt::AltModifier);
    QTRY_VERIFY(activeInQt(openWindow("frmCentral")));
}

// Another program's window, such as the patient record the practitioner turns
// to between two looks at the eye.
class OtherProgram
{
public:
    OtherProgram()
    {
#ifdef Q_OS_WIN
        m_process.start(QStringLiteral("notepad.exe"), {});
#else
        m_process.start(QStringLiteral("xmessage"),
                        {QStringLiteral("-name"), Name, QStringLiteral("-geometry"),
                         QStringLiteral("+900+700"), QStringLiteral("Patient record")});
#endif
    }
    ~OtherProgram()
    {
        m_process.kill();
        m_process.waitForFinished();
    }
    OtherProgram(const OtherProgram &) = delete;
    OtherProgram &operator=(const OtherProgram &) = delete;

    // Activated through the window manager, as a click on it would; on
    // Windows, by a click into it, clear of the program's windows.
    bool activate()
    {
#ifdef Q_OS_WIN
        HWND other = nullptr;
        if (!QTest::qWaitFor([&other] { return (other = FindWindowW(L"Notepad", nullptr)); }))
            return false;
        SetWindowPos(other, nullptr, 900, 700, 300, 200, SWP_NOZORDER | SWP_NOACTIVATE);
        // Into its text: a press on a title bar starts moving the window, and
        // the other program may still be moving it when the next click comes.
        RECT text;
        GetClientRect(other, &text);
        POINT middle{text.right / 2, text.bottom / 2};
        ClientToScreen(other, &middle);
        if (!systemClicks(QPoint(middle.x, middle.y), 1)
            || !QTest::qWaitFor([other] { return GetForegroundWindow() == other; }))
            return false;
        // Wine tells this program that its X window lost the focus a moment
        // after the other program took it, and would then deactivate whatever
        // window of ours is in the foreground by that time; a practitioner
        // never turns back this fast.
        QTest::qWait(250);
        return true;
#else
        return QProcess::execute(QStringLiteral("xdotool"),
                                 {QStringLiteral("search"), QStringLiteral("--sync"),
                                  QStringLiteral("--classname"), Name,
                                  QStringLiteral("windowactivate"), QStringLiteral("--sync")})
               == 0;
#endif
    }

private:
    inline static const QString Name = QStringLiteral("zarnu-other-program");
    QProcess m_process;
};

} // namespace

void tst_Keyboard::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false);
}

void tst_Keyboard::init()
{
    m_locale.emplace(QStringLiteral("en_US"));
    m_program.emplace();
}

void tst_Keyboard::cleanup()
{
    QVERIFY(closeAllWindows());
    m_program.reset();
    m_locale.reset();
}

QWidget *tst_Keyboard::startMain()
{
    m_program->flow.start();
    QWidget *window = openWindow("frmPrinc");
    if (window && !QTest::qWaitForWindowActive(window))
        return nullptr;
    return window;
}

void tst_Keyboard::mainWindowOpensAtItsPlace()
{
    QWidget *window = startMain();
    QVERIFY(window);
    // The client area's top-left corner, 3336 and 1536 twips from the screen's.
    const QPoint place(TwipsToPixels(3336), TwipsToPixels(1536));
    QCOMPARE(place, QPoint(222, 102));
    QTRY_COMPARE(window->mapToGlobal(QPoint(0, 0)), place);
}

void tst_Keyboard::focusAtOpeningOfEachWindow()
{
    QVERIFY(startMain());
    QCOMPARE(focusedName(), QStringLiteral("txtBC(0)"));

    typeReadingsAndGoOn(QStringLiteral("7.80"), QStringLiteral("7.40"));
    QCOMPARE(focusedName(), QStringLiteral("txtBC"));
    QCOMPARE(selectedText(), QStringLiteral("7.40"));

    struct Opening { QString window; QString focus; QString shown; };
    QList<Opening> seen;
    auto record = [&seen](QWidget *window) {
        QVERIFY(QTest::qWaitForWindowActive(window));
        QWidget *focus = window->focusWidget();
        QString shown;
        if (auto *field = qobject_cast<QLineEdit *>(focus))
            shown = field->selectedText();
        else if (auto *option = qobject_cast<OptionButton *>(focus))
            shown = option->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked");
        seen.append({window->objectName(), focus->objectName(), shown});
    };

    press(Qt::Key_Tab);
    type(QStringLiteral("-3"));
    press(Qt::Key_Tab);
    type(QStringLiteral("9.6"));
    press(Qt::Key_Tab);
    press(Qt::Key_Down);
    press(Qt::Key_N, Qt::AltModifier);
    settle();

    ModalScript choose;
    choose.window("frmChoose", [&](QWidget *window) {
        record(window);
        window->close();
    }).start();
    press(Qt::Key_N, Qt::AltModifier);
    QTRY_VERIFY2(choose.finished(), qPrintable(choose.failure()));
    // The window manager gives frmCentral back the activation once frmChoose is gone.
    QVERIFY(QTest::qWaitForWindowActive(openWindow("frmCentral")));

    typeInto(controlOf<QLineEdit>("frmCentral", "txtPow"), QStringLiteral("-3"));
    typeInto(controlOf<QLineEdit>("frmCentral", "txtDiam"), QStringLiteral("9.6"));
    click(controlOf<QPushButton>("frmCentral", "cmdNext"));
    BoxSeen box;
    ModalScript rest;
    rest.window("frmChoose2", [&](QWidget *window) {
        record(window);
        press(Qt::Key_O, Qt::AltModifier);
    }).box(&box, ModalScript::Answer::Key).window("frmFinal", [&](QWidget *window) {
        record(window);
        window->close();
    }).start();
    press(Qt::Key_Y, Qt::AltModifier);
    QTRY_VERIFY2(rest.finished(), qPrintable(rest.failure()));
    QTRY_VERIFY(!openWindow("frmCentral"));

    QStringList openings;
    for (const Opening &opening : seen)
        openings << opening.window + u' ' + opening.focus + u' ' + opening.shown;
    QCOMPARE(openings, QStringList({"frmChoose opt(0) checked", "frmChoose2 opt(0) checked",
                                    "frmFinal txtOR 0.00"}));
}

void tst_Keyboard::tabFollowsTheTabOrderAndSelects()
{
    QVERIFY(startMain());
    type(QStringLiteral("7.8"));
    press(Qt::Key_Tab);
    QCOMPARE(focusedName(), QStringLiteral("txtBC(1)"));
    press(Qt::Key_Tab);
    QCOMPARE(focusedName(), QStringLiteral("cmdOK"));
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(focusedName(), QStringLiteral("txtBC(0)"));
    QCOMPARE(selectedText(), QStringLiteral("7.8"));

    // Typing replaces the selected text.
    type(QStringLiteral("8.1"));
    QCOMPARE(controlOf<QLineEdit>("frmPrinc", "txtBC(0)")->text(), QStringLiteral("8.1"));

    // The read-only result is a tab stop after Ok, and does not select itself.
    press(Qt::Key_Tab);
    type(QStringLiteral("7.9"));
    press(Qt::Key_O, Qt::AltModifier);
    settle();
    QCOMPARE(focusedName(), QStringLiteral("cmdClear"));
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(focusedName(), QStringLiteral("txtRes"));
    QCOMPARE(selectedText(), QString());
}

void tst_Keyboard::errorPutsFocusBackWithTextSelected()
{
    QVERIFY(startMain());
    type(QStringLiteral("45"));
    press(Qt::Key_Tab);
    type(QStringLiteral("x"));
    press(Qt::Key_Tab);

    BoxSeen box;
    ModalScript script;
    script.box(&box, ModalScript::Answer::Key).start();
    press(Qt::Key_O, Qt::AltModifier);
    QTRY_VERIFY2(script.finished(), qPrintable(script.failure()));
    QCOMPARE(box.text, QStringLiteral("The base curve is not numeric"));

    QTRY_COMPARE(focusedName(), QStringLiteral("txtBC(1)"));
    QCOMPARE(selectedText(), QStringLiteral("x"));
    QCOMPARE(controlOf<QLineEdit>("frmPrinc", "txtBC(0)")->text(), QStringLiteral("7.50"));
    // Typing over it corrects it, and Ok then succeeds.
    type(QStringLiteral("44.5"));
    press(Qt::Key_O, Qt::AltModifier);
    settle();
    QCOMPARE(controlOf<QLineEdit>("frmPrinc", "txtRes")->text(), QStringLiteral("7.30"));
}

void tst_Keyboard::accessKeysPressOnlyShownEnabledButtons()
{
    QWidget *window = startMain();
    QVERIFY(window);
    type(QStringLiteral("7.8"));
    // Clear and Next are hidden: their keys press nothing.
    press(Qt::Key_C, Qt::AltModifier);
    press(Qt::Key_N, Qt::AltModifier);
    settle();
    QCOMPARE(controlOf<QLineEdit>("frmPrinc", "txtBC(0)")->text(), QStringLiteral("7.8"));
    QVERIFY(!openWindow("frmCentral"));

    press(Qt::Key_Tab);
    type(QStringLiteral("7.4"));
    press(Qt::Key_O, Qt::AltModifier);
    settle();
    QVERIFY(controlOf<QLineEdit>("frmPrinc", "txtRes")->isVisible());
    press(Qt::Key_C, Qt::AltModifier);
    settle();
    QVERIFY(!controlOf<QLineEdit>("frmPrinc", "txtRes")->isVisible());
    QCOMPARE(controlOf<QLineEdit>("frmPrinc", "txtBC(0)")->text(), QString());
    QCOMPARE(focusedName(), QStringLiteral("txtBC(0)"));
}

void tst_Keyboard::altNIsNextThenNo()
{
    QVERIFY(startMain());
    typeReadingsAndGoOn(QStringLiteral("7.8"), QStringLiteral("7.4"));

    // Entering parameters: Alt+Y does nothing, Alt+N is Next (here refused).
    press(Qt::Key_Y, Qt::AltModifier);
    settle();
    QVERIFY(!QApplication::activeModalWidget());
    BoxSeen refused;
    ModalScript error;
    error.box(&refused, ModalScript::Answer::Key).start();
    press(Qt::Key_N, Qt::AltModifier);
    QTRY_VERIFY2(error.finished(), qPrintable(error.failure()));
    QCOMPARE(refused.text, QStringLiteral("Specify the power"));
    QTRY_COMPARE(focusedName(), QStringLiteral("txtPow"));

    type(QStringLiteral("-3"));
    press(Qt::Key_Tab);
    type(QStringLiteral("9.6"));
    press(Qt::Key_Tab);
    press(Qt::Key_Down);
    press(Qt::Key_N, Qt::AltModifier);
    settle();
    QVERIFY(controlOf<QPushButton>("frmCentral", "cmdNo")->isVisible());
    // Next disables the control that had the focus; Qt moves it on along the tab order.
    QCOMPARE(focusedName(), QStringLiteral("cmdNo"));

    // Awaiting the answer: Alt+N is No.
    ModalScript no;
    no.window("frmChoose", [](QWidget *window) { window->close(); }).start();
    press(Qt::Key_N, Qt::AltModifier);
    QTRY_VERIFY2(no.finished(), qPrintable(no.failure()));
    QTRY_VERIFY(controlOf<QPushButton>("frmCentral", "cmdNext")->isEnabled());
    QCOMPARE(controlOf<QLabel>("frmCentral", "lbl(0)")->text(),
             QStringLiteral("Enter the new trial lens parameters"));
    // Back hides No, which had the focus: Qt wraps round to the base curve.
    QTRY_COMPARE(focusedName(), QStringLiteral("txtBC"));
    QCOMPARE(selectedText(), QStringLiteral("7.40"));
}

void tst_Keyboard::enterAndEscapePressNothing()
{
    QVERIFY(startMain());
    type(QStringLiteral("7.8"));
    press(Qt::Key_Tab);
    type(QStringLiteral("7.4"));
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
        press(key);
    settle();
    QVERIFY(openWindow("frmPrinc"));
    QVERIFY(!controlOf<QLineEdit>("frmPrinc", "txtRes")->isVisible());
    QVERIFY(!QApplication::activeModalWidget());

    press(Qt::Key_O, Qt::AltModifier);
    settle();
    press(Qt::Key_N, Qt::AltModifier);
    QTRY_VERIFY(activeInQt(openWindow("frmCentral")));
    press(Qt::Key_Tab);
    type(QStringLiteral("-3"));
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape})
        press(key);
    settle();
    QVERIFY(openWindow("frmCentral"));
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(m_program->session.state().Power.isEmpty());

    typeInto(controlOf<QLineEdit>("frmCentral", "txtDiam"), QStringLiteral("9.6"));
    chooseItem(controlOf<QComboBox>("frmCentral", "cboEdge"), QStringLiteral("Standard"));
    click(controlOf<QPushButton>("frmCentral", "cmdNext"));

    // In the modal windows, the keys leave them open and change nothing.
    bool chooseStayed = false;
    ModalScript choose;
    choose.window("frmChoose", [&](QWidget *window) {
        QVERIFY(QTest::qWaitForWindowActive(window));
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape})
            press(key);
        settle();
        chooseStayed = window->isVisible();
        window->close();
    }).start();
    press(Qt::Key_N, Qt::AltModifier);
    QTRY_VERIFY2(choose.finished(), qPrintable(choose.failure()));
    QVERIFY(chooseStayed);
    QCOMPARE(m_program->session.state().BaseCurve, FittingValue::fromText(QStringLiteral("7.40")));
    // The window manager gives the activation back to the central fit window.
    QVERIFY(QTest::qWaitForWindowActive(openWindow("frmCentral")));

    typeInto(controlOf<QLineEdit>("frmCentral", "txtPow"), QStringLiteral("-3"));
    typeInto(controlOf<QLineEdit>("frmCentral", "txtDiam"), QStringLiteral("9.6"));
    click(controlOf<QPushButton>("frmCentral", "cmdNext"));
    bool choose2Stayed = false;
    bool finalStayed = false;
    bool summaryHidden = false;
    ModalScript yes;
    yes.window("frmChoose2", [&](QWidget *window) {
        QVERIFY(QTest::qWaitForWindowActive(window));
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape})
            press(key);
        settle();
        choose2Stayed = window->isVisible();
        click(window->findChild<QWidget *>(QStringLiteral("Image1")));
        click(window->findChild<QPushButton *>(QStringLiteral("cmdOK")));
    }).window("frmFinal", [&](QWidget *window) {
        QVERIFY(QTest::qWaitForWindowActive(window));
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
            press(key);
        settle();
        finalStayed = window->isVisible();
        summaryHidden = !window->findChild<QLabel *>(QStringLiteral("lbl(3)"))->isVisible();
        window->close();
    }).start();
    press(Qt::Key_Y, Qt::AltModifier);
    QTRY_VERIFY2(yes.finished(), qPrintable(yes.failure()));
    QVERIFY(choose2Stayed);
    QVERIFY(finalStayed);
    QVERIFY(summaryHidden);
}

void tst_Keyboard::wholeFittingWithoutTheMouse()
{
    QVERIFY(startMain());
    typeReadingsAndGoOn(QStringLiteral("43.00"), QStringLiteral("44.50"));

    // First trial lens: steep centrally. Tab to the power, the diameter and the grade.
    press(Qt::Key_Tab);
    type(QStringLiteral("-3.00"));
    press(Qt::Key_Tab);
    type(QStringLiteral("9.60"));
    press(Qt::Key_Tab);
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    press(Qt::Key_N, Qt::AltModifier);
    settle();
    BoxSeen flatter;
    ModalScript steep;
    steep.window("frmChoose", [](QWidget *window) {
        QVERIFY(QTest::qWaitForWindowActive(window));
        press(Qt::Key_Right); // to "Is the fit steep centrally ?"
        press(Qt::Key_O, Qt::AltModifier);
    }).box(&flatter, ModalScript::Answer::Key).start();
    press(Qt::Key_N, Qt::AltModifier);
    QTRY_VERIFY2(steep.finished(), qPrintable(steep.failure()));
    QCOMPARE(flatter.text, QStringLiteral("Refit with trial lens 0.10 flatter. Suggested lens : B.C. 7.60"));
    QTRY_COMPARE(focusedName(), QStringLiteral("txtBC"));
    QCOMPARE(selectedText(), QStringLiteral("7.60"));

    // Second trial lens fits; the periphery is tight.
    press(Qt::Key_Tab);
    type(QStringLiteral("-2.75"));
    press(Qt::Key_Tab);
    type(QStringLiteral("9.60"));
    press(Qt::Key_N, Qt::AltModifier);
    settle();
    BoxSeen increased;
    QStringList order;
    ModalScript yes;
    yes.window("frmChoose2", [](QWidget *window) {
        QVERIFY(QTest::qWaitForWindowActive(window));
        press(Qt::Key_O, Qt::AltModifier);
    }).box(&increased, ModalScript::Answer::Key).window("frmFinal", [&](QWidget *window) {
        QVERIFY(QTest::qWaitForWindowActive(window));
        type(QStringLiteral("-0.50"));
        press(Qt::Key_O, Qt::AltModifier);
        settle();
        press(Qt::Key_O, Qt::AltModifier);
        settle();
        for (int i = 3; i <= 7; ++i)
            order << window->findChild<QLabel *>(QStringLiteral("lbl(%1)").arg(i))->text();
        press(Qt::Key_C, Qt::AltModifier);
    }).start();
    press(Qt::Key_Y, Qt::AltModifier);
    QTRY_VERIFY2(yes.finished(), qPrintable(yes.failure()));

    QCOMPARE(increased.title, QStringLiteral("Zarnu Fitting guide"));
    QCOMPARE(order, QStringList({"Order this lens :", "BC : 7.60", "Diam : 9.60", "Pow : -3.75",
                                 "Edge lift : (Std) Flat 1.0"}));
    QTRY_VERIFY(!openWindow("frmCentral"));
    QVERIFY(openWindow("frmPrinc"));
}

void tst_Keyboard::pictureChoiceSurvivesReactivation_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("picture");
    QTest::newRow("central fit pictures") << "frmChoose" << "imgF";
    QTest::newRow("peripheral fit pictures") << "frmChoose2" << "imgD";
}

// A photograph clicked leaves the focus on opt(0). The practitioner turns to
// another program and back: the choice must still be the photograph's.
void tst_Keyboard::pictureChoiceSurvivesReactivation()
{
    QFETCH(QString, window);
    QFETCH(QString, picture);

    m_program->resumeAt({.Diameter = {}, .Power = {}, .BaseCurve = FittingValue::fromNumber(7.6),
                         .EdgeLiftIndex = 2});
    OtherProgram other;
    QString chosenBefore;
    QString chosenAfter;
    QString focusAfter;
    ModalScript script;
    script.window(qPrintable(window), [&](QWidget *form) {
        QVERIFY(QTest::qWaitForWindowActive(form));
        auto chosen = [form] {
            for (auto *option : form->findChildren<OptionButton *>()) {
                if (option->isChecked())
                    return option->objectName();
            }
            return QStringLiteral("<none>");
        };
        click(form->findChild<QWidget *>(picture));
        chosenBefore = chosen();
        QVERIFY(other.activate());
        QTRY_VERIFY(!activeInQt(form));
        QVERIFY(activateThroughWindowManager(form));
        QTRY_VERIFY(activeInQt(form));
        QTRY_COMPARE(focusedName(), QStringLiteral("opt(0)"));
        chosenAfter = chosen();
        focusAfter = focusedName();
        form->close();
    }).start();
    if (window == u"frmChoose")
        m_program->flow.openChoose();
    else
        m_program->flow.openChoose2();
    QVERIFY2(script.finished(), qPrintable(script.failure()));

    QCOMPARE(chosenBefore, QStringLiteral("opt(1)"));
    QCOMPARE(chosenAfter, QStringLiteral("opt(1)"));
    QCOMPARE(focusAfter, QStringLiteral("opt(0)"));
}

// A real double-click from the window system: one gesture, one over-refraction.
void tst_Keyboard::doubleClickOnOkAppliesOnce()
{
    m_program->resumeAt({.Diameter = FittingValue::fromText(QStringLiteral("9.6")),
                         .Power = FittingValue::fromText(QStringLiteral("-3.00")),
                         .BaseCurve = FittingValue::fromText(QStringLiteral("7.45")),
                         .EdgeLiftIndex = 2});
    QStringList powerLines;
    ModalScript script;
    script.window("frmFinal", [&](QWidget *final) {
        QVERIFY(QTest::qWaitForWindowActive(final));
        type(QStringLiteral("-4.00"));
        auto *ok = final->findChild<QPushButton *>(QStringLiteral("cmdOK"));
        const QPoint centre = ok->mapToGlobal(ok->rect().center());
        QVERIFY(systemClicks(centre, 2));
        auto *power = final->findChild<QLabel *>(QStringLiteral("lbl(6)"));
        QTRY_VERIFY(power->isVisible());
        QTest::qWait(300); // time for a second click to act, had it been taken as one
        powerLines << power->text();
        press(Qt::Key_O, Qt::AltModifier);
        settle();
        powerLines << power->text();
        final->close();
    }).start();
    m_program->flow.openFinal();
    QVERIFY2(script.finished(), qPrintable(script.failure()));

    QCOMPARE(powerLines, QStringList({"Pow : -6.87", "Pow : -10.75"}));
}

void tst_Keyboard::minimisedCentralIsBroughtBack()
{
    QWidget *main = startMain();
    QVERIFY(main);
    typeReadingsAndGoOn(QStringLiteral("7.80"), QStringLiteral("7.40"));
    QWidget *central = openWindow("frmCentral");
    type(QStringLiteral("7.6")); // over the selected base curve

    central->showMinimized();
    QTRY_VERIFY(central->isMinimized());
    QVERIFY(activateThroughWindowManager(main));
    QTRY_VERIFY(activeInQt(main));
    press(Qt::Key_N, Qt::AltModifier);

    QTRY_VERIFY(!central->isMinimized());
    QTRY_VERIFY(activeInQt(central));
    QCOMPARE(openWindow("frmCentral"), central);
    QCOMPARE(controlOf<QLineEdit>("frmCentral", "txtBC")->text(), QStringLiteral("7.6"));
}

// Alt with a letter presses the button of that access key or nothing; the
// list's own search must not pick a grade by it.
void tst_Keyboard::altLetterLeavesTheEdgeLiftAlone()
{
    QVERIFY(startMain());
    typeReadingsAndGoOn(QStringLiteral("7.80"), QStringLiteral("7.40"));
    auto *list = controlOf<QComboBox>("frmCentral", "cboEdge");
    list->setFocus(Qt::TabFocusReason);
    for (Qt::Key letter : {Qt::Key_S, Qt::Key_F, Qt::Key_ParenLeft, Qt::Key_T})
        press(letter, Qt::AltModifier);
    settle();
    QCOMPARE(list->currentText(), QString());
    QVERIFY(!QApplication::activeModalWidget());

    // The letter alone still searches the list.
    press(Qt::Key_S);
    QCOMPARE(list->currentText(), QStringLiteral("Standard"));
}

QTEST_MAIN(tst_Keyboard)
#include "tst_keyboard.moc"
