#include "ui/accessibility/announcer.h"

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

Announcer::Announcer(QWidget* owner) : m_owner(owner) {}

Announcer::~Announcer() = default;

void Announcer::Announce(const QString& text)
{
    if (!m_owner)
        return;
    QAccessibleAnnouncementEvent event(m_owner, text);
    QAccessible::updateAccessibility(&event);
}

QAccessibleInterface* Announcer::Child() const
{
    return nullptr;
}

#else

namespace {

// A part of the status line, where nothing is drawn: no place on the screen,
// no focus, no actions. Its parent is the owner's interface or another part;
// it has one child part or none.
class StatusPart : public QAccessibleInterface {
public:
    StatusPart(QAccessible::Role role, QWidget* owner) : m_role(role), m_owner(owner) {}

    void SetParent(QAccessible::Id parent) { m_parent = parent; }
    void SetChild(QAccessible::Id child) { m_child = child; }
    void SetText(const QString& text) { m_text = text; }

    bool isValid() const override { return !m_owner.isNull(); }
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* parent() const override
    {
        return m_parent ? QAccessible::accessibleInterface(m_parent)
                        : QAccessible::queryAccessibleInterface(m_owner.data());
    }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 && m_child ? QAccessible::accessibleInterface(m_child) : nullptr;
    }
    int childCount() const override { return m_child ? 1 : 0; }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && child == this->child(0) ? 0 : -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text what) const override { return what == QAccessible::Name ? m_text : QString(); }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return m_role; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.invisible = true;  // so flat review, which reads what is on the screen, passes it over
        return s;
    }

private:
    QAccessible::Role m_role;
    QPointer<QWidget> m_owner;
    QAccessible::Id m_parent = 0;
    QAccessible::Id m_child = 0;
    QString m_text;
};

StatusPart* Part(QAccessible::Id id)
{
    return static_cast<StatusPart*>(QAccessible::accessibleInterface(id));
}

} // namespace

// Orca reads a notification inside a status bar without saying "notification"
// first, and reads the status bar (with the last message) on its command.
Announcer::Announcer(QWidget* owner)
    : m_owner(owner)
    , m_child(QAccessible::registerAccessibleInterface(new StatusPart(QAccessible::StatusBar, owner)))
    , m_notification(QAccessible::registerAccessibleInterface(new StatusPart(QAccessible::Notification, owner)))
{
    Part(m_child)->SetChild(m_notification);
    Part(m_notification)->SetParent(m_child);
}

Announcer::~Announcer()
{
    QAccessible::deleteAccessibleInterface(m_notification);
    QAccessible::deleteAccessibleInterface(m_child);
}

void Announcer::Announce(const QString& text)
{
    if (!m_owner)
        return;
    StatusPart* notification = Part(m_notification);
    notification->SetText(text);
    QAccessibleEvent shown(notification, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

QAccessibleInterface* Announcer::Child() const
{
    return QAccessible::accessibleInterface(m_child);
}

#endif
