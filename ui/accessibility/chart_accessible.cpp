#include "ui/accessibility/chart_accessible.h"

#include "ui/chart/bar_chart.h"

ChartAccessible::ChartAccessible(BarChart* chart)
    : QAccessibleWidget(chart, QAccessible::Chart)
{
}

QString ChartAccessible::text(QAccessible::Text what) const
{
    const auto* chart = static_cast<const BarChart*>(widget());
    if (what == QAccessible::Description)
        return chart->Description();
    if (what == QAccessible::Name) {
        const QString chosen = chart->ChosenBarText();
        if (!chosen.isEmpty())
            return chosen;
    }
    return QAccessibleWidget::text(what);
}
