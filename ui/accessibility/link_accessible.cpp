#include "ui/accessibility/link_accessible.h"

#include <QLabel>

LinkAccessible::LinkAccessible(QWidget* link, std::function<void()> click)
    : QAccessibleWidget(link, QAccessible::Link), m_click(std::move(click))
{
}

QString LinkAccessible::text(QAccessible::Text what) const
{
    QString text = QAccessibleWidget::text(what);
    if (what == QAccessible::Name && text.isEmpty()) {
        if (auto* label = qobject_cast<QLabel*>(widget()))
            text = label->text();
    }
    return text;
}

QStringList LinkAccessible::actionNames() const
{
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void LinkAccessible::doAction(const QString& name)
{
    if (name != pressAction())
        return QAccessibleWidget::doAction(name);
    m_click();
}
