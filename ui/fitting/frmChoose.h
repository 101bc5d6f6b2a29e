#pragma once

// The central fit picture window, opened modally by frmCentral's No.
//
//   opt(0)/imgE central_flat, opt(1)/imgF central_steep, opt(2)/imgG toric_cornea
//
// What each photograph leads to is the guide's (PhotographMeanings). It opens
// with opt(0) selected and closes itself after Ok.

#include "ui/fitting/picture_choice_window.h"

class frmChoose : public PictureChoiceWindow
{
public:
    explicit frmChoose(FittingWindowHost &flow);
};
