#include "ui/window/window_accessible.h"

#include <QAccessibleWidget>
#include <QWidget>

QAccessibleInterface* WindowAccessibleFactory(const QString& className, QObject* object)
{
    if (className != QLatin1String("TMainCalculator") || !object || !object->isWidgetType())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
}
