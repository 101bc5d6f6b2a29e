#include "ui/fitting/frmChoose2.h"

#include "ui/fitting/window_flow.h"
#include "ui/form/controls.h"
#include "ui/form/messages.h"

namespace {

using enum ControlKind;
using enum FontCategory;
using enum Visibility;

constexpr ControlSpec Controls[] = {
    {"lbl", Label, u"Now that you have achieved optimum central fit, assess the periphery.",
     {240, 120, 7332, 252}, Shown, 0, Bold},
    {"opt(0)", Option, u"Good fit centrally tight peripherally", {120, 480, 3492, 372}, Shown,
     1, Ordinary},
    {"opt(1)", Option, u"Good fit centrally loose peripherally", {4080, 480, 3492, 372}, Shown,
     2, Ordinary},
    {"ImgC", Picture, u"", {120, 960, 3732, 2532}, Shown, NoTabStop, Default,
     FitPhoto::peripheral_tight},
    {"imgD", Picture, u"", {4080, 960, 3732, 2532}, Shown, NoTabStop, Default,
     FitPhoto::peripheral_loose},
    {"opt(2)", Option, u"Good fit centrally and peripherally", {120, 3720, 3492, 372}, Shown,
     3, Ordinary},
    {"Image1", Picture, u"", {120, 4080, 3732, 2532}, Shown, NoTabStop, Default, FitPhoto::ideal_fit},
    {"cmdOK", Button, u"&Ok", {6720, 6240, 1092, 372}, Shown, 4, Default},
};

constexpr PictureOption Pictures[] = {
    {"ImgC", "opt(0)"},
    {"imgD", "opt(1)"},
    {"Image1", "opt(2)"},
};

constexpr FormSpec Form = {"frmChoose2", u"Assess the periphery", 8064, 6744, Controls, {}, Pictures};

} // namespace

frmChoose2::frmChoose2(WindowFlow &flow)
    : FormWindow(Form, flow.menuEntries()),
      m_flow(flow),
      m_opt(controlGroup<OptionButton, 3>("opt"))
{
    connect(control<CommandButton>("cmdOK"), &CommandButton::triggered, this, &frmChoose2::onOkPressed);
}

void frmChoose2::onOkPressed()
{
    FittingState &state = m_flow.state();
    FittingRecord &record = m_flow.record();
    if (m_opt[0]->isChecked()) {
        IncreaseEdgeLift(state);
        record.peripheryChosen(PeripheralFit::Tight, state);
        ShowMessage(this, QMessageBox::NoIcon, QStringLiteral("Zarnu Fitting guide"),
                    QStringLiteral("Order the lens with a increased edge lift"));
    } else if (m_opt[1]->isChecked()) {
        DecreaseEdgeLift(state);
        record.peripheryChosen(PeripheralFit::Loose, state);
        ShowMessage(this, QMessageBox::NoIcon, QStringLiteral("Zarnu fitting guide"),
                    QStringLiteral("Order the lens with a decreased edge lift"));
    } else {
        record.peripheryChosen(
            m_opt[2]->isChecked() ? PeripheralFit::Good : PeripheralFit::NotChosen, state);
    }
    // This window is gone before the power adjustment window opens; the flow
    // outlives it, so the opening below does not depend on it.
    WindowFlow &flow = m_flow;
    close();
    flow.openFinal();
}
