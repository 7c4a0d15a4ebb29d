#include "ui/accessibility/accessibility.h"

#include "ui/accessibility/chart_accessible.h"
#include "ui/accessibility/combo_accessible.h"
#include "ui/accessibility/link_accessible.h"
#include "ui/accessibility/page_stack_accessible.h"
#include "ui/accessibility/renew_on_show.h"
#include "ui/accessibility/spin_accessible.h"
#include "ui/accessibility/tab_accessible.h"
#include "ui/accessibility/window_accessible.h"
#include "ui/chart/bar_chart.h"
#include "ui/controls/calc_combo_box.h"
#include "ui/controls/calc_spin_box.h"
#include "ui/window/Main.h"
#include "ui/window/brand_image.h"
#include "ui/window/calc_label.h"
#include "ui/window/tab_control.h"

#include <QAccessible>
#include <QLineEdit>
#include <QStackedWidget>

namespace {

bool IsPageStack(const QObject* object)
{
    return qobject_cast<const QStackedWidget*>(object) && qobject_cast<const CalcTabControl*>(object->parent());
}

// Qt asks once for each class from the object's own up to QObject and keeps
// the first answer; the object's own type decides here, so every ask gives
// the same answer. Asked before Qt's stock factory, which was installed with
// the application object.
QAccessibleInterface* AccessibleFor(const QString&, QObject* object)
{
    if (auto* box = qobject_cast<CalcComboBox*>(object))
        return new ComboAccessible(box);
    // A spin box's one line edit is its text field. Found by its parent, not
    // compared with Editor(): the field may be asked for while the box is
    // still building it.
    if (auto* field = qobject_cast<QLineEdit*>(object)) {
        if (auto* box = qobject_cast<CalcSpinBox*>(field->parent()))
            return new SpinAccessible(field, box);
    }
    if (auto* bar = qobject_cast<EvenTabBar*>(object))
        return new TabBarAccessible(bar);
    if (auto* label = qobject_cast<CalcLabel*>(object); label && label->IsClickable())
        return new LinkAccessible(label);
    if (auto* image = qobject_cast<BrandImage*>(object))
        return new LinkAccessible(image);
    if (auto* chart = qobject_cast<BarChart*>(object))
        return new ChartAccessible(chart);
    if (IsPageStack(object))
        return new PageStackAccessible(static_cast<QStackedWidget*>(object));
    // A page is a named panel: Orca names it when the focus enters it. As
    // Qt's anonymous pane ("filler") it is passed over in silence.
    if (object->isWidgetType() && IsPageStack(object->parent()))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Pane);
    if (auto* window = qobject_cast<TMainCalculator*>(object))
        return new WindowAccessible(window);
    return nullptr;
}

} // namespace

void InstallAccessibility()
{
    // Qt ignores a second install of the same factory.
    QAccessible::installFactory(&AccessibleFor);
    RenewAccessibleOnShow();
}
