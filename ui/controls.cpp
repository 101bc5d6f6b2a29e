/*
 * Changes how Qt's line edit, push button and radio button handle the focus and keys, and ties a
 * picture's click to an option.
 */
#include "ui/controls.h"

#include "pictures/fit_picture.h"

#include <QKeyEvent>
#include <QShortcutEvent>

TextField::TextField(const QString &text, OnFocus onFocus, QWidget *parent)
    : QLineEdit(text, parent), m_onFocus(onFocus)
{
}

void TextField::focusInEvent(QFocusEvent *event)
{
    // The selection is read before the base handler, which may select all on Tab, so that a
    // KeepSelection field drops only the selection Qt added.
    const bool hadSelection = hasSelectedText();
    QLineEdit::focusInEvent(event);
    if (m_onFocus == OnFocus::SelectAll)
        selectAll();
    else if (!hadSelection)
        deselect();
}

void TextField::keyPressEvent(QKeyEvent *event)
{
    // Ctrl+Alt is AltGr on some keyboards, which does type characters.
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (modifiers.testFlag(Qt::AltModifier) && !modifiers.testFlag(Qt::ControlModifier)) {
        // An ignored key event passes on to the parent widget, so the window's own shortcuts still
        // see it.
        event->ignore();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

bool AccessKeyButton::event(QEvent *event)
{
    // An ambiguous key only moves the focus, as Qt does.
    if (event->type() == QEvent::Shortcut
        && !static_cast<QShortcutEvent *>(event)->isAmbiguous()) {
        // click() runs now rather than after the animated press, and returning true keeps
        // QPushButton from handling the shortcut a second time.
        click();
        return true;
    }
    return QPushButton::event(event);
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
