// Random use of all five windows and the predicted fit from fixed seeds:
// anything typed into any field, fields emptied, cut and pasted, clicks on
// whatever shows (blocked windows included), Tab, access keys, arrows, Enter
// and Esc, close boxes, context menus and their entries, the record's and the
// eye's shortcuts (Ctrl+Shift+C, Ctrl+P, F1, Ctrl+Shift+F, Ctrl+Shift+R,
// Ctrl+Shift+L), and every message box answered. Whatever happens, the program must not crash, must show no message
// but its own, and must keep the edge lift grade on its scale; every order the
// power adjustment window shows must be the one ApplyOverRefraction gives;
// every copy of the record must put its text on the clipboard, and every print
// goes through the preview and the print dialog to a PDF file in a temporary
// folder, never to a printer, and must leave a whole PDF there; at the end,
// closing every window must leave none behind.
//
// One seed, longer:  ZARNU_MONKEY_SEED=7 ZARNU_MONKEY_STEPS=20000 ./tst_monkey
// Any seed under another locale: ZARNU_MONKEY_LOCALE=de_DE
// Every action shown: ZARNU_MONKEY_TRACE=1 ./tst_monkey -maxwarnings 0

// Mouse clicks go through the window system layer, so that a window blocked by
// a modal one ignores them as it would under a real pointer.
#define QTEST_QPA_MOUSE_HANDLING

#include "calc/final_power.h"
#include "guide/patient_records.h"
#include "tests/test_support.h"
#include "tests/ui/gui_support.h"
#include "ui/form/controls.h"
#include "ui/form/form.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QInputMethodEvent>
#include <QMenu>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <list>
#include <map>
#include <memory>
#include <optional>

namespace {

// Every box the program can show under a fixed locale. Two more exist for
// states that no sequence of user actions reaches (an edge lift grade off the
// scale, a stored power that no longer reads as a number); seeing either is a
// fault, so they are not listed.
const QStringList ErrorMessages = {
    QStringLiteral("Specify the flat K"),
    QStringLiteral("The flat K is not numeric"),
    QStringLiteral("Specify the base curve"),
    QStringLiteral("The base curve is not numeric"),
    QStringLiteral("The K readings are too large to calculate a base curve."),
    QStringLiteral("Specify the power"),
    QStringLiteral("The power is not numeric"),
    QStringLiteral("Specify the diameter"),
    QStringLiteral("The Diameter is not numeric"),
    QStringLiteral("Specify the periphery"),
    QStringLiteral("Enter an over-refraction or 0 if there is none"),
    QStringLiteral("The over-refraction is not numeric"),
    QStringLiteral("Consult your authorised Zarnu distributor"),
};

struct Advice
{
    QString title;
    QString text;
};

// What the program may say for a box, given the fitting as it stands while
// the box is up; a message that fits none of these is not the program's.
bool isProgramsOwn(const BoxSeen &box, const FittingState &state)
{
    if (!box.okOnly)
        return false;
    if (box.title == u"Error")
        return box.icon == QMessageBox::Warning && ErrorMessages.contains(box.text);
    const QString suggested = QStringLiteral(" Suggested lens : B.C. ")
                              + FormatTwoPlaces(state.BaseCurve);
    const Advice advice[] = {
        {ApplicationTitle, QStringLiteral("Refit with a trial lens 0.10 steeper.") + suggested},
        {ApplicationTitle, QStringLiteral("Refit with trial lens 0.10 flatter.") + suggested},
        {QStringLiteral("Zarnu fitting guide"),
         QStringLiteral("Call consultant of your authorized Zarnu distributor")},
        {QStringLiteral("Zarnu Fitting guide"),
         QStringLiteral("Order the lens with a increased edge lift")},
        {QStringLiteral("Zarnu fitting guide"),
         QStringLiteral("Order the lens with a decreased edge lift")},
    };
    return box.icon == QMessageBox::NoIcon
           && std::any_of(std::begin(advice), std::end(advice), [&](const Advice &each) {
                  return each.title == box.title && each.text == box.text;
              });
}

// What all seeds did together, printed at the end.
struct Tally
{
    int steps = 0;
    int programStarts = 0;
    int boxCount = 0;
    int ordersChecked = 0;          // successful OKs of the power adjustment window
    int menus = 0;                  // context menus opened
    int menuEntries = 0;            // entries picked in them
    int copies = 0;                 // copies of a record checked on the clipboard
    int prints = 0;                 // whole PDFs printed through the dialogs
    int aboutBoxes = 0;             // About boxes opened and closed again
    std::map<QString, int> keys;    // the record's shortcuts: presses
    std::map<QString, int> opened;  // window name: openings
    std::map<QString, int> boxes;   // "title: text", numbers as #: count
};

const QString CopyEntry = QStringLiteral("Copy fitting record");

bool isProgramWindow(QWidget *widget);

// The print preview and the dialogs of Qt's that it opens; the monkey drives
// them to a file rather than at random.
bool isPrintWindow(QWidget *widget)
{
    return qobject_cast<QDialog *>(widget) && !qobject_cast<QMessageBox *>(widget)
           && !isProgramWindow(widget);
}

// The program's own windows: the five of the fitting and the predicted fit.
bool isProgramWindow(QWidget *widget)
{
    return qobject_cast<FormWindow *>(widget) || widget->objectName() == u"predictedFit";
}

QList<QWidget *> visibleTopLevels()
{
    QList<QWidget *> windows;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible())
            windows << widget;
    }
    return windows;
}

bool printWindowShows()
{
    const QList<QWidget *> windows = visibleTopLevels();
    return std::any_of(windows.cbegin(), windows.cend(), isPrintWindow);
}

QString describe(QWidget *widget)
{
    if (!widget)
        return QStringLiteral("<none>");
    QString name = widget->objectName();
    if (name.isEmpty())
        name = QLatin1String(widget->metaObject()->className());
    if (!widget->isWindow())
        name = describe(widget->window()) + QLatin1Char('/') + name;
    return name;
}

QByteArray leftOver()
{
    QStringList left;
    for (QWidget *window : QApplication::topLevelWidgets())
        left << describe(window);
    return left.join(u", ").toUtf8();
}

QString shortened(const QString &text)
{
    return text.size() <= 24 ? text : text.left(20) + QStringLiteral("...(%1)").arg(text.size());
}

class Monkey : public QObject
{
public:
    Monkey(quint32 seed, int steps, Tally &tally)
        : m_random(seed), m_stepsLeft(steps), m_tally(tally)
    {
    }

    // Runs every step, then closes every window; returns the first fault seen.
    QString run()
    {
        QTimer::singleShot(0, this, &Monkey::step);
        m_loop.exec();
        return m_failure;
    }

private:
    int below(int bound) { return int(m_random.bounded(quint32(bound))); }
    bool chance(int percent) { return below(100) < percent; }
    template <typename T>
    T pick(const QList<T> &list) { return list.at(below(int(list.size()))); }

    void log(const QString &action)
    {
        static const bool trace = qEnvironmentVariableIsSet("ZARNU_MONKEY_TRACE");
        if (trace)
            qInfo("%d: %s", m_tally.steps, qPrintable(action));
        m_log << action;
        if (m_log.size() > 30)
            m_log.removeFirst();
    }

    void fail(const QString &fault)
    {
        if (m_failure.isEmpty())
            m_failure = QStringLiteral("%1 (step %2)\nlast actions:\n  %3")
                            .arg(fault)
                            .arg(m_tally.steps)
                            .arg(m_log.join(QStringLiteral("\n  ")));
    }

    // Modal widgets in the order they appeared, so that a step can tell a
    // window opened by the action in progress from one that was there before.
    int serialOf(QWidget *modal)
    {
        if (!modal)
            return 0;
        QVariant serial = modal->property("monkeySerial");
        if (!serial.isValid()) {
            serial = ++m_lastSerial;
            modal->setProperty("monkeySerial", serial);
        }
        return serial.toInt();
    }

    void step()
    {
        QWidget *modal = QApplication::activeModalWidget();
        // A context menu waits in a loop of its own inside the action that
        // opened it, like a modal window.
        QWidget *popup = QApplication::activePopupWidget();
        QWidget *newest = popup ? popup : modal;
        if (!m_actions.empty() && serialOf(newest) <= m_actions.back()) {
            // Fired from the running action's own event processing rather
            // than from a window it opened: the next input waits for it.
            QTimer::singleShot(0, this, &Monkey::step);
            return;
        }
        checkCopied();
        checkPrinted();
        if (!m_programs.empty()) {
            const double index = m_programs.back().session.state().EdgeLiftIndex;
            if (!(index >= 0 && index <= 4 && std::floor(index) == index))
                fail(QStringLiteral("EdgeLiftIndex left the scale: %1").arg(index));
        }
        if (m_stepsLeft == 0 || !m_failure.isEmpty()) {
            windDown();
            return;
        }
        --m_stepsLeft;
        ++m_tally.steps;
        QTimer::singleShot(0, this, &Monkey::step); // first: the action may wait in a modal loop
        countOpenings();

        m_actions.push_back(serialOf(newest));
        act(modal);
        m_actions.pop_back();
    }

    void countOpenings()
    {
        for (QWidget *window : visibleTopLevels()) {
            if (isProgramWindow(window) && !window->property("monkeyCounted").toBool()) {
                window->setProperty("monkeyCounted", true);
                ++m_tally.opened[window->objectName()];
                if (window->objectName() == u"frmFinal")
                    checkOrders(window);
            }
        }
    }

    // Every OK of the power adjustment window must do what ApplyOverRefraction
    // does to a copy of the state taken before the press: on success store its
    // power and show it, on an error change nothing. The window opened modally,
    // so nothing else writes the state meanwhile; the copy is renewed after
    // each press.
    void checkOrders(QWidget *window)
    {
        auto *ok = window->findChild<CommandButton *>(QStringLiteral("cmdOK"));
        auto *field = window->findChild<QLineEdit *>(QStringLiteral("txtOR"));
        auto *power = window->findChild<QLabel *>(QStringLiteral("lbl(6)"));
        if (!ok || !field || !power || m_programs.empty())
            return fail(QStringLiteral("the power adjustment window lacks cmdOK, txtOR or lbl(6)"));
        const FittingState &state = m_programs.back().session.state();
        auto before = std::make_shared<FittingState>(state);
        // Connected after the window's own handler, so this runs once the
        // press has been handled, its error box answered included.
        connect(ok, &CommandButton::triggered, window, [this, field, power, &state, before] {
            FittingState expected = *before;
            const Checked<double> result = ApplyOverRefraction(field->text(), expected);
            const QString shown = QStringLiteral("Pow : ") + FormatTwoPlaces(expected.Power);
            if (!(state == expected))
                fail(QStringLiteral("OK with \"%1\" left the power at %2, not %3")
                         .arg(field->text(), FormatTwoPlaces(state.Power),
                              FormatTwoPlaces(expected.Power)));
            else if (result.ok() && (power->isHidden() || power->text() != shown))
                fail(QStringLiteral("OK with \"%1\" shows \"%2\", not \"%3\"")
                         .arg(field->text(), power->isHidden() ? QString() : power->text(),
                              shown));
            if (result.ok())
                ++m_tally.ordersChecked;
            *before = state;
        });
    }

    void act(QWidget *modal)
    {
        if (QWidget *popup = QApplication::activePopupWidget())
            return actOnPopup(popup);
        if (isPrintWindow(modal))
            return print(modal);
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            record(box);
            if (chance(80)) {
                if (activate(box))
                    answer(box);
                return;
            }
        }
        QList<QWidget *> reachable;
        if (modal)
            reachable << modal;
        else {
            for (QWidget *window : visibleTopLevels()) {
                if (isProgramWindow(window))
                    reachable << window;
            }
        }
        if (reachable.isEmpty()) {
            // The last window has closed, so the program has ended: start it again.
            m_programs.emplace_back();
            m_programs.back().flow.start();
            ++m_tally.programStarts;
            log(QStringLiteral("start the program"));
            return;
        }
        if (chance(4)) {
            // Any window at all, as a pointer does; a blocked one must ignore it.
            QList<QWidget *> windows = visibleTopLevels();
            windows.removeIf(isPrintWindow);
            QWidget *window = pick(windows);
            return clickAt(window, pick(visibleControls(window)));
        }

        QWidget *window = pick(reachable);
        if (!activate(window))
            return;

        const int roll = below(100);
        if (roll < 10) {
            fillIn(window);
        } else if (roll < 24) {
            clickAt(window, pick(visibleControls(window)));
        } else if (roll < 36) {
            const QList<QWidget *> buttons = visibleControls(window, "QPushButton");
            if (!buttons.isEmpty())
                clickAt(window, pick(buttons));
        } else if (roll < 52) {
            const QList<QWidget *> fields = visibleControls(window, "QLineEdit");
            if (fields.isEmpty())
                return;
            QWidget *field = pick(fields);
            clickAt(window, field);
            if (chance(80))
                key(Qt::Key_A, Qt::ControlModifier);
            if (chance(20))
                edit(); // with the text selected, Backspace, Delete and Ctrl+X empty it
            else
                type(textFor(field->objectName()));
        } else if (roll < 58) {
            QWidget *focus = QApplication::focusWidget();
            type(textFor(focus ? focus->objectName() : QString()));
        } else if (roll < 64) {
            edit();
        } else if (roll < 71) {
            key(chance(75) ? Qt::Key_Tab : Qt::Key_Backtab);
        } else if (roll < 77) {
            // Mostly the letters the buttons use, sometimes any other.
            static const QList<Qt::Key> letters = {Qt::Key_O, Qt::Key_C, Qt::Key_N, Qt::Key_Y};
            key(chance(75) ? pick(letters) : Qt::Key(Qt::Key_A + below(26)), Qt::AltModifier);
        } else if (roll < 80) {
            contextMenu(window);
        } else if (roll < 83) {
            shortcut(window);
        } else if (roll < 88) {
            static const QList<Qt::Key> arrows = {Qt::Key_Up,   Qt::Key_Down,   Qt::Key_Left,
                                                  Qt::Key_Right, Qt::Key_Home, Qt::Key_End,
                                                  Qt::Key_PageUp, Qt::Key_PageDown};
            key(pick(arrows));
        } else if (roll < 97) {
            static const QList<Qt::Key> keys = {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape,
                                                Qt::Key_Space};
            key(pick(keys));
        } else if (window->objectName() != u"frmPrinc" || chance(30)) {
            // The main window less often: closing it ends the fitting.
            log(QStringLiteral("close box of %1").arg(describe(window)));
            window->close();
        }
    }

    // With the right mouse button on any control, or from the keyboard.
    void contextMenu(QWidget *window)
    {
        if (chance(60)) {
            QWidget *control = pick(visibleControls(window));
            log(QStringLiteral("right click %1").arg(describe(control)));
            const QRect area = control->rect();
            const QPoint inside(area.left() + below(qMax(1, area.width())),
                                area.top() + below(qMax(1, area.height())));
            QTest::mouseClick(window->windowHandle(), Qt::RightButton, Qt::NoModifier,
                              control->mapTo(window, inside));
        } else if (chance(50)) {
            key(Qt::Key_Menu);
        } else {
            key(Qt::Key_F10, Qt::ShiftModifier);
        }
    }

    // The record's shortcuts, the predicted fit's and the eye's.
    void shortcut(QWidget *window)
    {
        static const QList<QKeyCombination> keys = {
            Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_C,
            Qt::ControlModifier | Qt::Key_P,
            Qt::Key_F1,
            Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_F,
            Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_R,
            Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_L,
        };
        const QKeyCombination combination = pick(keys);
        ++m_tally.keys[QKeySequence(combination).toString()];
        const bool copy = combination == keys.first();
        const QString untouched = copy ? markClipboard() : QString();
        if (key(combination.key(), combination.keyboardModifiers()) && copy)
            expectCopy(window, untouched);
    }

    // The clipboard before a copy, so that a copy that did nothing shows.
    QString markClipboard()
    {
        const QString untouched = QStringLiteral("clipboard before copy %1").arg(m_tally.steps);
        QGuiApplication::clipboard()->setText(untouched);
        return untouched;
    }

    // Once the copy's key or entry has gone in: the record of the fitting in
    // progress must be on the clipboard, or the clipboard left alone when
    // there is no record yet. Checked at the next step.
    void expectCopy(QWidget *window, const QString &untouched)
    {
        if (!qobject_cast<FormWindow *>(window) || m_programs.empty())
            return;
        const PatientRecords &records = m_programs.back().session.patient();
        m_expectedClipboard = records.isEmpty() ? untouched : PatientRecordsText(records);
        m_copyOfRecord = !records.isEmpty();
    }

    void checkCopied()
    {
        if (!m_expectedClipboard)
            return;
        const QString copied = QGuiApplication::clipboard()->text();
        if (copied != *m_expectedClipboard)
            fail(QStringLiteral("the clipboard holds \"%1\" after a copy, not \"%2\"")
                     .arg(shortened(copied), shortened(*m_expectedClipboard)));
        else if (m_copyOfRecord)
            ++m_tally.copies;
        m_expectedClipboard.reset();
    }

    // The preview's Print, then in the print dialog "Print to File (PDF)" to
    // a new file of the temporary folder; now and then the preview closed
    // instead. Any other dialog of printing (page setup) is closed.
    void print(QWidget *window)
    {
        if (window->objectName() == u"printPreview") {
            if (window->property("monkeyPrinting").toBool())
                return; // printing from it; it closes when done
            if (chance(15)) {
                log(QStringLiteral("close the print preview"));
                window->close();
                return;
            }
            for (QAction *action : window->findChildren<QAction *>()) {
                if (action->text() == u"Print") {
                    log(QStringLiteral("print from the preview"));
                    window->setProperty("monkeyPrinting", true);
                    action->trigger();
                    return;
                }
            }
            return fail(QStringLiteral("the print preview has no Print"));
        }
#ifdef Q_OS_WIN
        // With no printer installed (as under Wine), the preview's Print on
        // Windows saves a PDF through a file dialog, not the print dialog.
        if (window->inherits("QFileDialog")) {
            auto *name = window->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            if (!name) {
                window->close();
                return fail(QStringLiteral("the PDF file dialog has no file name field"));
            }
            m_printedPdf = m_pdfFolder.filePath(QStringLiteral("record-%1.pdf").arg(m_tally.steps));
            name->setText(QDir::toNativeSeparators(m_printedPdf));
            log(QStringLiteral("save the PDF as %1").arg(m_printedPdf));
            QMetaObject::invokeMethod(window, "accept");
            return;
        }
#endif
        if (!window->inherits("QPrintDialog")) {
            log(QStringLiteral("close %1").arg(describe(window)));
            window->close();
            return;
        }
        auto *printers = window->findChild<QComboBox *>(QStringLiteral("printers"));
        auto *file = window->findChild<QLineEdit *>(QStringLiteral("filename"));
        const int toFile = printers ? printers->findText(QStringLiteral("Print to File (PDF)")) : -1;
        if (toFile < 0 || !file) {
            window->close();
            return fail(QStringLiteral("the print dialog offers no Print to File (PDF)"));
        }
        printers->setCurrentIndex(toFile);
        m_printedPdf = m_pdfFolder.filePath(QStringLiteral("record-%1.pdf").arg(m_tally.steps));
        file->setText(m_printedPdf);
        log(QStringLiteral("print to %1").arg(m_printedPdf));
        QMetaObject::invokeMethod(window, "accept");
    }

    // Once the preview has closed: a whole PDF in the file printed to, and no
    // other file beside the ones printed before.
    void checkPrinted()
    {
        if (m_printedPdf.isEmpty() || printWindowShows())
            return;
        QFile pdf(m_printedPdf);
        if (!pdf.open(QIODevice::ReadOnly)) {
            fail(QStringLiteral("printed to %1, but no file is there").arg(m_printedPdf));
        } else {
            const QByteArray bytes = pdf.readAll();
            if (!bytes.startsWith("%PDF-") || !bytes.trimmed().endsWith("%%EOF"))
                fail(QStringLiteral("%1 is not a whole PDF (%2 bytes)")
                         .arg(m_printedPdf)
                         .arg(bytes.size()));
            else
                ++m_tally.prints;
        }
        const QStringList files =
            QDir(m_pdfFolder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
        if (files.size() != m_pdfsBefore + 1)
            fail(QStringLiteral("the print folder holds %1").arg(files.join(u", ")));
        m_pdfsBefore = int(files.size());
        m_printedPdf.clear();
    }

    // A click into an inactive window makes the window manager activate it.
    // False when the window went away meanwhile.
    bool activate(QWidget *window)
    {
        if (QApplication::activeWindow() == window)
            return true;
        QPointer<QWidget> guard(window);
        window->activateWindow();
        QCoreApplication::processEvents();
        return guard && guard->isVisible();
    }

    // As a practitioner does it: a fitting value in every field that takes
    // one and an item of every list, then often a button of the window. At
    // times one text of any kind goes into every field, as a value pasted
    // everywhere; an empty one is typed as Backspace over the selected text.
    void fillIn(QWidget *window)
    {
        const std::optional<QString> everywhere =
            chance(20) ? std::optional<QString>(textFor(QString())) : std::nullopt;
        log(everywhere ? QStringLiteral("fill in %1 with \"%2\" everywhere")
                             .arg(describe(window), shortened(*everywhere))
                       : QStringLiteral("fill in %1").arg(describe(window)));
        auto stillUp = [window] {
            // Not once the window is gone or a box has come up over it.
            return window->isVisible() && QApplication::activeModalWidget() == modalOf(window);
        };
        for (QWidget *control : visibleControls(window)) {
            if (!stillUp())
                return;
            if (!control->isEnabled())
                continue;
            if (auto *field = qobject_cast<QLineEdit *>(control); field && !field->isReadOnly()) {
                clickAt(window, field);
                key(Qt::Key_A, Qt::ControlModifier);
                const QString text = everywhere ? *everywhere : number(field->objectName());
                if (text.isEmpty())
                    key(Qt::Key_Backspace);
                else
                    type(text);
            } else if (auto *list = qobject_cast<QComboBox *>(control)) {
                clickAt(window, list);
                if (QWidget *popup = QApplication::activePopupWidget())
                    actOnPopup(popup);
            }
        }
        if (stillUp() && chance(50)) {
            const QList<QWidget *> buttons = visibleControls(window, "QPushButton");
            if (!buttons.isEmpty())
                clickAt(window, pick(buttons));
        }
    }

    static QWidget *modalOf(QWidget *window)
    {
        return window->isModal() ? window : nullptr;
    }

    // Every control of the window that shows, enabled or not; or only those of
    // one class.
    static QList<QWidget *> visibleControls(QWidget *window, const char *className = nullptr)
    {
        QList<QWidget *> controls;
        for (QWidget *child : window->findChildren<QWidget *>()) {
            if (child->isVisible() && child->window() == window
                && (!className || child->inherits(className)))
                controls << child;
        }
        if (controls.isEmpty() && !className)
            controls << window;
        return controls;
    }

    void clickAt(QWidget *window, QWidget *control)
    {
        log(QStringLiteral("click %1").arg(describe(control)));
        const QRect area = control->rect();
        const QPoint inside(area.left() + below(qMax(1, area.width())),
                            area.top() + below(qMax(1, area.height())));
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          control->mapTo(window, inside));
    }

    // The window a key goes to: the one with the focus, or else the active
    // one (after a context menu closes, the offscreen platform may leave no
    // window with the focus while one is still active).
    static QWindow *keyWindow()
    {
        if (QWindow *focus = QGuiApplication::focusWindow())
            return focus;
        QWidget *active = QApplication::activeWindow();
        return active ? active->windowHandle() : nullptr;
    }

    // False when no window was there to take the key.
    bool key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWindow *target = keyWindow();
        log(QStringLiteral("key %1 to %2")
                .arg(QKeySequence(QKeyCombination(modifiers, key)).toString(),
                     target ? describe(QApplication::focusWidget()) : QStringLiteral("no window")));
        if (!target)
            return false;
        QTest::keyClick(target, key, modifiers);
        return true;
    }

    // The keys that take text away or move it: Backspace, Delete, select all,
    // cut, and copy and paste, so that a value can travel to another field.
    void edit()
    {
        static const QList<QKeyCombination> keys = {
            Qt::Key_Backspace, Qt::Key_Delete, Qt::ControlModifier | Qt::Key_A,
            Qt::ControlModifier | Qt::Key_X, Qt::ControlModifier | Qt::Key_C,
            Qt::ControlModifier | Qt::Key_V,
        };
        const QKeyCombination combination = pick(keys);
        key(combination.key(), combination.keyboardModifiers());
    }

    // Typed character by character where a keyboard has the characters;
    // committed whole, as an input method or a paste does, otherwise.
    void type(const QString &text)
    {
        log(QStringLiteral("type \"%1\" into %2")
                .arg(shortened(text), describe(QApplication::focusWidget())));
        const bool keyboard = text.size() <= 40
                              && std::all_of(text.cbegin(), text.cend(), [](QChar c) {
                                     return c.unicode() >= 0x20 && c.unicode() < 0x7f;
                                 });
        if (keyboard) {
            for (QChar c : text) {
                QWindow *target = keyWindow();
                if (!target)
                    return;
                QTest::keyClick(target, char(c.unicode()));
            }
            return;
        }
        QObject *focus = QGuiApplication::focusObject();
        if (!focus)
            return;
        QInputMethodQueryEvent query(Qt::ImEnabled);
        QCoreApplication::sendEvent(focus, &query);
        if (!query.value(Qt::ImEnabled).toBool())
            return;
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QCoreApplication::sendEvent(focus, &commit);
    }

    QString inRange(double from, double to, double step)
    {
        const int steps = int(std::lround((to - from) / step));
        const double value = from + step * below(steps + 1);
        // As a practitioner types it: digits 0 to 9 and the locale's decimal
        // separator (QLocale would write ar_EG's own digits).
        return QString::number(value, 'f', 2).replace(u'.', QLocale().decimalPoint());
    }

    // Blanks, letters, digits with separators, extremes, very long or
    // non-Latin text, nothing, and often a value that fits the field, so
    // that fittings get far.
    QString textFor(const QString &field)
    {
        static const QStringList extremes = {
            QStringLiteral("1E308"), QStringLiteral("-1E308"), QStringLiteral("1e-320"),
            QStringLiteral("-1.7976931348623157E308"),
            QStringLiteral("-0"), QStringLiteral("0"), QStringLiteral("99999999999999999999"),
            QStringLiteral("nan"), QStringLiteral("inf"), QStringLiteral("0x1A"),
            QStringLiteral("1,000.5"), QStringLiteral("1.000,5"), QStringLiteral("7..8"),
            QStringLiteral("+.5"), QStringLiteral("8."), QStringLiteral("- 3"),
        };
        static const QStringList nonLatin = {
            QStringLiteral("äöü"), QStringLiteral("日本語"), QStringLiteral("٧٫٨"),
            QStringLiteral("७.८"), QStringLiteral("７．８"), QStringLiteral("αβγ"),
            QStringLiteral("😀7.8"), QStringLiteral("7\u00A08"), QStringLiteral("e\u0301"),
            QStringLiteral("\u202E8.7"), QStringLiteral("−3.00"),
        };
        switch (below(20)) {
        case 0:
            return QString();
        case 1:
            return QString(1 + below(4), QLatin1Char(' '));
        case 2: {
            QString letters;
            for (int i = 0, n = 1 + below(8); i < n; ++i)
                letters += QChar(u'a' + below(26));
            return letters;
        }
        case 3: {
            static const QString alphabet = QStringLiteral("0123456789.,-+eE ");
            QString text;
            for (int i = 0, n = 1 + below(10); i < n; ++i)
                text += alphabet.at(below(int(alphabet.size())));
            return text;
        }
        case 4:
            return pick(extremes);
        case 5:
            return pick(nonLatin);
        case 6: {
            QString text(200 + below(3000), QLatin1Char('9'));
            if (chance(50))
                text += QLocale().decimalPoint() + QStringLiteral("5");
            return text;
        }
        default:
            return number(field);
        }
    }

    // A value that fits the field.
    QString number(const QString &field)
    {
        if (field.startsWith(u"txtBC(")) // a keratometry reading, radius or dioptres
            return chance(50) ? inRange(7.0, 8.6, 0.01) : inRange(39, 48, 0.25);
        if (field == u"txtBC")
            return inRange(6.8, 8.8, 0.01);
        if (field == u"txtPow")
            return inRange(-12, 6, 0.25);
        if (field == u"txtDiam")
            return inRange(8.8, 10.2, 0.1);
        if (field == u"txtOR")
            return inRange(-11, 11, 0.25);
        return inRange(-10, 50, 0.05);
    }

    // An entry of a context menu, enabled or not, with the mouse or the
    // keyboard; or keys, or a click beside it.
    void actOnMenu(QMenu *menu)
    {
        if (!menu->property("monkeyCounted").toBool()) {
            menu->setProperty("monkeyCounted", true);
            ++m_tally.menus;
        }
        QList<QAction *> entries = menu->actions();
        entries.removeIf([](QAction *action) { return action->isSeparator() || !action->isVisible(); });
        if (entries.isEmpty() || chance(30)) {
            static const QList<Qt::Key> keys = {Qt::Key_Down, Qt::Key_Up, Qt::Key_Return,
                                                Qt::Key_Escape, Qt::Key_Right, Qt::Key_Left};
            const Qt::Key key = pick(keys);
            log(QStringLiteral("key %1 to the menu").arg(QKeySequence(key).toString()));
            QTest::keyClick(menu->windowHandle(), key);
            return;
        }
        QAction *entry = pick(entries);
        log(QStringLiteral("menu entry %1%2")
                .arg(entry->text(), entry->isEnabled() ? QString() : QStringLiteral(" (greyed)")));
        ++m_tally.menuEntries;
        const bool copy = entry->text() == CopyEntry && entry->isEnabled();
        const QString untouched = copy ? markClipboard() : QString();
        QWidget *window = menu->parentWidget() ? menu->parentWidget()->window() : nullptr;
        if (chance(50)) {
            QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                              menu->actionGeometry(entry).center());
        } else {
            menu->setActiveAction(entry);
            QTest::keyClick(menu->windowHandle(), Qt::Key_Return);
        }
        if (copy)
            expectCopy(window, untouched);
    }

    void actOnPopup(QWidget *popup)
    {
        if (auto *menu = qobject_cast<QMenu *>(popup))
            return actOnMenu(menu);
        auto *view = popup->findChild<QAbstractItemView *>();
        const int roll = below(100);
        if (roll < 45 || !view) {
            static const QList<Qt::Key> keys = {Qt::Key_Down, Qt::Key_Up, Qt::Key_Home,
                                                Qt::Key_End, Qt::Key_Return, Qt::Key_Escape};
            const Qt::Key key = pick(keys);
            log(QStringLiteral("key %1 to the open list").arg(QKeySequence(key).toString()));
            QTest::keyClick(popup->windowHandle(), key);
        } else if (roll < 85 && view->model()->rowCount() > 0) {
            const QModelIndex item = view->model()->index(below(view->model()->rowCount()), 0);
            log(QStringLiteral("click list item %1").arg(item.data().toString()));
            const QPoint at = view->visualRect(item).center();
            QTest::mouseClick(popup->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                              view->viewport()->mapTo(popup, at));
        } else {
            // A click elsewhere in the window closes the list.
            QWidget *window = popup->parentWidget()->window();
            log(QStringLiteral("click beside the open list"));
            QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                              QPoint(1, 1));
        }
    }

    void record(QMessageBox *box)
    {
        if (box->property("monkeySeen").toBool())
            return;
        box->setProperty("monkeySeen", true);
        const BoxSeen seen{box->windowTitle(), box->text(), box->icon(),
                           box->buttons().size() == 1
                               && box->standardButtons() == QMessageBox::Ok};
        log(QStringLiteral("box \"%1\": %2").arg(seen.title, shortened(seen.text)));
        if (box->objectName() == u"aboutBox") {
            if (seen.title != QStringLiteral("About ") + ApplicationTitle || !seen.okOnly
                || !seen.text.startsWith(ApplicationTitle + QStringLiteral("\nVersion ")))
                fail(QStringLiteral("an About box titled \"%1\" that says \"%2\"")
                         .arg(seen.title, shortened(seen.text)));
            connect(box, &QDialog::finished, this, [this] { ++m_tally.aboutBoxes; });
            return;
        }
        // "New patient" asks before it forgets what is kept.
        if (box->objectName() == u"newPatient") {
            if (seen.title != ApplicationTitle || seen.icon != QMessageBox::Question
                || !seen.text.startsWith(QStringLiteral("Forget the records")))
                fail(QStringLiteral("a New patient box titled \"%1\" that says \"%2\"")
                         .arg(seen.title, shortened(seen.text)));
            return;
        }
        ++m_tally.boxCount;
        static const QRegularExpression digits(QStringLiteral("-?[0-9]+([.,][0-9]+)?"));
        ++m_tally.boxes[seen.title + QStringLiteral(": ")
                        + QString(seen.text).replace(digits, QStringLiteral("#"))];
        if (m_programs.empty() || !isProgramsOwn(seen, m_programs.back().session.state()))
            fail(QStringLiteral("a box that is not the program's: \"%1\" \"%2\" icon %3")
                     .arg(seen.title, seen.text)
                     .arg(int(seen.icon)));
    }

    // OK with the mouse, Enter, Esc, Space on its button, or the close box.
    void answer(QMessageBox *box)
    {
        QAbstractButton *ok = box->button(QMessageBox::Ok);
        switch (below(5)) {
        case 0:
            if (ok) {
                clickAt(box, ok);
                break;
            }
            Q_FALLTHROUGH();
        case 1:
            key(Qt::Key_Return);
            break;
        case 2:
            key(Qt::Key_Escape);
            break;
        case 3:
            key(Qt::Key_Space);
            break;
        default:
            log(QStringLiteral("close box of the message"));
            box->close();
            break;
        }
    }

    // Closes what is open, innermost first, one window a step, then ends.
    void windDown()
    {
        if (++m_windDownSteps > 200) {
            QStringList left;
            for (QWidget *window : visibleTopLevels())
                left << describe(window);
            fail(QStringLiteral("windows that do not close: %1").arg(left.join(u", ")));
            m_loop.quit();
            return;
        }
        QWidget *window = QApplication::activePopupWidget();
        if (!window)
            window = QApplication::activeModalWidget();
        if (!window && !visibleTopLevels().isEmpty())
            window = visibleTopLevels().first();
        if (!window) {
            m_loop.quit();
            return;
        }
        QTimer::singleShot(0, this, &Monkey::step);
        if (auto *box = qobject_cast<QMessageBox *>(window))
            record(box);
        window->close();
    }

    QRandomGenerator m_random;
    int m_stepsLeft;
    Tally &m_tally;
    std::list<Program> m_programs; // every start; old windows may still refer to theirs
    QEventLoop m_loop;
    std::vector<int> m_actions;    // per action in progress: the newest modal serial at its start
    int m_lastSerial = 0;
    int m_windDownSteps = 0;
    QString m_failure;
    QStringList m_log;
    std::optional<QString> m_expectedClipboard; // after a copy, checked at the next step
    bool m_copyOfRecord = false;
    QTemporaryDir m_pdfFolder;
    QString m_printedPdf;                        // printed to, checked once the preview closes
    int m_pdfsBefore = 0;
};

} // namespace

class tst_Monkey : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void survivesRandomUse_data();
    void survivesRandomUse();
    void reachedEveryWindow();
    void cleanupTestCase();

private:
    Tally m_tally;
    bool m_chosenSeed = false;
};

void tst_Monkey::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false);
    quietOffscreenLimits();
    // The program finds the print plugin beside itself; this test is told where.
    QCoreApplication::addLibraryPath(
        QFileInfo(QStringLiteral(ZARNU_PRINT_PLUGIN_FILE)).absolutePath());
    // Shaping a script that the installed fonts do not cover makes Qt say so
    // once per font; that is the system's font set, not the program.
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context,
                                         const QString &message) {
        if (!message.contains(QLatin1String("OpenType support missing")))
            previous(type, context, message);
    });
}

void tst_Monkey::survivesRandomUse_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("steps");
    QTest::addColumn<QString>("locale");

    const int steps = qEnvironmentVariableIsSet("ZARNU_MONKEY_STEPS")
                          ? qEnvironmentVariableIntValue("ZARNU_MONKEY_STEPS")
                          : 1000;
    const QString chosenLocale = qEnvironmentVariable("ZARNU_MONKEY_LOCALE");
    auto localeOr = [&chosenLocale](const char *locale) {
        return chosenLocale.isEmpty() ? QString::fromLatin1(locale) : chosenLocale;
    };
    if (qEnvironmentVariableIsSet("ZARNU_MONKEY_SEED")) {
        const auto seed = quint32(qEnvironmentVariable("ZARNU_MONKEY_SEED").toUInt());
        m_chosenSeed = true;
        QTest::addRow("seed %u", seed) << seed << steps << localeOr("en_US");
        return;
    }
    // One seed under a comma locale, where "7.8" is not a number.
    const std::pair<quint32, const char *> seeds[] = {
        {1, "en_US"}, {7, "en_US"}, {42, "en_US"}, {1234, "en_US"}, {65537, "en_US"},
        {2718281, "de_DE"},
    };
    for (const auto &[seed, locale] : seeds)
        QTest::addRow("seed %u", seed) << seed << steps << localeOr(locale);
}

void tst_Monkey::survivesRandomUse()
{
    QFETCH(quint32, seed);
    QFETCH(int, steps);
    QFETCH(QString, locale);
    ScopedLocale pinned(locale);

    Tally tally;
    Monkey monkey(seed, steps, tally);
    const QString failure = monkey.run();

    QStringList opened;
    for (const auto &[window, count] : tally.opened)
        opened << QStringLiteral("%1 %2").arg(window).arg(count);
    QStringList keys;
    for (const auto &[keySequence, count] : tally.keys)
        keys << QStringLiteral("%1 %2").arg(keySequence).arg(count);
    qInfo("seed %u (%s): %d steps, %d message boxes, %d program starts, %d orders checked; "
          "opened: %s",
          seed, qPrintable(locale), tally.steps, tally.boxCount, tally.programStarts,
          tally.ordersChecked, qPrintable(opened.join(u", ")));
    qInfo("  %d menus, %d entries picked, %d copies checked, %d PDFs printed, %d About boxes; "
          "keys: %s",
          tally.menus, tally.menuEntries, tally.copies, tally.prints, tally.aboutBoxes,
          qPrintable(keys.join(u", ")));
    m_tally.steps += tally.steps;
    m_tally.boxCount += tally.boxCount;
    m_tally.programStarts += tally.programStarts;
    m_tally.ordersChecked += tally.ordersChecked;
    m_tally.menus += tally.menus;
    m_tally.menuEntries += tally.menuEntries;
    m_tally.copies += tally.copies;
    m_tally.prints += tally.prints;
    m_tally.aboutBoxes += tally.aboutBoxes;
    for (const auto &[keySequence, count] : tally.keys)
        m_tally.keys[keySequence] += count;
    for (const auto &[window, count] : tally.opened)
        m_tally.opened[window] += count;
    for (const auto &[box, count] : tally.boxes)
        m_tally.boxes[box] += count;

    QVERIFY2(failure.isEmpty(), qPrintable(QStringLiteral("seed %1: %2").arg(seed).arg(failure)));
    QCOMPARE(tally.steps, steps);
    // Closing every window leaves nothing behind, not even a hidden one.
    QTRY_VERIFY2(QApplication::topLevelWidgets().isEmpty(), leftOver().constData());
}

// A monkey that never gets past the first window, never orders a lens, or
// never takes the record away, tests little.
void tst_Monkey::reachedEveryWindow()
{
    if (m_chosenSeed)
        QSKIP("one seed chosen by hand need not reach every window");
    for (const char *window :
         {"frmPrinc", "frmCentral", "frmChoose", "frmChoose2", "frmFinal", "predictedFit"})
        QVERIFY2(m_tally.opened[QLatin1String(window)] > 0, window);
    QVERIFY(m_tally.ordersChecked > 0);
    for (const char *keySequence : {"Ctrl+Shift+C", "Ctrl+P", "F1", "Ctrl+Shift+F"})
        QVERIFY2(m_tally.keys[QLatin1String(keySequence)] > 0, keySequence);
    QVERIFY(m_tally.menus > 0);
    QVERIFY(m_tally.menuEntries > 0);
    QVERIFY(m_tally.copies > 0);
    QVERIFY(m_tally.prints > 0);
    QVERIFY(m_tally.aboutBoxes > 0);
}

void tst_Monkey::cleanupTestCase()
{
    qInfo("all seeds: %d steps, %d message boxes, %d program starts, %d orders checked",
          m_tally.steps, m_tally.boxCount, m_tally.programStarts, m_tally.ordersChecked);
    qInfo("  %d context menus, %d entries picked in them, %d copies of a record checked, "
          "%d PDFs printed, %d About boxes opened and closed",
          m_tally.menus, m_tally.menuEntries, m_tally.copies, m_tally.prints, m_tally.aboutBoxes);
    for (const auto &[keySequence, count] : m_tally.keys)
        qInfo("  %s pressed %d times", qPrintable(keySequence), count);
    for (const auto &[window, count] : m_tally.opened)
        qInfo("  %s opened %d times", qPrintable(window), count);
    for (const auto &[box, count] : m_tally.boxes)
        qInfo("  %4d x %s", count, qPrintable(box));
}

QTEST_MAIN(tst_Monkey)
#include "tst_monkey.moc"
