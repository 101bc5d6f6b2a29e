#pragma once

// A whole fitting walked as a practitioner walks it, for the tests that look at
// everything met on the way: from the K readings to the lens to order, with a
// refusal in each window that checks, a No and a Yes, then the record copied,
// a new patient asked for and cancelled, a print, and About. Each window is
// shown to the looker in each state it reaches, and each message box as it
// shows, before it is answered with Esc (its OK, Cancel or Close).

#include "tests/ui/gui_support.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>

#include <functional>

struct TourStops
{
    std::function<void(QWidget *window)> window;
    // `where` names the box by what opened it: "empty K", "about".
    std::function<void(const QString &where, QMessageBox *box)> box;
};

namespace tour {

inline ModalScript::Action answerBox(const TourStops &stops, const QString &where)
{
    return [&stops, where](QWidget *widget) {
        auto *box = static_cast<QMessageBox *>(widget);
        stops.box(where, box);
        QTest::keyClick(box, Qt::Key_Escape);
    };
}

// Answers the message box that `act` opens.
inline void meetBox(const TourStops &stops, const QString &where, const std::function<void()> &act)
{
    ModalScript script;
    script.window("QMessageBox", answerBox(stops, where)).start();
    act();
    QVERIFY2(script.finished(), qPrintable(where + u' ' + script.failure()));
}

inline void trigger(QWidget *window, const QKeySequence &shortcut)
{
    for (QAction *action : window->actions()) {
        if (action->shortcut() == shortcut)
            action->trigger();
    }
}

// In the power adjustment window, which waits modally over the others: a
// refusal, the lens to order, and the entries of the context menu that open a
// box of their own.
inline void finishFitting(QWidget *final, const TourStops &stops)
{
    typeInto(final->findChild<QLineEdit *>(QStringLiteral("txtOR")), QString());
    meetBox(stops, QStringLiteral("empty over-refraction"), [final] {
        click(final->findChild<QPushButton *>(QStringLiteral("cmdOK")));
    });
    typeInto(final->findChild<QLineEdit *>(QStringLiteral("txtOR")), QStringLiteral("0.50"));
    click(final->findChild<QPushButton *>(QStringLiteral("cmdOK")));
    stops.window(final);

    // With a record kept, "New patient" asks first.
    meetBox(stops, QStringLiteral("new patient"), [final] {
        for (QAction *action : final->actions()) {
            if (action->text() == QCoreApplication::translate("RecordMenu", "New patient"))
                action->trigger();
        }
    });
    // On Linux the build keeps the print plugin in a folder of its own, where
    // the tests do not look: printing says it is not installed. On Windows the
    // plugin lies beside the tests, and its print preview opens and is closed.
#ifdef Q_OS_WIN
    ModalScript preview;
    preview.window("printPreview", [](QWidget *dialog) { dialog->close(); }).start();
    trigger(final, QKeySequence::Print);
    QVERIFY2(preview.finished(), qPrintable(preview.failure()));
#else
    meetBox(stops, QStringLiteral("print"), [final] { trigger(final, QKeySequence::Print); });
#endif
    meetBox(stops, QStringLiteral("about"), [final] { trigger(final, QKeySequence::HelpContents); });
}

} // namespace tour

// `finished` runs in the power adjustment window once the lens to order shows,
// after the tour's own stops there.
inline void walkWholeFitting(Program &program, const TourStops &stops,
                             const std::function<void(QWidget *)> &finished = {})
{
    program.flow.start();
    QWidget *princ = openWindow("frmPrinc");
    QVERIFY(princ);
    tour::meetBox(stops, QStringLiteral("empty K"),
                  [] { click(controlOf<QPushButton>("frmPrinc", "cmdOK")); });
    typeInto(controlOf<QLineEdit>("frmPrinc", "txtBC(0)"), QStringLiteral("7.80"));
    typeInto(controlOf<QLineEdit>("frmPrinc", "txtBC(1)"), QStringLiteral("7.60"));
    click(controlOf<QPushButton>("frmPrinc", "cmdOK"));
    stops.window(princ);
    click(controlOf<QPushButton>("frmPrinc", "cmdNext"));
    QVERIFY(QTest::qWaitFor([] { return openWindow("frmCentral") != nullptr; }));

    QWidget *central = openWindow("frmCentral");
    tour::meetBox(stops, QStringLiteral("empty power"),
                  [] { click(controlOf<QPushButton>("frmCentral", "cmdNext")); });
    const auto enterTrialLens = [] {
        typeInto(controlOf<QLineEdit>("frmCentral", "txtPow"), QStringLiteral("-3.00"));
        typeInto(controlOf<QLineEdit>("frmCentral", "txtDiam"), QStringLiteral("9.60"));
        chooseItem(controlOf<QComboBox>("frmCentral", "cboEdge"), QStringLiteral("Standard"));
        click(controlOf<QPushButton>("frmCentral", "cmdNext"));
    };
    enterTrialLens();
    stops.window(central);

    // The predicted fit beside it, once its figures show.
    tour::trigger(central, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F));
    QTRY_VERIFY(openWindow("predictedFit"));
    QTRY_VERIFY(!controlOf<QLabel>("predictedFit", "figures")->text().isEmpty());
    stops.window(openWindow("predictedFit"));

    ModalScript no;
    no.window("frmChoose", [&stops](QWidget *choose) {
          stops.window(choose);
          click(choose->findChild<QAbstractButton *>(QStringLiteral("opt(0)")));
          click(choose->findChild<QPushButton *>(QStringLiteral("cmdOK")));
      }).window("QMessageBox", tour::answerBox(stops, QStringLiteral("steeper"))).start();
    click(controlOf<QPushButton>("frmCentral", "cmdNo"));
    QVERIFY2(no.finished(), qPrintable(no.failure()));
    stops.window(central);

    enterTrialLens();
    ModalScript yes;
    yes.window("frmChoose2", [&stops](QWidget *choose2) {
           stops.window(choose2);
           click(choose2->findChild<QAbstractButton *>(QStringLiteral("opt(0)")));
           click(choose2->findChild<QPushButton *>(QStringLiteral("cmdOK")));
       })
        .window("QMessageBox", tour::answerBox(stops, QStringLiteral("edge lift")))
        .window("frmFinal", [&stops, &finished](QWidget *final) {
            tour::finishFitting(final, stops);
            if (finished)
                finished(final);
            final->close();
        })
        .start();
    click(controlOf<QPushButton>("frmCentral", "cmdY"));
    QVERIFY2(yes.finished(), qPrintable(yes.failure()));
}
