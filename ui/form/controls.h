#pragma once

// The focus and keyboard behaviours that the windows share and Qt lacks.

#include <QComboBox>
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

// A push button that runs its window's action once for each press a user
// makes, and only then:
// - its access key presses it at once. Qt's own buttons click after a short
//   animation, by a timer that ignores modality: had a modal window opened
//   meanwhile (a quick click on another button), the late click would act in
//   the window behind it, while that window waits on the modal one;
// - the second click of a double-click is part of one gesture, not a second
//   press: an action such as applying an over-refraction must not run twice;
// - a press that reaches it while it is hidden, disabled or under a modal
//   window (an assistive technology's press action, a programmatic click)
//   does nothing, since no user could have made it.
// Windows connect their actions to triggered(), never to clicked().
class CommandButton : public QPushButton
{
    Q_OBJECT

public:
    CommandButton(const QString &text, QWidget *parent);

signals:
    void triggered();

protected:
    bool event(QEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    bool canBePressed() const;
};

// A drop-down list that accepts only its own items. Alt with a letter is an
// access key or nothing: it never picks the item that starts with the letter.
class DropDownList : public QComboBox
{
    Q_OBJECT

public:
    using QComboBox::QComboBox;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

// An option button of its window's group. It becomes the selected option when
// the keyboard brings the focus to it (Tab, Backtab, an access key), never
// when its window is activated again, a popup closes or a click lands
// elsewhere: the practitioner's choice must not revert behind their back. The
// window selects the option it gives the focus at opening. Qt's Tab moves
// between the chosen option and the next control; the arrow keys choose: Down
// and Right the next option in the group's order, Up and Left the previous
// one, wrapping at the ends, whatever their places on screen.
class OptionButton : public QRadioButton
{
    Q_OBJECT

public:
    using QRadioButton::QRadioButton;

protected:
    void focusInEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};

// A click on the picture selects the option that belongs to it, and nothing
// else: the focus stays where it is. The picture is named after its option.
void SelectOnClick(FitPicture *picture, OptionButton *option);
