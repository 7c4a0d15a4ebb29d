#include "ui/controls/combo_accessible.h"

#include "ui/controls/accessible_text.h"
#include "ui/controls/calc_combo_box.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>

namespace {

class ComboAccessible : public QAccessibleWidget, public AccessibleText {
public:
    explicit ComboAccessible(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    using AccessibleText::text;
    QString text(QAccessible::Text what) const override
    {
        return what == QAccessible::Value ? FullText() : QAccessibleWidget::text(what);
    }

    // The list lives in a popup window of its own, which the widget walk of
    // QAccessibleWidget skips.
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(Box()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && child->object() == Box()->view() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = Box()->view()->isVisible();
        s.collapsed = !s.expanded;
        return s;
    }

    QStringList actionNames() const override
    {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& name) override
    {
        if (name != showMenuAction() && name != pressAction())
            return QAccessibleWidget::doAction(name);
        if (Box()->view()->isVisible())
            Box()->hidePopup();
        else
            Box()->showPopup();
    }

protected:
    QString FullText() const override { return Box()->currentText(); }

private:
    QComboBox* Box() const { return static_cast<QComboBox*>(widget()); }
};

} // namespace

QAccessibleInterface* ComboAccessibleFactory(const QString& className, QObject* object)
{
    if (className != QLatin1String(CalcComboBox::staticMetaObject.className()))
        return nullptr;
    auto* box = qobject_cast<CalcComboBox*>(object);
    return box ? new ComboAccessible(box) : nullptr;
}
