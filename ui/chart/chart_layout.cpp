/*
 * Computes where everything on the bar chart goes in one pass, then answers questions about the
 * finished layout. LayoutChart runs its steps in a fixed order. A trial frame with no legend
 * decides how many bars fit, and the pan or zoom state picks the view. The legend then takes its
 * height from the bottom, and the real frame is laid out above it. Boxes, marks, bar labels and
 * the scroll indicator all derive from that frame's mapping. BarAt and FocusMark read the layout,
 * while DescribeChart and DescribeBar build screen-reader text straight from the series.
 */
#include "ui/chart/chart_layout.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double LegendGap = 8;       // bar labels to the legend box
constexpr double ScrollTrackGap = 2;  // bar labels to the scroll indicator
constexpr double ScrollTrackHeight = 4;

// A bar as a screen reader names it: its label, or its position where it
// has none, and its value.
QString BarText(const ChartBar& bar, const NumberSeparators& separators)
{
    // A bar with an empty label is named by its X value, so a bar at X 3 with value 46.32 reads
    // "Bar 3, 46.32".
    const QString name = bar.Label.isEmpty() ? QStringLiteral("Bar ") + ValueText(bar.X, separators) : bar.Label;
    return name + QStringLiteral(", ") + ValueText(bar.Bar, separators);
}

} // namespace

ChartLayout LayoutChart(const BarSeries& series, QSize size, const ChartFonts& fonts,
                        const ChartSettings& settings, const PanState& pan, const ZoomState& zoom,
                        const NumberSeparators& separators)
{
    ChartLayout layout;
    layout.Bounds = QRectF(QPointF(0, 0), QSizeF(size));
    const std::size_t count = series.Size();
    const bool numbered = count > 0;
    const QRectF inner = layout.Bounds.adjusted(ChartOuterMargin, ChartOuterMargin, -ChartOuterMargin,
                                                -ChartOuterMargin);

    // How many bars fit is judged on the plot as wide as it is without a
    // legend, so the legend, which lists the bars in view, cannot change it.
    const ChartView all = AutomaticView(series, BarWindow{0, count});
    layout.View = all;
    // The trial frame uses the whole inner rect. If even that leaves no plot, the layout returns
    // with no Frame, the all-bars view and the default Fit of 1.
    const auto widest = LayoutFrame(inner, all, numbered, fonts, settings, separators);
    if (!widest)
        return layout;
    layout.Fit = BarsThatFit(widest->Mapping.Plot.width(), settings);
    // A zoom view, when set, overrides panning; otherwise the pan window of Fit bars decides the
    // view.
    layout.View = zoom.View ? *zoom.View : AutomaticView(series, PanWindow(count, layout.Fit, pan));
    // Shown comes from the final view, so the legend, boxes and labels below follow zoom as well
    // as pan.
    layout.Shown = BarsInView(layout.View, count, settings);

    // The legend may take the smaller of a percentage of the whole height and what is left once
    // the frame keeps its least height. For example, 400 pixels at 25 percent allows 100, unless
    // the frame needs more than the inner height minus 100.
    const double legendMax = std::min(layout.Bounds.height() * settings.LegendMaxHeightPercent / 100.0,
                                      inner.height() - FrameLeastHeight(fonts, settings));
    layout.Legend = LayoutLegend(series, layout.Shown, inner, legendMax, fonts, separators);
    // The frame's room ends LegendGap above the legend, or at the inner bottom when there is no
    // legend; the scroll track is placed from this same line.
    const double legendTop = layout.Legend.Box.isEmpty() ? inner.bottom() : layout.Legend.Box.top() - LegendGap;
    layout.Frame = LayoutFrame(QRectF(inner.left(), inner.top(), inner.width(), legendTop - inner.top()),
                               layout.View, numbered, fonts, settings, separators);
    // Frame can still be empty here because the legend shrank the room. With no bars the frame is
    // kept but nothing else is laid out.
    if (!layout.Frame || count == 0)
        return layout;
    const FrameLayout& frame = *layout.Frame;
    const QRectF plot = frame.Mapping.Plot;

    // Boxes need the depth and marks need the boxes, so these steps must run in this order.
    layout.BoxDepth = BarDepth(frame.Depth, frame.Mapping);
    layout.Boxes = LayoutBoxes(series, layout.Shown, frame.Mapping, layout.BoxDepth, settings);

    std::vector<QRectF> obstacles;
    for (const AxisTick& tick : frame.Ticks)
        obstacles.push_back(tick.Label.Rect);
    if (frame.Title)
        obstacles.push_back(frame.Title->Covered());
    // A white box on the white wall would not be seen.
    obstacles.push_back(frame.LeftWall.boundingRect());
    if (!layout.Legend.Box.isEmpty())
        obstacles.push_back(layout.Legend.Box);
    layout.Marks = PlaceMarks(series, layout.Boxes, frame.Mapping, layout.BoxDepth, obstacles, layout.Bounds, fonts,
                              settings, separators);

    layout.Labels = LayoutBarLabels(series, layout.Shown, frame.Mapping, plot.bottom() + BarLabelGap,
                                    layout.Bounds, fonts, separators);

    // The indicator only exists when fewer bars are shown than the series holds. Its 4-pixel track
    // sits in the gap between the frame's room and the legend box.
    if (layout.Shown.Size() < count)
        layout.Scroll = ScrollIndicatorFor(
            QRectF(plot.left(), legendTop + ScrollTrackGap, plot.width(), ScrollTrackHeight), layout.Shown, count);
    return layout;
}

std::optional<std::size_t> BarAt(const ChartLayout& layout, QPointF point)
{
    // Later boxes are painted over earlier ones, so they win.
    for (auto it = layout.Boxes.rbegin(); it != layout.Boxes.rend(); ++it) {
        // Side and top faces are polygons tested with OddEvenFill; the front face is a plain
        // rectangle.
        if (it->Front.contains(point) || it->Side.containsPoint(point, Qt::OddEvenFill)
            || it->Top.containsPoint(point, Qt::OddEvenFill))
            return it->Index;
    }
    return std::nullopt;
}

QRectF FocusMark(const ChartLayout& layout, std::optional<std::size_t> bar)
{
    if (bar) {
        const auto box = std::find_if(layout.Boxes.begin(), layout.Boxes.end(),
                                      [&](const BarBox& b) { return b.Index == *bar; });
        // A bar that is not laid out, or whose front face is empty, falls back to the chart bounds
        // inset by 2 pixels.
        if (box != layout.Boxes.end() && !box->Front.isEmpty())
            return box->Front;
    }
    return layout.Bounds.adjusted(2, 2, -2, -2);
}

QString DescribeChart(const BarSeries& series, const BarWindow& shown, const NumberSeparators& separators,
                      std::size_t listed)
{
    // Rebuilt on every request: plain appends, no argument parsing.
    const auto& bars = series.Bars();
    const std::size_t count = bars.size();
    if (count == 0)
        return QStringLiteral("No bars.");
    QString text;
    // Reserves room for the header plus at most `listed` entries of about 32 characters each.
    text.reserve(64 + static_cast<qsizetype>(std::min<std::size_t>(listed, count)) * 32);
    text += count == 1 ? QStringLiteral("1 bar.")
                       : ValueText(static_cast<double>(count), separators) + QStringLiteral(" bars.");
    // The window is clamped to the bar count, so a window lying wholly past the end yields " None
    // in view." instead of reading beyond the bars.
    const std::size_t first = std::min(shown.First, count);
    const std::size_t last = std::min(shown.Last, count);
    if (first >= last)
        return text + QStringLiteral(" None in view.");
    const std::size_t visible = last - first;
    // The in-view count is only spoken when some bars are out of view.
    if (visible < count) {
        text += QLatin1Char(' ') + ValueText(static_cast<double>(visible), separators);
        text += QStringLiteral(" in view.");
    }
    // Only the last `listed` bars of the window are read. A window of 0 to 20 with listed 12 gives
    // from 8 and adds " The last 12:".
    const std::size_t from = visible > listed ? last - listed : first;
    if (from > first) {
        text += QStringLiteral(" The last ") + QString::number(listed);
        text += QLatin1Char(':');
    }
    for (std::size_t i = from; i < last; ++i) {
        text += QLatin1Char(' ');
        text += BarText(bars[i], separators);
        // Entries are separated by semicolons, and the last one ends with a full stop.
        text += QLatin1Char(i + 1 < last ? ';' : '.');
    }
    return text;
}

QString DescribeBar(const BarSeries& series, std::size_t index, const NumberSeparators& separators)
{
    // The position is one-based, so index 2 reads "bar 3 of" the series size.
    return BarText(series.Bars().at(index), separators) + QStringLiteral(", bar ") +
           ValueText(static_cast<double>(index + 1), separators) + QStringLiteral(" of ") +
           ValueText(static_cast<double>(series.Size()), separators);
}
