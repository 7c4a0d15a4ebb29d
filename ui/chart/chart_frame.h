#pragma once
// The three-dimensional frame and the value axis: where the plot sits in the
// room the legend leaves, its walls, the axis numbers and the axis title.

#include "core/number_text.h"
#include "ui/chart/chart_marks.h"
#include "ui/chart/chart_settings.h"
#include "ui/chart/chart_text.h"
#include "ui/chart/chart_view.h"

#include <QLineF>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>

#include <optional>
#include <vector>

// The least height of the room for a frame: the mark over the tallest bar,
// a few pixels of plot and the bar labels.
double FrameLeastHeight(const ChartFonts& fonts, const ChartSettings& settings);

// The margin between the chart's edge and everything drawn on it.
inline constexpr double ChartOuterMargin = 8;
// Bar labels start this far below the front edge of the floor.
inline constexpr double BarLabelGap = 5;

struct AxisTick {
    double Value = 0;
    QLineF Tick;
    ChartText Label;
};

// Drawn turned a quarter to the left, reading bottom to top.
struct AxisTitle {
    QString Text;
    QPointF Center;
    QSizeF Size; // before turning

    // The area it covers once turned.
    QRectF Covered() const;
};

struct FrameLayout {
    ChartMapping Mapping;
    QPointF Depth; // from the front face to the back, (+d, -d)
    QPolygonF LeftWall;
    QPolygonF BottomWall;
    QPolygonF BackWall;
    std::vector<QLineF> WallGrid; // across the left wall at the ticks
    std::vector<QLineF> BackGrid; // along the back plane at the ticks
    std::optional<QLineF> AxisLine;
    std::vector<AxisTick> Ticks;
    std::optional<AxisTitle> Title;
};

// The frame in `room` (the chart less its margins, down to the legend), with
// a band under the plot for the bar labels and room above it for the tallest
// bar's mark. Axis numbers only when there are bars. Empty when the room is
// too small for a plot.
std::optional<FrameLayout> LayoutFrame(const QRectF& room, const ChartView& view, bool numbered,
                                       const ChartFonts& fonts, const ChartSettings& settings,
                                       const NumberSeparators& separators);
