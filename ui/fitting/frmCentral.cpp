/*
 * Builds the central fit window from a table of controls and moves it between two states by
 * showing, hiding and enabling those controls. Next hands the trial lens fields to the session; if
 * the session accepts them, it locks the fields and shows the ideal-fit photograph with the
 * after-blink question. No and Yes pass the answer to the session, and the host opens the window
 * the session returns. A predicted-fit window is made on demand. It is fed a fresh prediction
 * input whenever the base curve, diameter, edge lift, keratometry or eye changes.
 */
#include "ui/fitting/frmCentral.h"

#include "pictures/fit_picture.h"
#include "ui/fitting/fitting_window_host.h"
#include "ui/form/controls.h"
#include "ui/form/messages.h"
#include "ui/prediction/predicted_fit_window.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

using enum ControlKind;
using enum FontCategory;
using enum Visibility;

// The Hidden rows are the answer state's controls: onNextPressed shows them and Back hides them.
// imgA takes no tab stop.
constexpr ControlSpec Controls[] = {
    {"lbl(0)", Label, u"Enter the trial lens parameters :", {120, 120, 4212, 372}, Shown, 0, Large},
    {"lbl(1)", Label, u"B.C. :", {120, 600, 492, 252}, Shown, 1, Ordinary},
    {"txtBC", SelectAllField, u"", {120, 960, 732, 372}, Shown, 2, Ordinary},
    {"lbl(2)", Label, u"Pow :", {960, 600, 612, 252}, Shown, 3, Ordinary},
    {"txtPow", SelectAllField, u"", {960, 960, 732, 372}, Shown, 4, Ordinary},
    {"lbl(3)", Label, u"Diam :", {1800, 600, 612, 252}, Shown, 5, Ordinary},
    {"txtDiam", SelectAllField, u"", {1800, 960, 732, 372}, Shown, 6, Ordinary},
    {"lbl(4)", Label, u"Edge Lift :", {2640, 600, 1092, 252}, Shown, 13, Ordinary},
    {"cboEdge", DropDown, u"(Std) Flat 1.0\nStandard\n(Std) Steep -0.5", {2640, 960, 1452, 288},
     Shown, 7, Default},
    {"cmdNext", Button, u"&Next -->", {4200, 960, 852, 372}, Shown, 8, Default},
    {"lbl(7)", Label, u"Assess central fit", {360, 1560, 2052, 252}, Hidden, 9, Large},
    {"lbl(6)", Label, u"( ignore peripheral fit at this stage )", {2400, 1680, 2652, 252}, Hidden,
     10, Default},
    {"imgA", Picture, u"", {240, 2040, 4692, 3012}, Hidden, NoTabStop, Default, FitPhoto::ideal_fit},
    {"lbl(5)", Label, u"Is this the fit you get immediately after blink ?", {360, 5160, 4452, 252},
     Hidden, 14, Ordinary},
    {"cmdY", Button, u"&Yes", {1440, 5640, 852, 372}, Hidden, 12, Default},
    {"cmdNo", Button, u"&No", {2520, 5640, 852, 372}, Hidden, 11, Default},
};

constexpr FieldLabel Labels[] = {
    {"lbl(1)", "txtBC", u"Base curve in mm"},
    {"lbl(2)", "txtPow", u"Power in dioptres"},
    {"lbl(3)", "txtDiam", u"Diameter in mm"},
    {"lbl(4)", "cboEdge"},
};

constexpr FieldControl Fields[] = {
    {InputField::TrialBaseCurve, "txtBC"},
    {InputField::TrialPower, "txtPow"},
    {InputField::TrialDiameter, "txtDiam"},
    {InputField::TrialEdgeLift, "cboEdge"},
};

constexpr FormSpec Form = {"frmCentral", u"Assess central fit", 5244, 6204, Controls, Labels, {},
                           Fields};

} // namespace

frmCentral::frmCentral(FittingWindowHost &flow)
    : FormWindow(Form, flow.menuEntries()),
      m_flow(flow),
      m_lbl(controlGroup<QLabel, 8>("lbl")),
      m_txtBC(control<QLineEdit>("txtBC")),
      m_txtPow(control<QLineEdit>("txtPow")),
      m_txtDiam(control<QLineEdit>("txtDiam")),
      m_cboEdge(control<QComboBox>("cboEdge")),
      m_cmdNext(control<CommandButton>("cmdNext")),
      m_imgA(control<FitPicture>("imgA")),
      m_cmdY(control<CommandButton>("cmdY")),
      m_cmdNo(control<CommandButton>("cmdNo"))
{
    connect(m_cmdNext, &CommandButton::triggered, this, &frmCentral::onNextPressed);
    connect(m_cmdNo, &CommandButton::triggered, this, &frmCentral::onNoPressed);
    connect(m_cmdY, &CommandButton::triggered, this, &frmCentral::onYesPressed);

    // Ctrl+Shift+F: Ctrl+C, Ctrl+Shift+C, Ctrl+P, F1 and the fields' own keys are taken.
    auto *showPredicted = new QAction(tr("Show predicted fit\u2026"), this);
    showPredicted->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F));
    connect(showPredicted, &QAction::triggered, this, &frmCentral::onShowPredictedFit);
    addContextMenuEntry(showPredicted);
    // txtPow is left out because the prediction reads only the base curve, the diameter and the
    // edge lift.
    for (QLineEdit *field : {m_txtBC, m_txtDiam})
        connect(field, &QLineEdit::textChanged, this, &frmCentral::updatePrediction);
    connect(m_cboEdge, &QComboBox::currentTextChanged, this, &frmCentral::updatePrediction);
    // QPointer becomes null once the predicted window is destroyed, so only a window that still
    // exists is closed.
    connect(this, &FormWindow::closed, this, [this] {
        if (m_predicted)
            m_predicted->close();
    });
    // Runs after the connections, so setting txtBC triggers updatePrediction, which does nothing
    // while no predicted window exists.
    onLoad();
}

void frmCentral::onLoad()
{
    // Pre-fills the base curve from the session; power and diameter start empty.
    m_txtBC->setText(FormatTwoPlaces(m_flow.session().state().BaseCurve));
}

void frmCentral::onNextPressed()
{
    const std::optional<InputError> error = m_flow.session().enterTrialLens(
        {m_txtBC->text(), m_txtPow->text(), m_txtDiam->text(), m_cboEdge->currentText()});
    // On a rejected entry the window stays in the entry state, and the control for the failing
    // field is handed to the report.
    if (error) {
        ReportInputError(this, *error, controlForField(error->Field));
        return;
    }

    // Switches to the answer state. The disabled fields keep their text, and Back enables them
    // again for editing.
    for (QLabel *label : {m_lbl[5], m_lbl[6], m_lbl[7]})
        label->show();
    for (QLineEdit *field : {m_txtBC, m_txtPow, m_txtDiam})
        field->setEnabled(false);
    m_cmdNext->setEnabled(false);
    for (int i = 0; i <= 4; ++i)
        m_lbl[i]->setEnabled(false);
    m_imgA->show();
    m_cmdY->show();
    m_cmdNo->show();
    m_cboEdge->setEnabled(false);
    announce(m_lbl[5]->text());
}

void frmCentral::onNoPressed()
{
    // open returns only after the modal window closes, so the base curve read next is the one the
    // session holds after that choice.
    m_flow.open(m_flow.session().answerAfterBlink(false));
    // The trial lens the guide suggests.
    m_txtBC->setText(FormatTwoPlaces(m_flow.session().state().BaseCurve));
    // Back keeps txtBC but clears power and diameter, which must be entered again for the new
    // lens.
    Back();
}

void frmCentral::Back()
{
    for (QLabel *label : {m_lbl[5], m_lbl[6], m_lbl[7]})
        label->hide();
    for (QLineEdit *field : {m_txtBC, m_txtPow, m_txtDiam})
        field->setEnabled(true);
    m_txtPow->clear();
    m_txtDiam->clear();
    m_cmdNext->setEnabled(true);
    for (int i = 0; i <= 4; ++i)
        m_lbl[i]->setEnabled(true);
    // From here on the heading asks for a new trial lens, and nothing sets it back.
    m_lbl[0]->setText(tr("Enter the new trial lens parameters"));
    m_imgA->hide();
    m_cmdY->hide();
    m_cmdNo->hide();
    m_cboEdge->setEnabled(true);
}

void frmCentral::onYesPressed()
{
    // open returns only after the modal chain has ended, and only then does this window close.
    m_flow.open(m_flow.session().answerAfterBlink(true));
    close();
}

void frmCentral::onShowPredictedFit()
{
    // Made once, as a child of this window, and reused while it exists; once it is destroyed,
    // QPointer is null and the next call makes a new one.
    if (!m_predicted)
        m_predicted = new PredictedFitWindow(predictionInput(), m_flow.menuEntries(), this);
    m_predicted->showBesideOwner();
}

void frmCentral::onKeratometryTaken()
{
    updatePrediction();
}

void frmCentral::onEyeChosen()
{
    updatePrediction();
}

void frmCentral::updatePrediction()
{
    // There is nothing to update until the predicted window has been opened.
    if (m_predicted)
        m_predicted->setInput(predictionInput());
}

PredictionInput frmCentral::predictionInput() const
{
    return ReadPredictionInput(m_txtBC->text(), m_txtDiam->text(), m_cboEdge->currentText(),
                               m_flow.session().state(), m_flow.session().record());
}
