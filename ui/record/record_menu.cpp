/*
 * Adds the patient, record and About entries to a window's context menu, each one a QAction owned
 * by that window and working through its own shortcut. The two eye entries are checkable and take
 * their check from the records each time the menu is about to show. Choosing an eye, or a
 * confirmed New patient, changes the records, announces the change to screen readers and then
 * calls eyeChosen. Copy and Print give the menu a predicate for enabling them, and they also test
 * the records again when they run.
 */
#include "ui/record/record_menu.h"

#include "guide/patient_records.h"
#include "packaging/version.h"
#include "ui/form/accessibility.h"
#include "ui/form/messages.h"
#include "ui/form/window_menu.h"
#include "ui/record/about_box.h"
#include "ui/record/record_printer.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPushButton>
#include <QWidget>

namespace {

// The menu's texts and messages, translated in a context of their own.
struct RecordMenu
{
    Q_DECLARE_TR_FUNCTIONS(RecordMenu)
};

// Nothing can bring the records back: the practitioner says so first. The
// safe answer is the default, for Enter and Esc alike.
bool newPatientConfirmed(QWidget *window)
{
    // Cancel is the only standard button; Forget is added after it with the destructive role.
    QMessageBox box(QMessageBox::Question, ApplicationTitle,
                    RecordMenu::tr("Forget the records of this patient's fittings, of both "
                                   "eyes?\n\nNothing can bring them back: copy or print them "
                                   "first if they are still needed."),
                    QMessageBox::Cancel, window);
    box.setObjectName(QStringLiteral("newPatient"));
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    QPushButton *forget = box.addButton(RecordMenu::tr("&Forget Records"),
                                        QMessageBox::DestructiveRole);
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    box.exec();
    // Only clicking Forget, or pressing its access key, returns true. Esc or closing the box
    // selects Cancel, so the function returns false.
    return box.clickedButton() == forget;
}

} // namespace

void AddRecordEntries(WindowMenu &menu, PatientRecords &records,
                      const std::function<void()> &eyeChosen)
{
    QWidget *window = menu.window();
    // Each action is parented to the window, so it goes when the window goes. Its handler runs in
    // the window's context and is disconnected if the window is destroyed first.
    const auto entry = [window](const QString &text, const QKeySequence &shortcut, auto handler) {
        auto *action = new QAction(text, window);
        action->setShortcut(shortcut);
        QObject::connect(action, &QAction::triggered, window, handler);
        return action;
    };

    // Choosing the eye already chosen keeps it: only "New patient" leaves the
    // eye unstated again.
    const auto eyeEntry = [&](Eye eye, const QString &text, Qt::Key key) {
        QAction *action = entry(text, QKeySequence(Qt::CTRL | Qt::SHIFT | key),
                                [window, &records, eye, text, eyeChosen] {
                                    records.chooseEye(eye);
                                    //: Said to a screen reader; %1 is the eye, "Right eye (OD)".
                                    Announce(window, RecordMenu::tr("%1 chosen").arg(text));
                                    eyeChosen();
                                });
        action->setCheckable(true);
        // The check is set again each time the menu opens, because the chosen eye can change while
        // the menu is closed, through a shortcut or through New patient.
        QObject::connect(&menu, &WindowMenu::aboutToShow, action,
                         [action, &records, eye] { action->setChecked(records.eye() == eye); });
        menu.addEntry(action, WindowMenu::Place::Patient);
    };
    eyeEntry(Eye::Right, RecordMenu::tr("Right eye (OD)"), Qt::Key_R);
    eyeEntry(Eye::Left, RecordMenu::tr("Left eye (OS)"), Qt::Key_L);
    menu.addEntry(entry(RecordMenu::tr("New patient"), QKeySequence(),
                        [window, &records, eyeChosen] {
                            // With nothing kept, it forgets and announces without asking;
                            // otherwise it goes on only after the practitioner confirms.
                            if (!records.isEmpty() && !newPatientConfirmed(window))
                                return;
                            records.forgetAll();
                            Announce(window, RecordMenu::tr("New patient: no record kept, "
                                                            "no eye chosen"));
                            eyeChosen();
                        }),
                  WindowMenu::Place::Patient);

    // The shortcuts do nothing while there is nothing to copy or print.
    const auto recordTaken = [&records] { return !records.isEmpty(); };
    menu.addEntry(entry(RecordMenu::tr("Copy fitting record"),
                        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
                        [&records] {
                            if (!records.isEmpty())
                                QGuiApplication::clipboard()->setText(PatientRecordsText(records));
                        }),
                  WindowMenu::Place::Shared, recordTaken);
    menu.addEntry(entry(RecordMenu::tr("Print fitting record\u2026"), QKeySequence::Print,
                        [window, &records] {
                            if (!records.isEmpty())
                                PrintFittingRecord(window, records);
                        }),
                  WindowMenu::Place::Shared, recordTaken);
    menu.addEntry(entry(RecordMenu::tr("About %1").arg(QLatin1String(ApplicationName)),
                        QKeySequence::HelpContents, [window] { ShowAboutBox(window); }),
                  WindowMenu::Place::Closing);
}
