#pragma once

#include <QAccessible>
#include <QPointer>
#include <QWidget>
#include <QtGlobal>

// Has a listening screen reader speak a short text, such as new results,
// without moving the focus. Qt 6.8 has an event for this. Qt gap: Qt 6.4 has
// none, and Orca speaks no change of an object that lacks the focus; what it
// does speak is a notification being shown. There the owner's interface gets
// a status bar as its last child, and the text becomes the name of the
// notification in it, shown anew each time.
class Announcer {
public:
    explicit Announcer(QWidget* owner);
    ~Announcer();
    Announcer(const Announcer&) = delete;
    Announcer& operator=(const Announcer&) = delete;

    void Announce(const QString& text);

    // The status bar, to be listed as the owner's last child; nullptr where
    // Qt announces by itself.
    QAccessibleInterface* Child() const;

private:
    QPointer<QWidget> m_owner;
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    QAccessible::Id m_child = 0;
    QAccessible::Id m_notification = 0;
#endif
};
