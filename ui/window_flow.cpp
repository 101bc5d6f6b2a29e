/*
 * Opens the program's windows and its message boxes. start shows frmPrinc. openCentral keeps at
 * most one frmCentral, bringing it back while open and forgetting it once closed. openChoose,
 * openChoose2 and openFinal each build a new window and block until it closes. ShowMessage and
 * ReportInputError show plain-text, application-modal boxes.
 */
#include "ui/window_flow.h"

#include "ui/form.h"
#include "ui/frmCentral.h"
#include "ui/frmChoose.h"
#include "ui/frmChoose2.h"
#include "ui/frmFinal.h"
#include "ui/frmPrinc.h"

#include <QEventLoop>

namespace {

void showAndActivate(FormWindow *window)
{
    window->focusFirstControl();
    window->show();
    window->raise();
    window->activateWindow();
}

void openModally(FormWindow *window)
{
    // A nested loop ends when the window emits closed, so the caller resumes only after the user
    // is done with it.
    QEventLoop wait;
    QObject::connect(window, &FormWindow::closed, &wait, &QEventLoop::quit);
    window->setWindowModality(Qt::ApplicationModal);
    showAndActivate(window);
    wait.exec(QEventLoop::DialogExec);
}

} // namespace

WindowFlow::WindowFlow(FittingState &state) : m_state(state) {}

void WindowFlow::start()
{
    auto *window = new frmPrinc(*this);
    // The client area's top-left corner sits 3336 twips from the left and
    // 1536 twips from the top of the screen.
    window->setGeometry(QRect(QPoint(TwipsToPixels(3336), TwipsToPixels(1536)), window->size()));
    showAndActivate(window);
}

void WindowFlow::openCentral()
{
    // A fitting begins only when no central window exists, at the first opening or after one
    // closed; the proposal counts as taken at every opening.
    if (!m_central)
        m_record.beginFitting();
    m_record.proposalTaken();
    if (m_central) {
        // Brought back as it was, also from the task bar.
        m_central->setWindowState(m_central->windowState() & ~Qt::WindowMinimized);
        m_central->raise();
        m_central->activateWindow();
        // A window already open is told of the new keratometry instead of being built again.
        m_central->onKeratometryTaken();
        return;
    }
    m_central = new frmCentral(*this);
    // Closed is gone, even before Qt deletes it: the next opening builds afresh.
    QObject::connect(m_central, &FormWindow::closed, m_central, [this] { m_central = nullptr; });
    showAndActivate(m_central);
}

void WindowFlow::openChoose()
{
    openModally(new frmChoose(*this));
}

void WindowFlow::openChoose2()
{
    openModally(new frmChoose2(*this));
}

void WindowFlow::openFinal()
{
    openModally(new frmFinal(*this));
}

void ShowMessage(QWidget *window, QMessageBox::Icon icon, const QString &title,
                 const QString &text)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, window);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

void ReportInputError(QWidget *window, const InputError &error, QWidget *focusAfter)
{
    ShowMessage(window, QMessageBox::Warning, QStringLiteral("Error"), error.Message);
    // With a null focusAfter, focus stays where the box left it.
    if (focusAfter)
        focusAfter->setFocus(Qt::OtherFocusReason);
}
