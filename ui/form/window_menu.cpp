#include "ui/form/window_menu.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QWidget>

#include <memory>

namespace {

// A label whose text the mouse can select has a context menu of its own.
QLabel *selectableLabel(QObject *object)
{
    auto *label = qobject_cast<QLabel *>(object);
    return label && label->textInteractionFlags().testFlag(Qt::TextSelectableByMouse) ? label
                                                                                      : nullptr;
}

bool opensMenu(const QKeyEvent *event)
{
    // Qt makes a context menu of the Menu key only on some platforms, and of
    // Shift+F10 on none of ours. Where the platform does it, its menu has
    // taken the key before it gets here.
    return (event->key() == Qt::Key_Menu && event->modifiers() == Qt::NoModifier)
           || (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier);
}

} // namespace

WindowMenu::WindowMenu(QWidget *window) : QObject(window), m_window(window)
{
    // The window sees what its controls leave; the controls are watched
    // because a list, a field or a selectable label takes the event itself.
    window->installEventFilter(this);
    for (QWidget *child : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        child->installEventFilter(this);
}

void WindowMenu::addEntry(QAction *action, Place place, std::function<bool()> available)
{
    action->setShortcutContext(Qt::WindowShortcut);
    m_window->addAction(action);
    m_entries.append({action, place, std::move(available)});
}

bool WindowMenu::eventFilter(QObject *watched, QEvent *event)
{
    auto *widget = static_cast<QWidget *>(watched);
    if (event->type() == QEvent::KeyPress && watched == m_window
        && opensMenu(static_cast<QKeyEvent *>(event))) {
        QWidget *target = m_window->focusWidget() ? m_window->focusWidget() : m_window;
        const QRect cursor = target->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const QPoint at = cursor.isValid() ? cursor.center() : target->rect().center();
        QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, at, target->mapToGlobal(at),
                                    static_cast<QKeyEvent *>(event)->modifiers());
        QCoreApplication::sendEvent(target, &menuEvent);
        return true;
    }
    // A disabled control has no menu of its own but the window's: a disabled
    // button would swallow the event.
    if (event->type() == QEvent::ContextMenu) {
        show(widget->isEnabled() ? widget : m_window,
             static_cast<QContextMenuEvent *>(event)->globalPos());
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void WindowMenu::show(QWidget *target, const QPoint &globalPos)
{
    std::unique_ptr<QMenu> menu;
    if (auto *field = qobject_cast<QLineEdit *>(target)) {
        menu.reset(field->createStandardContextMenu());
        menu->addSeparator();
    } else if (QLabel *label = selectableLabel(target)) {
        menu = std::make_unique<QMenu>(m_window);
        const QString copyText = QCoreApplication::translate("WindowMenu", "Copy");
        QAction *copy = menu->addAction(copyText, label, [label] {
            QGuiApplication::clipboard()->setText(label->selectedText());
        });
        copy->setEnabled(label->hasSelectedText());
        menu->addSeparator();
    } else {
        menu = std::make_unique<QMenu>(m_window);
    }
    menu->setObjectName(QStringLiteral("contextMenu"));
    emit aboutToShow();
    // Entries of the menu's own that stand for the window's actions: Qt's
    // screen reader interface of a menu entry belongs to the first menu that
    // showed its action, and reads nothing once that menu is gone.
    const auto entryFor = [&menu](QAction *action, bool enabled) {
        QAction *entry = menu->addAction(action->text());
        entry->setShortcut(action->shortcut());
        entry->setCheckable(action->isCheckable());
        entry->setChecked(action->isChecked());
        entry->setEnabled(enabled);
        connect(entry, &QAction::triggered, action, &QAction::trigger);
    };
    const auto entriesAt = [&](Place place) {
        for (const Entry &entry : std::as_const(m_entries)) {
            if (entry.place == place)
                entryFor(entry.action, entry.available ? entry.available()
                                                       : entry.action->isEnabled());
        }
    };
    entriesAt(Place::Leading);
    const qsizetype beforePatient = menu->actions().size();
    entriesAt(Place::Patient);
    if (menu->actions().size() > beforePatient)
        menu->addSeparator();
    entriesAt(Place::Shared);
    entriesAt(Place::Own);
    menu->addSeparator();
    entriesAt(Place::Closing);
    menu->exec(globalPos);
}
