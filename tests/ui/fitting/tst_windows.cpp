// The five windows driven with the mouse and typing, on the offscreen platform.

#include "pictures/fit_picture.h"
#include "tests/test_support.h"
#include "tests/ui/gui_support.h"
#include "ui/form/controls.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLabel>

#include <optional>

// Each test drives the program's windows by clicks and typing and then checks what they show and
// what the fitting state holds. init builds a fresh Program under an en_US locale before every
// test function, and cleanup closes every window before dropping both, so no window and no stored
// value passes from one test to the next.
class tst_Windows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // The keratometry window
    void startsWithReadingsOnly();
    // Each *_data function fills a table, and QTestLib runs the test of the same name once per
    // row, fetching the columns by name with QFETCH.
    void okShowsProposal_data();
    void okShowsProposal();
    void okReportsInputErrors_data();
    void okReportsInputErrors();
    void failedOkKeepsEarlierResult();
    void clearEmptiesEverythingButTheState();
    void nextWhileCentralIsOpenOnlyRaisesIt();

    // The central fit window
    void centralOpensWithBaseCurve();
    void nextChecksInOrder_data();
    void nextChecksInOrder();
    void nextStoresTextsAndAwaitsTheAnswer();
    void noStepsAndAsksForNextTrialLens();
    void chooseClosedByCloseBoxChangesNothing();
    void closingCentralKeepsWhatNextStored();
    void closingMainWindowLetsTheFittingFinish();

    // The central fit picture window
    void chooseAppliesPicture_data();
    void chooseAppliesPicture();
    void pictureClickOnlySelects();

    // Both picture windows
    void optionChosenOnlyByKeyboardFocus_data();
    void optionChosenOnlyByKeyboardFocus();
    void arrowsChooseInGroupOrder_data();
    void arrowsChooseInGroupOrder();
    void focusMarkShowsFromOpening_data();
    void focusMarkShowsFromOpening();

    // The peripheral fit picture window
    void choose2AppliesPicture_data();
    void choose2AppliesPicture();
    void choose2ClosedByCloseBoxEndsCentral();

    // The power adjustment window
    void finalOpensWithSummaryAndZero_data();
    void finalOpensWithSummaryAndZero();
    void finalOrders_data();
    void finalOrders();
    void finalReportsErrors_data();
    void finalReportsErrors();
    void finalAppliesEachPressAgain();
    void finalRefusesGradeOffScale();
    void finalDoubleClickAppliesOnce();

    // Every window
    void pressNobodyCouldMakeDoesNothing_data();
    void pressNobodyCouldMakeDoesNothing();

    // Whole fittings
    void wholeFittingWithDioptres();
    void secondFittingReusesNothing();
    void wholeFittingUnderCommaLocale();

private:
    // Starts the program and brings the central fit window up from two readings.
    void enterTrialLens(const QString &power, const QString &diameter, const QString &grade);
    // Enters a trial lens and answers Yes, with the script for what follows.
    void answerYes(ModalScript &script);

    // Kept in an optional so that init can build a new Program for each test with emplace, and
    // cleanup can destroy it with reset before the next one starts.
    std::optional<Program> m_program;
    // Built before the program and dropped after it, so the program is created and torn down under
    // the same formatting, with the decimal point that the en_US texts such as "7.40" rely on.
    std::optional<ScopedLocale> m_locale;
};

namespace {

// Reads the fitting state through the program's session. The program must have been emplaced;
// reading an empty optional is undefined. Tests that compare a state from before with one from
// after copy it into a FittingState first, as nextChecksInOrder does.
const FittingState &state(std::optional<Program> &program)
{
    return program->session.state();
}

// Collects the names of the window's direct children only, so controls nested inside other
// controls are not counted. isVisibleTo asks whether a child would show whenever the window shows,
// so the answer does not depend on whether the window is on screen yet. Sorting makes the list
// independent of the order in which the controls were created, so tests can compare it with a
// literal list.
QStringList visibleControls(QWidget *window)
{
    QStringList names;
    for (QWidget *child : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child->isVisibleTo(window))
            names << child->objectName();
    }
    names.sort();
    return names;
}

// Tries the control first as a label and then as a line edit. If neither lookup yields a control,
// the result names the missing control, so a QCOMPARE on it fails with a readable message instead
// of dereferencing a null pointer.
QString text(const char *window, const char *control)
{
    if (auto *label = controlOf<QLabel>(window, control))
        return label->text();
    if (auto *field = controlOf<QLineEdit>(window, control))
        return field->text();
    // The marker text can never equal a real field's expected value in these tests, so a missing
    // control always shows up as a failed comparison.
    return QStringLiteral("<no control %1>").arg(QLatin1String(control));
}

} // namespace

// Runs once, before the first test function and before any init.
void tst_Windows::initTestCase()
{
    // Each test checks for itself when the program would end.
    QApplication::setQuitOnLastWindowClosed(false);
    quietOffscreenLimits();
}

void tst_Windows::init()
{
    // The locale must exist before the Program is built, so that the program is constructed under
    // it.
    m_locale.emplace(QStringLiteral("en_US"));
    m_program.emplace();
}

void tst_Windows::cleanup()
{
    // Verified before anything is destroyed, so a test that leaves a window or a modal box open
    // fails here, not later in another test.
    QVERIFY(closeAllWindows());
    // Program first, then locale: the reverse of the order in which init built them.
    m_program.reset();
    m_locale.reset();
}

// Fills the central fit window's power, diameter and edge lift grade and presses its Next. The
// base curve field is left as it stands. frmCentral must already be open, which tests arrange with
// openCentral.
void tst_Windows::enterTrialLens(const QString &power, const QString &diameter,
                                 const QString &grade)
{
    typeInto(controlOf<QLineEdit>("frmCentral", "txtPow"), power);
    typeInto(controlOf<QLineEdit>("frmCentral", "txtDiam"), diameter);
    chooseItem(controlOf<QComboBox>("frmCentral", "cboEdge"), grade);
    click(controlOf<QPushButton>("frmCentral", "cmdNext"));
}

// Presses Yes in the central fit window while a script answers the windows that follow, as given
// by the caller.
void tst_Windows::answerYes(ModalScript &script)
{
    // The script is armed before the press, because the press opens the windows that the script
    // has to answer.
    script.start();
    click(controlOf<QPushButton>("frmCentral", "cmdY"));
    // script.failure() names the window or box that the script expected and did not meet.
    QVERIFY2(script.finished(), qPrintable(script.failure()));
}

// ---- The keratometry window ----

void tst_Windows::startsWithReadingsOnly()
{
    // Starting the flow is what opens the keratometry window; openWindow only finds it by name.
    m_program->flow.start();
    QWidget *window = openWindow("frmPrinc");
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QStringLiteral("Fitting guide"));
    // The size is checked, and not only the controls, because the minimum and maximum sizes are
    // pinned to it below.
    QCOMPARE(window->size(), QSize(325, 135));
    // The controls never rearrange, so the frame keeps its size.
    QCOMPARE(window->minimumSize(), window->maximumSize());
    // Only six controls show at the start: the two reading fields, their labels and Ok. The result
    // and its buttons stay hidden until Ok succeeds.
    QCOMPARE(visibleControls(window),
             QStringList({"cmdOK", "lbl(0)", "lbl(1)", "lbl(2)", "txtBC(0)", "txtBC(1)"}));
    QCOMPARE(text("frmPrinc", "lbl(0)"), QStringLiteral("Determine the trial lens base curve :"));
    QCOMPARE(controlOf<QPushButton>("frmPrinc", "cmdOK")->text(), QStringLiteral("&Ok"));
    QCOMPARE(window->focusWidget(), controlOf<QLineEdit>("frmPrinc", "txtBC(0)"));
    // Nothing is stored until Next is pressed, so the state still equals a default-built one.
    QVERIFY(state(m_program) == FittingState());
}

// Rows give the two readings as typed, the two fields as they read after Ok, and the proposed base
// curve. A reading typed as a radius stays exactly as typed ("7.6" stays "7.6"), while a reading
// typed in dioptres is replaced by a radius to two places: 43.00 becomes 7.85 and 44.50 becomes
// 7.58.
void tst_Windows::okShowsProposal_data()
{
    QTest::addColumn<QString>("flat");
    QTest::addColumn<QString>("steep");
    QTest::addColumn<QString>("flatAfter");
    QTest::addColumn<QString>("steepAfter");
    QTest::addColumn<QString>("proposal");

    QTest::newRow("radii") << "7.80" << "7.40" << "7.80" << "7.40" << "7.40";
    QTest::newRow("dioptres") << "43.00" << "44.50" << "7.85" << "7.58" << "7.50";
    QTest::newRow("one of each") << "42" << "7.6" << "8.04" << "7.6" << "7.60";
}

// Ok converts the readings in place and shows a proposal, but stores nothing; only Next takes the
// proposal into the state.
void tst_Windows::okShowsProposal()
{
    QFETCH(QString, flat);
    QFETCH(QString, steep);
    QFETCH(QString, flatAfter);
    QFETCH(QString, steepAfter);
    QFETCH(QString, proposal);

    m_program->flow.start();
    QWidget *window = openWindow("frmPrinc");
    typeInto(controlOf<QLineEdit>("frmPrinc", "txtBC(0)"), flat);
    typeInto(controlOf<QLineEdit>("frmPrinc", "txtBC(1)"), steep);
    click(controlOf<QPushButton>("frmPrinc", "cmdOK"));

    QCOMPARE(text("frmPrinc", "txtBC(0)"), flatAfter);
    QCOMPARE(text("frmPrinc", "txtBC(1)"), steepAfter);
    QCOMPARE(text("frmPrinc", "txtRes"), proposal);
    QCOMPARE(text("frmPrinc", "lblTry"), QStringLiteral("Initial trial lens base curve :"));
    // Ten controls now show, four more than the six seen at the start.
    QCOMPARE(visibleControls(window).size(), 10);
    // The focus moves to Clear, away from the reading fields.
    QCOMPARE(window->focusWidget(), controlOf<QPushButton>("frmPrinc", "cmdClear"));
    QVERIFY(controlOf<QLineEdit>("frmPrinc", "txtRes")->isReadOnly());
    // The base curve is still empty, which shows that Ok alone leaves the state untouched.
    QVERIFY(state(m_program).BaseCurve.isEmpty());
}

// Rows give the readings, the expected error text, the control that should get the focus, and the
// flat field as it reads afterwards. The flat reading is checked first. A single space is reported
// as not numeric rather than as missing. A flat reading in dioptres is converted (45 becomes 7.50)
// before the steep check fails, and the conversion stays. Readings of -1E308 parse as numbers, but
// the calculation fails, so no field is blamed.
void tst_Windows::okReportsInputErrors_data()
{
    QTest::addColumn<QString>("flat");
    QTest::addColumn<QString>("steep");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focused");
    QTest::addColumn<QString>("flatAfter");

    QTest::newRow("flat empty") << "" << "7.4" << "Specify the flat K" << "txtBC(0)" << "";
    QTest::newRow("flat blank") << " " << "7.4" << "The flat K is not numeric" << "txtBC(0)"
                                << " ";
    QTest::newRow("steep empty") << "7.8" << "" << "Specify the base curve" << "txtBC(1)"
                                 << "7.8";
    QTest::newRow("flat converted, steep x") << "45" << "x" << "The base curve is not numeric"
                                             << "txtBC(1)" << "7.50";
    QTest::newRow("beyond double range") << "-1E308" << "-1E308"
                                         << "The K readings are too large to calculate a base "
                                            "curve."
                                         << "cmdOK" << "-1E308";
}

// The readings are typed once, and Ok is then pressed twice against the same input.
void tst_Windows::okReportsInputErrors()
{
    QFETCH(QString, flat);
    QFETCH(QString, steep);
    QFETCH(QString, message);
    QFETCH(QString, focused);
    QFETCH(QString, flatAfter);

    m_program->flow.start();
    QWidget *window = openWindow("frmPrinc");
    typeInto(controlOf<QLineEdit>("frmPrinc", "txtBC(0)"), flat);
    typeInto(controlOf<QLineEdit>("frmPrinc", "txtBC(1)"), steep);

    // A second press must give the same box and the same focus, which shows that the first failed
    // press changed nothing that the check reads.
    for (int press = 0; press < 2; ++press) { // the same error, and focus, each time
        BoxSeen box;
        ModalScript script;
        // BoxSeen records the title, text, icon and buttons of the message box that the script
        // meets and dismisses.
        script.box(&box).start();
        click(controlOf<QPushButton>("frmPrinc", "cmdOK"));
        QVERIFY2(script.finished(), qPrintable(script.failure()));
        QCOMPARE(box.title, QStringLiteral("Error"));
        QCOMPARE(box.text, message);
        QCOMPARE(box.icon, QMessageBox::Warning);
        QVERIFY(box.okOnly);
        // No field for a failure that is not a check: the focus stays on Ok.
        QCOMPARE(window->focusWidget()->objectName(), focused);
    }
    // The flat field keeps whatever Ok did to it before the failure, such as the conversion to
    // 7.50 in the "flat converted" row.
    QCOMPARE(text("frmPrinc", "txtBC(0)"), flatAfter);
    // No result shows after any error.
    QVERIFY(!controlOf<QLineEdit>("frmPrinc", "txtRes")->isVisible());
}

// A successful Ok followed by a failing one must leave the first proposal in place and usable.
void tst_Windows::failedOkKeepsEarlierResult()
{
    m_program->flow.start();
    typeInto(controlOf<QLineEdit>("frmPrinc", "txtBC(0)"), QStringLiteral("7.80"));
    typeInto(controlOf<QLineEdit>("frmPrinc", "txtBC(1)"), QStringLiteral("7.40"));
    click(controlOf<QPushButton>("frmPrinc", "cmdOK"));
    // Only the steep field is spoiled, so the failure is the base curve check's.
    typeInto(controlOf<QLineEdit>("frmPrinc", "txtBC(1)"), QStringLiteral("abc"));

    BoxSeen box;
    ModalScript script;
    script.box(&box).start();
    click(controlOf<QPushButton>("frmPrinc", "cmdOK"));
    QVERIFY(script.finished());
    QCOMPARE(box.text, QStringLiteral("The base curve is not numeric"));
    // The earlier proposal still shows after the failed Ok.
    QCOMPARE(text("frmPrinc", "txtRes"), QStringLiteral("7.40"));
    QVERIFY(controlOf<QPushButton>("frmPrinc", "cmdNext")->isVisible());

    // Next takes the proposal that is showing, not the spoiled field, so the state gets 7.4.
    click(controlOf<QPushButton>("frmPrinc", "cmdNext"));
    QCOMPARE(state(m_program).BaseCurve, FittingValue::fromNumber(7.4));
}

// Clear resets the keratometry window to the way it opens, but it does not undo the base curve
// that an earlier Next stored.
void tst_Windows::clearEmptiesEverythingButTheState()
{
    // Dioptre readings give the proposal 7.50, which openCentral's Next stores.
    openCentral(*m_program, QStringLiteral("43.00"), QStringLiteral("44.50"));
    // The central fit window is closed first, so that only frmPrinc's Clear is under test.
    openWindow("frmCentral")->close();
    QWidget *window = openWindow("frmPrinc");
    click(controlOf<QPushButton>("frmPrinc", "cmdClear"));

    for (const char *field : {"txtBC(0)", "txtBC(1)", "txtRes"})
        QCOMPARE(text("frmPrinc", field), QString());
    // Back to the six controls the window shows when it opens.
    QCOMPARE(visibleControls(window).size(), 6);
    QCOMPARE(window->focusWidget(), controlOf<QLineEdit>("frmPrinc", "txtBC(0)"));
    // The state keeps the 7.5 that was stored before Clear.
    QCOMPARE(state(m_program).BaseCurve, FittingValue::fromNumber(7.5));
}

// A second Next from frmPrinc while frmCentral is open must not rebuild frmCentral, so anything
// typed in it survives.
void tst_Windows::nextWhileCentralIsOpenOnlyRaisesIt()
{
    QWidget *central = openCentral(*m_program, QStringLiteral("7.80"), QStringLiteral("7.40"));
    QVERIFY(central);
    // An edit that a rebuilt window would lose.
    typeInto(controlOf<QLineEdit>("frmCentral", "txtBC"), QStringLiteral("8.1"));

    typeInto(controlOf<QLineEdit>("frmPrinc", "txtBC(1)"), QStringLiteral("7.60"));
    click(controlOf<QPushButton>("frmPrinc", "cmdOK"));
    click(controlOf<QPushButton>("frmPrinc", "cmdNext"));

    // The same widget comes back, not a new window with the same name.
    QCOMPARE(openWindow("frmCentral"), central);
    QCOMPARE(text("frmCentral", "txtBC"), QStringLiteral("8.1"));
    // The state's base curve reads 7.5 while the raised window still shows the 8.1 typed into it.
    QCOMPARE(state(m_program).BaseCurve, FittingValue::fromNumber(7.5));
}

// ---- The central fit window ----

void tst_Windows::centralOpensWithBaseCurve()
{
    // Dioptre readings, whose proposal 7.50 is what the central fit window should open with.
    QWidget *window = openCentral(*m_program, QStringLiteral("43.00"), QStringLiteral("44.50"));
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QStringLiteral("Assess central fit"));
    QCOMPARE(state(m_program).BaseCurve, FittingValue::fromNumber(7.5));
    QCOMPARE(text("frmCentral", "txtBC"), QStringLiteral("7.50"));
    QCOMPARE(text("frmCentral", "lbl(0)"), QStringLiteral("Enter the trial lens parameters :"));
    // Ten controls show before a trial lens is entered; the answer buttons and the picture are
    // hidden.
    QCOMPARE(visibleControls(window),
             QStringList({"cboEdge", "cmdNext", "lbl(0)", "lbl(1)", "lbl(2)", "lbl(3)", "lbl(4)",
                          "txtBC", "txtDiam", "txtPow"}));
    auto *grades = controlOf<QComboBox>("frmCentral", "cboEdge");
    // No grade is chosen when the window opens, so the grade check in Next can fail.
    QCOMPARE(grades->currentText(), QString());
    QCOMPARE(grades->count(), 3);
    // Only the third item's full text is fixed here. The loop that follows requires each item's
    // text to parse back to the index at the same position in OfferedEdgeLifts, so the two lists
    // must be changed together.
    QCOMPARE(grades->itemText(2), QStringLiteral("(Std) Steep -0.5"));
    // The layout's items are the grades the guide takes from the list.
    for (int i = 0; i < grades->count(); ++i)
        QCOMPARE(EdgeLiftIndexOfChoice(grades->itemText(i)),
                 std::optional<double>(OfferedEdgeLifts[std::size_t(i)]));
    // The focus starts on the base curve field, not on the power field that Next checks first.
    QCOMPARE(window->focusWidget(), controlOf<QLineEdit>("frmCentral", "txtBC"));
}

// Next checks power, then base curve, then diameter, then grade, and names and focuses the first
// field that fails. Each row fills the fields before the one under test with valid values so that
// the check is reached. An empty base curve and a blank one get different messages, and "9.6mm" is
// not numeric because no unit is stripped.
void tst_Windows::nextChecksInOrder_data()
{
    QTest::addColumn<QString>("power");
    QTest::addColumn<QString>("baseCurve");
    QTest::addColumn<QString>("diameter");
    QTest::addColumn<QString>("grade");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focused");

    QTest::newRow("all empty: power first") << "" << "" << "" << "" << "Specify the power"
                                            << "txtPow";
    QTest::newRow("power letters") << "abc" << "" << "" << "" << "The power is not numeric"
                                   << "txtPow";
    QTest::newRow("base curve emptied") << "-3" << "" << "9.6" << "Standard"
                                        << "Specify the base curve" << "txtBC";
    QTest::newRow("base curve blank") << "-3" << " " << "9.6" << "Standard"
                                      << "The base curve is not numeric" << "txtBC";
    QTest::newRow("diameter empty") << "-3" << "7.5" << "" << "Standard"
                                    << "Specify the diameter" << "txtDiam";
    QTest::newRow("diameter unit") << "-3" << "7.5" << "9.6mm" << "Standard"
                                   << "The Diameter is not numeric" << "txtDiam";
    QTest::newRow("no grade") << "-3" << "7.5" << "9.6" << "" << "Specify the periphery"
                              << "cboEdge";
}

void tst_Windows::nextChecksInOrder()
{
    QFETCH(QString, power);
    QFETCH(QString, baseCurve);
    QFETCH(QString, diameter);
    QFETCH(QString, grade);
    QFETCH(QString, message);
    QFETCH(QString, focused);

    // openCentral fills txtBC with 7.40. Each row overwrites it, including with an empty text.
    QWidget *window = openCentral(*m_program, QStringLiteral("7.80"), QStringLiteral("7.40"));
    typeInto(controlOf<QLineEdit>("frmCentral", "txtPow"), power);
    typeInto(controlOf<QLineEdit>("frmCentral", "txtBC"), baseCurve);
    typeInto(controlOf<QLineEdit>("frmCentral", "txtDiam"), diameter);
    // For an empty grade, nothing is chosen, which leaves the combo box as it opened: with no
    // choice.
    if (!grade.isEmpty())
        chooseItem(controlOf<QComboBox>("frmCentral", "cboEdge"), grade);
    // Copied, not kept as a reference, so the comparison below sees any change.
    const FittingState before = state(m_program);

    BoxSeen box;
    ModalScript script;
    script.box(&box).start();
    click(controlOf<QPushButton>("frmCentral", "cmdNext"));
    QVERIFY2(script.finished(), qPrintable(script.failure()));
    QCOMPARE(box.title, QStringLiteral("Error"));
    QCOMPARE(box.text, message);
    QCOMPARE(box.icon, QMessageBox::Warning);
    QCOMPARE(window->focusWidget()->objectName(), focused);
    // A failing Next stores no field at all, not even the fields that passed their checks.
    QVERIFY(state(m_program) == before);
    QCOMPARE(text("frmCentral", "txtPow"), power);
    // The answer buttons stay hidden, since the window did not move on.
    QVERIFY(!controlOf<QPushButton>("frmCentral", "cmdNo")->isVisible());
    // Focusing the grade box must not leave its popup list open.
    QVERIFY(!controlOf<QComboBox>("frmCentral", "cboEdge")->view()->isVisible());
}

// Next stores the fields' texts as typed, disables the entry controls and asks whether the picture
// shows the fit.
void tst_Windows::nextStoresTextsAndAwaitsTheAnswer()
{
    QWidget *window = openCentral(*m_program, QStringLiteral("7.80"), QStringLiteral("7.40"));
    // The leading space is kept, to show that the base curve is stored as text and not rebuilt
    // from a number.
    typeInto(controlOf<QLineEdit>("frmCentral", "txtBC"), QStringLiteral(" 7.4"));
    enterTrialLens(QStringLiteral("-3.00"), QStringLiteral("9.6"), QStringLiteral("(Std) Steep"));

    const FittingState &fitting = state(m_program);
    // "(Std) Steep" is grade index 3.
    QCOMPARE(fitting.EdgeLiftIndex, 3.0);
    QCOMPARE(fitting.BaseCurve, FittingValue::fromText(QStringLiteral(" 7.4")));
    QCOMPARE(fitting.Diameter, FittingValue::fromText(QStringLiteral("9.6")));
    QCOMPARE(fitting.Power, FittingValue::fromText(QStringLiteral("-3.00")));

    // Sixteen controls show: the ten entry controls plus the six answer controls listed below.
    QCOMPARE(visibleControls(window).size(), 16);
    QCOMPARE(text("frmCentral", "lbl(5)"),
             QStringLiteral("Is this the fit you get immediately after blink ?"));
    // The question is asked against the ideal fit picture.
    QCOMPARE(controlOf<FitPicture>("frmCentral", "imgA")->photo(), FitPhoto::ideal_fit);
    for (const char *name : {"lbl(0)", "lbl(1)", "lbl(2)", "lbl(3)", "lbl(4)", "txtBC", "txtPow",
                             "txtDiam", "cboEdge", "cmdNext"})
        QVERIFY2(!controlOf<QWidget>("frmCentral", name)->isEnabled(), name);
    for (const char *name : {"lbl(5)", "lbl(6)", "lbl(7)", "imgA", "cmdY", "cmdNo"})
        QVERIFY2(controlOf<QWidget>("frmCentral", name)->isEnabled(), name);
    // The disabled controls go on showing what was entered.
    QCOMPARE(text("frmCentral", "txtPow"), QStringLiteral("-3.00"));
    // The box shows its full item text, even though chooseItem was given only "(Std) Steep".
    QCOMPARE(controlOf<QComboBox>("frmCentral", "cboEdge")->currentText(),
             QStringLiteral("(Std) Steep -0.5"));
}

// Answering No opens the central fit pictures with the first option checked. Ok on it advises a
// steeper lens: the shown 7.40 less 0.10 gives the suggested 7.30, which is written into the base
// curve field.
void tst_Windows::noStepsAndAsksForNextTrialLens()
{
    QWidget *window = openCentral(*m_program, QStringLiteral("7.80"), QStringLiteral("7.40"));
    enterTrialLens(QStringLiteral("-3.00"), QStringLiteral("9.6"), QStringLiteral("Standard"));

    BoxSeen box;
    ModalScript script;
    script.window("frmChoose", [](QWidget *choose) {
        // Each opening of the pictures window starts with opt(0) checked.
        QVERIFY(choose->findChild<OptionButton *>(QStringLiteral("opt(0)"))->isChecked());
        click(choose->findChild<QPushButton *>(QStringLiteral("cmdOK")));
    }).box(&box).start();
    click(controlOf<QPushButton>("frmCentral", "cmdNo"));
    QVERIFY2(script.finished(), qPrintable(script.failure()));

    // The box is recorded by the script after frmChoose closes.
    QCOMPARE(box.text, QStringLiteral("Refit with a trial lens 0.10 steeper. Suggested lens : B.C. 7.30"));
    QCOMPARE(text("frmCentral", "txtBC"), QStringLiteral("7.30"));
    QCOMPARE(text("frmCentral", "lbl(0)"), QStringLiteral("Enter the new trial lens parameters"));
    // The trial lens fields are emptied for the next lens, but the grade choice is kept.
    QCOMPARE(text("frmCentral", "txtPow"), QString());
    QCOMPARE(text("frmCentral", "txtDiam"), QString());
    QCOMPARE(controlOf<QComboBox>("frmCentral", "cboEdge")->currentText(),
             QStringLiteral("Standard"));
    // Back to the ten entry controls, all of them enabled again.
    QCOMPARE(visibleControls(window).size(), 10);
    for (QWidget *child : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        QVERIFY2(child->isEnabled(), qPrintable(child->objectName()));
}

// Closing the pictures window with its close box applies no picture: the stored base curve stays
// as typed.
void tst_Windows::chooseClosedByCloseBoxChangesNothing()
{
    openCentral(*m_program, QStringLiteral("7.80"), QStringLiteral("7.40"));
    // Typed without a second decimal, so that the stored text and the shown field can be told
    // apart below.
    typeInto(controlOf<QLineEdit>("frmCentral", "txtBC"), QStringLiteral("7.4"));
    enterTrialLens(QStringLiteral("-3.00"), QStringLiteral("9.6"), QStringLiteral("Standard"));

    ModalScript script;
    script.window("frmChoose", [](QWidget *choose) { choose->close(); }).start();
    click(controlOf<QPushButton>("frmCentral", "cmdNo"));
    QVERIFY2(script.finished(), qPrintable(script.failure()));

    QCOMPARE(state(m_program).BaseCurve, FittingValue::fromText(QStringLiteral("7.4")));
    // The field shows two places while the state still holds the text "7.4".
    QCOMPARE(text("frmCentral", "txtBC"), QStringLiteral("7.40"));
    // The entry controls are usable again, so a new trial lens can be entered.
    QVERIFY(controlOf<QPushButton>("frmCentral", "cmdNext")->isEnabled());
}

// Closing the central fit window keeps the state that its Next stored, and a later Next from
// frmPrinc builds a new window.
void tst_Windows::closingCentralKeepsWhatNextStored()
{
    openCentral(*m_program, QStringLiteral("7.80"), QStringLiteral("7.40"));
    enterTrialLens(QStringLiteral("-3.00"), QStringLiteral("9.6"), QStringLiteral("Standard"));
    const FittingState stored = state(m_program);
    openWindow("frmCentral")->close();
    // The window may go only once pending events have run, so the check polls.
    QTRY_VERIFY(!openWindow("frmCentral"));
    QVERIFY(state(m_program) == stored);

    // Opened again, it is built afresh.
    click(controlOf<QPushButton>("frmPrinc", "cmdNext"));
    // The opening label, not the "new trial lens" one, shows that the window was rebuilt rather
    // than reshown.
    QCOMPARE(text("frmCentral", "lbl(0)"), QStringLiteral("Enter the trial lens parameters :"));
    QCOMPARE(text("frmCentral", "txtPow"), QString());
    QVERIFY(controlOf<QPushButton>("frmCentral", "cmdNext")->isEnabled());
}

// With the main window gone, the central fit window still runs the whole fitting through to the
// power window. Once that closes, no window is left.
void tst_Windows::closingMainWindowLetsTheFittingFinish()
{
    openCentral(*m_program, QStringLiteral("7.80"), QStringLiteral("7.40"));
    openWindow("frmPrinc")->close();
    // Polled, since the window may go only once events have run.
    QTRY_VERIFY(!openWindow("frmPrinc"));
    QVERIFY(openWindow("frmCentral"));

    // A lens that fits, so Yes leads to the peripheral pictures and then to the power window.
    enterTrialLens(QStringLiteral("-3.00"), QStringLiteral("9.6"), QStringLiteral("Standard"));
    ModalScript script;
    script.window("frmChoose2", [](QWidget *choose2) {
        // Image1 is the good peripheral fit, so no advice box comes between the two windows.
        click(choose2->findChild<FitPicture *>(QStringLiteral("Image1")));
        click(choose2->findChild<QPushButton *>(QStringLiteral("cmdOK")));
    }).window("frmFinal", [](QWidget *final) {
        // Ok with the over-refraction left at its 0.00 leaves the power as entered.
        click(final->findChild<QPushButton *>(QStringLiteral("cmdOK")));
        click(final->findChild<QPushButton *>(QStringLiteral("cmdClose")));
    });
    answerYes(script);
    // The state's power is still -3.00.
    QCOMPARE(FormatTwoPlaces(state(m_program).Power), QStringLiteral("-3.00"));
    // No window is left, so the program ends.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

// ---- The central fit picture window ----

void tst_Windows::chooseAppliesPicture_data()
{
    // Rows give the pictures to click before Ok, the expected stored base curve, and the box's
    // title and text. The trial lens is 7.60. The expected values are written as 7.6 - 0.1 and 7.6
    // + 0.1 because the state is compared exactly: in doubles 7.6 + 0.1 need not equal the literal
    // 7.7. The toric row refers the patient and leaves 7.6, under a differently cased title. The
    // last row shows that a later click replaces an earlier one.
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<double>("baseCurve");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("message");

    const QString app = QStringLiteral("Zarnu Fitting Guide");
    QTest::newRow("Ok at once: steeper") << QStringList() << 7.6 - 0.1 << app
                                         << "Refit with a trial lens 0.10 steeper. "
                                            "Suggested lens : B.C. 7.50";
    QTest::newRow("steep centrally: flatter") << QStringList{"imgF"} << 7.6 + 0.1 << app
                                              << "Refit with trial lens 0.10 flatter. "
                                                 "Suggested lens : B.C. 7.70";
    QTest::newRow("toric: referral") << QStringList{"imgG"} << 7.6 << "Zarnu fitting guide"
                                     << "Call consultant of your authorized Zarnu distributor";
    QTest::newRow("last click decides") << QStringList{"imgF", "imgE"} << 7.6 - 0.1 << app
                                        << "Refit with a trial lens 0.10 steeper. "
                                           "Suggested lens : B.C. 7.50";
}

// One pass per row: No, the row's clicks in the central fit pictures, then Ok.
void tst_Windows::chooseAppliesPicture()
{
    QFETCH(QStringList, clicks);
    QFETCH(double, baseCurve);
    QFETCH(QString, title);
    QFETCH(QString, message);

    // The readings only open the window; the lens under test is the 7.60 typed next.
    openCentral(*m_program, QStringLiteral("7.80"), QStringLiteral("7.80"));
    typeInto(controlOf<QLineEdit>("frmCentral", "txtBC"), QStringLiteral("7.60"));
    enterTrialLens(QStringLiteral("-3.00"), QStringLiteral("9.6"), QStringLiteral("Standard"));

    BoxSeen box;
    ModalScript script;
    script.window("frmChoose", [clicks](QWidget *choose) {
        // The pictures window carries the same title as the central fit window.
        QCOMPARE(choose->windowTitle(), QStringLiteral("Assess central fit"));
        for (const QString &picture : clicks)
            click(choose->findChild<FitPicture *>(picture));
        click(choose->findChild<QPushButton *>(QStringLiteral("cmdOK")));
    }).box(&box).start();
    click(controlOf<QPushButton>("frmCentral", "cmdNo"));
    QVERIFY2(script.finished(), qPrintable(script.failure()));

    QCOMPARE(box.title, title);
    QCOMPARE(box.text, message);
    // Advice boxes carry no icon, unlike the Warning icon of the error boxes.
    QCOMPARE(box.icon, QMessageBox::NoIcon);
    // okOnly is what BoxSeen recorded about the box's buttons.
    QVERIFY(box.okOnly);
    // The step is stored unrounded.
    QCOMPARE(exact(*state(m_program).BaseCurve.toNumber()), exact(baseCurve));
    // The pictures window goes away after Ok, possibly only once events have run.
    QTRY_VERIFY(!openWindow("frmChoose"));
}

// A click on a picture checks its option and nothing else: the focus stays put, and the window
// neither closes nor applies the choice.
void tst_Windows::pictureClickOnlySelects()
{
    openCentral(*m_program, QStringLiteral("7.80"), QStringLiteral("7.40"));
    enterTrialLens(QStringLiteral("-3.00"), QStringLiteral("9.6"), QStringLiteral("Standard"));

    // Twice: each opening starts afresh with opt(0), whatever was chosen before.
    for (int opening = 0; opening < 2; ++opening) {
        // The flags are filled inside the script's callback and checked after it, so the QVERIFYs
        // run in the test function itself.
        bool checkedFirst = false;
        bool secondOnly = false;
        bool focusStayed = false;
        ModalScript script;
        script.window("frmChoose", [&](QWidget *choose) {
            auto option = [choose](int i) {
                return choose->findChild<OptionButton *>(QStringLiteral("opt(%1)").arg(i));
            };
            checkedFirst = option(0)->isChecked();
            QWidget *focus = choose->focusWidget();
            click(choose->findChild<FitPicture *>(QStringLiteral("imgF")));
            // imgF checks opt(1), and opt(0) loses its check, so exactly one option is checked.
            secondOnly = option(1)->isChecked() && !option(0)->isChecked()
                         && !option(2)->isChecked();
            focusStayed = choose->focusWidget() == focus;
            // Closed with the close box, which applies nothing, so the next pass meets the same
            // state.
            choose->close();
        }).start();
        click(controlOf<QPushButton>("frmCentral", "cmdNo"));
        QVERIFY2(script.finished(), qPrintable(script.failure()));
        QVERIFY(checkedFirst);
        QVERIFY(secondOnly);
        QVERIFY(focusStayed);
        // A new trial lens makes No available again for the second opening.
        enterTrialLens(QStringLiteral("-3.00"), QStringLiteral("9.6"), QStringLiteral("Standard"));
    }
}

// ---- Both picture windows ----

namespace {

// Opens a picture window over a fitting in progress, runs the check in it and
// closes it again.
void inPictureWindow(Program &program, const QString &window,
                     const std::function<void(QWidget *)> &check)
{
    // Sets a fitting whose base curve is 7.6 at the Standard grade index 2, with no diameter or
    // power, and opens one picture window directly without going through frmCentral.
    program.resumeAt({.Diameter = {}, .Power = {}, .BaseCurve = FittingValue::fromNumber(7.6),
                         .EdgeLiftIndex = 2});
    ModalScript script;
    // The check runs while the window is open, and the window is then closed, so the call returns
    // only after the script has met it.
    script.window(qPrintable(window), [&check](QWidget *form) {
        check(form);
        form->close();
    }).start();
    // Any name other than "frmChoose" opens the peripheral pictures window.
    if (window == u"frmChoose")
        program.flow.openChoose();
    else
        program.flow.openChoose2();
    QVERIFY2(script.finished(), qPrintable(script.failure()));
}

// Looks the option up by its object name; the result is null if the window has no such option.
OptionButton *option(QWidget *window, int index)
{
    return window->findChild<OptionButton *>(QStringLiteral("opt(%1)").arg(index));
}

// Returns the index of the only checked option, -1 if none is checked, or -2 if more than one is.
// With opt(1) and opt(2) both checked, i = 1 sets 1 and i = 2 turns it into -2, which later
// options cannot change back. It expects exactly three options, named opt(0) to opt(2).
int chosenOption(QWidget *window)
{
    int chosen = -1;
    for (int i = 0; i < 3; ++i) {
        if (option(window, i)->isChecked())
            chosen = chosen == -1 ? i : -2; // -2: more than one
    }
    return chosen;
}

} // namespace

// Seven focus reasons for each of the two picture windows. Only the three keyboard reasons (Tab,
// Backtab and an access key) should check the option that gets the focus.
void tst_Windows::optionChosenOnlyByKeyboardFocus_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<Qt::FocusReason>("reason");
    QTest::addColumn<bool>("chooses");

    // QTest::addRow formats the row name, for example "frmChoose, Tab".
    for (const char *window : {"frmChoose", "frmChoose2"}) {
        auto row = [window](const char *how) -> QTestData & {
            return QTest::addRow("%s, %s", window, how);
        };
        row("Tab") << window << Qt::TabFocusReason << true;
        row("Backtab") << window << Qt::BacktabFocusReason << true;
        row("access key") << window << Qt::ShortcutFocusReason << true;
        row("window activated again") << window << Qt::ActiveWindowFocusReason << false;
        row("popup closed") << window << Qt::PopupFocusReason << false;
        row("mouse elsewhere") << window << Qt::MouseFocusReason << false;
        row("set by the program") << window << Qt::OtherFocusReason << false;
    }
}

// A photograph clicked chooses its option and leaves the focus on opt(0):
// only the keyboard bringing the focus back may choose opt(0) again.
void tst_Windows::optionChosenOnlyByKeyboardFocus()
{
    QFETCH(QString, window);
    QFETCH(Qt::FocusReason, reason);
    QFETCH(bool, chooses);

    // Written by the callback and compared after the window has closed.
    int chosen = -1;
    inPictureWindow(*m_program, window, [&](QWidget *form) {
        QVERIFY(QTest::qWaitForWindowActive(form));
        QCOMPARE(form->focusWidget(), option(form, 0));
        // The second picture among the window's children checks opt(1), while the focus stays on
        // opt(0).
        click(form->findChildren<FitPicture *>().at(1));
        QCOMPARE(chosenOption(form), 1);
        QCOMPARE(form->focusWidget(), option(form, 0));

        // The focus is moved away with a reason that chooses nothing, so that giving it back to
        // opt(0) is a real focus change.
        form->findChild<QPushButton *>(QStringLiteral("cmdOK"))->setFocus(Qt::OtherFocusReason);
        // The only step that changes between rows: the focus returns to opt(0) with the row's
        // reason.
        option(form, 0)->setFocus(reason);
        chosen = chosenOption(form);
    });
    // A keyboard reason moves the check to opt(0); any other reason leaves opt(1) checked.
    QCOMPARE(chosen, chooses ? 0 : 1);
}

// Arrows move through the group in option order, not by screen position. Down and Right go to the
// next option, Up and Left to the previous one, and both ends wrap: Down from opt(2) goes to
// opt(0), and Up from opt(0) goes to opt(2).
void tst_Windows::arrowsChooseInGroupOrder_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("from");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<int>("to");

    for (const char *window : {"frmChoose", "frmChoose2"}) {
        auto row = [window](const char *move) -> QTestData & {
            return QTest::addRow("%s, %s", window, move);
        };
        row("Down to the next, not to the one below") << window << 0 << Qt::Key_Down << 1;
        row("Right to the next") << window << 0 << Qt::Key_Right << 1;
        row("Down to the last") << window << 1 << Qt::Key_Down << 2;
        row("Down from the last wraps") << window << 2 << Qt::Key_Down << 0;
        row("Right from the last wraps") << window << 2 << Qt::Key_Right << 0;
        row("Up from the first wraps") << window << 0 << Qt::Key_Up << 2;
        row("Left to the previous") << window << 2 << Qt::Key_Left << 1;
        row("Up to the previous") << window << 1 << Qt::Key_Up << 0;
    }
}

// Arrows must move both the check and the focus to the same option.
void tst_Windows::arrowsChooseInGroupOrder()
{
    QFETCH(QString, window);
    QFETCH(int, from);
    QFETCH(Qt::Key, key);
    QFETCH(int, to);

    int chosen = -1;
    QString focus;
    inPictureWindow(*m_program, window, [&](QWidget *form) {
        QVERIFY(QTest::qWaitForWindowActive(form));
        // Tab focus checks the option it lands on, so the start is both focused and checked.
        option(form, from)->setFocus(Qt::TabFocusReason);
        // Confirms that the start is the only option checked before the key is pressed.
        QCOMPARE(chosenOption(form), from);
        QTest::keyClick(option(form, from), key);
        chosen = chosenOption(form);
        // Read inside the callback, before the window closes and the focus goes elsewhere.
        focus = form->focusWidget()->objectName();
    });
    QCOMPARE(chosen, to);
    // The focus follows the check.
    QCOMPARE(focus, QStringLiteral("opt(%1)").arg(to));
}

// One row per picture window; both open with the focus on opt(0).
void tst_Windows::focusMarkShowsFromOpening_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("central fit pictures") << "frmChoose";
    QTest::newRow("peripheral fit pictures") << "frmChoose2";
}

// The style draws a focus mark only after keyboard use unless told otherwise;
// a keyboard user must see where the focus is from the opening on.
void tst_Windows::focusMarkShowsFromOpening()
{
    // The two images are filled inside the window and compared after it has closed.
    QFETCH(QString, window);

    QImage focused;
    QImage unfocused;
    inPictureWindow(*m_program, window, [&](QWidget *form) {
        QVERIFY(QTest::qWaitForWindowActive(form));
        OptionButton *first = option(form, 0);
        // Right after opening, opt(0) must hold both the focus and the check, before any key has
        // been pressed.
        QVERIFY(first->hasFocus() && first->isChecked());
        // Grabbed before any keyboard event, while the focus mark must already be drawn.
        focused = first->grab().toImage();
        // OtherFocusReason chooses no option, so opt(0) stays checked and only its focus differs
        // between the two images.
        form->findChild<QPushButton *>(QStringLiteral("cmdOK"))->setFocus(Qt::OtherFocusReason);
        unfocused = first->grab().toImage();
    });
    QVERIFY(!focused.isNull());
    // Equal images would mean that no focus mark was drawn from the opening.
    QVERIFY2(focused != unfocused, "opt(0) looks the same with and without the focus");
}

// ---- The peripheral fit picture window ----

void tst_Windows::choose2AppliesPicture_data()
{
    // Rows give the grade entered with the lens, the picture clicked (none means Ok at once), the
    // expected stored index, and the advice box's title and text. Each picture moves the grade one
    // step: Standard's 2 goes to 1 or to 3, and (Std) Steep's 3 goes to 4. The good fit keeps 2
    // and shows no box, which the empty title and text stand for.
    QTest::addColumn<QString>("grade");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<double>("index");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("message");

    QTest::newRow("Ok at once from standard") << "Standard" << "" << 1.0 << "Zarnu Fitting guide"
                                              << "Order the lens with a increased edge lift";
    QTest::newRow("loose from standard") << "Standard" << "imgD" << 3.0 << "Zarnu fitting guide"
                                         << "Order the lens with a decreased edge lift";
    QTest::newRow("good fit") << "Standard" << "Image1" << 2.0 << "" << "";
    QTest::newRow("tight from flat") << "(Std) Flat" << "ImgC" << 0.0 << "Zarnu Fitting guide"
                                     << "Order the lens with a increased edge lift";
    QTest::newRow("loose from steep") << "(Std) Steep" << "imgD" << 4.0 << "Zarnu fitting guide"
                                      << "Order the lens with a decreased edge lift";
}

// Yes leads through the peripheral pictures, any advice box and then the power window, whose
// summary must already show the grade that was chosen.
void tst_Windows::choose2AppliesPicture()
{
    QFETCH(QString, grade);
    QFETCH(QString, picture);
    QFETCH(double, index);
    QFETCH(QString, title);
    QFETCH(QString, message);

    // The lens entered after these readings is the same in every row; only its grade changes.
    openCentral(*m_program, QStringLiteral("7.80"), QStringLiteral("7.40"));
    enterTrialLens(QStringLiteral("-3.00"), QStringLiteral("9.6"), grade);

    BoxSeen box;
    QString sentence;
    bool choose2Gone = false;
    bool centralWaiting = false;
    ModalScript script;
    // The picture name is captured by value, since the callback runs after this statement.
    script.window("frmChoose2", [picture](QWidget *choose2) {
        QCOMPARE(choose2->windowTitle(), QStringLiteral("Assess the periphery"));
        if (!picture.isEmpty())
            click(choose2->findChild<FitPicture *>(picture));
        click(choose2->findChild<QPushButton *>(QStringLiteral("cmdOK")));
    });
    // The box is expected only where a row gives a message, so the good fit meets no box between
    // the two windows.
    if (!message.isEmpty())
        script.box(&box);
    script.window("frmFinal", [&](QWidget *final) {
        sentence = final->findChild<QLabel *>(QStringLiteral("lbl(2)"))->text();
        // By the time the power window opens, the peripheral pictures window is gone.
        choose2Gone = !openWindow("frmChoose2");
        // frmCentral still waits on its Yes, under the modal frmFinal.
        centralWaiting = openWindow("frmCentral") != nullptr;
        click(final->findChild<QPushButton *>(QStringLiteral("cmdClose")));
    });
    answerYes(script);

    QCOMPARE(state(m_program).EdgeLiftIndex, index);
    QCOMPARE(box.title, title);
    QCOMPARE(box.text, message);
    QCOMPARE(box.icon, QMessageBox::NoIcon);
    // The summary's grade name is the one that EdgeLiftName gives for the new index, so it
    // reflects the picture's step.
    QVERIFY(sentence.endsWith(QStringLiteral("( ") + *EdgeLiftName(index) + QStringLiteral(").")));
    QVERIFY(choose2Gone);
    QVERIFY(centralWaiting);
    // Once the power window closes, the central fit window closes too, while the keratometry
    // window stays.
    QTRY_VERIFY(!openWindow("frmCentral"));
    QVERIFY(openWindow("frmPrinc"));
}

// Closing the peripheral pictures window with its close box ends the fitting: nothing is stored
// and no power window opens.
void tst_Windows::choose2ClosedByCloseBoxEndsCentral()
{
    openCentral(*m_program, QStringLiteral("7.80"), QStringLiteral("7.40"));
    enterTrialLens(QStringLiteral("-3.00"), QStringLiteral("9.6"), QStringLiteral("Standard"));
    const FittingState stored = state(m_program);

    ModalScript script;
    script.window("frmChoose2", [](QWidget *choose2) { choose2->close(); });
    answerYes(script);

    // The state is unchanged from what Next stored.
    QVERIFY(state(m_program) == stored);
    QTRY_VERIFY(!openWindow("frmCentral"));
    QVERIFY(!openWindow("frmFinal"));
}

// ---- The power adjustment window ----

namespace {

// Opens the power adjustment window over a fitting that holds these values.
void openFinal(Program &program, const QString &power, double edgeLiftIndex)
{
    // A fitting with fixed base curve 7.45 and diameter 9.6, and the caller's power and grade
    // index, ready for the power window.
    program.resumeAt({.Diameter = FittingValue::fromText(QStringLiteral("9.6")),
                      .Power = FittingValue::fromText(power),
                      .BaseCurve = FittingValue::fromText(QStringLiteral("7.45")),
                      .EdgeLiftIndex = edgeLiftIndex});
    // The power window is opened directly, without the windows that lead to it.
    program.flow.openFinal();
}

} // namespace

void tst_Windows::finalOpensWithSummaryAndZero_data()
{
    // Each row gives a grade index and the summary sentence for it. Values are shown to two places
    // ("9.6" as 9.60), and the ends of the scale are named "Flat 2.0" for 0 and "Steep -1.0" for
    // 4.
    QTest::addColumn<double>("index");
    QTest::addColumn<QString>("sentence");

    QTest::newRow("standard") << 2.0
                              << "You have now assessed the Base Curve ( 7.45 ), the Diameter "
                                 "( 9.60 ) and the Edge lift ( Standard).";
    QTest::newRow("flattest") << 0.0
                              << "You have now assessed the Base Curve ( 7.45 ), the Diameter "
                                 "( 9.60 ) and the Edge lift ( Flat 2.0).";
    QTest::newRow("steepest") << 4.0
                              << "You have now assessed the Base Curve ( 7.45 ), the Diameter "
                                 "( 9.60 ) and the Edge lift ( Steep -1.0).";
}

void tst_Windows::finalOpensWithSummaryAndZero()
{
    QFETCH(double, index);
    QFETCH(QString, sentence);

    QString seen;
    QString orText;
    QString selected;
    QStringList visible;
    QString focus;
    ModalScript script;
    // Everything is read inside the window, which is then closed, so that the checks run after the
    // script.
    script.window("frmFinal", [&](QWidget *final) {
        seen = final->findChild<QLabel *>(QStringLiteral("lbl(2)"))->text();
        auto *field = final->findChild<QLineEdit *>(QStringLiteral("txtOR"));
        orText = field->text();
        selected = field->selectedText();
        focus = final->focusWidget()->objectName();
        visible = visibleControls(final);
        final->close();
    }).start();
    // The window opens inside openFinal, so the script has to be started first.
    openFinal(*m_program, QStringLiteral("-3"), index);
    QVERIFY2(script.finished(), qPrintable(script.failure()));

    QCOMPARE(seen, sentence);
    // The over-refraction starts at 0.00, focused and fully selected, so typing replaces it.
    QCOMPARE(orText, QStringLiteral("0.00"));
    QCOMPARE(focus, QStringLiteral("txtOR"));
    QCOMPARE(selected, QStringLiteral("0.00"));
    // Seven controls; the order lines are not among them until Ok succeeds.
    QCOMPARE(visible, QStringList({"Label1", "cmdClose", "cmdOK", "lbl(0)", "lbl(1)", "lbl(2)",
                                   "txtOR"}));
}

void tst_Windows::finalOrders_data()
{
    // Rows give the trial power, the over-refraction typed in, and the ordered power line. -3.1
    // with no over-refraction is ordered as -3.12. -3 with -0.50 adds up plainly to -3.50. -2.00
    // with -4.00 gives -5.87, not the plain sum -6.00.
    QTest::addColumn<QString>("trialPower");
    QTest::addColumn<QString>("overRefraction");
    QTest::addColumn<QString>("powerLine");

    QTest::newRow("zero over whole") << "-3" << "0.00" << "Pow : -3.00";
    QTest::newRow("zero over odd eighth") << "-3.1" << "0.00" << "Pow : -3.12";
    QTest::newRow("minus half") << "-3" << "-0.50" << "Pow : -3.50";
    QTest::newRow("compensated") << "-2.00" << "-4.00" << "Pow : -5.87";
}

void tst_Windows::finalOrders()
{
    QFETCH(QString, trialPower);
    QFETCH(QString, overRefraction);
    QFETCH(QString, powerLine);

    QStringList lines;
    ModalScript script;
    script.window("frmFinal", [&](QWidget *final) {
        typeInto(final->findChild<QLineEdit *>(QStringLiteral("txtOR")), overRefraction);
        click(final->findChild<QPushButton *>(QStringLiteral("cmdOK")));
        // A hidden line is recorded as "<hidden>", so a missing line fails the comparison by
        // position.
        for (int i = 3; i <= 7; ++i) {
            auto *line = final->findChild<QLabel *>(QStringLiteral("lbl(%1)").arg(i));
            lines << (line->isVisible() ? line->text() : QStringLiteral("<hidden>"));
        }
        final->close();
    }).start();
    openFinal(*m_program, trialPower, 2);
    QVERIFY2(script.finished(), qPrintable(script.failure()));

    // The grade index 2 from openFinal is shown as "Standard".
    QCOMPARE(lines, QStringList({"Order this lens :", "BC : 7.45", "Diam : 9.60", powerLine,
                                 "Edge lift : Standard"}));
}

// Rows give the over-refraction typed in and the error message. Empty and letters get their own
// messages, while 10 and -10.75 both send the user to the distributor.
void tst_Windows::finalReportsErrors_data()
{
    QTest::addColumn<QString>("overRefraction");
    QTest::addColumn<QString>("message");

    const QString consult = QStringLiteral("Consult your authorised Zarnu distributor");
    QTest::newRow("empty") << "" << "Enter an over-refraction or 0 if there is none";
    QTest::newRow("letters") << "abc" << "The over-refraction is not numeric";
    QTest::newRow("10") << "10" << consult;
    QTest::newRow("-10.75") << "-10.75" << consult;
}

void tst_Windows::finalReportsErrors()
{
    QFETCH(QString, overRefraction);
    QFETCH(QString, message);

    BoxSeen box;
    bool summaryHidden = false;
    QString focus;
    QString selected;
    ModalScript script;
    script.window("frmFinal", [&](QWidget *final) {
        auto *field = final->findChild<QLineEdit *>(QStringLiteral("txtOR"));
        typeInto(field, overRefraction);
        // A second script, nested inside the window's callback, answers the error box that this
        // window's Ok opens.
        ModalScript boxScript;
        boxScript.box(&box).start();
        click(final->findChild<QPushButton *>(QStringLiteral("cmdOK")));
        // On any of these errors, no order summary shows.
        summaryHidden = !final->findChild<QLabel *>(QStringLiteral("lbl(3)"))->isVisible();
        focus = final->focusWidget()->objectName();
        selected = field->selectedText();
        final->close();
    }).start();
    openFinal(*m_program, QStringLiteral("-3.00"), 2);
    QVERIFY2(script.finished(), qPrintable(script.failure()));

    QCOMPARE(box.title, QStringLiteral("Error"));
    QCOMPARE(box.text, message);
    QCOMPARE(box.icon, QMessageBox::Warning);
    QVERIFY(summaryHidden);
    // The focus goes back to the over-refraction field.
    QCOMPARE(focus, QStringLiteral("txtOR"));
    // The stored power is still the trial power.
    QCOMPARE(state(m_program).Power, FittingValue::fromText(QStringLiteral("-3.00")));
}

void tst_Windows::finalAppliesEachPressAgain()
{
    QStringList powerLines;
    BoxSeen box;
    ModalScript script;
    script.window("frmFinal", [&](QWidget *final) {
        auto *power = final->findChild<QLabel *>(QStringLiteral("lbl(6)"));
        auto *ok = final->findChild<QPushButton *>(QStringLiteral("cmdOK"));
        typeInto(final->findChild<QLineEdit *>(QStringLiteral("txtOR")), QStringLiteral("-1.00"));
        // Each click is read before the next one, so both powers are recorded.
        click(ok);
        powerLines << power->text();
        click(ok);
        powerLines << power->text();
        // An error afterwards leaves the summary as it was.
        typeInto(final->findChild<QLineEdit *>(QStringLiteral("txtOR")), QStringLiteral("x"));
        ModalScript boxScript;
        boxScript.box(&box).start();
        click(ok);
        // Recorded as empty if hidden, so a summary hidden by the error would fail the comparison.
        powerLines << (power->isVisible() ? power->text() : QString());
        final->close();
    }).start();
    openFinal(*m_program, QStringLiteral("-3.00"), 2);
    QVERIFY2(script.finished(), qPrintable(script.failure()));

    QCOMPARE(powerLines, QStringList({"Pow : -4.00", "Pow : -5.00", "Pow : -5.00"}));
    QCOMPARE(box.text, QStringLiteral("The over-refraction is not numeric"));
    // The state holds the power from the last successful press.
    QCOMPARE(state(m_program).Power, FittingValue::fromNumber(-5));
}

// Grade index 5 lies past the scale's last index, 4. The summary says so, and Ok refuses with an
// error without touching the state.
void tst_Windows::finalRefusesGradeOffScale()
{
    QString sentence;
    BoxSeen box;
    bool summaryHidden = false;
    ModalScript script;
    script.window("frmFinal", [&](QWidget *final) {
        sentence = final->findChild<QLabel *>(QStringLiteral("lbl(2)"))->text();
        ModalScript boxScript;
        boxScript.box(&box).start();
        click(final->findChild<QPushButton *>(QStringLiteral("cmdOK")));
        summaryHidden = !final->findChild<QLabel *>(QStringLiteral("lbl(3)"))->isVisible();
        final->close();
    }).start();
    // Opened with an index that no grade stands for.
    openFinal(*m_program, QStringLiteral("-3.00"), 5);
    QVERIFY2(script.finished(), qPrintable(script.failure()));

    // The sentence names no grade, instead of a name from the scale.
    QVERIFY(sentence.endsWith(QStringLiteral("( no grade of the scale).")));
    QCOMPARE(box.title, QStringLiteral("Error"));
    QVERIFY(box.text.startsWith(QStringLiteral("The edge lift grade is off the scale")));
    QVERIFY(summaryHidden);
    QCOMPARE(state(m_program).Power, FittingValue::fromText(QStringLiteral("-3.00")));
    // The out-of-range index is kept as given; the refusal changes nothing.
    QCOMPARE(state(m_program).EdgeLiftIndex, 5.0);
}

// A double-click is one gesture: its second click does not apply the
// over-refraction again. Separate presses still do, by mouse or keyboard.
void tst_Windows::finalDoubleClickAppliesOnce()
{
    // The three power lines after the double-click, the single click and the Space press.
    QStringList powerLines;
    ModalScript script;
    script.window("frmFinal", [&](QWidget *final) {
        auto *power = final->findChild<QLabel *>(QStringLiteral("lbl(6)"));
        auto *ok = final->findChild<QPushButton *>(QStringLiteral("cmdOK"));
        typeInto(final->findChild<QLineEdit *>(QStringLiteral("txtOR")), QStringLiteral("-4.00"));
        // Through the window system layer, which turns the second press into
        // a double-click as it does a real pointer's.
        const QPoint centre = ok->mapTo(final, ok->rect().center());
        QTest::mouseDClick(final->windowHandle(), Qt::LeftButton, Qt::NoModifier, centre);
        // The short waits let the events queued by the clicks run before the line is read.
        QTest::qWait(50);
        powerLines << power->text();
        // A click made well after the double-click counts as a new press.
        QTest::mouseClick(final->windowHandle(), Qt::LeftButton, Qt::NoModifier, centre);
        QTest::qWait(50);
        powerLines << power->text();
        ok->setFocus();
        // A keyboard press of the focused button applies the value too.
        QTest::keyClick(ok, Qt::Key_Space);
        powerLines << power->text();
        final->close();
    }).start();
    openFinal(*m_program, QStringLiteral("-3.00"), 2);
    QVERIFY2(script.finished(), qPrintable(script.failure()));

    // -3.00 - 4.00 + 0.13, then twice more from the power ordered.
    QCOMPARE(powerLines, QStringList({"Pow : -6.87", "Pow : -10.75", "Pow : -14.62"}));
}

// ---- Every window ----

void tst_Windows::pressNobodyCouldMakeDoesNothing_data()
{
    // Rows give the button to press, whether the trial lens has been entered (the fitting is
    // answering) and whether the press comes while frmChoose is open over frmCentral. Each row
    // names a press that no user could make at that moment: a hidden button, a disabled one, or
    // one under a modal window.
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("answering");
    QTest::addColumn<bool>("underModal");

    QTest::newRow("Yes, hidden while the trial lens is entered") << "cmdY" << false << false;
    QTest::newRow("No, hidden while the trial lens is entered") << "cmdNo" << false << false;
    QTest::newRow("Next, disabled while awaiting the answer") << "cmdNext" << true << false;
    QTest::newRow("Yes, under the modal central fit pictures") << "cmdY" << true << true;
}

// An assistive technology's press action reaches a button whatever its state;
// its action must still run only while a user could press it.
void tst_Windows::pressNobodyCouldMakeDoesNothing()
{
    // In each row, the press must open nothing, leave frmCentral open and leave the state
    // unchanged.
    QFETCH(QString, button);
    QFETCH(bool, answering);
    QFETCH(bool, underModal);

    QWidget *central = openCentral(*m_program, QStringLiteral("7.80"), QStringLiteral("7.40"));
    QVERIFY(central);
    if (answering)
        enterTrialLens(QStringLiteral("-3.00"), QStringLiteral("9.6"), QStringLiteral("Standard"));
    // As frmPrinc's Next does while frmCentral waits: a press of the disabled
    // Next would store the base curve field over it.
    m_program->session.takeProposal(7.5);
    // Taken after the proposal, so any write by the press shows as a difference.
    const FittingState before = state(m_program);
    // qPrintable's buffer lives only until the end of the full expression, which is as long as
    // controlOf needs the name.
    auto *target = controlOf<QPushButton>("frmCentral", qPrintable(button));

    QStringList openedOver;
    auto pressAndWatch = [&](QWidget *expectedModal) {
        // A button has a press action even while hidden or disabled, which is what makes these
        // presses possible at all.
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(target);
        QVERIFY(accessible && accessible->actionInterface());
        accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // Qt presses after a short animation. Whatever the press opens is
        // noted and closed, so that the test goes on.
        QTimer::singleShot(300, this, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            // The modal window that the row expects (frmChoose, or none) is not counted; any other
            // modal window is recorded and closed.
            if (modal && modal != expectedModal) {
                openedOver << modal->objectName();
                modal->close();
            }
        });
        QTest::qWait(400);
    };
    if (underModal) {
        ModalScript script;
        script.window("frmChoose", [&](QWidget *choose) {
            // The press happens while frmChoose is the active modal window, and frmChoose is then
            // closed with its close box, which applies nothing.
            pressAndWatch(choose);
            choose->close();
        }).start();
        // No opens frmChoose, which the script above answers.
        click(controlOf<QPushButton>("frmCentral", "cmdNo"));
        QVERIFY2(script.finished(), qPrintable(script.failure()));
    } else {
        // With nullptr, any modal window that the press opens is counted.
        pressAndWatch(nullptr);
    }

    // A press that did nothing opened no window.
    QCOMPARE(openedOver, QStringList());
    QVERIFY(openWindow("frmCentral"));
    QVERIFY(state(m_program) == before);
}

// ---- Whole fittings ----

void tst_Windows::wholeFittingWithDioptres()
{
    // Dioptre readings: the flat one converts to 7.85 and the proposal is 7.50.
    openCentral(*m_program, QStringLiteral("43.00"), QStringLiteral("44.50"));
    QCOMPARE(text("frmPrinc", "txtRes"), QStringLiteral("7.50"));

    // First trial lens: steep centrally, so 0.10 flatter.
    enterTrialLens(QStringLiteral("-3.00"), QStringLiteral("9.6"), QStringLiteral("Standard"));
    BoxSeen flatter;
    ModalScript first;
    first.window("frmChoose", [](QWidget *choose) {
        click(choose->findChild<FitPicture *>(QStringLiteral("imgF")));
        click(choose->findChild<QPushButton *>(QStringLiteral("cmdOK")));
    }).box(&flatter).start();
    click(controlOf<QPushButton>("frmCentral", "cmdNo"));
    QVERIFY2(first.finished(), qPrintable(first.failure()));
    // 7.50 plus 0.10 gives the suggested 7.60, which the next lens is fitted at.
    QCOMPARE(flatter.text, QStringLiteral("Refit with trial lens 0.10 flatter. Suggested lens : B.C. 7.60"));
    QCOMPARE(text("frmCentral", "txtBC"), QStringLiteral("7.60"));

    // Second trial lens: a toric cornea, so a referral and the same base curve.
    enterTrialLens(QStringLiteral("-2.75"), QStringLiteral("9.6"), QStringLiteral("Standard"));
    BoxSeen referral;
    ModalScript second;
    second.window("frmChoose", [](QWidget *choose) {
        click(choose->findChild<FitPicture *>(QStringLiteral("imgG")));
        click(choose->findChild<QPushButton *>(QStringLiteral("cmdOK")));
    }).box(&referral).start();
    click(controlOf<QPushButton>("frmCentral", "cmdNo"));
    QVERIFY2(second.finished(), qPrintable(second.failure()));
    QCOMPARE(referral.title, QStringLiteral("Zarnu fitting guide"));
    // The referral leaves the base curve where it was.
    QCOMPARE(text("frmCentral", "txtBC"), QStringLiteral("7.60"));

    // Third trial lens fits centrally; the periphery is loose; two OK presses.
    enterTrialLens(QStringLiteral("-2.75"), QStringLiteral("9.6"), QStringLiteral("Standard"));
    BoxSeen decreased;
    QStringList order;
    ModalScript third;
    third.window("frmChoose2", [](QWidget *choose2) {
        click(choose2->findChild<FitPicture *>(QStringLiteral("imgD")));
        click(choose2->findChild<QPushButton *>(QStringLiteral("cmdOK")));
    }).box(&decreased).window("frmFinal", [&](QWidget *final) {
        typeInto(final->findChild<QLineEdit *>(QStringLiteral("txtOR")), QStringLiteral("-0.50"));
        click(final->findChild<QPushButton *>(QStringLiteral("cmdOK")));
        // Each Ok applies -0.50 again, so -2.75 becomes -3.25 and then -3.75.
        click(final->findChild<QPushButton *>(QStringLiteral("cmdOK")));
        for (int i = 3; i <= 7; ++i)
            order << final->findChild<QLabel *>(QStringLiteral("lbl(%1)").arg(i))->text();
        click(final->findChild<QPushButton *>(QStringLiteral("cmdClose")));
    });
    answerYes(third);

    QCOMPARE(decreased.text, QStringLiteral("Order the lens with a decreased edge lift"));
    // The ordered base curve is 7.60, the last suggestion, not the first proposal.
    QCOMPARE(order, QStringList({"Order this lens :", "BC : 7.60", "Diam : 9.60", "Pow : -3.75",
                                 "Edge lift : (Std) Steep -0.5"}));
    // Closing the power window closes the central fit window; this is polled because the closing
    // may wait for events.
    QTRY_VERIFY(!openWindow("frmCentral"));
    // The main window is the only one left and shows what it showed before.
    QCOMPARE(text("frmPrinc", "txtRes"), QStringLiteral("7.50"));
    // The converted flat reading remains too.
    QCOMPARE(text("frmPrinc", "txtBC(0)"), QStringLiteral("7.85"));
}

// A second fitting, after Clear and new readings, starts from nothing that the first one chose:
// the grade, the power and the picture option all begin fresh.
void tst_Windows::secondFittingReusesNothing()
{
    openCentral(*m_program, QStringLiteral("7.80"), QStringLiteral("7.40"));
    // "(Std) Flat" with Ok at once in the peripheral pictures asks for an increased edge lift,
    // which takes the index to 0.
    enterTrialLens(QStringLiteral("-3.00"), QStringLiteral("9.6"), QStringLiteral("(Std) Flat"));
    BoxSeen increased;
    ModalScript first;
    first.window("frmChoose2", [](QWidget *choose2) {
        click(choose2->findChild<QPushButton *>(QStringLiteral("cmdOK")));
    }).box(&increased).window("frmFinal", [](QWidget *final) { final->close(); });
    answerYes(first);
    QCOMPARE(state(m_program).EdgeLiftIndex, 0.0);
    QTRY_VERIFY(!openWindow("frmCentral"));

    click(controlOf<QPushButton>("frmPrinc", "cmdClear"));
    typeInto(controlOf<QLineEdit>("frmPrinc", "txtBC(0)"), QStringLiteral("8.00"));
    typeInto(controlOf<QLineEdit>("frmPrinc", "txtBC(1)"), QStringLiteral("7.90"));
    click(controlOf<QPushButton>("frmPrinc", "cmdOK"));
    click(controlOf<QPushButton>("frmPrinc", "cmdNext"));
    // The new proposal from 8.00 and 7.90 is 7.80, not anything left from the first fitting.
    QCOMPARE(text("frmCentral", "txtBC"), QStringLiteral("7.80"));
    QCOMPARE(text("frmCentral", "txtPow"), QString());
    // Index -1: no grade is chosen, even though the first fitting stored one.
    QCOMPARE(controlOf<QComboBox>("frmCentral", "cboEdge")->currentIndex(), -1);

    enterTrialLens(QStringLiteral("+1.25"), QStringLiteral("9.2"), QStringLiteral("Standard"));
    QStringList order;
    ModalScript second;
    second.window("frmChoose2", [](QWidget *choose2) {
        // The peripheral pictures open with opt(0) checked again.
        QVERIFY(choose2->findChild<OptionButton *>(QStringLiteral("opt(0)"))->isChecked());
        click(choose2->findChild<FitPicture *>(QStringLiteral("Image1")));
        click(choose2->findChild<QPushButton *>(QStringLiteral("cmdOK")));
    }).window("frmFinal", [&](QWidget *final) {
        click(final->findChild<QPushButton *>(QStringLiteral("cmdOK")));
        for (int i = 4; i <= 7; ++i)
            order << final->findChild<QLabel *>(QStringLiteral("lbl(%1)").arg(i))->text();
        final->close();
    });
    answerYes(second);
    QCOMPARE(order, QStringList({"BC : 7.80", "Diam : 9.20", "Pow : 1.25", "Edge lift : Standard"}));
}

void tst_Windows::wholeFittingUnderCommaLocale()
{
    // A second ScopedLocale that lives for this test only. It is destroyed when the function
    // returns, before cleanup resets m_locale.
    ScopedLocale comma(QStringLiteral("de_DE"));
    // Readings with decimal commas are accepted and converted, and their results are shown with
    // commas.
    openCentral(*m_program, QStringLiteral("43,00"), QStringLiteral("44,50"));
    QCOMPARE(text("frmPrinc", "txtBC(0)"), QStringLiteral("7,85"));
    QCOMPARE(text("frmCentral", "txtBC"), QStringLiteral("7,50"));

    enterTrialLens(QStringLiteral("-3,00"), QStringLiteral("9,6"), QStringLiteral("Standard"));
    BoxSeen steeper;
    ModalScript loop;
    loop.window("frmChoose", [](QWidget *choose) {
        click(choose->findChild<QPushButton *>(QStringLiteral("cmdOK")));
    }).box(&steeper).start();
    click(controlOf<QPushButton>("frmCentral", "cmdNo"));
    QVERIFY2(loop.finished(), qPrintable(loop.failure()));
    // The suggestion is formatted with the comma too: 7,50 less 0.10 gives 7,40.
    QCOMPARE(steeper.text, QStringLiteral("Refit with a trial lens 0.10 steeper. Suggested lens : B.C. 7,40"));

    enterTrialLens(QStringLiteral("-3,00"), QStringLiteral("9,6"), QStringLiteral("Standard"));
    QString sentence;
    QStringList order;
    ModalScript rest;
    rest.window("frmChoose2", [](QWidget *choose2) {
        click(choose2->findChild<FitPicture *>(QStringLiteral("Image1")));
        click(choose2->findChild<QPushButton *>(QStringLiteral("cmdOK")));
    }).window("frmFinal", [&](QWidget *final) {
        sentence = final->findChild<QLabel *>(QStringLiteral("lbl(2)"))->text();
        // The over-refraction's starting value follows the locale as well.
        QCOMPARE(final->findChild<QLineEdit *>(QStringLiteral("txtOR"))->text(),
                 QStringLiteral("0,00"));
        // -3,00 with -4,10 is ordered as -6,87 below, not as the plain sum -7,10.
        typeInto(final->findChild<QLineEdit *>(QStringLiteral("txtOR")), QStringLiteral("-4,10"));
        click(final->findChild<QPushButton *>(QStringLiteral("cmdOK")));
        for (int i = 4; i <= 7; ++i)
            order << final->findChild<QLabel *>(QStringLiteral("lbl(%1)").arg(i))->text();
        final->close();
    });
    answerYes(rest);

    QCOMPARE(sentence, QStringLiteral("You have now assessed the Base Curve ( 7,40 ), the Diameter "
                                      "( 9,60 ) and the Edge lift ( Standard)."));
    // Every value in the order, and in the summary sentence, uses the decimal comma.
    QCOMPARE(order, QStringList({"BC : 7,40", "Diam : 9,60", "Pow : -6,87", "Edge lift : Standard"}));
}

// QTEST_MAIN supplies main, builds the application object the widgets need, and runs every private
// slot above.
QTEST_MAIN(tst_Windows)
#include "tst_windows.moc"
