#pragma once

// A picture window: photographs beside their options, and Ok, which hands the
// photograph chosen to the guide, shows the guide's message and closes the
// window before the guide's next window opens. frmChoose and frmChoose2 are
// this window with their own layouts and questions.

#include "guide/photograph_meanings.h"
#include "ui/form/form.h"

#include <optional>

class FittingWindowHost;

class PictureChoiceWindow : public FormWindow
{
    Q_OBJECT

public:
    PictureChoiceWindow(const FormSpec &layout, PictureQuestion question, FittingWindowHost &flow);

private:
    void onOkPressed();
    // The photograph beside the option selected; none while none is.
    std::optional<FitPhoto> chosenPhotograph() const;

    FittingWindowHost &m_flow;
    PictureQuestion m_question;
    std::span<const PictureOption> m_pictures;
};
