#pragma once

// The focus and keyboard behaviours that the windows share and Qt lacks.

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

class FitPicture;

// A single-line text field. One that selects on focus selects its whole text
// whenever it gains the focus, whatever brought the focus there (Tab, an error
// report, the window opening), so that typing replaces it; Qt does this only
// for Tab, and then for every field, so the others undo it.
// Alt with a letter is an access key or nothing: it never types the letter.
class TextField : public QLineEdit
{
    Q_OBJECT

public:
    enum class OnFocus { SelectAll, KeepSelection };

    TextField(const QString &text, OnFocus onFocus, QWidget *parent);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    OnFocus m_onFocus;
};

// A push button whose access key presses it at once. Qt's own buttons click
// after a short animation, by a timer that ignores modality: had a modal
// window opened meanwhile (a quick click on another button), the late click
// would act in the window behind it, while that window waits on the modal one.
class AccessKeyButton : public QPushButton
{
    Q_OBJECT

public:
    using QPushButton::QPushButton;

protected:
    bool event(QEvent *event) override;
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
