#pragma once

#include <QAccessibleWidget>

class BarChart;

// The result chart as a chart whose description (the number of bars and the
// ones in view) is read from the chart when a screen reader asks; while a
// bar is chosen from the keyboard, that bar is the chart's name, and each
// bar chosen is spoken. Qt gap: Qt
// presents a custom widget as an anonymous pane and reads its description
// from a stored string, which the chart would have to rewrite at every bar
// even while no screen reader listens.
class ChartAccessible : public QAccessibleWidget {
public:
    explicit ChartAccessible(BarChart* chart);
    ~ChartAccessible() override;

    QString text(QAccessible::Text what) const override;

private:
    // Made anew whenever the chart is shown again (see RenewAccessibleOnShow).
    QMetaObject::Connection m_barChosen;
};
