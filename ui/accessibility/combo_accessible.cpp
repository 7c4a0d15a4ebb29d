#include "ui/accessibility/combo_accessible.h"

#include "ui/theme/qt_internals.h"

#include <QAbstractItemView>
#include <QComboBox>

ComboAccessible::ComboAccessible(QComboBox* box)
    : QAccessibleWidget(box, QAccessible::ComboBox)
{
}

void* ComboAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString ComboAccessible::text(QAccessible::Text what) const
{
    return what == QAccessible::Value ? FullText() : QAccessibleWidget::text(what);
}

// The list lives in a popup window of its own, which the widget walk of
// QAccessibleWidget skips.
QAccessibleInterface* ComboAccessible::child(int index) const
{
    return index == 0 ? QAccessible::queryAccessibleInterface(Box()->view()) : nullptr;
}

int ComboAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    return child && child->object() == Box()->view() ? 0 : -1;
}

QAccessible::State ComboAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.expandable = true;
    s.expanded = QtInternals::ComboListShown(*Box());
    s.collapsed = !s.expanded;
    return s;
}

QStringList ComboAccessible::actionNames() const
{
    return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
}

void ComboAccessible::doAction(const QString& name)
{
    if (name != showMenuAction() && name != pressAction())
        return QAccessibleWidget::doAction(name);
    if (QtInternals::ComboListShown(*Box()))
        Box()->hidePopup();
    else
        Box()->showPopup();
}

QString ComboAccessible::FullText() const
{
    return Box()->currentText();
}

QComboBox* ComboAccessible::Box() const
{
    return static_cast<QComboBox*>(widget());
}
