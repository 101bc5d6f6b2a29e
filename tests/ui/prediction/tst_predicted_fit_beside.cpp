// On a real window system (Xvfb with openbox, xcb): while a picture window
// waits for the practitioner's choice, the predicted fit stays in view beside
// it, uncovered, to compare with its photographs.

#include "tests/test_support.h"
#include "tests/ui/gui_support.h"

#include <QPointer>
#include <QScreen>
#include <QWindow>

#include <optional>

class tst_PredictedFitBeside : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void visibleBesidePictureWindow_data();
    void visibleBesidePictureWindow();

private:
    std::optional<Program> m_program;
    std::optional<ScopedLocale> m_locale;
};

void tst_PredictedFitBeside::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false);
}

void tst_PredictedFitBeside::init()
{
    m_locale.emplace(QStringLiteral("en_US"));
    m_program.emplace();
}

void tst_PredictedFitBeside::cleanup()
{
    QVERIFY(closeAllWindows());
    m_program.reset();
    m_locale.reset();
}

void tst_PredictedFitBeside::visibleBesidePictureWindow_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("pictures");

    QTest::newRow("central fit pictures") << "cmdNo" << "frmChoose";
    QTest::newRow("peripheral fit pictures") << "cmdY" << "frmChoose2";
}

void tst_PredictedFitBeside::visibleBesidePictureWindow()
{
    QFETCH(QString, answer);
    QFETCH(QString, pictures);

    QWidget *central = openCentral(*m_program, QStringLiteral("7.90"), QStringLiteral("7.70"));
    QVERIFY(QTest::qWaitForWindowExposed(central));
    typeInto(controlOf<QLineEdit>("frmCentral", "txtPow"), QStringLiteral("-3.00"));
    typeInto(controlOf<QLineEdit>("frmCentral", "txtDiam"), QStringLiteral("9.60"));
    chooseItem(controlOf<QComboBox>("frmCentral", "cboEdge"), QStringLiteral("Stand"));
    click(controlOf<QPushButton>("frmCentral", "cmdNext"));
    QVERIFY(activated(central));
    QTest::keyClick(central, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    QPointer<QWidget> predicted = openWindow("predictedFit");
    QVERIFY(predicted);
    QVERIFY(QTest::qWaitForWindowExposed(predicted));
    QTRY_VERIFY(predicted->isActiveWindow());
    // Back to the central fit window, which comes to the front, as the
    // practitioner answers there.
    QVERIFY(activateThroughWindowManager(central));
    QTRY_VERIFY(central->isActiveWindow());

    QString failure;
    ModalScript look;
    look.window(qPrintable(pictures), [&](QWidget *window) {
        // The window manager has placed the picture window and given it the focus.
        if (!QTest::qWaitForWindowActive(window)) {
            failure = QStringLiteral("the picture window never became active");
        } else {
            // The window manager and the program's move may take a while on a
            // busy machine: wait for the arrangement, say what it was if it never came.
            const auto arrangedFault = [&]() -> QString {
                const QRect picturesAt = window->frameGeometry();
                const QRect predictedAt = predicted->frameGeometry();
                const double covered = coveredShare(predicted);
                if (!predicted->isVisible() || !predicted->windowHandle()->isExposed())
                    return QStringLiteral("the predicted fit is not shown");
                if (predictedAt.intersects(picturesAt))
                    return QStringLiteral("the predicted fit at %1 overlaps the pictures at %2")
                        .arg(rectText(predictedAt), rectText(picturesAt));
                if (covered > 0.001)
                    return QStringLiteral("%1 % of the predicted fit is covered on the screen")
                        .arg(covered * 100);
                if (!window->isActiveWindow())
                    return QStringLiteral("the picture window lost the focus");
                return {};
            };
            // Once arranged, it must stay so: nothing steals the focus or covers it later.
            if (QTest::qWaitFor([&] { return arrangedFault().isEmpty(); }, 5000))
                QTest::qWait(300);
            failure = arrangedFault();
        }
        window->close();
    });
    look.start();
    click(controlOf<QPushButton>("frmCentral", answer.toLatin1().constData()));
    QVERIFY2(look.finished(), qPrintable(look.failure()));
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    // The peripheral fit window closed ends the central fit window, and the prediction with it.
    QTRY_COMPARE(predicted.isNull(), pictures == u"frmChoose2");
}

QTEST_MAIN(tst_PredictedFitBeside)
#include "tst_predicted_fit_beside.moc"
