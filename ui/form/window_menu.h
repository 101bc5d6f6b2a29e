#pragma once

// A window's context menu: right mouse button, the Menu key or Shift+F10 on
// any control. In a text field or a selectable label it follows the control's
// own entries. Its entries are given to it: those every window shares by
// whoever owns what they act on, the others by the window. The entries'
// shortcuts work anywhere in the window.

#include <QList>
#include <QObject>

#include <functional>

class QAction;
class QPoint;
class QWidget;

class WindowMenu : public QObject
{
    Q_OBJECT

public:
    // Serves `window` and the controls it holds when it is made.
    explicit WindowMenu(QWidget *window);

    QWidget *window() const { return m_window; }

    // Where an entry stands, top to bottom: the window's leading entries, the
    // patient's (after them a separator), the entries every window shares,
    // the window's own, and after a separator the closing ones.
    enum class Place { Leading, Patient, Shared, Own, Closing };

    // Adds `action`, whose shortcut then works anywhere in the window.
    // `available` says, each time the menu opens, whether the entry can be
    // chosen; without it, the action's own state does. A checkable action's
    // entry shows it checked as the action is when the menu opens.
    void addEntry(QAction *action, Place place = Place::Own,
                  std::function<bool()> available = {});

signals:
    // Just before the menu shows its entries: the time to bring a checkable
    // action up to date.
    void aboutToShow();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Entry
    {
        QAction *action;
        Place place;
        std::function<bool()> available;
    };

    void show(QWidget *target, const QPoint &globalPos);

    QWidget *m_window;
    QList<Entry> m_entries;
};
