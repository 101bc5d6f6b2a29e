/*
 * Describes the central fit picture window as data: a heading, three options whose texts come from
 * the meaning of their photographs, the three photographs and Ok. Pictures pairs each photograph
 * with its option, and PictureChoiceWindow builds the window from this spec and asks the
 * CentralFit question.
 */
#include "ui/fitting/frmChoose.h"

namespace {

using enum ControlKind;
using enum FontCategory;
using enum Visibility;

constexpr ControlSpec Controls[] = {
    {"lbl", Label,
     TRANSLATABLE("frmChoose", "Choose the picture that best illustrates the current lens fit :"),
     {120, 120, 6732, 372}, Shown, 3, Large},
    {"opt(0)", Option, MeaningOf(FitPhoto::central_flat).option,
     {120, 600, 3132, 252}, Shown, 0, Ordinary},
    {"opt(1)", Option, MeaningOf(FitPhoto::central_steep).option,
     {3840, 600, 2652, 252}, Shown, 1, Ordinary},
    {"imgE", Picture, u"", {120, 960, 3480, 2376}, Shown, NoTabStop, Default, FitPhoto::central_flat},
    {"imgF", Picture, u"", {3840, 960, 3492, 2364}, Shown, NoTabStop, Default, FitPhoto::central_steep},
    {"opt(2)", Option, MeaningOf(FitPhoto::toric_cornea).option,
     {120, 3480, 4572, 252}, Shown, 2, Ordinary},
    {"imgG", Picture, u"", {120, 3840, 3492, 2364}, Shown, NoTabStop, Default, FitPhoto::toric_cornea},
    {"cmdOK", Button, TRANSLATABLE("frmChoose", "&Ok"), {6240, 5880, 852, 372}, Shown, 4, Default},
};

// Each photograph is paired with the option whose text comes from the same FitPhoto, so the
// picture and the label always describe the same fit.
constexpr PictureOption Pictures[] = {
    {"imgE", "opt(0)"},
    {"imgF", "opt(1)"},
    {"imgG", "opt(2)"},
};

constexpr FormSpec Form = {"frmChoose", TRANSLATABLE("frmChoose", "Assess central fit"),
 7428, 6384, Controls, {}, Pictures};

} // namespace

frmChoose::frmChoose(FittingWindowHost &flow)
    : PictureChoiceWindow(Form, PictureQuestion::CentralFit, flow) {}
