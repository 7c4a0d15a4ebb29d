#include "ui/chart/chart_layout.h"

#include <QColor>
#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>
#include <utility>

namespace {

constexpr double OuterMargin = 8;
constexpr double MinPlotSide = 8;
constexpr double TickLabelGap = 3;    // tick end to its number
constexpr double BarLabelGap = 5;     // front edge of the floor to the bar labels
constexpr double LegendGap = 8;       // bar labels to the legend box
constexpr double TickSpacingLines = 2.2; // value-axis numbers at least this many lines apart
constexpr double MarkPadX = 5;
constexpr double MarkPadY = 2;
constexpr double MarkSpacing = 4;     // the least room between two mark boxes
constexpr double LabelSpacing = 10;   // the least room between two bar labels
constexpr double LegendPad = 6;
constexpr double LegendColumnGap = 18;
constexpr double LegendSwatchGap = 5;
constexpr double LegendValueLabelGap = 8;
constexpr double LegendRowExtra = 4;

double Finite(double value)
{
    return std::isfinite(value) ? value : 0.0;
}

double TextWidth(const QFontMetricsF& metrics, const QString& text)
{
    return std::ceil(metrics.horizontalAdvance(text));
}

// A text cut with an ellipsis to at most `room` pixels, with its width.
// Most texts fit, so they are measured once and only cut when they do not.
std::pair<QString, double> Fitted(const QFontMetricsF& metrics, const QString& text, double room)
{
    const double width = TextWidth(metrics, text);
    if (width <= room)
        return {text, width};
    QString cut = metrics.elidedText(text, Qt::ElideRight, room);
    const double cutWidth = TextWidth(metrics, cut);
    return {std::move(cut), cutWidth};
}

double LineHeight(const QFontMetricsF& metrics)
{
    return std::ceil(metrics.height());
}

QRgb Darker(QRgb color, int factor)
{
    return QColor::fromRgba(color).darker(factor).rgba();
}

// Clamps a position to [0, count] before it becomes an index.
std::size_t ToIndex(double position, std::size_t count)
{
    if (!(position > 0))
        return 0;
    if (position >= static_cast<double>(count))
        return count;
    return static_cast<std::size_t>(position);
}

// 1, 2 or 5 times a power of ten, no less than `raw`.
double NiceStep(double raw)
{
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double multiple : {1.0, 2.0, 5.0, 10.0})
        if (multiple * power >= raw * (1 - 1e-9))
            return multiple * power;
    return 10 * power;
}

std::size_t NiceStride(std::size_t least)
{
    std::size_t power = 1;
    for (;;) {
        for (const std::size_t multiple : {1u, 2u, 5u})
            if (multiple * power >= least)
                return multiple * power;
        if (power > std::numeric_limits<std::size_t>::max() / 100)
            return least;
        power *= 10;
    }
}

// The values of the axis numbers between the ends of the range, on a step
// that keeps them `spacing` pixels apart at least. The value texts carry
// three decimals, so no step is finer than 0.001.
std::vector<double> TickValues(const AxisRange& range, double height, double spacing)
{
    std::vector<double> values;
    const double span = range.Max - range.Min;
    if (!(span > 0) || !(height > 0))
        return values;
    const double steps = std::max(1.0, std::floor(height / spacing));
    const double step = std::max(0.001, NiceStep(span / steps));
    const double first = std::ceil(range.Min / step - 1e-9);
    const double last = std::floor(range.Max / step + 1e-9);
    for (double k = first; k <= last && values.size() < 1000; ++k)
        values.push_back(k * step);
    return values;
}

void LayoutLegend(ChartLayout& layout, const BarSeries& series, const QRectF& inner,
                  double maxHeight, const QFontMetricsF& metrics,
                  const NumberSeparators& separators)
{
    const auto& bars = series.Bars();
    if (bars.empty())
        return;
    const double rowHeight = LineHeight(metrics) + LegendRowExtra;
    const auto maxLines = static_cast<std::size_t>(
        std::max(0.0, std::floor((maxHeight - 2 * LegendPad) / rowHeight)));
    if (maxLines < 1)
        return;
    const double swatch = std::round(metrics.height() * 0.72);
    const double available = inner.width() - 2 * LegendPad;
    const double labelCap = std::max(40.0, std::floor(available * 0.45));

    const auto itemWidth = [&](double valueWidth, double labelWidth) {
        return swatch + LegendSwatchGap + valueWidth
            + (labelWidth > 0 ? LegendValueLabelGap + labelWidth : 0.0);
    };
    const auto columnsFor = [&](double width) {
        return static_cast<std::size_t>(
            std::max(1.0, std::floor((available + LegendColumnGap) / (width + LegendColumnGap))));
    };

    struct Item {
        QString Value;
        QString Label;
        double ValueWidth = 0;
        double LabelWidth = 0;
    };
    // Rows are measured only until the box is full, so the work per paint is
    // bounded by what the box can hold, however many bars there are.
    std::vector<Item> items;
    double valueWidth = 0;
    double labelWidth = 0;
    for (std::size_t i = 0; i < bars.size(); ++i) {
        Item item;
        item.Value = ValueText(bars[i].Bar, separators);
        item.ValueWidth = TextWidth(metrics, item.Value);
        if (!bars[i].Label.isEmpty()) {
            std::tie(item.Label, item.LabelWidth) = Fitted(metrics, bars[i].Label, labelCap);
        }
        const double newValueWidth = std::max(valueWidth, item.ValueWidth);
        const double newLabelWidth = std::max(labelWidth, item.LabelWidth);
        if (i + 1 > columnsFor(itemWidth(newValueWidth, newLabelWidth)) * maxLines)
            break;
        items.push_back(std::move(item));
        valueWidth = newValueWidth;
        labelWidth = newLabelWidth;
    }

    const bool overflow = items.size() < bars.size();
    if (overflow) {
        // The last line goes to the note on the rows left out.
        const std::size_t keep = (maxLines - 1) * columnsFor(itemWidth(valueWidth, labelWidth));
        if (items.size() > keep)
            items.resize(keep);
        valueWidth = labelWidth = 0;
        for (const Item& item : items) {
            valueWidth = std::max(valueWidth, item.ValueWidth);
            labelWidth = std::max(labelWidth, item.LabelWidth);
        }
    }

    const double width = itemWidth(valueWidth, labelWidth);
    const std::size_t columns =
        items.empty() ? 1 : std::min(columnsFor(width), items.size());
    const std::size_t itemLines = (items.size() + columns - 1) / columns;
    const std::size_t lines = itemLines + (overflow ? 1 : 0);
    const double contentWidth =
        items.empty() ? 0.0
                      : static_cast<double>(columns) * width
                            + static_cast<double>(columns - 1) * LegendColumnGap;

    QString moreText;
    double moreWidth = 0;
    if (overflow) {
        const double rest = static_cast<double>(bars.size() - items.size());
        moreText = items.empty()
            ? QStringLiteral("%1 bars").arg(ValueText(rest, separators))
            : QStringLiteral("\u2026 and %1 more").arg(ValueText(rest, separators));
        moreWidth = TextWidth(metrics, moreText);
    }

    const double boxWidth = std::min(inner.width(), std::max(contentWidth, moreWidth) + 2 * LegendPad);
    const double boxHeight = static_cast<double>(lines) * rowHeight + 2 * LegendPad;
    const QRectF box(std::round(inner.center().x() - boxWidth / 2), inner.bottom() - boxHeight,
                     boxWidth, boxHeight);
    layout.LegendBox = box;

    const double contentLeft =
        box.left() + LegendPad + std::max(0.0, std::floor((boxWidth - 2 * LegendPad - contentWidth) / 2));
    layout.Legend.reserve(items.size());
    for (std::size_t k = 0; k < items.size(); ++k) {
        const double x = contentLeft + static_cast<double>(k % columns) * (width + LegendColumnGap);
        const double y = box.top() + LegendPad + static_cast<double>(k / columns) * rowHeight;
        LegendRow row;
        row.Index = k;
        row.Color = BarColor(bars[k]);
        row.Swatch = QRectF(x, y + std::round((rowHeight - swatch) / 2), swatch, swatch);
        row.Value.Rect = QRectF(x + swatch + LegendSwatchGap, y, valueWidth, rowHeight);
        row.Value.Text = std::move(items[k].Value);
        row.Value.Align = Qt::AlignRight | Qt::AlignVCenter;
        row.Label.Rect =
            QRectF(row.Value.Rect.right() + LegendValueLabelGap, y, labelWidth, rowHeight);
        row.Label.Text = std::move(items[k].Label);
        row.Label.Align = Qt::AlignLeft | Qt::AlignVCenter;
        layout.Legend.push_back(std::move(row));
    }
    if (overflow) {
        const double y = box.top() + LegendPad + static_cast<double>(itemLines) * rowHeight;
        layout.LegendMore = ChartText{QRectF(box.left() + LegendPad, y, boxWidth - 2 * LegendPad, rowHeight),
                                      moreText, Qt::AlignLeft | Qt::AlignVCenter};
    }
}

// A box over the pixel columns [left, right) and rows [top, bottom), its
// back face pushed `depth` pixels right and up.
BarBox MakeBox(double left, double right, double top, double bottom, double depth, QRgb color,
               const ChartSettings& settings)
{
    BarBox box;
    box.Front = QRectF(left, top, right - left, bottom - top);
    box.Side = QPolygonF({QPointF(right, top), QPointF(right + depth, top - depth),
                          QPointF(right + depth, bottom - depth), QPointF(right, bottom)});
    box.Top = QPolygonF({QPointF(left, top), QPointF(left + depth, top - depth),
                         QPointF(right + depth, top - depth), QPointF(right, top)});
    box.FrontColor = color;
    box.SideColor = Darker(color, settings.SideDarkness);
    box.TopColor = Darker(color, settings.TopDarkness);
    return box;
}

} // namespace

QFont ChartFont(const QString& family, double size)
{
    QFont font(family);
    font.setPointSizeF(size * 72.0 / 96.0);
    return font;
}

ChartFonts MakeChartFonts(const ChartSettings& settings, const QString& family)
{
    const double titleSize = settings.ValueAxisTitleFontSize > 0 ? settings.ValueAxisTitleFontSize
                                                                 : settings.ValueLabelFontSize;
    return ChartFonts{ChartFont(family, settings.ValueLabelFontSize), ChartFont(family, titleSize),
                      ChartFont(family, settings.BarLabelFontSize), ChartFont(family, settings.MarkFontSize),
                      ChartFont(family, settings.LegendFontSize)};
}

QString ValueText(double value, const NumberSeparators& separators)
{
    return QString::fromStdString(FormatValueText(value, separators.Decimal, separators.Group));
}

ChartView AutomaticView(const BarSeries& series)
{
    ChartView view;
    const double count = static_cast<double>(std::max<std::size_t>(series.Size(), 1));
    view.X = {-0.5, count - 0.5};
    view.Y = {std::min(0.0, series.Smallest()), std::max(0.0, series.Largest())};
    if (!(view.Y.Max > view.Y.Min))
        view.Y.Max = view.Y.Min + 1;
    return view;
}

ChartView ShownView(const BarSeries& series, const ZoomState& zoom)
{
    return zoom.View ? *zoom.View : AutomaticView(series);
}

ZoomAction DecideZoom(QPoint press, QPoint release, int threshold)
{
    const int across = release.x() - press.x();
    const int down = release.y() - press.y();
    if (std::abs(across) <= threshold || std::abs(down) <= threshold)
        return ZoomAction::None;
    return across > 0 ? ZoomAction::ZoomIn : ZoomAction::Undo;
}

double ChartMapping::XToPixel(double x) const
{
    return Plot.left() + (x - View.X.Min) / (View.X.Max - View.X.Min) * Plot.width();
}

double ChartMapping::YToPixel(double y) const
{
    return Plot.bottom() - (y - View.Y.Min) / (View.Y.Max - View.Y.Min) * Plot.height();
}

double ChartMapping::PixelToX(double px) const
{
    return View.X.Min + (px - Plot.left()) / Plot.width() * (View.X.Max - View.X.Min);
}

double ChartMapping::PixelToY(double py) const
{
    return View.Y.Min + (Plot.bottom() - py) / Plot.height() * (View.Y.Max - View.Y.Min);
}

ChartView ChartMapping::ViewOf(const QRectF& pixels) const
{
    const QRectF r = pixels.normalized();
    return ChartView{{PixelToX(r.left()), PixelToX(r.right())},
                     {PixelToY(r.bottom()), PixelToY(r.top())}};
}

QPointF DepthOffset(QSizeF room, double percent)
{
    const double side = std::max(0.0, std::min(room.width(), room.height()));
    const double offset = std::round(percent / 100.0 * side / 2.0);
    return {offset, -offset};
}

ChartLayout LayoutChart(const BarSeries& series, QSize size, const ChartFonts& fonts,
                        const ChartSettings& settings, const ZoomState& zoom,
                        const NumberSeparators& separators)
{
    ChartLayout layout;
    layout.Bounds = QRectF(QPointF(0, 0), QSizeF(size));
    layout.Mapping.View = ShownView(series, zoom);
    layout.Mapping.Plot = QRectF(0, 0, 1, 1);
    const ChartView& view = layout.Mapping.View;
    const auto& bars = series.Bars();
    const std::size_t count = bars.size();

    const QFontMetricsF valueMetrics(fonts.ValueLabels);
    const QFontMetricsF labelMetrics(fonts.BarLabels);
    const QFontMetricsF markMetrics(fonts.Marks);
    const QFontMetricsF legendMetrics(fonts.Legend);
    const QFontMetricsF titleMetrics(fonts.Title);

    const QRectF inner = layout.Bounds.adjusted(OuterMargin, OuterMargin, -OuterMargin, -OuterMargin);
    if (inner.width() < MinPlotSide || inner.height() < MinPlotSide)
        return layout;

    // Vertically, from the bottom: the legend, the bar labels, the plot, and
    // above it room for the tallest bar's mark.
    const double markHeight = LineHeight(markMetrics) + 2 * MarkPadY;
    const double labelBand = BarLabelGap + LineHeight(labelMetrics);
    const double plotRoomNeeded = markHeight + settings.MarkGap + labelBand + 4 * MinPlotSide;
    const double legendMax = std::min(layout.Bounds.height() * settings.LegendMaxHeightPercent / 100.0,
                                      inner.height() - plotRoomNeeded);
    LayoutLegend(layout, series, inner, legendMax, legendMetrics, separators);

    const double legendTop = layout.LegendBox.isEmpty() ? inner.bottom() : layout.LegendBox.top() - LegendGap;
    const QRectF room(inner.left(), inner.top(), inner.width(), legendTop - inner.top());
    layout.Depth = DepthOffset(room.size(), settings.DepthPercent);
    const double depth = layout.Depth.x();
    const double top = std::round(inner.top() + std::max(depth, depth / 2 + settings.MarkGap + markHeight));
    const double bottom = std::round(room.bottom() - labelBand);
    if (bottom - top < MinPlotSide)
        return layout;

    // Horizontally: the axis title, the widest axis number, the ticks; the
    // depth of the frame on the right.
    const TextMargins& margins = settings.ValueLabelMargins;
    const double marginUnit = settings.ValueLabelFontSize / 100.0;
    const double numberHeight =
        LineHeight(valueMetrics) + (margins.Top + margins.Bottom) * marginUnit;
    std::vector<double> tickValues;
    if (count > 0)
        tickValues = TickValues(view.Y, bottom - top, numberHeight * TickSpacingLines);
    std::vector<QString> tickTexts;
    double numbersWidth = 0;
    for (const double value : tickValues) {
        tickTexts.push_back(ValueText(value, separators));
        numbersWidth = std::max(numbersWidth, TextWidth(valueMetrics, tickTexts.back()));
    }
    if (numbersWidth > 0)
        numbersWidth += (margins.Left + margins.Right) * marginUnit + TickLabelGap;
    const bool hasTitle = !settings.ValueAxisTitle.isEmpty();
    const double titleBand = hasTitle ? settings.ValueAxisTitleSize : 0;
    const double left = std::round(inner.left() + titleBand + numbersWidth + settings.TickLength);
    const double right = std::round(inner.right() - depth);
    if (right - left < MinPlotSide)
        return layout;

    const QRectF plot(left, top, right - left, bottom - top);
    layout.Mapping.Plot = plot;
    const ChartMapping& map = layout.Mapping;
    const QPointF d = layout.Depth;

    layout.LeftWall = QPolygonF({plot.bottomLeft(), plot.topLeft(), plot.topLeft() + d, plot.bottomLeft() + d});
    layout.BottomWall = QPolygonF({plot.bottomLeft(), plot.bottomRight(), plot.bottomRight() + d, plot.bottomLeft() + d});
    layout.BackWall = QPolygonF({plot.topLeft() + d, plot.topRight() + d, plot.bottomRight() + d, plot.bottomLeft() + d});
    if (settings.ValueAxisLineVisible)
        layout.AxisLine = QLineF(plot.topLeft(), plot.bottomLeft());

    for (std::size_t k = 0; k < tickValues.size(); ++k) {
        const double y = std::round(map.YToPixel(tickValues[k]));
        AxisTick tick;
        tick.Value = tickValues[k];
        tick.Tick = QLineF(left - settings.TickLength, y, left, y);
        const double width = TextWidth(valueMetrics, tickTexts[k]);
        const double textRight = left - settings.TickLength - TickLabelGap - margins.Right * marginUnit;
        tick.Label = ChartText{QRectF(textRight - width, y - LineHeight(valueMetrics) / 2, width,
                                      LineHeight(valueMetrics)),
                               tickTexts[k], Qt::AlignRight | Qt::AlignVCenter};
        layout.Ticks.push_back(std::move(tick));
        if (y < plot.bottom()) {
            layout.WallGrid.emplace_back(QPointF(left, y), QPointF(left, y) + d);
            layout.BackGrid.emplace_back(QPointF(left, y) + d, QPointF(right, y) + d);
        }
    }

    if (hasTitle) {
        const QString text = titleMetrics.elidedText(settings.ValueAxisTitle, Qt::ElideRight,
                                                     plot.height() + depth);
        layout.Title = AxisTitle{text, QPointF(inner.left() + titleBand / 2, plot.center().y()),
                                 QSizeF(TextWidth(titleMetrics, text), LineHeight(titleMetrics))};
    }

    if (count == 0)
        return layout;

    // Only the bars in view are looked at: the cost of a paint follows the
    // plot's width, not the number of bars.
    const double slot = plot.width() / (view.X.Max - view.X.Min);
    const double half = settings.BarWidthPercent / 200.0;
    const std::size_t first = ToIndex(std::floor(view.X.Min - half) + 1, count);
    const std::size_t last = ToIndex(std::ceil(view.X.Max + half), count);
    layout.FirstVisible = first;
    layout.LastVisible = std::max(first, last);
    const auto topPixel = [&](double value) {
        return std::round(map.YToPixel(std::clamp(std::max(0.0, value), view.Y.Min, view.Y.Max)));
    };

    if (slot * settings.BarWidthPercent / 100.0 >= 1) {
        for (std::size_t i = first; i < last; ++i) {
            const double value = bars[i].Bar;
            if (!std::isfinite(value))
                continue;
            const double position = bars[i].X;
            const double low = std::max(std::min(0.0, value), view.Y.Min);
            const double high = std::min(std::max(0.0, value), view.Y.Max);
            if (low > high)
                continue;
            const double x0 = std::round(map.XToPixel(std::max(position - half, view.X.Min)));
            double x1 = std::round(map.XToPixel(std::min(position + half, view.X.Max)));
            if (x1 <= x0)
                x1 = x0 + 1;
            BarBox box = MakeBox(x0, x1, std::round(map.YToPixel(high)), std::round(map.YToPixel(low)),
                                 d.x(), BarColor(bars[i]), settings);
            box.Index = i;
            box.First = i;
            box.Last = i + 1;
            layout.Boxes.push_back(std::move(box));
        }
    } else {
        // Bars narrower than a pixel: one box per pixel column, as high as
        // the column's tallest bar (as low as its lowest below zero).
        layout.Merged = true;
        for (double px = plot.left(); px < plot.right(); ++px) {
            const std::size_t a = std::max(first, ToIndex(std::ceil(map.PixelToX(px)), count));
            const std::size_t b = std::min(last, ToIndex(std::ceil(map.PixelToX(px + 1)), count));
            if (a >= b)
                continue;
            const std::size_t tallest = series.TallestIn(a, b);
            const std::size_t lowest = series.LowestIn(a, b);
            const double highValue = Finite(bars[tallest].Bar);
            const double lowValue = Finite(bars[lowest].Bar);
            const double low = std::max(std::min(0.0, lowValue), view.Y.Min);
            const double high = std::min(std::max(0.0, highValue), view.Y.Max);
            if (low > high)
                continue;
            const std::size_t shown = (highValue > 0 || lowValue >= 0) ? tallest : lowest;
            BarBox box = MakeBox(px, px + 1, std::round(map.YToPixel(high)), std::round(map.YToPixel(low)),
                                 d.x(), BarColor(bars[shown]), settings);
            box.Index = shown;
            box.First = a;
            box.Last = b;
            layout.Boxes.push_back(std::move(box));
        }
    }

    // Faces that the next box, painted later, covers whole are dropped; in
    // a dense chart that is most of them. When the next box stands flush and
    // is no lower, it hides this one's side; when it is also a pixel taller,
    // it hides the top of a one-pixel column too (that top's pixels all lie
    // right of the column).
    for (std::size_t k = 0; k + 1 < layout.Boxes.size(); ++k) {
        BarBox& box = layout.Boxes[k];
        const BarBox& next = layout.Boxes[k + 1];
        if (next.Front.left() > box.Front.right() || next.Front.bottom() < box.Front.bottom())
            continue;
        if (next.Front.top() <= box.Front.top())
            box.Side.clear();
        if (box.Front.width() == 1 && next.Front.top() <= box.Front.top() - 1)
            box.Top.clear();
    }

    // Marks: on every k-th bar, k chosen so that even the narrowest box
    // would fit; a box that would still touch one already placed is left out.
    // Merged columns carry the mark of the bar they show, so a mark always
    // sits on top of what is drawn.
    {
        const double narrowest = TextWidth(markMetrics, QStringLiteral("0")) + 2 * MarkPadX;
        const double widest = std::max(60.0, std::floor(plot.width() * 0.45));
        struct Candidate {
            std::size_t Index;
            double Centre;
        };
        std::vector<Candidate> candidates;
        if (!layout.Merged) {
            const auto stride = static_cast<std::size_t>(
                std::max(1.0, std::ceil((narrowest + MarkSpacing) / slot)));
            for (std::size_t i = (first + stride - 1) / stride * stride; i < last; i += stride)
                candidates.push_back({i, map.XToPixel(bars[i].X)});
        } else {
            const auto stride = static_cast<std::size_t>(std::ceil(narrowest + MarkSpacing));
            for (std::size_t j = 0; j < layout.Boxes.size(); j += stride)
                candidates.push_back({layout.Boxes[j].Index, layout.Boxes[j].Front.center().x()});
        }
        std::vector<QRectF> placed;
        for (const Candidate& candidate : candidates) {
            const std::size_t i = candidate.Index;
            const double value = bars[i].Bar;
            const double centre = candidate.Centre;
            if (!std::isfinite(value) || std::max(0.0, value) > view.Y.Max
                || std::max(0.0, value) < view.Y.Min || centre < plot.left() || centre > plot.right())
                continue;
            const auto [text, textWidth] =
                Fitted(markMetrics, bars[i].Label.isEmpty() ? ValueText(value, separators) : bars[i].Label,
                       widest - 2 * MarkPadX);
            const QPointF anchor(std::round(centre + d.x() / 2), topPixel(value) + d.y() / 2);
            const double width = textWidth + 2 * MarkPadX;
            QRectF box(std::round(anchor.x() - width / 2), anchor.y() - settings.MarkGap - markHeight,
                       width, markHeight);
            if (box.left() < layout.Bounds.left() + 2)
                box.moveLeft(layout.Bounds.left() + 2);
            if (box.right() > layout.Bounds.right() - 2)
                box.moveRight(layout.Bounds.right() - 2);
            const QRectF guard = box.adjusted(-MarkSpacing, -MarkSpacing, MarkSpacing, MarkSpacing);
            // At most a plot's width of narrowest boxes are candidates, so
            // checking against every placed box stays cheap.
            if (std::any_of(placed.begin(), placed.end(),
                            [&](const QRectF& other) { return other.intersects(guard); }))
                continue;
            placed.push_back(box);
            BarMark mark;
            mark.Index = i;
            mark.Anchor = anchor;
            mark.Connector = QLineF(anchor, QPointF(anchor.x(), box.bottom()));
            mark.Box = ChartText{box, text, Qt::AlignCenter};
            layout.Marks.push_back(std::move(mark));
        }
    }

    // Bar labels, or the positions when no bar has a label. Positions go on
    // a 1-2-5 stride wide enough for the longest number in view; labels on
    // every k-th bar, then left out where they would run into the last one.
    {
        layout.LabelsArePositions = !series.AnyLabel();
        const double labelTop = plot.bottom() + BarLabelGap;
        const double height = LineHeight(labelMetrics);
        std::size_t stride = 1;
        if (layout.LabelsArePositions) {
            const double widest =
                TextWidth(labelMetrics, ValueText(static_cast<double>(std::max(first + 1, last) - 1), separators));
            stride = NiceStride(static_cast<std::size_t>(std::max(1.0, std::ceil((widest + LabelSpacing) / slot))));
        } else {
            const double narrowest = TextWidth(labelMetrics, QStringLiteral("MMM"));
            stride = static_cast<std::size_t>(std::max(1.0, std::ceil((narrowest + LabelSpacing) / slot)));
        }
        const double widest = std::min(plot.width(), std::max(static_cast<double>(stride) * slot - LabelSpacing, 200.0));
        double lastRight = -std::numeric_limits<double>::infinity();
        for (std::size_t i = (first + stride - 1) / stride * stride; i < last; i += stride) {
            const double centre = map.XToPixel(bars[i].X);
            if (centre < plot.left() || centre > plot.right())
                continue;
            const QString& name = layout.LabelsArePositions ? ValueText(bars[i].X, separators) : bars[i].Label;
            if (name.isEmpty())
                continue;
            const auto [text, width] = Fitted(labelMetrics, name, widest);
            QRectF rect(std::round(centre - width / 2), labelTop, width, height);
            if (rect.left() < layout.Bounds.left() + 2)
                rect.moveLeft(layout.Bounds.left() + 2);
            if (rect.right() > layout.Bounds.right() - 2)
                rect.moveRight(layout.Bounds.right() - 2);
            if (rect.left() < lastRight + LabelSpacing)
                continue;
            lastRight = rect.right();
            layout.Labels.push_back(BarLabel{i, ChartText{rect, text, Qt::AlignCenter}});
        }
    }
    return layout;
}

std::optional<std::size_t> BarAt(const ChartLayout& layout, QPointF point)
{
    // Later boxes are painted over earlier ones, so they win.
    for (auto it = layout.Boxes.rbegin(); it != layout.Boxes.rend(); ++it) {
        if (it->Front.contains(point) || it->Side.containsPoint(point, Qt::OddEvenFill)
            || it->Top.containsPoint(point, Qt::OddEvenFill))
            return it->Index;
    }
    return std::nullopt;
}

QString DescribeChart(const BarSeries& series, const ChartView& view,
                      const NumberSeparators& separators, std::size_t listed)
{
    // Rebuilt on every add: plain appends, no argument parsing.
    const auto& bars = series.Bars();
    const std::size_t count = bars.size();
    if (count == 0)
        return QStringLiteral("No bars.");
    QString text;
    text.reserve(64 + static_cast<qsizetype>(std::min<std::size_t>(listed, count)) * 32);
    text += count == 1 ? QStringLiteral("1 bar.")
                       : ValueText(static_cast<double>(count), separators) + QStringLiteral(" bars.");
    const std::size_t first = ToIndex(std::ceil(view.X.Min), count);
    const std::size_t last = ToIndex(std::floor(view.X.Max) + 1, count);
    if (first >= last)
        return text + QStringLiteral(" None in view.");
    const std::size_t visible = last - first;
    if (visible < count) {
        text += QLatin1Char(' ') + ValueText(static_cast<double>(visible), separators);
        text += QStringLiteral(" in view.");
    }
    const std::size_t from = visible > listed ? last - listed : first;
    if (from > first) {
        text += QStringLiteral(" The last ") + QString::number(listed);
        text += QLatin1Char(':');
    }
    for (std::size_t i = from; i < last; ++i) {
        text += QLatin1Char(' ');
        if (bars[i].Label.isEmpty())
            text += QStringLiteral("Bar ") + ValueText(bars[i].X, separators);
        else
            text += bars[i].Label;
        text += QStringLiteral(", ") + ValueText(bars[i].Bar, separators);
        text += QLatin1Char(i + 1 < last ? ';' : '.');
    }
    return text;
}
