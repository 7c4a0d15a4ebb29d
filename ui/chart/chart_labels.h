#pragma once
// The texts under the bars: their labels, or their positions when no bar of
// the chart has a label.

#include "core/number_text.h"
#include "ui/chart/chart_bar.h"
#include "ui/chart/chart_text.h"
#include "ui/chart/chart_view.h"

#include <QRectF>

#include <cstddef>
#include <vector>

struct BarLabel {
    std::size_t Index = 0;
    ChartText Text;
};

// Labels on every k-th bar of the window, k chosen so that a few letters
// fit, cut to that room, and cut shorter where they would still run into the
// one before. Positions go on a 1-2-5 stride wide enough for the longest
// number in view, and one that would run into the one before is left out.
std::vector<BarLabel> LayoutBarLabels(const BarSeries& series, const BarWindow& window, const ChartMapping& map,
                                      double top, const QRectF& bounds, const ChartFonts& fonts,
                                      const NumberSeparators& separators);
