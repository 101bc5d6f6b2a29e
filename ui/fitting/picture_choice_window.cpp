/*
 * Lets the user pick a photograph in answer to one of the guide's questions. The constructor wires
 * Ok. Ok asks chosenPhotograph for the checked option's photograph and passes it, with the
 * question, to the session. It shows any message the answer carries, then closes this window
 * before opening the step the answer names.
 */
#include "ui/fitting/picture_choice_window.h"

#include "pictures/fit_picture.h"
#include "ui/fitting/fitting_window_host.h"
#include "ui/form/controls.h"
#include "ui/form/messages.h"

PictureChoiceWindow::PictureChoiceWindow(const FormSpec &layout, PictureQuestion question,
                                         FittingWindowHost &flow)
    : FormWindow(layout, flow.menuEntries()),
      m_flow(flow),
      m_question(question),
      m_pictures(layout.pictureOptions)
{
    connect(control<CommandButton>("cmdOK"), &CommandButton::triggered, this,
            &PictureChoiceWindow::onOkPressed);
}

std::optional<FitPhoto> PictureChoiceWindow::chosenPhotograph() const
{
    // Options are read in the layout's order, so the first checked one decides; with none checked
    // the session receives nullopt.
    for (const PictureOption &picture : m_pictures) {
        if (control<OptionButton>(picture.option)->isChecked())
            return control<FitPicture>(picture.picture)->photo();
    }
    return std::nullopt;
}

void PictureChoiceWindow::onOkPressed()
{
    const GuideAnswer answer = m_flow.session().choosePhotograph(m_question, chosenPhotograph());
    // A message with an empty title is shown under the application's title.
    if (answer.message)
        ShowMessage(this, QMessageBox::NoIcon,
                    answer.message->title.isEmpty() ? ApplicationTitle : answer.message->title,
                    answer.message->text);
    // This window is gone before the next one opens; the flow outlives it, so
    // the opening below does not depend on it.
    FittingWindowHost &flow = m_flow;
    close();
    flow.open(answer.next);
}
