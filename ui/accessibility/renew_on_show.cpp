#include "ui/accessibility/renew_on_show.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace {

class ShowWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    // A widget's show event comes before Qt tells screen readers that it
    // shows, so that news already names the new object.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show || !watched->isWidgetType() || !QAccessible::isActive())
            return false;
        const auto* widget = static_cast<QWidget*>(watched);
        if (widget->isWindow() || widget->window()->windowType() != Qt::Window)
            return false;
        if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(watched))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
        return false;
    }
};

} // namespace

void RenewAccessibleOnShow()
{
    // Owned by the application object: one for each, whatever the number of calls.
    static QPointer<ShowWatcher> watcher;
    QCoreApplication* app = QCoreApplication::instance();
    if (watcher && watcher->parent() == app)
        return;
    watcher = new ShowWatcher(app);
    app->installEventFilter(watcher);
}
