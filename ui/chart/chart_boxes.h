#pragma once
// The bars as boxes on the frame: a front face, and a side and a top face
// pushed back by the frame's depth.

#include "ui/chart/chart_bar.h"
#include "ui/chart/chart_settings.h"
#include "ui/chart/chart_view.h"

#include <QPointF>
#include <QPolygonF>
#include <QRectF>

#include <cstddef>
#include <vector>

struct BarBox {
    std::size_t Index = 0;
    QRectF Front;
    QPolygonF Side; // empty when the next box hides it
    QPolygonF Top;  // likewise
    QRgb FrontColor = 0;
    QRgb SideColor = 0;
    QRgb TopColor = 0;
};

// How far each bar's back face sits behind its front: the frame's depth,
// but never more than half the bar's slot, so that narrow bars keep the
// proportions of a few wide ones instead of running into stepped blocks.
QPointF BarDepth(QPointF frameDepth, const ChartMapping& map);

// The boxes of the bars in `window`, left to right (the order to paint them
// in), each cut to the view; bars that cannot be drawn are left out.
std::vector<BarBox> LayoutBoxes(const BarSeries& series, const BarWindow& window, const ChartMapping& map,
                                QPointF depth, const ChartSettings& settings);
