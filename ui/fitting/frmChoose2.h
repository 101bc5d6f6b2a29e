#pragma once

// The peripheral fit picture window, opened modally by frmCentral's Yes.
//
//   opt(0)/ImgC   peripheral_tight --Ok--> one grade more edge lift
//   opt(1)/imgD   peripheral_loose --Ok--> one grade less edge lift
//   opt(2)/Image1 ideal_fit        --Ok--> the grade stays
//
// Ok closes this window first and then opens frmFinal modally; it returns only
// once frmFinal has closed.

#include "ui/form/form.h"

#include <array>

class OptionButton;
class WindowFlow;

class frmChoose2 : public FormWindow
{
    Q_OBJECT

public:
    explicit frmChoose2(WindowFlow &flow);

private:
    void onOkPressed();

    WindowFlow &m_flow;
    std::array<OptionButton *, 3> m_opt;
};
