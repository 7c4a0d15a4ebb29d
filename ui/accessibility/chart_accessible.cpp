#include "ui/accessibility/chart_accessible.h"

#include "ui/accessibility/window_accessible.h"
#include "ui/chart/bar_chart.h"

ChartAccessible::ChartAccessible(BarChart* chart)
    : QAccessibleWidget(chart, QAccessible::Chart)
{
    // Qt 6.4 tells a new name with the object in place of the text, which
    // Orca 43 fails to speak; the bar is said among the window's messages.
    m_barChosen = QObject::connect(chart, &BarChart::BarChosen, chart,
                                   [chart](const QString& spoken) { AnnounceInWindow(*chart, spoken); });
}

ChartAccessible::~ChartAccessible()
{
    QObject::disconnect(m_barChosen);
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
