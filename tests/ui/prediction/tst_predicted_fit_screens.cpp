// On a real window system (Xvfb with openbox, xcb), on the screen that
// ZARNU_TEST_SCREEN gives: through a fitting, the predicted fit never covers
// the central fit window nor a window that waits for an answer, stays in
// view, and covers the keratometry window only in its compact arrangement.
// With ZARNU_SCREENSHOTS set, each stage's screen goes there as a PNG.

#include "tests/test_support.h"
#include "tests/ui/gui_support.h"
#include "ui/prediction/predicted_fit_window.h"

#include <QDir>
#include <QToolButton>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QWindow>

#include <optional>

class tst_PredictedFitScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void neverInTheWayThroughAFitting();
    void assumptionsFoldedWhereCompactAndKeptFolded();

private:
    std::optional<Program> m_program;
    std::optional<ScopedLocale> m_locale;
};

namespace {

QString arrangementText(Arrangement arrangement)
{
    return arrangement == Arrangement::Full ? QStringLiteral("full") : QStringLiteral("compact");
}

// What is wrong with the predicted fit's place, or nothing.
QString placementFault(PredictedFitWindow *predicted, QWidget *answering)
{
    if (!predicted || !predicted->isVisible() || !predicted->windowHandle()->isExposed())
        return QStringLiteral("the predicted fit is not shown");
    const QRect at = predicted->frameGeometry();
    if (!predicted->screen()->availableGeometry().contains(at))
        return QStringLiteral("the predicted fit at %1 leaves the screen").arg(rectText(at));
    if (QWidget *central = openWindow("frmCentral");
        central && at.intersects(central->frameGeometry()))
        return QStringLiteral("the predicted fit at %1 covers the central fit window at %2")
            .arg(rectText(at), rectText(central->frameGeometry()));
    if (answering && at.intersects(answering->frameGeometry()))
        return QStringLiteral("the predicted fit at %1 covers %2 at %3")
            .arg(rectText(at), answering->windowTitle(), rectText(answering->frameGeometry()));
    if (QWidget *princ = openWindow("frmPrinc"); princ
        && at.intersects(princ->frameGeometry())
        && predicted->arrangement() == Arrangement::Full)
        return QStringLiteral("the predicted fit covers the keratometry window at full size");
    if (const double covered = coveredShare(predicted); covered > 0.001)
        return QStringLiteral("%1 % of the predicted fit is covered on the screen")
            .arg(covered * 100);
    if (answering && !answering->isActiveWindow())
        return QStringLiteral("the window awaiting an answer lost the focus");
    return {};
}

// What lies between the picture, or the reasons for none, and the plot under
// it beyond the layout's spacing, or nothing.
QString gapFault(PredictedFitWindow *predicted)
{
    const auto *plot = predicted->findChild<QWidget *>(QStringLiteral("plot"));
    for (const QString &name : {QStringLiteral("picture"), QStringLiteral("problem")}) {
        const auto *above = predicted->findChild<QWidget *>(name);
        if (!above || !above->isVisible())
            continue;
        const int gap = plot->y() - above->geometry().bottom() - 1;
        if (gap > predicted->style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing))
            return QStringLiteral("%1 pixels between the %2 and the plot, %3 arrangement")
                .arg(gap)
                .arg(name, arrangementText(predicted->arrangement()));
    }
    return {};
}

// Waits for the window manager and the program to settle the arrangement,
// then checks it once more, saves the screen if asked, and says what it was.
QString checkStage(const QString &stage, PredictedFitWindow *predicted, QWidget *answering)
{
    if (QTest::qWaitFor([&] { return placementFault(predicted, answering).isEmpty(); }, 5000))
        QTest::qWait(300);
    QString fault = placementFault(predicted, answering);
    if (fault.isEmpty())
        fault = gapFault(predicted);
    if (!fault.isEmpty())
        return stage + QStringLiteral(": ") + fault;
    qInfo("%s: %s at %s", qPrintable(stage), qPrintable(arrangementText(predicted->arrangement())),
          qPrintable(rectText(predicted->frameGeometry())));
    if (const QString dir = qEnvironmentVariable("ZARNU_SCREENSHOTS"); !dir.isEmpty()) {
        QScreen *screen = predicted->screen();
        const QSize pixels = screen->geometry().size() * screen->devicePixelRatio();
        QDir().mkpath(dir);
        screen->grabWindow(0).save(QStringLiteral("%1/%2x%3-%4.png")
                                       .arg(dir)
                                       .arg(pixels.width())
                                       .arg(pixels.height())
                                       .arg(stage));
    }
    return {};
}

void enterTrialLens()
{
    typeInto(controlOf<QLineEdit>("frmCentral", "txtPow"), QStringLiteral("-3.00"));
    typeInto(controlOf<QLineEdit>("frmCentral", "txtDiam"), QStringLiteral("9.60"));
    chooseItem(controlOf<QComboBox>("frmCentral", "cboEdge"), QStringLiteral("Stand"));
    click(controlOf<QPushButton>("frmCentral", "cmdNext"));
}

} // namespace

void tst_PredictedFitScreens::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false);
    m_locale.emplace(QStringLiteral("en_US"));
    m_program.emplace();
}

void tst_PredictedFitScreens::cleanup()
{
    QVERIFY(closeAllWindows());
}

void tst_PredictedFitScreens::neverInTheWayThroughAFitting()
{
    QWidget *central = openCentral(*m_program, QStringLiteral("7.80"), QStringLiteral("7.40"));
    QVERIFY(QTest::qWaitForWindowExposed(central));
    QVERIFY(activated(central));
    QTest::keyClick(central, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    QPointer<PredictedFitWindow> predicted =
        qobject_cast<PredictedFitWindow *>(openWindow("predictedFit"));
    QVERIFY(predicted);
    QVERIFY(QTest::qWaitForWindowExposed(predicted));
    QString fault = checkStage(QStringLiteral("opened"), predicted, nullptr);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));

    // The central fit pictures, then the advice box of their Ok.
    QVERIFY(activateThroughWindowManager(central));
    QTRY_VERIFY(central->isActiveWindow());
    enterTrialLens();
    ModalScript centralPictures;
    centralPictures
        .window("frmChoose",
                [&](QWidget *window) {
                    fault = checkStage(QStringLiteral("frmChoose"), predicted, window);
                    click(window->findChild<QPushButton *>(QStringLiteral("cmdOK")));
                })
        .window("QMessageBox", [&](QWidget *box) {
            if (fault.isEmpty())
                fault = checkStage(QStringLiteral("message"), predicted, box);
            click(static_cast<QMessageBox *>(box)->button(QMessageBox::Ok));
        });
    centralPictures.start();
    click(controlOf<QPushButton>("frmCentral", "cmdNo"));
    QVERIFY2(centralPictures.finished(), qPrintable(centralPictures.failure()));
    QVERIFY2(fault.isEmpty(), qPrintable(fault));

    // Answered: back beside the central fit window for the next trial lens.
    QVERIFY(activateThroughWindowManager(central));
    QTRY_VERIFY(central->isActiveWindow());
    fault = checkStage(QStringLiteral("answered"), predicted, nullptr);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));

    // The peripheral fit pictures.
    enterTrialLens();
    ModalScript peripheralPictures;
    peripheralPictures.window("frmChoose2", [&](QWidget *window) {
        fault = checkStage(QStringLiteral("frmChoose2"), predicted, window);
        window->close();
    });
    peripheralPictures.start();
    click(controlOf<QPushButton>("frmCentral", "cmdY"));
    QVERIFY2(peripheralPictures.finished(), qPrintable(peripheralPictures.failure()));
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

// Compact, the assumptions fold under a disclosure that stays as the
// practitioner left it, also in the next window; at full size they show.
void tst_PredictedFitScreens::assumptionsFoldedWhereCompactAndKeptFolded()
{
    QWidget *central = openCentral(*m_program, QStringLiteral("7.80"), QStringLiteral("7.40"));
    QVERIFY(QTest::qWaitForWindowExposed(central));
    const auto open = [central]() -> PredictedFitWindow * {
        if (!activated(central))
            return nullptr;
        QTest::keyClick(central, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
        auto *window = qobject_cast<PredictedFitWindow *>(openWindow("predictedFit"));
        return window && QTest::qWaitForWindowExposed(window) ? window : nullptr;
    };
    QPointer<PredictedFitWindow> predicted = open();
    QVERIFY(predicted);
    auto *toggle = predicted->findChild<QToolButton *>(QStringLiteral("modelAssumptions"));
    auto *assumptions = predicted->findChild<QWidget *>(QStringLiteral("assumptions"));
    QVERIFY(toggle && assumptions);
    if (predicted->arrangement() == Arrangement::Full) {
        QVERIFY(!toggle->isVisible());
        QVERIFY(assumptions->isVisible());
        return;
    }
    QVERIFY(toggle->isVisible());
    QVERIFY(!assumptions->isVisible());
    click(toggle);
    QTRY_VERIFY(assumptions->isVisible());
    // Unfolded, it grows, and still covers no window it must not.
    QString fault = checkStage(QStringLiteral("unfolded"), predicted, nullptr);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));

    predicted->close();
    QTRY_VERIFY(predicted.isNull());
    predicted = open();
    QVERIFY(predicted);
    QCOMPARE(predicted->arrangement(), Arrangement::Compact);
    toggle = predicted->findChild<QToolButton *>(QStringLiteral("modelAssumptions"));
    QVERIFY(toggle->isChecked());
    QVERIFY(predicted->findChild<QWidget *>(QStringLiteral("assumptions"))->isVisible());
    click(toggle);
    QTRY_VERIFY(!predicted->findChild<QWidget *>(QStringLiteral("assumptions"))->isVisible());
}

QTEST_MAIN(tst_PredictedFitScreens)
#include "tst_predicted_fit_screens.moc"
