#include "ui/fitting/frmFinal.h"

#include "ui/fitting/fitting_window_host.h"
#include "ui/form/controls.h"
#include "ui/form/messages.h"

#include <QLabel>
#include <QLineEdit>

namespace {

using enum ControlKind;
using enum FontCategory;
using enum Visibility;

constexpr ControlSpec Controls[] = {
    {"lbl(2)", Label, u"", {480, 120, 3252, 852}, Shown, 0, Ordinary},
    {"Label1", Label, u"Define final lens power.", {240, 1080, 3732, 252}, Shown, 11, Bold},
    {"lbl(0)", Label,
     u"Do a careful over-refraction using +/- 1.00 D steps initially and refine with 0.50 D and "
     u"0.25 D steps. Be sure the final over refraction is performed in a well lit room to "
     u"approximate normal light condition and pupil size.",
     {240, 1320, 3852, 972}, Shown, 1, SmallBold},
    {"lbl(1)", Label, u"Enter over- refraction", {120, 2520, 852, 372}, Shown, 2, Default},
    {"txtOR", SelectAllField, u"", {1080, 2520, 732, 372}, Shown, 3, Default},
    {"cmdOK", Button, u"&OK", {2040, 2520, 852, 372}, Shown, 4, Default},
    {"lbl(3)", Label, u"Order this lens :", {240, 3120, 1812, 252}, Hidden, 5, Ordinary},
    {"lbl(4)", Label, u"", {240, 3480, 3732, 252}, Hidden, 6, Ordinary},
    {"lbl(5)", Label, u"", {240, 3720, 3732, 252}, Hidden, 7, Ordinary},
    {"lbl(6)", Label, u"", {240, 3960, 3732, 252}, Hidden, 8, Ordinary},
    {"lbl(7)", Label, u"", {240, 4200, 3732, 252}, Hidden, 9, Ordinary},
    {"cmdClose", Button, u"&Close", {1560, 4680, 1092, 372}, Shown, 10, Default},
};

constexpr FieldLabel Labels[] = {
    {"lbl(1)", "txtOR", u"Over-refraction in dioptres"},
};

constexpr FormSpec Form = {"frmFinal", u"Power adjustment", 4260, 5124, Controls, Labels};

// The guide keeps the grade on the scale; should it ever leave it, the summary
// names no grade that does not exist (and no lens is ordered).
const char *const GradeOffScale = QT_TRANSLATE_NOOP("frmFinal", "no grade of the scale");

} // namespace

frmFinal::frmFinal(FittingWindowHost &flow)
    : FormWindow(Form, flow.menuEntries()),
      m_flow(flow),
      m_lbl(controlGroup<QLabel, 8>("lbl")),
      m_txtOR(control<QLineEdit>("txtOR"))
{
    // The lens to order can be selected with the mouse and copied. A click
    // gives a line the focus, for Ctrl+C, but Tab passes it by as before.
    for (int i = 3; i <= 7; ++i)
        m_lbl[i]->setTextInteractionFlags(Qt::TextSelectableByMouse);
    connect(control<CommandButton>("cmdOK"), &CommandButton::triggered, this, &frmFinal::onOkPressed);
    connect(control<CommandButton>("cmdClose"), &CommandButton::triggered, this, &frmFinal::close);
    onLoad();
}

void frmFinal::onLoad()
{
    const FittingState &state = m_flow.session().state();
    m_txtOR->setText(FormatTwoPlaces(0.0));
    m_lbl[2]->setText(
        tr("You have now assessed the Base Curve ( %1 ), the Diameter ( %2 ) and the Edge lift "
           "( %3).")
            .arg(FormatTwoPlaces(state.BaseCurve), FormatTwoPlaces(state.Diameter),
                 EdgeLiftName(state.EdgeLiftIndex).value_or(tr(GradeOffScale))));
}

void frmFinal::onOkPressed()
{
    FittingSession &session = m_flow.session();
    const Checked<double> power = session.applyOverRefraction(m_txtOR->text());
    if (!power.ok()) {
        // The over-refraction is the window's only field: after any failure
        // the focus goes back to it.
        ReportInputError(this, power.error(), m_txtOR);
        return;
    }
    const FittingState &state = session.state();
    m_lbl[3]->setText(tr("Order this lens :"));
    m_lbl[4]->setText(tr("BC : %1").arg(FormatTwoPlaces(state.BaseCurve)));
    m_lbl[5]->setText(tr("Diam : %1").arg(FormatTwoPlaces(state.Diameter)));
    m_lbl[6]->setText(tr("Pow : %1").arg(FormatTwoPlaces(power.value())));
    m_lbl[7]->setText(tr("Edge lift : %1")
                          .arg(EdgeLiftName(state.EdgeLiftIndex).value_or(tr(GradeOffScale))));
    for (int i = 3; i <= 7; ++i)
        m_lbl[i]->show();
    announce(LensToOrderText(session.record()));
}
