#pragma once

// The two focus behaviours that the windows share and Qt does not have.

#include <QLineEdit>
#include <QRadioButton>

class FitPicture;

// Selects its whole text whenever it gains the focus, whatever brought the
// focus there (Tab, an error report, the window opening), so that typing
// replaces it. Qt does this only for Tab.
class SelectAllLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

protected:
    void focusInEvent(QFocusEvent *event) override;
};

// Becomes the selected option of its group when it gains the focus, so that a
// window opens with its first option chosen and Tab chooses as it moves.
class OptionButton : public QRadioButton
{
    Q_OBJECT

public:
    using QRadioButton::QRadioButton;

protected:
    void focusInEvent(QFocusEvent *event) override;
};

// A click on the picture selects the option that belongs to it, and nothing
// else: the focus stays where it is. The picture is named after its option.
void SelectOnClick(FitPicture *picture, OptionButton *option);
