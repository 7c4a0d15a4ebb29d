#include "ui/window/link_accessible.h"

#include "ui/window/brand_image.h"
#include "ui/window/calc_label.h"

#include <QAccessibleWidget>

namespace {

class LinkAccessible : public QAccessibleWidget {
public:
    explicit LinkAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Link) {}

    QString text(QAccessible::Text what) const override
    {
        QString text = QAccessibleWidget::text(what);
        if (what == QAccessible::Name && text.isEmpty()) {
            if (auto* label = qobject_cast<QLabel*>(widget()))
                text = label->text();
        }
        return text;
    }

    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }

    void doAction(const QString& name) override
    {
        if (name != pressAction())
            return QAccessibleWidget::doAction(name);
        // Both kinds of link component report a click by this signal.
        QMetaObject::invokeMethod(widget(), "Clicked");
    }
};

} // namespace

QAccessibleInterface* LinkAccessibleFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String(BrandImage::staticMetaObject.className())) {
        if (auto* image = qobject_cast<BrandImage*>(object))
            return new LinkAccessible(image);
    }
    if (className == QLatin1String(CalcLabel::staticMetaObject.className())) {
        auto* label = qobject_cast<CalcLabel*>(object);
        if (label && label->IsClickable())
            return new LinkAccessible(label);
    }
    return nullptr;
}
