#pragma once

// What screen readers are told beyond what Qt's widgets tell them: the roles
// of the windows, photographs and the predicted fit's picture and plot, the
// edge lift list's name and value, and announcements of results.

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

// Gives the windows, the photographs, the drop-down lists and the
// announcements their accessible interfaces; installed once, by the builder.
void InstallAccessibleInterfaces();
