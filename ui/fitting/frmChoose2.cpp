/*
 * Describes the peripheral fit picture window as data: a bold heading, three options whose texts
 * come from the meaning of their photographs, the three photographs and Ok. Pictures pairs each
 * photograph with its option, and PictureChoiceWindow builds the window from this spec and asks
 * the Periphery question.
 */
#include "ui/fitting/frmChoose2.h"

namespace {

using enum ControlKind;
using enum FontCategory;
using enum Visibility;

constexpr ControlSpec Controls[] = {
    {"lbl", Label,
     TRANSLATABLE("frmChoose2",
                  "Now that you have achieved optimum central fit, assess the periphery."),
     {240, 120, 7332, 252}, Shown, 0, Bold},
    {"opt(0)", Option, MeaningOf(FitPhoto::peripheral_tight).option, {120, 480, 3492, 372}, Shown,
     1, Ordinary},
    {"opt(1)", Option, MeaningOf(FitPhoto::peripheral_loose).option, {4080, 480, 3492, 372}, Shown,
     2, Ordinary},
    {"ImgC", Picture, u"", {120, 960, 3732, 2532}, Shown, NoTabStop, Default,
     FitPhoto::peripheral_tight},
    {"imgD", Picture, u"", {4080, 960, 3732, 2532}, Shown, NoTabStop, Default,
     FitPhoto::peripheral_loose},
    {"opt(2)", Option, MeaningOf(FitPhoto::ideal_fit).option, {120, 3720, 3492, 372}, Shown,
     3, Ordinary},
    {"Image1", Picture, u"", {120, 4080, 3732, 2532}, Shown, NoTabStop, Default, FitPhoto::ideal_fit},
    {"cmdOK", Button, TRANSLATABLE("frmChoose2", "&Ok"),
     {6720, 6240, 1092, 372}, Shown, 4, Default},
};

// The names here must match the Controls names exactly, ImgC and Image1 included as spelled there,
// or the pairing finds no control.
constexpr PictureOption Pictures[] = {
    {"ImgC", "opt(0)"},
    {"imgD", "opt(1)"},
    {"Image1", "opt(2)"},
};

constexpr FormSpec Form = {"frmChoose2", TRANSLATABLE("frmChoose2", "Assess the periphery"),
 8064, 6744, Controls, {}, Pictures};

} // namespace

frmChoose2::frmChoose2(FittingWindowHost &flow)
    : PictureChoiceWindow(Form, PictureQuestion::Periphery, flow) {}
