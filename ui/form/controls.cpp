#include "ui/form/controls.h"

#include "pictures/fit_picture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QShortcutEvent>

namespace {

// Ctrl+Alt is AltGr on some keyboards, which does type characters.
bool isAltChord(const QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    return modifiers.testFlag(Qt::AltModifier) && !modifiers.testFlag(Qt::ControlModifier);
}

} // namespace

TextField::TextField(const QString &text, OnFocus onFocus, QWidget *parent)
    : QLineEdit(text, parent), m_onFocus(onFocus)
{
}

void TextField::focusInEvent(QFocusEvent *event)
{
    const bool hadSelection = hasSelectedText();
    QLineEdit::focusInEvent(event);
    if (m_onFocus == OnFocus::SelectAll)
        selectAll();
    else if (!hadSelection)
        deselect();
}

void TextField::keyPressEvent(QKeyEvent *event)
{
    if (isAltChord(event)) {
        event->ignore();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

CommandButton::CommandButton(const QString &text, QWidget *parent) : QPushButton(text, parent)
{
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (canBePressed())
            emit triggered();
    });
}

bool CommandButton::canBePressed() const
{
    const QWidget *modal = QApplication::activeModalWidget();
    return isVisible() && isEnabled() && (!modal || modal == window());
}

bool CommandButton::event(QEvent *event)
{
    // An ambiguous key only moves the focus, as Qt does.
    if (event->type() == QEvent::Shortcut
        && !static_cast<QShortcutEvent *>(event)->isAmbiguous()) {
        click();
        return true;
    }
    return QPushButton::event(event);
}

void CommandButton::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Qt would press the button again; the release that follows then finds it
    // up and clicks nothing.
    event->accept();
}

void DropDownList::keyPressEvent(QKeyEvent *event)
{
    // Alt+Down opens the list, as everywhere; it chooses nothing by itself.
    if (isAltChord(event) && event->key() != Qt::Key_Down) {
        event->ignore();
        return;
    }
    QComboBox::keyPressEvent(event);
}

void OptionButton::focusInEvent(QFocusEvent *event)
{
    QRadioButton::focusInEvent(event);
    switch (event->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
        setChecked(true);
        break;
    default:
        break;
    }
}

void OptionButton::keyPressEvent(QKeyEvent *event)
{
    int step = 0;
    switch (event->key()) {
    case Qt::Key_Down:
    case Qt::Key_Right:
        step = 1;
        break;
    case Qt::Key_Up:
    case Qt::Key_Left:
        step = -1;
        break;
    default:
        QRadioButton::keyPressEvent(event);
        return;
    }
    // The group is the window's option buttons in the order they were built,
    // which is the order of their indices.
    const QList<OptionButton *> group =
        parentWidget()->findChildren<OptionButton *>(Qt::FindDirectChildrenOnly);
    const qsizetype count = group.size();
    OptionButton *next = group[(group.indexOf(this) + step + count) % count];
    next->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    next->setChecked(true);
}

void SelectOnClick(FitPicture *picture, OptionButton *option)
{
    picture->setAccessibleName(option->text());
    QObject::connect(picture, &FitPicture::clicked, option, [option] { option->setChecked(true); });
}
