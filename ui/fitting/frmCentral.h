#pragma once

// The central fit window: the trial lens on the eye, and its central fit.
//
//   Entering parameters: txtBC, txtPow, txtDiam, cboEdge --Next--> the guide takes the trial lens
//   Awaiting the answer: imgA (ideal_fit) and "Is this the fit ... ?"
//     No  --> frmChoose (modal), then txtBC from the suggested BaseCurve and Back
//     Yes --> frmChoose2 (modal, which ends with frmFinal), then this window closes
//
// Which state it is in is told by its controls alone. Its context menu also
// opens the predicted fit of the trial lens it shows (Ctrl+Shift+F), which
// follows its fields until it closes, and closes with it.

#include "ui/form/form.h"

#include <QPointer>

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class FitPicture;
class CommandButton;
class PredictedFitWindow;
class FittingWindowHost;
struct PredictionInput;

class frmCentral : public FormWindow
{
    Q_OBJECT

public:
    explicit frmCentral(FittingWindowHost &flow);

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

    FittingWindowHost &m_flow;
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
