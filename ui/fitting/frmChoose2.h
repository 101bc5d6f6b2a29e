#pragma once

// The peripheral fit picture window, opened modally by frmCentral's Yes.
//
//   opt(0)/ImgC peripheral_tight, opt(1)/imgD peripheral_loose, opt(2)/Image1 ideal_fit
//
// What each photograph leads to is the guide's (PhotographMeanings). Ok closes
// this window first and then opens frmFinal modally; it returns only once
// frmFinal has closed.

#include "ui/fitting/picture_choice_window.h"

class frmChoose2 : public PictureChoiceWindow
{
public:
    explicit frmChoose2(FittingWindowHost &flow);
};
