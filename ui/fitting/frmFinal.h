#pragma once

// The power adjustment window, the last of a fitting, opened modally by frmChoose2.
//
//   Load: lbl(2) sums up BaseCurve, Diameter and the edge lift grade; txtOR "0.00"
//   txtOR --OK--> the guide applies it --> the lens to order --> lbl(3)..lbl(7)
//
// Each OK applies the over-refraction again, to the power already ordered.

#include "ui/form/form.h"

#include <array>

class QLabel;
class QLineEdit;
class FittingWindowHost;

class frmFinal : public FormWindow
{
    Q_OBJECT

public:
    explicit frmFinal(FittingWindowHost &flow);

private:
    void onLoad();
    void onOkPressed();

    FittingWindowHost &m_flow;
    std::array<QLabel *, 8> m_lbl;
    QLineEdit *m_txtOR;
};
