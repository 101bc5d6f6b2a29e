// A window under a modal one takes no action, not even from input given just
// before the modal window opened.

// Clicks go through the window system layer, which blocks them as a real
// pointer's are.
#define QTEST_QPA_MOUSE_HANDLING

#include "tests/test_support.h"
#include "tests/ui/gui_support.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QWindow>

class tst_BlockedWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void accessKeyThenClickActsOnce();
};

void tst_BlockedWindows::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false);
    quietOffscreenLimits();
}

// Alt+Y, then a quick click on No. Qt's access keys click after a short
// animation; had the No click slipped in first, Yes would fire behind frmChoose
// and close frmCentral while No still waited on it.
void tst_BlockedWindows::accessKeyThenClickActsOnce()
{
    ScopedLocale locale(QStringLiteral("en_US"));
    Program program;
    QPointer<QWidget> central =
        openCentral(program, QStringLiteral("7.80"), QStringLiteral("7.40"));
    QVERIFY(central);
    QVERIFY(QTest::qWaitForWindowActive(central));
    typeInto(controlOf<QLineEdit>("frmCentral", "txtPow"), QStringLiteral("-3.00"));
    typeInto(controlOf<QLineEdit>("frmCentral", "txtDiam"), QStringLiteral("9.6"));
    chooseItem(controlOf<QComboBox>("frmCentral", "cboEdge"), QStringLiteral("Standard"));
    click(controlOf<QPushButton>("frmCentral", "cmdNext"));
    QPushButton *no = controlOf<QPushButton>("frmCentral", "cmdNo");
    QVERIFY(no && no->isVisible());

    // Each modal window stays up long enough for a late click to land, then
    // closes, as its close box does.
    QStringList opened;
    QElapsedTimer up;
    QTimer answer;
    connect(&answer, &QTimer::timeout, this, [&opened, &up] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        if (!modal->property("seen").toBool()) {
            modal->setProperty("seen", true);
            opened << modal->objectName();
            up.start();
        } else if (up.hasExpired(300)) {
            modal->close();
        }
    });
    answer.start(10);

    QTest::keyClick(central->windowHandle(), Qt::Key_Y, Qt::AltModifier);
    if (central && central->isVisible())
        QTest::mouseClick(central->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          no->mapTo(central, no->rect().center()));
    QTRY_VERIFY(!central);
    answer.stop();

    // Yes alone: the peripheral fit window, closed by its close box, ends frmCentral.
    QCOMPARE(opened, QStringList({"frmChoose2"}));
    QCOMPARE(program.session.state().BaseCurve, FittingValue::fromText(QStringLiteral("7.40")));

    QVERIFY(closeAllWindows());
}

QTEST_MAIN(tst_BlockedWindows)
#include "tst_blocked_windows.moc"
