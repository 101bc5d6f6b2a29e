#include "ui/fitting/window_flow.h"

#include "ui/fitting/frmCentral.h"
#include "ui/fitting/frmChoose.h"
#include "ui/fitting/frmChoose2.h"
#include "ui/fitting/frmFinal.h"
#include "ui/fitting/frmPrinc.h"
#include "ui/record/record_menu.h"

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
    QEventLoop wait;
    QObject::connect(window, &FormWindow::closed, &wait, &QEventLoop::quit);
    window->setWindowModality(Qt::ApplicationModal);
    showAndActivate(window);
    wait.exec(QEventLoop::DialogExec);
}

} // namespace

WindowFlow::WindowFlow(FittingSession &session) : m_session(session) {}

SharedMenuEntries WindowFlow::menuEntries()
{
    return [this](WindowMenu &menu) {
        // The predicted fit names the eye.
        AddRecordEntries(menu, m_session.patient(), [this] {
            if (m_central)
                m_central->onEyeChosen();
        });
    };
}

void WindowFlow::start()
{
    auto *window = new frmPrinc(*this);
    // The client area's top-left corner sits 3336 twips from the left and
    // 1536 twips from the top of the screen.
    window->setGeometry(QRect(QPoint(TwipsToPixels(3336), TwipsToPixels(1536)), window->size()));
    showAndActivate(window);
}

void WindowFlow::open(NextStep next)
{
    switch (next) {
    case NextStep::None:
        return;
    case NextStep::TrialLenses:
        return openCentral();
    case NextStep::CentralFitPictures:
        return openChoose();
    case NextStep::PeripheryPictures:
        return openChoose2();
    case NextStep::PowerAdjustment:
        return openFinal();
    }
}

void WindowFlow::openCentral()
{
    if (m_central) {
        // Brought back as it was, also from the task bar.
        m_central->setWindowState(m_central->windowState() & ~Qt::WindowMinimized);
        m_central->raise();
        m_central->activateWindow();
        m_central->onKeratometryTaken();
        return;
    }
    m_central = new frmCentral(*this);
    // Closed is gone, even before Qt deletes it: the next opening builds
    // afresh, and the next proposal taken begins a new fitting.
    QObject::connect(m_central, &FormWindow::closed, m_central, [this] {
        m_central = nullptr;
        m_session.trialLensesEnded();
    });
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
