#pragma once

// The program's context menu, the same in every window: right mouse button,
// the Menu key or Shift+F10 on any control. It copies or prints the record of
// the fitting and opens the About box; a window adds entries of its own. In a
// text field or a selectable label it follows the control's own entries. The
// entries' shortcuts work anywhere in the window: Ctrl+Shift+C, Ctrl+P and F1.

#include <QList>
#include <QObject>

class FittingRecord;
class QAction;
class QPoint;
class QWidget;

class WindowMenu : public QObject
{
    Q_OBJECT

public:
    // Serves `window` and the controls it holds when it is made.
    WindowMenu(QWidget *window, const FittingRecord &record);

    enum class Place { BeforeRecord, AfterRecord };

    // An entry of the window's own; its shortcut, if it has one, works
    // anywhere in the window.
    void addEntry(QAction *action, Place place = Place::AfterRecord);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void show(QWidget *target, const QPoint &globalPos);
    void copyRecord();
    void printRecord();

    QWidget *m_window;
    const FittingRecord &m_record;
    QList<QAction *> m_leadingEntries;
    QList<QAction *> m_recordEntries;
    QList<QAction *> m_ownEntries;
    QAction *m_about;
};
