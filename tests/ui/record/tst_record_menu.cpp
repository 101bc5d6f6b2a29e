// The record of a fitting as the practitioner takes it away, on the offscreen
// platform: the context menu every window shares, copying, printing to a PDF
// through the print preview and the print dialog, a print that fails, and the
// About box.

#include "guide/patient_records.h"
#include "packaging/version.h"
#include "pictures/fit_picture.h"
#include "tests/test_support.h"
#include "tests/ui/gui_support.h"
#include "tests/ui/record/print_server.h"
#include "tests/ui/untranslated.h"
#include "tests/whole_fitting_record.h"
#include "ui/form/accessibility.h"
#include "ui/form/form.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QTemporaryDir>
#include <QTranslator>

#include <atomic>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

class tst_RecordMenu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void everyWindowHasTheMenu();
    void menuOpensFromTheKeyboard_data();
    void menuOpensFromTheKeyboard();
    void centralFitWindowShowsThePrediction();
    void disabledFieldHasTheWindowsMenu();
    void everyControlOfTheCentralFitWindowHasTheMenu();
    void predictedFitWindowHasTheMenu();
    void eyeIsChosenInAnyWindow();
    void eyeShortcutsChangeNothingElse();
    void newPatient_data();
    void newPatient();
    void wholeFittingIsCopied_data();
    void wholeFittingIsCopied();
    void nothingToCopyBeforeAFitting();
    void ctrlCInAFieldCopiesItsSelection();
    void orderCanBeSelectedWithoutATabStop();
    void printingMendedWhileTheProgramRuns();
    void printsOnePageThroughTheDialogs();
    void printedPageInTheLanguage_data();
    void printedPageInTheLanguage();
    void bothEyesOnOnePage();
    void predictedFitWindowPrints();
    void printThatFails_data();
    void printThatFails();
    void printOnAQueue_data();
    void printOnAQueue();
    void aboutBox_data();
    void aboutBox();

private:
    // A short fitting from the keratometry window, started if need be, to the
    // lens ordered: power -3.00 D, diameter 9.6, Standard, Yes, a good
    // periphery, and the over-refraction; it ends back in the keratometry window.
    void orderLens(const QString &flatK, const QString &steepK, const QString &overRefraction);

    // The whole fitting of WholeFittingRecord, numbers written with `point`;
    // it ends back in the keratometry window. `inFinal` runs in the power
    // adjustment window after the second OK.
    void fitWholeFitting(const QString &point, const std::function<void(QWidget *)> &inFinal);

    // The whole fitting printed through the preview and the print dialog to
    // the PDF `pdf`; a copy is kept as `keepAs`, when given.
    void printWholeFitting(const QString &pdf, const QString &keepAs);

    // The whole fitting printed: its PDF's title and its text, line by line.
    QStringList printedWholeFitting(const QString &keepAs);

    // Where this test's program finds the print plugin: a folder of its own,
    // so that a test can take the plugin away and put it back.
    QString pluginPath() const;
    void installPrintPlugin();

    std::optional<Program> m_program;
    std::optional<ScopedLocale> m_locale;
    QTemporaryDir m_plugins;
    // The print server the program talks to: none until a test starts it.
    QTemporaryDir m_printServerFolder;
    std::optional<PrintServer> m_printServer;
};

namespace {

const QString RightEntry = QStringLiteral("Right eye (OD)");
const QString LeftEntry = QStringLiteral("Left eye (OS)");
const QString NewPatientEntry = QStringLiteral("New patient");
const QString CopyEntry = QStringLiteral("Copy fitting record");
const QString PrintEntry = QString::fromUtf16(u"Print fitting record\u2026");
const QString AboutEntry = QStringLiteral("About Zarnu Fitting Guide");
const QString FiguresEntry = QStringLiteral("Copy figures");
const QString PredictionEntry = QString::fromUtf16(u"Show predicted fit\u2026");
// The entries every window shares, before a window's own.
const QStringList SharedEntries = {RightEntry, LeftEntry, NewPatientEntry, CopyEntry, PrintEntry};

QStringList entriesOf(const QMenu *menu)
{
    QStringList texts;
    for (const QAction *action : menu->actions()) {
        if (!action->isSeparator())
            texts << action->text();
    }
    return texts;
}

void pick(QMenu *menu, const QString &entry)
{
    for (QAction *action : menu->actions()) {
        if (action->text() == entry) {
            QVERIFY2(action->isEnabled(), qPrintable(entry));
            menu->setActiveAction(action);
            QTest::keyClick(menu, Qt::Key_Return);
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no entry ") + entry));
}

bool hasEntryStarting(const QStringList &entries, const QString &start)
{
    return std::any_of(entries.cbegin(), entries.cend(),
                       [&start](const QString &entry) { return entry.startsWith(start); });
}

QString clipboardText()
{
    return QGuiApplication::clipboard()->text();
}

// The print preview's Print, then the print dialog's "Print to File (PDF)"
// to the file; an overwrite question is answered Yes.
ModalScript &printToFile(ModalScript &script, const QString &pdf)
{
    return script.window("printPreview", [](QWidget *preview) {
        for (QAction *action : preview->findChildren<QAction *>()) {
            if (action->text() == QStringLiteral("Print")) {
                action->trigger();
                return;
            }
        }
        preview->close();
    }).window("QPrintDialog", [pdf](QWidget *dialog) {
        auto *printers = dialog->findChild<QComboBox *>(QStringLiteral("printers"));
        printers->setCurrentIndex(printers->findText(QStringLiteral("Print to File (PDF)")));
        dialog->findChild<QLineEdit *>(QStringLiteral("filename"))->setText(pdf);
        if (QFile::exists(pdf)) {
            QTimer::singleShot(0, dialog, [] {
                const auto question = [] {
                    return qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                };
                if (QTest::qWaitFor(question))
                    click(question()->button(QMessageBox::Yes));
            });
        }
        QMetaObject::invokeMethod(dialog, "accept");
    });
}

// The box that says printing failed: what it shows, then its offer taken.
ModalScript &copyInstead(ModalScript &script, BoxSeen *seen, int milliseconds = 5000)
{
    return script.window("printFailed", [seen](QWidget *widget) {
        auto *box = static_cast<QMessageBox *>(widget);
        *seen = {box->windowTitle(), box->text(), box->icon(), false};
        for (QAbstractButton *button : box->buttons()) {
            if (button->text() == QStringLiteral("&Copy Record")) {
                click(button);
                return;
            }
        }
        box->close();
    }, milliseconds);
}

bool printSupportLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6PrintSupport");
}

// A poppler tool's output; empty if it failed.
QString poppler(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A file descriptor of the test's, closed at the end.
struct Handle
{
    int handle = -1;
    ~Handle()
    {
        if (handle >= 0)
            ::close(handle);
    }
};

// Waits the seconds unless told to stop first; true when it waited them all.
bool patience(const std::stop_token &stop, int seconds)
{
    for (int tenths = 0; tenths < seconds * 10; ++tenths) {
        if (stop.stop_requested())
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return true;
}

// What the printed page lacks of the whole fitting, as a message; empty when
// the PDF is one page with all of it.
QString missingFromPrintedPage(const QString &pdf)
{
    const QString info = poppler(QStringLiteral("pdfinfo"), {pdf});
    if (!info.contains(QRegularExpression(QStringLiteral("Pages: +1\n"))))
        return QStringLiteral("not one page: ") + info;
    const QString page =
        poppler(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
    if (page.isEmpty())
        return QStringLiteral("pdftotext (poppler-utils) could not read the PDF");
    const QString flat = QString(page).replace(u'\n', u' ');
    QStringList missing;
    QStringList expected = {QStringLiteral("Record of a lens fitting"),
                            QStringLiteral("Zarnu Fitting Guide ")
                                + QLatin1String(ApplicationVersion),
                            QLocale().toString(QDate::currentDate(), QLocale::LongFormat),
                            QStringLiteral("Patient's name"),
                            QStringLiteral("Eye: not stated"),
                            QStringLiteral("Lens to order"),
                            QStringLiteral("Eye: R (OD) L (OS)"),
                            QStringLiteral("Base curve 7.50 mm"),
                            QStringLiteral("Diameter 9.60 mm"),
                            QStringLiteral("Power +3.00 D"),
                            QStringLiteral("Edge lift (Std) Flat 1.0"),
                            QStringLiteral("Practitioner's signature")};
    // Every step of the record, each possibly wrapped onto a second line.
    expected +=
        WholeFittingRecord(QStringLiteral(".")).split(u'\n', Qt::SkipEmptyParts).mid(0, 17);
    for (const QString &text : std::as_const(expected)) {
        if (!flat.contains(text))
            missing << text;
    }
    if (missing.isEmpty())
        return QString();
    return missing.join(u'|') + QStringLiteral("\nin:\n") + page;
}

QString describeModal(QWidget *modal)
{
    if (!modal)
        return QString();
    if (auto *box = qobject_cast<QMessageBox *>(modal))
        return QStringLiteral("a box says: ") + box->text();
    return QStringLiteral("left open: ") + modal->objectName();
}

// The predicted fit, opened by its shortcut from the central fit window.
QWidget *openPredictedFit()
{
    QWidget *central = activated(openWindow("frmCentral"));
    if (!central)
        return nullptr;
    QTest::keyClick(central, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    return activated(openWindow("predictedFit"));
}

// What a window shows and where its focus is: every control's kind, name,
// state and text, and the focus. The eye's sentence of the predicted fit's
// figures is left out: it is there to change with the eye.
QStringList shownBy(QWidget *window)
{
    static const QRegularExpression eye(
        QStringLiteral("(Right eye \\(OD\\)|Left eye \\(OS\\))\\. "));
    QStringList shown;
    for (QWidget *control : window->findChildren<QWidget *>()) {
        QString state = QLatin1String(control->metaObject()->className()) + u' '
                        + control->objectName() + (control->isVisible() ? u'+' : u'-')
                        + (control->isEnabled() ? u'+' : u'-') + u' ';
        if (auto *field = qobject_cast<QLineEdit *>(control))
            state += field->text() + u'|' + field->selectedText() + u'|'
                     + QString::number(field->cursorPosition());
        else if (auto *label = qobject_cast<QLabel *>(control))
            state += QString(label->text()).remove(eye);
        else if (auto *button = qobject_cast<QAbstractButton *>(control))
            state += button->text() + (button->isChecked() ? u'+' : u'-');
        else if (auto *list = qobject_cast<QComboBox *>(control))
            state += list->currentText();
        shown << state;
    }
    QWidget *focus = window->focusWidget();
    shown << QStringLiteral("focus ") + (focus ? focus->objectName() : QString());
    for (QWidget *other : QApplication::topLevelWidgets()) {
        if (other->isVisible())
            shown << QStringLiteral("window ") + other->objectName();
    }
    return shown;
}

QString announced(QWidget *window)
{
    auto *announcement = window->findChild<Announcement *>(QString(), Qt::FindDirectChildrenOnly);
    return announcement ? announcement->text() : QString();
}

// Whether the menu shows the entry checked.
bool checkedIn(QMenu *menu, const QString &entry)
{
    for (const QAction *action : menu->actions()) {
        if (action->text() == entry)
            return action->isCheckable() && action->isChecked();
    }
    return false;
}

} // namespace

void tst_RecordMenu::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false);
    quietOffscreenLimits();
    // The program finds the print plugin beside itself; this test, in the
    // tests' folder, is told where.
    QVERIFY(m_plugins.isValid());
    QCoreApplication::addLibraryPath(m_plugins.path());
    // Never the system's print server: the test's own, once one is started.
    QVERIFY(m_printServerFolder.isValid());
    qputenv("CUPS_SERVER", QFile::encodeName(m_printServerFolder.filePath("cups.sock")));
}

QString tst_RecordMenu::pluginPath() const
{
    return m_plugins.filePath(QFileInfo(QStringLiteral(ZARNU_PRINT_PLUGIN_FILE)).fileName());
}

void tst_RecordMenu::installPrintPlugin()
{
    if (!QFile::exists(pluginPath()))
        QVERIFY(QFile::copy(QStringLiteral(ZARNU_PRINT_PLUGIN_FILE), pluginPath()));
}

void tst_RecordMenu::init()
{
    m_locale.emplace(QStringLiteral("en_US"));
    m_program.emplace();
    QGuiApplication::clipboard()->clear();
}

void tst_RecordMenu::cleanup()
{
    QVERIFY(closeAllWindows());
    m_program.reset();
    m_locale.reset();
}

void tst_RecordMenu::fitWholeFitting(const QString &point,
                                     const std::function<void(QWidget *)> &inFinal)
{
    const auto n = [&point](QString text) { return text.replace(u'.', point); };
    openCentral(*m_program, n("43.00"), n("7.6"));

    const auto trialLens = [&](const QString &power) {
        typeInto(controlOf<QLineEdit>("frmCentral", "txtPow"), n(power));
        typeInto(controlOf<QLineEdit>("frmCentral", "txtDiam"), n("9.6"));
        chooseItem(controlOf<QComboBox>("frmCentral", "cboEdge"), QStringLiteral("Standard"));
        click(controlOf<QPushButton>("frmCentral", "cmdNext"));
    };
    BoxSeen box;
    for (const char *picture : {"imgE", "imgF", "imgG"}) {
        trialLens(QStringLiteral("-3.00"));
        ModalScript round;
        round.window("frmChoose", [picture](QWidget *choose) {
            click(choose->findChild<FitPicture *>(QLatin1String(picture)));
            click(choose->findChild<QPushButton *>(QStringLiteral("cmdOK")));
        }).box(&box).start();
        click(controlOf<QPushButton>("frmCentral", "cmdNo"));
        QVERIFY2(round.finished(), qPrintable(round.failure()));
    }

    trialLens(QStringLiteral("+2"));
    ModalScript rest;
    rest.window("frmChoose2", [](QWidget *choose2) {
        click(choose2->findChild<QPushButton *>(QStringLiteral("cmdOK")));
    }).box(&box).window("frmFinal", [&](QWidget *final) {
        typeInto(final->findChild<QLineEdit *>(QStringLiteral("txtOR")), n("0.50"));
        click(final->findChild<QPushButton *>(QStringLiteral("cmdOK")));
        click(final->findChild<QPushButton *>(QStringLiteral("cmdOK")));
        inFinal(final);
        final->close();
    }).start();
    click(controlOf<QPushButton>("frmCentral", "cmdY"));
    QVERIFY2(rest.finished(), qPrintable(rest.failure()));
    QTRY_VERIFY(!openWindow("frmCentral"));
}

// The same entries in each of the five windows, and the predicted fit in the
// central fit window's; in a text field after the field's own.
void tst_RecordMenu::everyWindowHasTheMenu()
{
    QStringList checked;
    const auto check = [&checked](QWidget *window) {
        const QStringList ours =
            window->objectName() == u"frmCentral"
                ? SharedEntries + QStringList{PredictionEntry, AboutEntry}
                : SharedEntries + QStringList{AboutEntry};
        QVERIFY(withContextMenu([window] { rightClick(window); },
                                [&ours](QMenu *menu) { QCOMPARE(entriesOf(menu), ours); }));
        if (auto *field = window->findChild<QLineEdit *>()) {
            QVERIFY(withContextMenu([field] { rightClick(field); }, [&ours](QMenu *menu) {
                const QStringList entries = entriesOf(menu);
                QVERIFY2(hasEntryStarting(entries, QStringLiteral("&Paste")),
                         qPrintable(entries.join(u'|')));
                QCOMPARE(entries.mid(entries.size() - ours.size()), ours);
            }));
        }
        checked << window->objectName();
    };
    const auto checkAndClose = [&check](QWidget *window) {
        check(window);
        window->close();
    };

    m_program->flow.start();
    check(openWindow("frmPrinc"));
    m_program->flow.openCentral();
    check(openWindow("frmCentral"));
    ModalScript pictures;
    pictures.window("frmChoose", checkAndClose).window("frmChoose2", checkAndClose)
        .window("frmFinal", checkAndClose).start();
    m_program->flow.openChoose();
    m_program->flow.openChoose2();
    m_program->flow.openFinal();
    QVERIFY2(pictures.finished(), qPrintable(pictures.failure()));
    QCOMPARE(checked,
             QStringList({"frmPrinc", "frmCentral", "frmChoose", "frmChoose2", "frmFinal"}));
}

void tst_RecordMenu::menuOpensFromTheKeyboard_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");

    QTest::newRow("Menu key") << Qt::Key_Menu << Qt::KeyboardModifiers();
    QTest::newRow("Shift+F10") << Qt::Key_F10 << Qt::KeyboardModifiers(Qt::ShiftModifier);
}

// At the control that has the focus: in a text field its own menu, elsewhere
// the window's.
void tst_RecordMenu::menuOpensFromTheKeyboard()
{
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);

    m_program->flow.start();
    auto *field = controlOf<QLineEdit>("frmPrinc", "txtBC(0)");
    field->setFocus();
    QVERIFY(withContextMenu([&] { QTest::keyClick(field, key, modifiers); }, [&](QMenu *menu) {
        QVERIFY(hasEntryStarting(entriesOf(menu), QStringLiteral("&Paste")));
        QCOMPARE(entriesOf(menu).last(), AboutEntry);
    }));
    auto *ok = controlOf<QPushButton>("frmPrinc", "cmdOK");
    ok->setFocus();
    QVERIFY(withContextMenu([&] { QTest::keyClick(ok, key, modifiers); }, [&](QMenu *menu) {
        QCOMPARE(entriesOf(menu), (SharedEntries + QStringList{AboutEntry}));
    }));
    // F10 alone and Shift+F9 are not the menu.
    QVERIFY(!withContextMenu([&] { QTest::keyClick(ok, Qt::Key_F10); }, [](QMenu *) {}, 100));
    QVERIFY(!withContextMenu([&] { QTest::keyClick(ok, Qt::Key_F9, Qt::ShiftModifier); },
                             [](QMenu *) {}, 100));
}

// The central fit window's own entry, after the record's, opens the predicted
// fit; its shortcut, also from a text field, brings the same window back.
void tst_RecordMenu::centralFitWindowShowsThePrediction()
{
    m_program->flow.start();
    m_program->flow.openCentral();
    QWidget *central = activated(openWindow("frmCentral"));
    QVERIFY(central);
    QVERIFY(withContextMenu([central] { rightClick(central); }, [](QMenu *menu) {
        QCOMPARE(entriesOf(menu), (SharedEntries + QStringList{PredictionEntry, AboutEntry}));
        pick(menu, PredictionEntry);
    }));
    QWidget *predicted = openWindow("predictedFit");
    QVERIFY(predicted);
    QCOMPARE(predicted->windowTitle(), QStringLiteral("Predicted fit"));

    auto *power = central->findChild<QLineEdit *>(QStringLiteral("txtPow"));
    QVERIFY(activated(central));
    power->setFocus();
    QTest::keyClick(power, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_VERIFY(predicted->isActiveWindow());
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    QCOMPARE(std::count_if(windows.cbegin(), windows.cend(),
                           [](QWidget *w) { return w->objectName() == u"predictedFit"; }),
             1);
    // Nothing typed: Ctrl+Shift+F is no character.
    QCOMPARE(power->text(), QString());
}

// Qt shows no menu of a disabled control's own; the window's is there.
void tst_RecordMenu::disabledFieldHasTheWindowsMenu()
{
    m_program->flow.start();
    auto *field = controlOf<QLineEdit>("frmPrinc", "txtBC(0)");
    field->setEnabled(false);
    QVERIFY(withContextMenu([field] { rightClick(field); }, [](QMenu *menu) {
        QCOMPARE(entriesOf(menu), (SharedEntries + QStringList{AboutEntry}));
    }));
}

// Whatever control the mouse or the focus is on, in either state of the
// window, the menu ends with the window's entries: a list takes its own menu
// event and shows nothing of its own.
void tst_RecordMenu::everyControlOfTheCentralFitWindowHasTheMenu()
{
    const QStringList ours = SharedEntries + QStringList{PredictionEntry, AboutEntry};
    const auto endsWithOurs = [&ours](QMenu *menu) {
        const QStringList entries = entriesOf(menu);
        QVERIFY2(entries.size() >= ours.size(), qPrintable(entries.join(u'|')));
        QCOMPARE(entries.mid(entries.size() - ours.size()), ours);
    };
    QWidget *central = activated(openCentral(*m_program, QStringLiteral("7.80"),
                                             QStringLiteral("7.80")));
    QVERIFY(central);
    const auto everyControl = [&](const char *state) {
        for (QWidget *control : central->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (!control->isVisible())
                continue;
            const QString where = QLatin1String(state) + u' ' + control->objectName();
            QVERIFY2(withContextMenu([control] { rightClick(control); }, endsWithOurs),
                     qPrintable(where + QStringLiteral(": right button")));
            if (!control->isEnabled() || control->focusPolicy() == Qt::NoFocus)
                continue;
            control->setFocus();
            for (const auto &[key, modifiers] :
                 {std::pair(Qt::Key_Menu, Qt::KeyboardModifiers()),
                  std::pair(Qt::Key_F10, Qt::KeyboardModifiers(Qt::ShiftModifier))})
                QVERIFY2(withContextMenu([&] { QTest::keyClick(control, key, modifiers); },
                                         endsWithOurs),
                         qPrintable(where + QStringLiteral(": key")));
        }
    };
    everyControl("entering parameters");
    typeInto(controlOf<QLineEdit>("frmCentral", "txtPow"), QStringLiteral("-3"));
    typeInto(controlOf<QLineEdit>("frmCentral", "txtDiam"), QStringLiteral("9.6"));
    chooseItem(controlOf<QComboBox>("frmCentral", "cboEdge"), QStringLiteral("Standard"));
    click(controlOf<QPushButton>("frmCentral", "cmdNext"));
    QVERIFY(controlOf<QPushButton>("frmCentral", "cmdY")->isVisible());
    everyControl("awaiting the answer");
}

// The program's menu with an entry of its own first, from every control and
// from the keyboard; its shortcuts work there.
void tst_RecordMenu::predictedFitWindowHasTheMenu()
{
    openCentral(*m_program, QStringLiteral("7.80"), QStringLiteral("7.80"));
    typeInto(controlOf<QLineEdit>("frmCentral", "txtDiam"), QStringLiteral("9.6"));
    chooseItem(controlOf<QComboBox>("frmCentral", "cboEdge"), QStringLiteral("Standard"));
    QWidget *predicted = openPredictedFit();
    QVERIFY(predicted);
    auto *figures = predicted->findChild<QLabel *>(QStringLiteral("figures"));
    QTRY_VERIFY(figures->isVisible());
    const QStringList ours = QStringList{FiguresEntry} + SharedEntries + QStringList{AboutEntry};
    for (QWidget *control : predicted->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (!control->isVisible())
            continue;
        QVERIFY2(withContextMenu([control] { rightClick(control); }, [&](QMenu *menu) {
                     const QStringList entries = entriesOf(menu);
                     QCOMPARE(entries.mid(entries.size() - ours.size()), ours);
                 }),
                 qPrintable(control->objectName()));
    }
    // From the keyboard on the figures, where the focus rests at opening.
    figures->setFocus();
    QVERIFY(withContextMenu(
        [figures] { QTest::keyClick(figures, Qt::Key_F10, Qt::ShiftModifier); },
        [&](QMenu *menu) {
            QCOMPARE(entriesOf(menu), QStringList({QStringLiteral("Copy")}) + ours);
            pick(menu, FiguresEntry);
        }));
    const QString lens = predicted->findChild<QLabel *>(QStringLiteral("lens"))->text();
    QCOMPARE(clipboardText(), lens + u'\n' + figures->text());
    QVERIFY(clipboardText().contains(QStringLiteral("Looks like the photograph \"")));

    // The window's shortcuts answer once it is active again after the menu.
    QVERIFY(activated(predicted));
    QTest::keyClick(figures, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(clipboardText(), PatientRecordsText(m_program->session.patient()));

    // With no prediction there are no figures to copy.
    typeInto(controlOf<QLineEdit>("frmCentral", "txtDiam"), QStringLiteral("12"));
    QTRY_VERIFY(!figures->isVisible());
    QVERIFY(withContextMenu([predicted] { rightClick(predicted); }, [](QMenu *menu) {
        for (QAction *action : menu->actions()) {
            if (action->text() == FiguresEntry)
                QVERIFY(!action->isEnabled());
        }
    }));
}

void tst_RecordMenu::orderLens(const QString &flatK, const QString &steepK,
                               const QString &overRefraction)
{
    if (!openWindow("frmPrinc"))
        m_program->flow.start();
    QVERIFY(activated(openWindow("frmPrinc")));
    typeInto(controlOf<QLineEdit>("frmPrinc", "txtBC(0)"), flatK);
    typeInto(controlOf<QLineEdit>("frmPrinc", "txtBC(1)"), steepK);
    click(controlOf<QPushButton>("frmPrinc", "cmdOK"));
    click(controlOf<QPushButton>("frmPrinc", "cmdNext"));
    QVERIFY(activated(openWindow("frmCentral")));
    typeInto(controlOf<QLineEdit>("frmCentral", "txtPow"), QStringLiteral("-3.00"));
    typeInto(controlOf<QLineEdit>("frmCentral", "txtDiam"), QStringLiteral("9.6"));
    chooseItem(controlOf<QComboBox>("frmCentral", "cboEdge"), QStringLiteral("Standard"));
    click(controlOf<QPushButton>("frmCentral", "cmdNext"));
    BoxSeen box;
    ModalScript rest;
    rest.window("frmChoose2", [](QWidget *choose2) {
        click(choose2->findChild<FitPicture *>(QStringLiteral("Image1")));
        click(choose2->findChild<QPushButton *>(QStringLiteral("cmdOK")));
    }).window("frmFinal", [&](QWidget *final) {
        typeInto(final->findChild<QLineEdit *>(QStringLiteral("txtOR")), overRefraction);
        click(final->findChild<QPushButton *>(QStringLiteral("cmdOK")));
        final->close();
    }).start();
    click(controlOf<QPushButton>("frmCentral", "cmdY"));
    QVERIFY2(rest.finished(), qPrintable(rest.failure()));
    QTRY_VERIFY(!openWindow("frmCentral"));
}

// From the menu of one window, by the shortcut in another, and from the menu
// of the predicted fit, whose figures name the eye; each choice is announced, and
// every menu shows it checked.
void tst_RecordMenu::eyeIsChosenInAnyWindow()
{
    const PatientRecords &records = m_program->session.patient();
    m_program->flow.start();
    QWidget *princ = activated(openWindow("frmPrinc"));
    QVERIFY(princ);
    QVERIFY(withContextMenu([princ] { rightClick(princ); }, [](QMenu *menu) {
        QVERIFY(!checkedIn(menu, RightEntry));
        QVERIFY(!checkedIn(menu, LeftEntry));
        pick(menu, RightEntry);
    }));
    QCOMPARE(records.eye(), Eye::Right);
    QCOMPARE(announced(princ), QStringLiteral("Right eye (OD) chosen"));

    QWidget *central = activated(openCentral(*m_program, QStringLiteral("7.80"),
                                             QStringLiteral("7.80")));
    QVERIFY(central);
    QCOMPARE(records.fitting().eye(), Eye::Right);
    auto *power = central->findChild<QLineEdit *>(QStringLiteral("txtPow"));
    power->setFocus();
    QTest::keyClick(power, Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(records.eye(), Eye::Left);
    QCOMPARE(records.fitting().eye(), Eye::Left); // the fitting under way is the left eye's
    QCOMPARE(announced(central), QStringLiteral("Left eye (OS) chosen"));
    QCOMPARE(power->text(), QString());
    QVERIFY(withContextMenu([princ] { rightClick(princ); }, [](QMenu *menu) {
        QVERIFY(!checkedIn(menu, RightEntry));
        QVERIFY(checkedIn(menu, LeftEntry));
    }));

    typeInto(controlOf<QLineEdit>("frmCentral", "txtDiam"), QStringLiteral("9.6"));
    chooseItem(controlOf<QComboBox>("frmCentral", "cboEdge"), QStringLiteral("Standard"));
    QWidget *predicted = openPredictedFit();
    QVERIFY(predicted);
    auto *figures = predicted->findChild<QLabel *>(QStringLiteral("figures"));
    QTRY_VERIFY(figures->text().contains(QStringLiteral("\nLeft eye (OS). Central clearance ")));
    QVERIFY(withContextMenu([figures] { rightClick(figures); }, [](QMenu *menu) {
        QVERIFY(!checkedIn(menu, RightEntry));
        QVERIFY(checkedIn(menu, LeftEntry));
        pick(menu, RightEntry);
    }));
    QCOMPARE(records.eye(), Eye::Right);
    QCOMPARE(announced(predicted), QStringLiteral("Right eye (OD) chosen"));
    QTRY_VERIFY(figures->text().contains(QStringLiteral("\nRight eye (OD). Central clearance ")));
    QVERIFY(!figures->text().contains(QStringLiteral("Left eye")));
    QVERIFY(withContextMenu([figures] { rightClick(figures); }, [](QMenu *menu) {
        QVERIFY(checkedIn(menu, RightEntry));
        QVERIFY(!checkedIn(menu, LeftEntry));
        // Choosing the eye chosen keeps it.
        pick(menu, RightEntry);
    }));
    QCOMPARE(records.eye(), Eye::Right);
}

// In each of the five windows and the predicted fit, from every control that
// takes the focus, Ctrl+Shift+R and Ctrl+Shift+L change the eye and nothing
// else: no text, no state of a control, no focus, no window, no step of the
// fitting.
void tst_RecordMenu::eyeShortcutsChangeNothingElse()
{
    // None is a key the platform binds to a standard action, such as a text
    // field's own.
    for (int key = QKeySequence::UnknownKey + 1; key <= QKeySequence::Cancel; ++key) {
        for (const QKeySequence &binding :
             QKeySequence::keyBindings(QKeySequence::StandardKey(key))) {
            QVERIFY2(binding != QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R)
                         && binding != QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L),
                     qPrintable(binding.toString()));
        }
    }

    PatientRecords &records = m_program->session.patient();
    QStringList visited;
    const auto check = [&](QWidget *window) {
        // Each eye's key is the window's once: no other entry and no access
        // key has it.
        QList<QKeySequence> keys;
        for (const QAction *action : window->actions()) {
            if (!action->shortcut().isEmpty())
                keys << action->shortcut();
        }
        for (const QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
            if (const QKeySequence access = QKeySequence::mnemonic(button->text());
                !access.isEmpty())
                keys << access;
        }
        for (const QKeySequence &key : {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R),
                                        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L)})
            QVERIFY2(keys.count(key) == 1, qPrintable(key.toString()));

        QList<QWidget *> controls = window->findChildren<QWidget *>();
        controls.removeIf([](QWidget *control) {
            return !control->isVisible() || !control->isEnabled()
                   || !(control->focusPolicy() & Qt::TabFocus);
        });
        controls.prepend(window);
        for (QWidget *control : std::as_const(controls)) {
            if (control != window)
                control->setFocus();
            QCoreApplication::processEvents();
            const QStringList before = shownBy(window);
            const FittingState state = m_program->session.state();
            const QStringList steps = FittingRecordSteps(records.fitting());
            for (const auto &[key, eye] : {std::pair(Qt::Key_R, Eye::Right),
                                           std::pair(Qt::Key_L, Eye::Left)}) {
                QTest::keyClick(control, key, Qt::ControlModifier | Qt::ShiftModifier);
                QVERIFY2(records.eye() == eye, qPrintable(control->objectName()));
            }
            QCoreApplication::processEvents();
            QCOMPARE(shownBy(window), before);
            QVERIFY(m_program->session.state() == state);
            QCOMPARE(FittingRecordSteps(records.fitting()), steps);
        }
        visited << window->objectName();
    };

    QVERIFY(openCentral(*m_program, QStringLiteral("7.80"), QStringLiteral("7.80")));
    typeInto(controlOf<QLineEdit>("frmCentral", "txtDiam"), QStringLiteral("9.6"));
    chooseItem(controlOf<QComboBox>("frmCentral", "cboEdge"), QStringLiteral("Standard"));
    QWidget *predicted = openPredictedFit();
    QVERIFY(predicted);
    QTRY_VERIFY(predicted->findChild<QLabel *>(QStringLiteral("figures"))->isVisible());
    check(activated(predicted));
    check(activated(openWindow("frmPrinc")));
    check(activated(openWindow("frmCentral")));
    const auto checkAndClose = [&check](QWidget *window) {
        check(window);
        window->close();
    };
    ModalScript pictures;
    pictures.window("frmChoose", checkAndClose).window("frmChoose2", checkAndClose)
        .window("frmFinal", checkAndClose).start();
    m_program->flow.openChoose();
    m_program->flow.openChoose2();
    m_program->flow.openFinal();
    QVERIFY2(pictures.finished(), qPrintable(pictures.failure()));
    QCOMPARE(visited, QStringList({"predictedFit", "frmPrinc", "frmCentral", "frmChoose",
                                   "frmChoose2", "frmFinal"}));
}

void tst_RecordMenu::newPatient_data()
{
    QTest::addColumn<bool>("kept"); // a record kept when "New patient" is chosen
    QTest::addColumn<QString>("answer"); // the button pressed; empty: no question
    QTest::addColumn<bool>("forgotten");

    QTest::newRow("asked and refused") << true << "Cancel" << false;
    QTest::newRow("asked and refused with Esc") << true << "Esc" << false;
    QTest::newRow("asked and confirmed") << true << "&Forget Records" << true;
    QTest::newRow("nothing kept: not asked") << false << "" << true;
}

// Nothing can bring the records back: the question comes first when there
// is anything to lose, and Cancel is its default.
void tst_RecordMenu::newPatient()
{
    QFETCH(bool, kept);
    QFETCH(QString, answer);
    QFETCH(bool, forgotten);

    const PatientRecords &records = m_program->session.patient();
    m_program->flow.start();
    QWidget *princ = activated(openWindow("frmPrinc"));
    QTest::keyClick(princ, Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    if (kept) {
        orderLens(QStringLiteral("7.80"), QStringLiteral("7.70"), QStringLiteral("0.25"));
        princ = activated(openWindow("frmPrinc"));
    }
    const QString before = PatientRecordsText(records);

    QString question;
    ModalScript script;
    if (!answer.isEmpty()) {
        script.window("newPatient", [&](QWidget *widget) {
            auto *box = static_cast<QMessageBox *>(widget);
            question = box->text();
            QCOMPARE(box->defaultButton(), box->button(QMessageBox::Cancel));
            if (answer == u"Esc") {
                QTest::keyClick(box, Qt::Key_Escape);
                return;
            }
            for (QAbstractButton *button : box->buttons()) {
                if (button->text() == answer)
                    click(button);
            }
        });
    }
    script.start();
    QVERIFY(withContextMenu([princ] { rightClick(princ); },
                            [](QMenu *menu) { pick(menu, NewPatientEntry); }));
    QVERIFY2(script.finished(), qPrintable(script.failure()));
    if (!answer.isEmpty())
        QVERIFY2(question.startsWith(QStringLiteral("Forget the records of this patient's")),
                 qPrintable(question));

    if (forgotten) {
        QVERIFY(records.isEmpty());
        QCOMPARE(records.eye(), Eye::NotStated);
        QCOMPARE(announced(princ), QStringLiteral("New patient: no record kept, no eye chosen"));
        QGuiApplication::clipboard()->setText(QStringLiteral("left alone"));
        QTest::keyClick(princ, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(clipboardText(), QStringLiteral("left alone"));
    } else {
        QCOMPARE(PatientRecordsText(records), before);
        QVERIFY(before.contains(QStringLiteral("Lens to order, left eye (OS): ")));
        QCOMPARE(records.eye(), Eye::Left);
    }
}

// Ctrl+P in the predicted fit window prints the record, through its preview;
// after the first print of the run, which checks that start-up left printing out.
void tst_RecordMenu::predictedFitWindowPrints()
{
    openCentral(*m_program, QStringLiteral("7.80"), QStringLiteral("7.80"));
    QWidget *predicted = openPredictedFit();
    QVERIFY(predicted);
    bool previewed = false;
    ModalScript print;
    print.window("printPreview", [&previewed](QWidget *preview) {
        previewed = true;
        preview->close();
    }).start();
    QTest::keyClick(predicted, Qt::Key_P, Qt::ControlModifier);
    QVERIFY2(print.finished(), qPrintable(print.failure()));
    QVERIFY(previewed);
}

void tst_RecordMenu::wholeFittingIsCopied_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("point");

    QTest::newRow("point") << "en_US" << ".";
    QTest::newRow("comma") << "de_DE" << ",";
}

// By the shortcut in the power adjustment window, and afterwards by the menu
// entry in the keratometry window: what was ordered stays in the record.
void tst_RecordMenu::wholeFittingIsCopied()
{
    QFETCH(QString, locale);
    QFETCH(QString, point);
    const ScopedLocale pinned(locale);

    QString byShortcut;
    fitWholeFitting(point, [&](QWidget *final) {
        QTest::keyClick(final->findChild<QLineEdit *>(QStringLiteral("txtOR")), Qt::Key_C,
                        Qt::ControlModifier | Qt::ShiftModifier);
        byShortcut = clipboardText();
    });
    QCOMPARE(byShortcut, WholeFittingCopy(point));

    QGuiApplication::clipboard()->clear();
    QVERIFY(activated(openWindow("frmPrinc")));
    QVERIFY(withContextMenu([] { rightClick(openWindow("frmPrinc")); },
                            [](QMenu *menu) { pick(menu, CopyEntry); }));
    QCOMPARE(clipboardText(), WholeFittingCopy(point));

    // A new fitting begins at the next Next, and its record with it.
    click(controlOf<QPushButton>("frmPrinc", "cmdNext"));
    QTest::keyClick(activated(openWindow("frmCentral")), Qt::Key_C,
                    Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(clipboardText(), WholeFittingCopy(point).section(u'\n', 0, 3) + u'\n');
}

void tst_RecordMenu::nothingToCopyBeforeAFitting()
{
    m_program->flow.start();
    QGuiApplication::clipboard()->setText(QStringLiteral("left alone"));
    QTest::keyClick(activated(openWindow("frmPrinc")), Qt::Key_C,
                    Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(clipboardText(), QStringLiteral("left alone"));
    QVERIFY(withContextMenu([] { rightClick(openWindow("frmPrinc")); }, [](QMenu *menu) {
        for (QAction *action : menu->actions()) {
            if (action->text() == CopyEntry || action->text() == PrintEntry)
                QVERIFY(!action->isEnabled());
        }
    }));
}

void tst_RecordMenu::ctrlCInAFieldCopiesItsSelection()
{
    fitWholeFitting(QStringLiteral("."), [](QWidget *) {});
    auto *field = controlOf<QLineEdit>("frmPrinc", "txtBC(0)");
    field->setFocus();
    field->setSelection(0, 4);
    QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboardText(), QStringLiteral("7.85"));
}

// A line of the order can be selected with the mouse and copied, by Ctrl+C or
// the menu; the labels take no Tab stop, so Tab still goes from OK to Close.
void tst_RecordMenu::orderCanBeSelectedWithoutATabStop()
{
    QStringList copied;
    QString focusAfterTab;
    fitWholeFitting(QStringLiteral("."), [&](QWidget *final) {
        auto *power = final->findChild<QLabel *>(QStringLiteral("lbl(6)"));
        QVERIFY(!(power->focusPolicy() & Qt::TabFocus));
        const int middle = power->height() / 2;
        QTest::mousePress(power, Qt::LeftButton, {}, QPoint(0, middle));
        QTest::mouseMove(power, QPoint(power->width() - 1, middle));
        QTest::mouseRelease(power, Qt::LeftButton, {}, QPoint(power->width() - 1, middle));
        QVERIFY(power->hasSelectedText());
        QTest::keyClick(power, Qt::Key_C, Qt::ControlModifier);
        copied << clipboardText();
        QGuiApplication::clipboard()->clear();
        QVERIFY(withContextMenu([&] { rightClick(power); }, [](QMenu *menu) {
            QCOMPARE(entriesOf(menu).first(), QStringLiteral("Copy"));
            pick(menu, QStringLiteral("Copy"));
        }));
        copied << clipboardText();
        auto *ok = final->findChild<QPushButton *>(QStringLiteral("cmdOK"));
        ok->setFocus();
        QTest::keyClick(ok, Qt::Key_Tab);
        focusAfterTab = QApplication::focusWidget()->objectName();
    });
    QCOMPARE(copied, QStringList({"Pow : 3.00", "Pow : 3.00"}));
    QCOMPARE(focusAfterTab, QStringLiteral("cmdClose"));
}

// Through the preview and the print dialog to a PDF file, as a practitioner
// prints to a file; Qt Print Support is loaded only then.
// A print plugin missing, or a file in its place that is none, says so and
// offers the record for the clipboard; put back, it prints at the next try
// without a restart. Qt Print Support is loaded only then. Runs before any
// other print, which would load the plugin for the rest of the run.
void tst_RecordMenu::printingMendedWhileTheProgramRuns()
{
    fitWholeFitting(QStringLiteral("."), [](QWidget *) {});
    QWidget *princ = activated(openWindow("frmPrinc"));
    QVERIFY(princ);
    QVERIFY2(!QFile::exists(pluginPath()), "must run before this test's other prints");

    const auto printFails = [princ](const char *reason) {
        QGuiApplication::clipboard()->clear();
        BoxSeen box;
        ModalScript print;
        copyInstead(print, &box).start();
        QTest::keyClick(activated(princ), Qt::Key_P, Qt::ControlModifier);
        QVERIFY2(print.finished(), qPrintable(print.failure()));
        QCOMPARE(box.title, QStringLiteral("Zarnu Fitting Guide"));
        QCOMPARE(box.icon, QMessageBox::Warning);
        for (const char *words :
             {"Printing is not installed correctly.",
              "Installing Zarnu Fitting Guide again mends it.", "copy it", reason})
            QVERIFY2(box.text.contains(QLatin1String(words)), qPrintable(words + (u'\n' + box.text)));
        QCOMPARE(clipboardText(), WholeFittingCopy(QStringLiteral(".")));
    };
    printFails("not found");

    QFile junk(pluginPath());
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write("left by a broken installation\n");
    junk.close();
    printFails("Failed to extract plugin meta data");
    QVERIFY(!printSupportLoaded());

    QVERIFY(QFile::remove(pluginPath()));
    installPrintPlugin();
    ModalScript print;
    print.window("printPreview", [](QWidget *preview) { preview->close(); }).start();
    QTest::keyClick(activated(princ), Qt::Key_P, Qt::ControlModifier);
    QVERIFY2(print.finished(), qPrintable(print.failure()));
    QVERIFY(printSupportLoaded());
}

void tst_RecordMenu::printWholeFitting(const QString &pdf, const QString &keepAs)
{
    installPrintPlugin();
    fitWholeFitting(QStringLiteral("."), [](QWidget *) {});
    if (QTest::currentTestFailed())
        return;

    ModalScript print;
    printToFile(print, pdf).start();
    QTest::keyClick(activated(openWindow("frmPrinc")), Qt::Key_P, Qt::ControlModifier);
    QVERIFY2(print.finished(), qPrintable(print.failure()));
    QVERIFY(printSupportLoaded());

    QVERIFY(QFile::exists(pdf));
    if (!keepAs.isEmpty()) {
        QFile::remove(keepAs);
        QVERIFY(QFile::copy(pdf, keepAs));
    }
}

void tst_RecordMenu::printsOnePageThroughTheDialogs()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString pdf = folder.filePath(QStringLiteral("record.pdf"));
    // tools/screenshots keeps the page for the README.
    printWholeFitting(pdf, qEnvironmentVariable("ZARNU_KEEP_RECORD_PDF"));
    if (QTest::currentTestFailed())
        return;
    const QString missing = missingFromPrintedPage(pdf);
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
}

QStringList tst_RecordMenu::printedWholeFitting(const QString &keepAs)
{
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("record.pdf"));
    printWholeFitting(pdf, keepAs);
    if (QTest::currentTestFailed() || !folder.isValid())
        return {};
    const QString title =
        poppler(QStringLiteral("pdfinfo"), {pdf}).split(u'\n').filter(QRegularExpression(
            QStringLiteral("^Title:"))).value(0);
    const QString page =
        poppler(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
    return QStringList{title} + page.split(u'\n', Qt::SkipEmptyParts);
}

// The page in the practitioner's language, its PDF title too: no line of the
// English page comes back unchanged, unless it holds nothing to translate.
// The date and time of printing follow the locale, as numbers do.
void tst_RecordMenu::printedPageInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("German") << QStringLiteral("de");
    QTest::newRow("French") << QStringLiteral("fr");
}

void tst_RecordMenu::printedPageInTheLanguage()
{
    QFETCH(QString, language);
    const QStringList english = printedWholeFitting(QString());
    QVERIFY(english.size() > 20);
    QVERIFY(closeAllWindows());

    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/i18n/zarnu-fitting-guide_") + language));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    m_program.emplace();
    // tools/screenshots keeps the page in the language for the README.
    const QStringList translated =
        printedWholeFitting(qEnvironmentVariable("ZARNU_KEEP_RECORD_PDF"));
    QCoreApplication::removeTranslator(&translator);
    QVERIFY(translated.size() > 20);

    const QString date = QLocale().toString(QDate::currentDate(), QLocale::LongFormat);
    QStringList untranslated;
    for (const QString &line : english) {
        if (translated.contains(line) && !line.startsWith(date) && !NothingToTranslate(line))
            untranslated << line;
    }
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(u'\n')));
}

// The right eye fitted, then the left: the copy heads each record by its eye
// and names it in each order; the page holds both records, right first, and
// both orders together at the foot, a row each with the eye first.
void tst_RecordMenu::bothEyesOnOnePage()
{
    installPrintPlugin();
    m_program->flow.start();
    QTest::keyClick(activated(openWindow("frmPrinc")), Qt::Key_R,
                    Qt::ControlModifier | Qt::ShiftModifier);
    orderLens(QStringLiteral("7.80"), QStringLiteral("7.70"), QStringLiteral("0.50"));
    QTest::keyClick(activated(openWindow("frmPrinc")), Qt::Key_L,
                    Qt::ControlModifier | Qt::ShiftModifier);
    orderLens(QStringLiteral("7.60"), QStringLiteral("7.40"), QStringLiteral("-0.25"));

    QTest::keyClick(activated(openWindow("frmPrinc")), Qt::Key_C,
                    Qt::ControlModifier | Qt::ShiftModifier);
    const QStringList copied = clipboardText().split(u'\n');
    QCOMPARE(copied.first(), QStringLiteral("Eye: right (OD)"));
    QVERIFY(copied.indexOf(QStringLiteral("Eye: left (OS)")) > 0);
    QStringList orders = copied.filter(QRegularExpression(QStringLiteral("^Lens to order")));
    QCOMPARE(orders,
             QStringList({"Lens to order, right eye (OD): B.C. 7.60 mm, diameter 9.60 mm, power "
                          "-2.50 D, edge lift Standard",
                          "Lens to order, left eye (OS): B.C. 7.30 mm, diameter 9.60 mm, power "
                          "-3.25 D, edge lift Standard"}));

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString pdf = folder.filePath(QStringLiteral("record.pdf"));
    ModalScript print;
    printToFile(print, pdf).start();
    QTest::keyClick(activated(openWindow("frmPrinc")), Qt::Key_P, Qt::ControlModifier);
    QVERIFY2(print.finished(), qPrintable(print.failure()));
    // tools/screenshots keeps the page for the README.
    if (const QString keep = qEnvironmentVariable("ZARNU_KEEP_TWO_EYES_PDF"); !keep.isEmpty()) {
        QFile::remove(keep);
        QVERIFY(QFile::copy(pdf, keep));
    }
    QVERIFY(poppler(QStringLiteral("pdfinfo"), {pdf})
                .contains(QRegularExpression(QStringLiteral("Pages: +1\n"))));
    const QStringList page =
        poppler(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")})
            .split(u'\n');
    const auto at = [&page](const QString &line) { return page.indexOf(line); };
    QVERIFY2(at("Eye: right (OD)") > 0, qPrintable(page.join(u'\n')));
    QVERIFY(at("Eye: left (OS)") > at("Eye: right (OD)"));
    QVERIFY(at("Flat K: 7.60 mm") > at("Eye: left (OS)"));
    QCOMPARE(page.filter(QStringLiteral("Eye: not stated")), QStringList());
    // Every order's line begins with its eye.
    orders = page.filter(QRegularExpression(QStringLiteral("(mm|D) .* mm .* D ")));
    QCOMPARE(orders, QStringList({"Right eye (OD) 7.60 mm 9.60 mm -2.50 D Standard",
                                  "Left eye (OS) 7.30 mm 9.60 mm -3.25 D Standard"}));
    QVERIFY(at("Base curve Diameter Power Edge lift") > at("Flat K: 7.60 mm"));
    // No patient data: the name and the signature stay lines to write on.
    QVERIFY(at("Patient's name") > 0);
    QVERIFY(at("Practitioner's signature") > 0);
}

void tst_RecordMenu::printThatFails_data()
{
    // "tmpfs", "/dev/full", "fifo", "socket" or "terminal"
    QTest::addColumn<QString>("target");
    QTest::addColumn<QByteArray>("older"); // a file already there, if not empty
    QTest::addColumn<QString>("reason");

    const QString full = QStringLiteral("No space left on device");
    QTest::newRow("a new file on a full tmpfs") << "tmpfs" << QByteArray() << full;
    QTest::newRow("an older file on a full tmpfs")
        << "tmpfs" << QByteArray("an older record\n") << full;
    QTest::newRow("/dev/full") << "/dev/full" << QByteArray() << full;
    QTest::newRow("a named pipe")
        << "fifo" << QByteArray()
        << "This is a named pipe, not a file: a print to it would wait for a reader. Choose a "
           "file.";
    QTest::newRow("a socket") << "socket" << QByteArray()
                              << "This is a socket, not a file. Choose a file.";
    QTest::newRow("a terminal that nobody reads")
        << "terminal" << QByteArray() << "The device took nothing for 30 seconds.";
}

// A PDF that cannot be written whole is reported, with the file and the
// system's reason, and the record is offered for the clipboard; no broken
// file is left, and an older file of that name stays as it was. A tmpfs of
// 8 KB is mounted where the test may mount one. A pipe or a socket is refused
// before it is opened, and a device that takes nothing fails in time: were the
// print to wait on either for good, a reader comes after a while to free it,
// and the test fails.
void tst_RecordMenu::printThatFails()
{
    QFETCH(QString, target);
    QFETCH(QByteArray, older);
    QFETCH(QString, reason);
    installPrintPlugin();

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QString pdf = folder.filePath(QStringLiteral("record.pdf"));
    Tmpfs disk; // unmounted before the folder goes
    Handle socket;
    Handle terminal;
    Handle filler;
    std::atomic<bool> readerNeeded = false;
    std::jthread reader;
    if (target == u"tmpfs") {
        if (!disk.mount(folder.path(), QStringLiteral("8k")))
            QSKIP("no tmpfs may be mounted here; the /dev/full row prints to a full device");
        if (!older.isEmpty()) {
            QFile file(pdf);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(older) == older.size());
        }
    } else if (target == u"/dev/full") {
        pdf = target;
        if (!QFileInfo::exists(pdf))
            QSKIP("no /dev/full on this system");
    } else if (target == u"fifo") {
        QVERIFY(::mkfifo(QFile::encodeName(pdf).constData(), 0600) == 0);
        reader = std::jthread([pdf, &readerNeeded](std::stop_token stop) {
            if (!patience(stop, 10))
                return;
            readerNeeded = true;
            QFile drain(pdf);
            if (drain.open(QIODevice::ReadOnly))
                drain.readAll();
        });
    } else if (target == u"terminal") {
        // A terminal whose buffer is full: what is written to it waits until
        // its other side reads.
        terminal.handle = ::posix_openpt(O_RDWR | O_NOCTTY);
        QVERIFY(terminal.handle >= 0 && ::grantpt(terminal.handle) == 0
                && ::unlockpt(terminal.handle) == 0);
        pdf = QFile::decodeName(::ptsname(terminal.handle));
        filler.handle = ::open(::ptsname(terminal.handle), O_WRONLY | O_NONBLOCK | O_NOCTTY);
        QVERIFY(filler.handle >= 0);
        const QByteArray block(1024, 'x');
        while (::write(filler.handle, block.constData(), size_t(block.size())) > 0) {
        }
        QCOMPARE(errno, EAGAIN);
        reader = std::jthread([master = terminal.handle, &readerNeeded](std::stop_token stop) {
            if (!patience(stop, 45))
                return;
            readerNeeded = true;
            ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);
            char buffer[4096];
            while (!stop.stop_requested()) {
                if (::read(master, buffer, sizeof buffer) <= 0)
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        });
    } else {
        socket.handle = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(pdf);
        QVERIFY(path.size() < qsizetype(sizeof address.sun_path));
        std::copy(path.cbegin(), path.cend(), address.sun_path);
        QVERIFY(::bind(socket.handle, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0);
    }
    fitWholeFitting(QStringLiteral("."), [](QWidget *) {});
    QGuiApplication::clipboard()->clear();

    BoxSeen box;
    ModalScript print;
    // A device that takes nothing is given up on after half a minute.
    copyInstead(printToFile(print, pdf), &box, target == u"terminal" ? 40000 : 5000).start();
    QTest::keyClick(activated(openWindow("frmPrinc")), Qt::Key_P, Qt::ControlModifier);
    if (reader.joinable()) {
        reader.request_stop();
        reader.join();
    }
    QVERIFY2(!readerNeeded, "the print waited on the device until a reader came");
    QVERIFY2(print.finished(), qPrintable(print.failure()));

    QCOMPARE(box.title, QStringLiteral("Zarnu Fitting Guide"));
    QCOMPARE(box.icon, QMessageBox::Warning);
    // The file's name set apart, so that no direction mark in it turns the line.
    const QString shownPath = QChar(0x2068) + pdf + QChar(0x2069);
    QVERIFY2(box.text.startsWith(QStringLiteral("The fitting record was not printed to ")
                                 + shownPath + QStringLiteral(":\n") + reason + u'\n'),
             qPrintable(box.text));
    QCOMPARE(clipboardText(), WholeFittingCopy(QStringLiteral(".")));
    if (target == u"tmpfs") {
        const QStringList left =
            QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        QCOMPARE(left, older.isEmpty() ? QStringList() : QStringList{"record.pdf"});
        QFile file(pdf);
        if (!older.isEmpty())
            QVERIFY(file.open(QIODevice::ReadOnly) && file.readAll() == older);
    } else {
        QVERIFY(QFileInfo(pdf).exists() && !QFileInfo(pdf).isFile());
    }
}

void tst_RecordMenu::printOnAQueue_data()
{
    QTest::addColumn<QString>("meanwhile"); // what happens between the dialog and the print
    QTest::addColumn<bool>("printed");
    QTest::addColumn<QString>("reason");    // part of what the box says, if not printed

    QTest::newRow("the queue takes the job") << "" << true << "";
    QTest::newRow("the client's temporary folder is full")
        << "full temporary folder" << true << "";
    QTest::newRow("the queue rejects jobs") << "reject" << false << "is not accepting jobs";
    QTest::newRow("the printer was deleted") << "delete" << false << "has no such printer";
    QTest::newRow("the print server stopped") << "stop" << false << "does not answer";
    // In CUPS's words, which may change: any reason will do.
    QTest::newRow("the server's spool is full") << "full spool" << false << "";
}

// On a real CUPS queue with cups-pdf as the printer, chosen in the print
// dialog: a job the queue takes comes out whole; any refusal is reported,
// with the printer and the system's reason, never as printed.
void tst_RecordMenu::printOnAQueue()
{
    QFETCH(QString, meanwhile);
    QFETCH(bool, printed);
    QFETCH(QString, reason);
    if (const QString missing = PrintServer::missing(); !missing.isEmpty())
        QSKIP(qPrintable(missing));
    installPrintPlugin();
    if (!m_printServer)
        m_printServer.emplace(m_printServerFolder.filePath(QStringLiteral("cups.sock")));
    PrintServer &server = *m_printServer;
    QString why;
    QVERIFY2(server.ready(&why), qPrintable(why));
    const QString queue = server.queue();
    const QDir printedFolder(server.printedFolder());
    const QStringList before = printedFolder.entryList({QStringLiteral("*.pdf")}, QDir::Files);

    // A tmpfs filled to the last byte, where the test may mount one.
    QTemporaryDir fullFolder;
    Tmpfs fullDisk;
    const auto emptySpool = qScopeGuard([&server] { server.spoolDisk().unfill(); });
    const QByteArray temporaryBefore = qgetenv("TMPDIR");
    const auto restoreTemporary = qScopeGuard([&temporaryBefore] {
        qputenv("TMPDIR", temporaryBefore);
    });
    if (meanwhile == u"full temporary folder") {
        if (!fullDisk.mount(fullFolder.path(), QStringLiteral("8k")))
            QSKIP("no tmpfs may be mounted here");
        QVERIFY(fullDisk.fill());
        qputenv("TMPDIR", QFile::encodeName(fullFolder.path()));
    } else if (meanwhile == u"full spool" && !server.spoolDisk().mounted()) {
        QSKIP("no tmpfs may be mounted for the spool here");
    }

    fitWholeFitting(QStringLiteral("."), [](QWidget *) {});
    QGuiApplication::clipboard()->clear();

    BoxSeen box;
    ModalScript print;
    print.window("printPreview", [](QWidget *preview) {
        for (QAction *action : preview->findChildren<QAction *>()) {
            if (action->text() == QStringLiteral("Print")) {
                action->trigger();
                return;
            }
        }
        preview->close();
    }).window("QPrintDialog", [&](QWidget *dialog) {
        auto *printers = dialog->findChild<QComboBox *>(QStringLiteral("printers"));
        const int index = printers->findText(queue);
        if (index < 0) {
            qWarning("the print dialog does not offer %s", qPrintable(queue));
            dialog->close();
            return;
        }
        printers->setCurrentIndex(index);
        if (meanwhile == u"reject")
            QVERIFY(server.admin(QStringLiteral("cupsreject"), {queue}));
        else if (meanwhile == u"delete")
            QVERIFY(server.admin(QStringLiteral("lpadmin"), {QStringLiteral("-x"), queue}));
        else if (meanwhile == u"stop")
            server.stop();
        else if (meanwhile == u"full spool")
            QVERIFY(server.spoolDisk().fill());
        QMetaObject::invokeMethod(dialog, "accept");
    });
    if (!printed)
        copyInstead(print, &box);
    print.start();
    QTest::keyClick(activated(openWindow("frmPrinc")), Qt::Key_P, Qt::ControlModifier);
    QVERIFY2(print.finished(), qPrintable(print.failure()));

    if (!printed) {
        QCOMPARE(box.icon, QMessageBox::Warning);
        const QString start = QStringLiteral("The fitting record was not printed to ")
                              + QChar(0x2068) + queue + QChar(0x2069) + QStringLiteral(":\n");
        QVERIFY2(box.text.startsWith(start) && box.text.contains(reason)
                     && box.text.size() > start.size() + 1,
                 qPrintable(box.text));
        QCOMPARE(clipboardText(), WholeFittingCopy(QStringLiteral(".")));
        return;
    }
    // Printed: no box, and the page comes out of the queue whole.
    QVERIFY2(!QApplication::activeModalWidget(),
             qPrintable(describeModal(QApplication::activeModalWidget())));
    QString pdf;
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     const QStringList now =
                         printedFolder.entryList({QStringLiteral("*.pdf")}, QDir::Files);
                     for (const QString &name : now) {
                         if (before.contains(name))
                             continue;
                         QFile file(printedFolder.filePath(name));
                         if (file.open(QIODevice::ReadOnly)
                             && file.readAll().trimmed().endsWith("%%EOF")) {
                             pdf = file.fileName();
                             return true;
                         }
                     }
                     return false;
                 },
                 60000),
             "cups-pdf wrote no PDF of the job");
    const QString missing = missingFromPrintedPage(pdf);
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
}

void tst_RecordMenu::aboutBox_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("byMenu");

    QTest::newRow("F1 in the keratometry window") << "frmPrinc" << false;
    QTest::newRow("menu in the keratometry window") << "frmPrinc" << true;
    QTest::newRow("F1 in the central fit window") << "frmCentral" << false;
    QTest::newRow("menu in the central fit window") << "frmCentral" << true;
    QTest::newRow("F1 in the predicted fit") << "predictedFit" << false;
    QTest::newRow("menu in the predicted fit") << "predictedFit" << true;
}

void tst_RecordMenu::aboutBox()
{
    QFETCH(QString, window);
    QFETCH(bool, byMenu);

    m_program->flow.start();
    m_program->flow.openCentral();
    QWidget *target = window == u"predictedFit" ? openPredictedFit()
                                                 : activated(openWindow(qPrintable(window)));
    QVERIFY(target);
    BoxSeen about;
    ModalScript script;
    script.box(&about).start();
    if (byMenu)
        QVERIFY(withContextMenu([&] { rightClick(target); },
                                [](QMenu *menu) { pick(menu, AboutEntry); }));
    else
        QTest::keyClick(target, Qt::Key_F1);
    QVERIFY2(script.finished(), qPrintable(script.failure()));

    QCOMPARE(about.title, QStringLiteral("About Zarnu Fitting Guide"));
    QVERIFY(about.okOnly);
    const QStringList lines = about.text.split(u'\n');
    QCOMPARE(lines.mid(0, 3),
             QStringList({QStringLiteral("Zarnu Fitting Guide"),
                          QStringLiteral("Version ") + QLatin1String(ApplicationVersion),
                          QStringLiteral("Running on Qt ") + QLatin1String(qVersion())}));
    for (const char *words :
         {"keratometry readings to the lens to order", "renderings of a model of the tear layer",
          "not photographs of patients", "keeps no records on disk and sends nothing anywhere"})
        QVERIFY2(about.text.contains(QLatin1String(words)), words);
}

QTEST_MAIN(tst_RecordMenu)
#include "tst_record_menu.moc"
