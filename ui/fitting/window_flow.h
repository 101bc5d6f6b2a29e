#pragma once

// How the five windows come and go, and the one way a failed check is shown.
//
//   frmPrinc --Next (beside)--> frmCentral --No (modal)--> frmChoose
//                                          --Yes (modal)--> frmChoose2 --Ok (modal)--> frmFinal
//
// A modal opening waits in a nested event loop until the opened window has
// closed; frmChoose2 closes itself before it opens frmFinal, so the waits of
// frmCentral's Yes and frmChoose2's Ok nest and end innermost first.

#include "calc/patient_records.h"
#include "calc/fitting_state.h"
#include "ui/form/form.h"

#include <QPointer>

class frmCentral;

class WindowFlow
{
public:
    explicit WindowFlow(FittingState &state);

    FittingState &state() { return m_state; }
    // The record of the fitting under way, which the windows feed as it goes.
    FittingRecord &record() { return m_records.fitting(); }
    // The patient's records, one for each eye, and the eye chosen.
    PatientRecords &records() { return m_records; }
    // The context menu's entries that act on the records, for every window.
    SharedMenuEntries menuEntries();

    // Opens the keratometry window at its fixed place; it opens only once.
    void start();
    // Opens the central fit window beside its opener, or only raises it when
    // it is already open. A new central fit window begins a new record; either
    // way the proposal it was opened with goes into the record.
    void openCentral();
    // Each returns once the window it opened has closed.
    void openChoose();
    void openChoose2();
    void openFinal();

private:
    FittingState &m_state;
    PatientRecords m_records;
    QPointer<frmCentral> m_central;
};
