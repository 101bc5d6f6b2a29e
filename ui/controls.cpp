#include "ui/controls.h"

#include "pictures/fit_picture.h"

void SelectAllLineEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    selectAll();
}

void OptionButton::focusInEvent(QFocusEvent *event)
{
    QRadioButton::focusInEvent(event);
    setChecked(true);
}

void SelectOnClick(FitPicture *picture, OptionButton *option)
{
    picture->setAccessibleName(option->text());
    QObject::connect(picture, &FitPicture::clicked, option, [option] { option->setChecked(true); });
}
