#pragma once

// The central fit window: the trial lens on the eye, and its central fit.
//
//   Entering parameters: txtBC, txtPow, txtDiam, cboEdge --Next--> FittingState
//   Awaiting the answer: imgA (ideal_fit) and "Is this the fit ... ?"
//     No  --> frmChoose (modal), then txtBC from BaseCurve and Back
//     Yes --> frmChoose2 (modal, which ends with frmFinal), then this window closes
//
// Which state it is in is told by its controls alone. Its context menu also
// opens the predicted fit of the trial lens it shows (Ctrl+Shift+F), which
// follows its fields until it closes, and closes with it.

#include "calc/numeric_fields.h"
#include "ui/form/form.h"

#include <QPointer>

#include <array>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class FitPicture;
class CommandButton;
class PredictedFitWindow;
class WindowFlow;
struct PredictionInput;

class frmCentral : public FormWindow
{
    Q_OBJECT

public:
    explicit frmCentral(WindowFlow &flow);

    // The keratometry window's Next took new K readings while this window was open.
    void onKeratometryTaken();
    // The practitioner chose an eye, or a new patient, in any window.
    void onEyeChosen();

private:
    void onLoad();
    void onNextPressed();
    void onNoPressed();
    void onYesPressed();
    void Back();
    void onShowPredictedFit();
    void updatePrediction();
    PredictionInput predictionInput() const;
    std::optional<InputError> firstFailedCheck() const;

    WindowFlow &m_flow;
    std::array<QLabel *, 8> m_lbl;
    QLineEdit *m_txtBC;
    QLineEdit *m_txtPow;
    QLineEdit *m_txtDiam;
    QComboBox *m_cboEdge;
    CommandButton *m_cmdNext;
    FitPicture *m_imgA;
    CommandButton *m_cmdY;
    CommandButton *m_cmdNo;
    QPointer<PredictedFitWindow> m_predicted;
};
