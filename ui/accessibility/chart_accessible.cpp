#include "ui/accessibility/chart_accessible.h"

#include "ui/chart/bar_chart.h"

ChartAccessible::ChartAccessible(BarChart* chart)
    : QAccessibleWidget(chart, QAccessible::Chart)
{
}

QString ChartAccessible::text(QAccessible::Text what) const
{
    if (what == QAccessible::Description)
        return static_cast<const BarChart*>(widget())->Description();
    return QAccessibleWidget::text(what);
}
