#pragma once
// Where everything on a result chart goes, worked out without painting: the
// widget draws exactly what LayoutChart returns, and maps the mouse through
// the same ChartMapping, so tests can check the picture's geometry and texts
// with nothing but fonts. Each element has its own layout step: the frame
// and value axis, the bars and the pan window, the marks, the bar labels and
// the legend.

#include "core/number_text.h"
#include "ui/chart/chart_bar.h"
#include "ui/chart/chart_boxes.h"
#include "ui/chart/chart_frame.h"
#include "ui/chart/chart_labels.h"
#include "ui/chart/chart_legend.h"
#include "ui/chart/chart_marks.h"
#include "ui/chart/chart_settings.h"
#include "ui/chart/chart_text.h"
#include "ui/chart/chart_view.h"

#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>

#include <cstddef>
#include <optional>
#include <vector>

struct ChartLayout {
    QRectF Bounds;
    std::optional<FrameLayout> Frame; // empty when the chart is too small for a plot
    std::size_t Fit = 1;              // bars that fit side by side unzoomed
    ChartView View;                   // the zoomed view, or the pan window's
    BarWindow Shown;                  // bars standing at least partly in the plot
    QPointF BoxDepth;                 // how far the bars' back faces sit behind their fronts
    std::vector<BarBox> Boxes;        // left to right, the order to paint them in
    std::vector<BarMark> Marks;
    std::vector<BarLabel> Labels;
    LegendLayout Legend;
    std::optional<ScrollIndicator> Scroll; // when some bars are out of view
};

ChartLayout LayoutChart(const BarSeries& series, QSize size, const ChartFonts& fonts,
                        const ChartSettings& settings, const PanState& pan, const ZoomState& zoom,
                        const NumberSeparators& separators);

// Where the keyboard focus shows: on the front face of `bar` where it is
// drawn, else just inside the chart's edges.
QRectF FocusMark(const ChartLayout& layout, std::optional<std::size_t> bar);

// The bar under a point of the plot, if any.
std::optional<std::size_t> BarAt(const ChartLayout& layout, QPointF point);

// What a screen reader says about the chart: how many bars, and the ones in
// view by label and value, at most `listed` of them (the last ones).
QString DescribeChart(const BarSeries& series, const BarWindow& shown, const NumberSeparators& separators,
                      std::size_t listed = 12);

// What a screen reader says of the bar chosen from the keyboard: its label
// and value, and where it stands ("DVCPRO HD, 46.32, bar 3 of 13").
QString DescribeBar(const BarSeries& series, std::size_t index, const NumberSeparators& separators);
