#pragma once

// Which of the five windows is open, and which one the guide's answer opens.
//
//   frmPrinc --Next (beside)--> frmCentral --No (modal)--> frmChoose
//                                          --Yes (modal)--> frmChoose2 --Ok (modal)--> frmFinal
//
// A modal opening waits in a nested event loop until the opened window has
// closed; frmChoose2 closes itself before it opens frmFinal, so the waits of
// frmCentral's Yes and frmChoose2's Ok nest and end innermost first.

#include "ui/fitting/fitting_window_host.h"

#include <QPointer>

class frmCentral;

class WindowFlow : public FittingWindowHost
{
public:
    explicit WindowFlow(FittingSession &session);

    // The fitting the windows show and step through.
    FittingSession &session() override { return m_session; }
    // The context menu's entries that act on the record, for every window.
    SharedMenuEntries menuEntries() override;

    // Opens the keratometry window at its fixed place; it opens only once.
    void start();
    // Opens the window of the guide's next step; returns once a window opened
    // modally has closed.
    void open(NextStep next) override;

    // Opens the central fit window beside its opener, or only raises it when
    // it is already open.
    void openCentral();
    // Each returns once the window it opened has closed.
    void openChoose();
    void openChoose2();
    void openFinal();

private:
    FittingSession &m_session;
    QPointer<frmCentral> m_central;
};
