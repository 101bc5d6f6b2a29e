/*
 * The base curve window. Ok asks the session to propose a base curve from the flat and steep K
 * readings and writes the readings back as the session returned them. On success it shows the
 * proposal, with Clear and Next. Clear returns the window to empty fields. Next hands the shown
 * proposal to the session, and the host opens the window the session returns. Which state the
 * window is in is told by whether its four result controls are visible.
 */
#include "ui/fitting/frmPrinc.h"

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
    {"lbl(0)", Label, TRANSLATABLE("frmPrinc", "Determine the trial lens base curve :"),
     {120, 120, 4452, 372}, Shown, 0, Large},
    {"lbl(1)", Label, TRANSLATABLE("frmPrinc", "Flat K :"),
     {120, 600, 732, 372}, Shown, 1, Ordinary},
    {"txtBC(0)", SelectAllField, u"", {840, 600, 732, 372}, Shown, 2, Ordinary},
    {"lbl(2)", Label, TRANSLATABLE("frmPrinc", "Steep K :"),
     {1800, 600, 852, 372}, Shown, 3, Ordinary},
    {"txtBC(1)", SelectAllField, u"", {2760, 600, 732, 372}, Shown, 4, Ordinary},
    {"cmdOK", Button, TRANSLATABLE("frmPrinc", "&Ok"), {3840, 600, 852, 372}, Shown, 5, Default},
    {"txtRes", TextField, u"", {480, 1440, 1092, 372}, Hidden, 6, Large},
    {"cmdClear", Button, TRANSLATABLE("frmPrinc", "&Clear"),
     {1800, 1440, 852, 372}, Hidden, 7, Default},
    {"lblTry", Label, TRANSLATABLE("frmPrinc", "Initial trial lens base curve :"),
     {120, 1080, 2772, 372}, Hidden, 8, Ordinary},
    {"cmdNext", Button, TRANSLATABLE("frmPrinc", "&Next -->"),
     {3840, 1440, 852, 372}, Hidden, 9, Default},
};

constexpr FieldLabel Labels[] = {
    {"lbl(1)", "txtBC(0)"},
    {"lbl(2)", "txtBC(1)"},
    {"lblTry", "txtRes"},
};

constexpr FieldControl Fields[] = {
    {InputField::FlatK, "txtBC(0)"},
    {InputField::SteepK, "txtBC(1)"},
};

constexpr FormSpec Form = {"frmPrinc", TRANSLATABLE("frmPrinc", "Fitting guide"),
 4872, 2028, Controls, Labels, {}, Fields};

} // namespace

frmPrinc::frmPrinc(FittingWindowHost &flow)
    : FormWindow(Form, flow.menuEntries()),
      m_flow(flow),
      m_txtBC(controlGroup<QLineEdit, 2>("txtBC")),
      m_txtRes(control<QLineEdit>("txtRes")),
      m_lblTry(control<QLabel>("lblTry")),
      m_cmdClear(control<CommandButton>("cmdClear")),
      m_cmdNext(control<CommandButton>("cmdNext"))
{
    // Ok writes only numbers here, so Next always finds one.
    m_txtRes->setReadOnly(true);
    connect(control<CommandButton>("cmdOK"), &CommandButton::triggered, this, &frmPrinc::onOkPressed);
    connect(m_cmdClear, &CommandButton::triggered, this, &frmPrinc::onClearPressed);
    connect(m_cmdNext, &CommandButton::triggered, this, &frmPrinc::onNextPressed);
}

void frmPrinc::onOkPressed()
{
    const KeratometryAnswer answer =
        m_flow.session().proposeBaseCurve(m_txtBC[0]->text(), m_txtBC[1]->text());
    // A reading converted from dioptres shows its radius, also when the other fails.
    for (auto [field, text] : {std::pair{m_txtBC[0], answer.flatK},
                               std::pair{m_txtBC[1], answer.steepK}}) {
        // Only a changed text is written, so a field the session left as typed keeps its cursor
        // and selection.
        if (field->text() != text)
            field->setText(text);
    }
    if (!answer.proposal.ok()) {
        const InputError &error = answer.proposal.error();
        ReportInputError(this, error, controlForField(error.Field));
        return;
    }
    m_txtRes->setText(FormatTwoPlaces(answer.proposal.value()));
    setResultShown(true);
    // The focus moves to Clear, which is visible now that setResultShown has run, so the next key
    // press acts on the result.
    m_cmdClear->setFocus(Qt::OtherFocusReason);
    announce(m_lblTry->text() + u' ' + m_txtRes->text() + QStringLiteral(" mm"));
}

void frmPrinc::onClearPressed()
{
    setResultShown(false);
    m_txtRes->clear();
    m_txtBC[0]->clear();
    m_txtBC[1]->clear();
    // The focus returns to flat K, ready for a new pair of readings.
    m_txtBC[0]->setFocus(Qt::OtherFocusReason);
}

void frmPrinc::onNextPressed()
{
    // If the text does not parse, Next returns without asking the session or opening anything.
    const std::optional<double> baseCurve = ParseNumber(m_txtRes->text());
    if (!baseCurve)
        return;
    // open returns once a modal next window has closed; this window keeps its proposal shown.
    m_flow.open(m_flow.session().takeProposal(*baseCurve));
}

void frmPrinc::setResultShown(bool shown)
{
    // The label, the result, Clear and Next always appear and disappear together.
    for (QWidget *control : std::initializer_list<QWidget *>{m_lblTry, m_txtRes, m_cmdClear,
                                                              m_cmdNext})
        control->setVisible(shown);
}
