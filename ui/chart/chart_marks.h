#pragma once
// The white boxes over the bars. Each stands MarkGap pixels over its bar's
// top, joined to it by a line, and always spans the bar's centre; where
// not all fit, the tallest bars keep theirs first, then the newest.

#include "core/number_text.h"
#include "ui/chart/chart_bar.h"
#include "ui/chart/chart_boxes.h"
#include "ui/chart/chart_settings.h"
#include "ui/chart/chart_text.h"
#include "ui/chart/chart_view.h"

#include <QLineF>
#include <QPointF>
#include <QRectF>

#include <cstddef>
#include <vector>

inline constexpr double MarkPadX = 5;
inline constexpr double MarkPadY = 2;
inline constexpr double MarkSpacing = 4; // the least room between a mark box and anything else

// The height of a mark box in the marks' font.
double MarkHeight(const ChartFonts& fonts);

struct BarMark {
    std::size_t Index = 0;
    QPointF Anchor; // centre of the bar's top face
    QLineF Connector;
    ChartText Box;
};

// The marks of the boxes' bars that fit inside `bounds` clear of each other
// and of `obstacles` (axis numbers, axis title, left wall, legend), in bar
// order. A mark may slide sideways off the centre of its bar, never so far
// that it stops spanning the bar's centre.
std::vector<BarMark> PlaceMarks(const BarSeries& series, const std::vector<BarBox>& boxes,
                                const ChartMapping& map, QPointF depth, const std::vector<QRectF>& obstacles,
                                const QRectF& bounds, const ChartFonts& fonts, const ChartSettings& settings,
                                const NumberSeparators& separators);
