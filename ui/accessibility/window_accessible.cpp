#include "ui/accessibility/window_accessible.h"

#include "ui/window/Main.h"

WindowAccessible::WindowAccessible(TMainCalculator* window)
    : QAccessibleWidget(window, QAccessible::Window), m_announcer(window)
{
    // Made once a screen reader listens.
    m_messages = QObject::connect(window, &TMainCalculator::StatusMessage, window,
                                  [this](const QString& text) { m_announcer.Announce(text); });
}

WindowAccessible::~WindowAccessible()
{
    QObject::disconnect(m_messages);
}

int WindowAccessible::childCount() const
{
    return QAccessibleWidget::childCount() + (m_announcer.Child() ? 1 : 0);
}

QAccessibleInterface* WindowAccessible::child(int index) const
{
    if (index == QAccessibleWidget::childCount())
        return m_announcer.Child();
    return QAccessibleWidget::child(index);
}

int WindowAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    if (child && child == m_announcer.Child())
        return QAccessibleWidget::childCount();
    return QAccessibleWidget::indexOfChild(child);
}

void AnnounceInWindow(QWidget& widget, const QString& text)
{
    if (auto* window = qobject_cast<TMainCalculator*>(widget.window()))
        emit window->StatusMessage(text);
}
