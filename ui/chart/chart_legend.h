#pragma once
// The legend below the plot: one row per bar in view, in bar order, with a
// swatch of the bar's colour, its value and its label, and a last line that
// counts the bars it does not list.

#include "core/number_text.h"
#include "ui/chart/chart_bar.h"
#include "ui/chart/chart_text.h"
#include "ui/chart/chart_view.h"

#include <QRectF>

#include <cstddef>
#include <optional>
#include <vector>

struct LegendRow {
    std::size_t Index = 0;
    QRectF Swatch;
    QRgb Color = 0;
    ChartText Value;
    ChartText Label; // empty text when the bar has no label
};

struct LegendLayout {
    QRectF Box; // empty when there is no legend
    std::vector<LegendRow> Rows;
    std::optional<ChartText> Note; // "5 more in view, 40 out of view"
};

// The legend at the bottom of `room`, at most `maxHeight` high. When the
// rows of the window do not all fit, those from its left are listed: the
// bars the user looks at first, wherever the window stands.
LegendLayout LayoutLegend(const BarSeries& series, const BarWindow& window, const QRectF& room,
                          double maxHeight, const ChartFonts& fonts, const NumberSeparators& separators);

// What the last line says of the bars left out of the legend; empty when
// none are.
QString LegendNote(std::size_t moreInView, std::size_t outOfView, const NumberSeparators& separators);
