#pragma once

// The central fit picture window, opened modally by frmCentral's No.
//
//   opt(0)/imgE central_flat  --Ok--> BaseCurve 0.10 steeper, and the suggestion
//   opt(1)/imgF central_steep --Ok--> BaseCurve 0.10 flatter, and the suggestion
//   opt(2)/imgG toric_cornea  --Ok--> a referral; BaseCurve unchanged
//
// It opens with opt(0) selected and closes itself after Ok.

#include "ui/form/form.h"

#include <array>

class OptionButton;
class WindowFlow;

class frmChoose : public FormWindow
{
    Q_OBJECT

public:
    explicit frmChoose(WindowFlow &flow);

private:
    void onOkPressed();

    WindowFlow &m_flow;
    std::array<OptionButton *, 3> m_opt;
};
