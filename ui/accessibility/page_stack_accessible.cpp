#include "ui/accessibility/page_stack_accessible.h"

#include <QStackedWidget>

PageStackAccessible::PageStackAccessible(QStackedWidget* stack)
    : QAccessibleWidget(stack, QAccessible::Client)
{
}

// By index: the current page is raised above the other, which reorders the
// stack's widget children.
int PageStackAccessible::childCount() const
{
    return Stack()->count();
}

QAccessibleInterface* PageStackAccessible::child(int index) const
{
    QWidget* page = Stack()->widget(index);
    return page ? QAccessible::queryAccessibleInterface(page) : nullptr;
}

int PageStackAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    if (!child || !child->object() || !child->object()->isWidgetType())
        return -1;
    return Stack()->indexOf(static_cast<QWidget*>(child->object()));
}

QStackedWidget* PageStackAccessible::Stack() const
{
    return static_cast<QStackedWidget*>(widget());
}
