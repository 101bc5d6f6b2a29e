#include "ui/window_menu.h"

#include "calc/fitting_record.h"
#include "packaging/version.h"
#include "ui/about_box.h"
#include "ui/record_printer.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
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

WindowMenu::WindowMenu(QWidget *window, const FittingRecord &record)
    : QObject(window), m_window(window), m_record(record)
{
    // The window sees what its controls leave; the controls are watched
    // because a list, a field or a selectable label takes the event itself.
    window->installEventFilter(this);
    for (QWidget *child : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        child->installEventFilter(this);

    const auto entry = [this](const QString &text, const QKeySequence &shortcut, auto handler) {
        auto *action = new QAction(text, m_window);
        action->setShortcut(shortcut);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, handler);
        m_window->addAction(action);
        return action;
    };
    // Not Ctrl+C: in a text field that copies the field's selection.
    m_recordEntries = {
        entry(QStringLiteral("Copy fitting record"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
              &WindowMenu::copyRecord),
        entry(QString::fromUtf16(u"Print fitting record\u2026"), QKeySequence::Print,
              &WindowMenu::printRecord),
    };
    m_about = entry(QStringLiteral("About ") + QLatin1String(ApplicationName),
                    QKeySequence::HelpContents, [this] { ShowAboutBox(m_window); });
}

void WindowMenu::addEntry(QAction *action, Place place)
{
    action->setShortcutContext(Qt::WindowShortcut);
    m_window->addAction(action);
    (place == Place::BeforeRecord ? m_leadingEntries : m_ownEntries).append(action);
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
        QAction *copy = menu->addAction(QStringLiteral("Copy"), label, [label] {
            QGuiApplication::clipboard()->setText(label->selectedText());
        });
        copy->setEnabled(label->hasSelectedText());
        menu->addSeparator();
    } else {
        menu = std::make_unique<QMenu>(m_window);
    }
    menu->setObjectName(QStringLiteral("contextMenu"));
    // Entries of the menu's own that stand for the window's actions: Qt's
    // screen reader interface of a menu entry belongs to the first menu that
    // showed its action, and reads nothing once that menu is gone.
    const auto entryFor = [&menu](QAction *action, bool enabled) {
        QAction *entry = menu->addAction(action->text());
        entry->setShortcut(action->shortcut());
        entry->setEnabled(enabled);
        connect(entry, &QAction::triggered, action, &QAction::trigger);
    };
    for (QAction *action : std::as_const(m_leadingEntries))
        entryFor(action, action->isEnabled());
    // Greyed while there is nothing to copy or print; the shortcuts then do nothing.
    for (QAction *action : std::as_const(m_recordEntries))
        entryFor(action, !m_record.isEmpty());
    for (QAction *action : std::as_const(m_ownEntries))
        entryFor(action, action->isEnabled());
    menu->addSeparator();
    entryFor(m_about, true);
    menu->exec(globalPos);
}

void WindowMenu::copyRecord()
{
    if (!m_record.isEmpty())
        QGuiApplication::clipboard()->setText(FittingRecordText(m_record));
}

void WindowMenu::printRecord()
{
    if (!m_record.isEmpty())
        PrintFittingRecord(m_window, m_record);
}
