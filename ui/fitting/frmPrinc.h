#pragma once

// The keratometry window, the first and main window of the program.
//
//   txtBC(0) flat K, txtBC(1) steep K --Ok--> the guide's proposal --> txtRes
//   txtRes --Next--> the guide takes it, and frmCentral opens beside
//
// It serves one fitting after another; only Clear empties it.

#include "ui/form/form.h"

#include <array>

class QLabel;
class QLineEdit;
class CommandButton;
class FittingWindowHost;

class frmPrinc : public FormWindow
{
    Q_OBJECT

public:
    explicit frmPrinc(FittingWindowHost &flow);

private:
    void onOkPressed();
    void onClearPressed();
    void onNextPressed();
    void setResultShown(bool shown);

    FittingWindowHost &m_flow;
    std::array<QLineEdit *, 2> m_txtBC;
    QLineEdit *m_txtRes;
    QLabel *m_lblTry;
    CommandButton *m_cmdClear;
    CommandButton *m_cmdNext;
};
