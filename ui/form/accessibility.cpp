/*
 * Gives Qt's accessibility layer interfaces for the program's own objects. A factory, installed
 * once by InstallAccessibleInterfaces, gives form windows, pictures, the windows' non-editable
 * drop-down lists and announcements their interfaces, and returns null for anything else so Qt
 * builds its own. An Announcement is a QObject child of a window, and its accessible name is the
 * text last said. Saying text fires an ObjectShow event so screen readers read it.
 * AnnouncingAccessible lists the announcement as the window's last accessible child.
 */
#include "ui/form/accessibility.h"

#include "pictures/fit_picture.h"
#include "ui/form/form.h"

#include <QAbstractItemView>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QComboBox>

namespace {

// Only direct children count; the result is null while the window has no announcement.
Announcement *announcementOf(QObject *window)
{
    return window->findChild<Announcement *>(QString(), Qt::FindDirectChildrenOnly);
}

// A childless notification whose name is the text last said; its parent is the owning window's
// interface, which lists it through AnnouncingAccessible.
class AnnouncementAccessible : public QAccessibleObject
{
public:
    explicit AnnouncementAccessible(Announcement *announcement) : QAccessibleObject(announcement) {}

    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(object()->parent());
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

    QString text(QAccessible::Text t) const override
    {
        // Every other text, the description included, is empty.
        return t == QAccessible::Name ? static_cast<Announcement *>(object())->text() : QString();
    }
};

// On Linux Qt names a drop-down list after its chosen item, so the label's
// name is gone as soon as something is chosen. This one keeps the label's
// name and reports the chosen item as its value, also as its read-only text,
// where screen readers look for the value of a list that names no selected
// item. Its list stays its child.
class DropDownAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit DropDownAccessible(QComboBox *list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // Screen readers reach the read-only text through this cast; any other interface type goes
        // to QAccessibleWidget.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return value();
        return QAccessibleWidget::text(t);
    }

    // The popup view is the only child reported, at index 0.
    int childCount() const override { return 1; }
    QAccessibleInterface *child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(list()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child && child->object() == list()->view() ? 0 : -1;
    }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    // Both action names toggle the popup: it hides while its view is visible and shows otherwise;
    // any other name does nothing.
    void doAction(const QString &action) override
    {
        if (action != showMenuAction() && action != pressAction())
            return;
        if (list()->view()->isVisible())
            list()->hidePopup();
        else
            list()->showPopup();
    }

    // The value as text that cannot be edited or selected.
    QString text(int startOffset, int endOffset) const override
    {
        // mid clamps its range, so offsets past the end give a shorter or empty string; for a
        // value of "abcd", offsets 1 and 3 give "bc".
        return value().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(value().size()); }
    // There is never a selection: the count is zero, and a query answers an empty range at offset
    // 0.
    void selection(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return {};
    }

private:
    QComboBox *list() const { return static_cast<QComboBox *>(object()); }
    QString value() const { return list()->currentText(); }
};

// Qt calls this for each object that needs an interface; null leaves the choice to Qt.
QAccessibleInterface *accessibleFor(const QString &, QObject *object)
{
    if (auto *form = qobject_cast<FormWindow *>(object))
        return new AnnouncingAccessible(form, QAccessible::Window);
    if (auto *picture = qobject_cast<FitPicture *>(object))
        return new QAccessibleWidget(picture, QAccessible::Graphic);
    // Only the windows' own lists: Qt's dialogs keep Qt's way.
    if (auto *list = qobject_cast<QComboBox *>(object);
        list && !list->isEditable() && qobject_cast<FormWindow *>(list->parentWidget()))
        return new DropDownAccessible(list);
    if (auto *announcement = qobject_cast<Announcement *>(object))
        return new AnnouncementAccessible(announcement);
    return nullptr;
}

} // namespace

Announcement::Announcement(QWidget *window) : QObject(window)
{
    // Reports the new object to assistive technology before any text is said.
    QAccessibleEvent created(this, QAccessible::ObjectCreated);
    QAccessible::updateAccessibility(&created);
}

void Announcement::say(const QString &text)
{
    // The text is stored before the event, because readers answering ObjectShow fetch the name,
    // which text() returns.
    m_text = text;
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

// Qt shows a plain QWidget as a "filler"; a window is announced by its title
// when it opens only as a frame.
AnnouncingAccessible::AnnouncingAccessible(QWidget *widget, QAccessible::Role role)
    : QAccessibleWidget(widget, role)
{
}

// The announcement is counted after the widget's own children, so its index equals the base
// class's count; with five widget children it is child 5. child and indexOfChild use the same
// index.
int AnnouncingAccessible::childCount() const
{
    return QAccessibleWidget::childCount() + (announcementOf(object()) ? 1 : 0);
}

QAccessibleInterface *AnnouncingAccessible::child(int index) const
{
    Announcement *announcement = announcementOf(object());
    if (announcement && index == QAccessibleWidget::childCount())
        return QAccessible::queryAccessibleInterface(announcement);
    return QAccessibleWidget::child(index);
}

int AnnouncingAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    Announcement *announcement = announcementOf(object());
    if (announcement && child && child->object() == announcement)
        return QAccessibleWidget::childCount();
    return QAccessibleWidget::indexOfChild(child);
}

void Announce(QWidget *window, const QString &text)
{
    // Reuses the window's announcement when there is one, so repeated calls update one object
    // rather than adding children.
    Announcement *announcement = announcementOf(window);
    if (!announcement)
        announcement = new Announcement(window);
    announcement->say(text);
}

void InstallAccessibleInterfaces()
{
    // The static's initialiser runs only once, so the factory is installed on the first call
    // however many windows call this.
    static const bool installed = (QAccessible::installFactory(accessibleFor), true);
    Q_UNUSED(installed);
}
