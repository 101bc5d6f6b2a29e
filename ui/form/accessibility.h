#pragma once

// What screen readers are told beyond what Qt's widgets tell them: the roles
// of the windows and photographs, the edge lift list's name and value, and
// announcements of results.

#include <QAccessibleWidget>
#include <QObject>
#include <QString>

class QWidget;

// Speaks a result to a screen reader without moving the focus. Qt 6.4 has no
// announcement event, and the name and description change events it sends
// carry no text, so Orca says nothing for them; it does speak a notification
// that shows. This is such a notification, invisible, one per window, and
// shown again for every announcement.
class Announcement : public QObject
{
    Q_OBJECT

public:
    explicit Announcement(QWidget *window);

    QString text() const { return m_text; }
    void say(const QString &text);

private:
    QString m_text;
};

// Tells a screen reader the text through the window's announcement, made at
// the first, wherever the focus is.
void Announce(QWidget *window, const QString &text);

// A widget as screen readers see it, its window's announcement, once it has
// one, its last child.
class AnnouncingAccessible : public QAccessibleWidget
{
public:
    AnnouncingAccessible(QWidget *widget, QAccessible::Role role);

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
};

// Gives the windows, the photographs, the drop-down lists and the
// announcements their accessible interfaces; installed once, by the builder.
void InstallAccessibleInterfaces();

// Makes screen readers take every widget of class W for `role`, where Qt
// would call it a filler. Called before the first W takes a name, which is
// when Qt first asks.
template <typename W, QAccessible::Role role>
void GiveAccessibleRole()
{
    static const bool given = (QAccessible::installFactory(
                                   [](const QString &, QObject *object) -> QAccessibleInterface * {
                                       auto *widget = qobject_cast<W *>(object);
                                       return widget ? new AnnouncingAccessible(widget, role)
                                                     : nullptr;
                                   }),
                               true);
    Q_UNUSED(given);
}
