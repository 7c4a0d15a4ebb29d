#include "ui/chart/chart_frame.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double MinPlotSide = 8;
constexpr double TickLabelGap = 3;       // tick end to its number
constexpr double TickSpacingLines = 2.2; // value-axis numbers at least this many lines apart
constexpr double TopTickRoom = 1.5;      // in lines, under the number at the top of the axis

// The largest power of ten that is not above `raw` (> 0). Found with
// multiplications and one division only, which IEEE arithmetic rounds alike
// everywhere: std::pow and std::log10 come from the C library, and MinGW-w64's
// pow(10, -2) is 0.010000000000000002 where glibc's is 0.01, which would move
// the chart's steps. Powers up to 1e22 are exact doubles, so 1 / 1e2 is the
// double nearest to 0.01, as glibc's pow gives it.
double PowerOfTenAtMost(double raw)
{
    double power = 1;
    if (raw >= 1) {
        while (power * 10 <= raw)
            power *= 10;
        return power;
    }
    while (1 / power > raw && power < std::numeric_limits<double>::max() / 10)
        power *= 10;
    return 1 / power;
}

// 1, 2 or 5 times a power of ten, no less than `raw`.
double NiceStep(double raw)
{
    const double power = PowerOfTenAtMost(raw);
    for (const double multiple : {1.0, 2.0, 5.0, 10.0})
        if (multiple * power >= raw * (1 - 1e-9))
            return multiple * power;
    return 10 * power;
}

// The values of the axis numbers between the ends of the range, on a step
// that keeps them `spacing` pixels apart at least, and the top end. The value texts carry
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
    // The top of the axis always carries its number, so the reader sees how
    // far it goes; a step number too close under it gives way.
    if (values.empty() || values.back() < range.Max * (1 - 1e-12)) {
        if (!values.empty() && (range.Max - values.back()) / span * height < spacing / TickSpacingLines * TopTickRoom)
            values.pop_back();
        values.push_back(range.Max);
    }
    return values;
}

// How far the back of the frame sits from the front, in whole pixels: the
// depth is DepthPercent of the shorter side of the room left for the plot,
// and like a cabinet drawing the receding edges go off at 45 degrees at
// about seven tenths of that length, half of the depth to the right and half
// up, so a deep frame does not swamp narrow bars. The one place that turns
// the depth setting into pixels.
QPointF DepthOffset(QSizeF room, double percent)
{
    const double side = std::max(0.0, std::min(room.width(), room.height()));
    const double offset = std::round(percent / 100.0 * side / 2.0);
    return {offset, -offset};
}

} // namespace

double FrameLeastHeight(const ChartFonts& fonts, const ChartSettings& settings)
{
    return MarkHeight(fonts) + settings.MarkGap + BarLabelGap + LineHeight(QFontMetricsF(fonts.BarLabels))
         + 4 * MinPlotSide;
}

QRectF AxisTitle::Covered() const
{
    return {Center.x() - Size.height() / 2, Center.y() - Size.width() / 2, Size.height(), Size.width()};
}

std::optional<FrameLayout> LayoutFrame(const QRectF& room, const ChartView& view, bool numbered,
                                       const ChartFonts& fonts, const ChartSettings& settings,
                                       const NumberSeparators& separators)
{
    if (room.width() < MinPlotSide || room.height() < MinPlotSide)
        return std::nullopt;
    const QFontMetricsF valueMetrics(fonts.ValueLabels);
    const QFontMetricsF titleMetrics(fonts.Title);

    FrameLayout frame;
    frame.Depth = DepthOffset(room.size(), settings.DepthPercent);
    const double depth = frame.Depth.x();
    const double labelBand = BarLabelGap + LineHeight(QFontMetricsF(fonts.BarLabels));
    const double top = std::round(room.top() + std::max(depth, depth / 2 + settings.MarkGap + MarkHeight(fonts)));
    const double bottom = std::round(room.bottom() - labelBand);
    if (bottom - top < MinPlotSide)
        return std::nullopt;

    // Horizontally: the axis title, the widest axis number, the ticks; the
    // depth of the frame on the right.
    const TextMargins& margins = settings.ValueLabelMargins;
    const double marginUnit = settings.ValueLabelFontSize / 100.0;
    const double numberHeight = LineHeight(valueMetrics) + (margins.Top + margins.Bottom) * marginUnit;
    std::vector<double> tickValues;
    if (numbered)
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
    const double left = std::round(room.left() + titleBand + numbersWidth + settings.TickLength);
    const double right = std::round(room.right() - depth);
    if (right - left < MinPlotSide)
        return std::nullopt;

    const QRectF plot(left, top, right - left, bottom - top);
    frame.Mapping = ChartMapping{plot, view};
    const QPointF d = frame.Depth;
    frame.LeftWall = QPolygonF({plot.bottomLeft(), plot.topLeft(), plot.topLeft() + d, plot.bottomLeft() + d});
    frame.BottomWall = QPolygonF({plot.bottomLeft(), plot.bottomRight(), plot.bottomRight() + d, plot.bottomLeft() + d});
    frame.BackWall = QPolygonF({plot.topLeft() + d, plot.topRight() + d, plot.bottomRight() + d, plot.bottomLeft() + d});
    if (settings.ValueAxisLineVisible)
        frame.AxisLine = QLineF(plot.topLeft(), plot.bottomLeft());

    for (std::size_t k = 0; k < tickValues.size(); ++k) {
        const double y = std::round(frame.Mapping.YToPixel(tickValues[k]));
        AxisTick tick;
        tick.Value = tickValues[k];
        tick.Tick = QLineF(left - settings.TickLength, y, left, y);
        const double width = TextWidth(valueMetrics, tickTexts[k]);
        const double textRight = left - settings.TickLength - TickLabelGap - margins.Right * marginUnit;
        tick.Label = ChartText{QRectF(textRight - width, y - LineHeight(valueMetrics) / 2, width,
                                      LineHeight(valueMetrics)),
                               tickTexts[k], Qt::AlignRight | Qt::AlignVCenter};
        frame.Ticks.push_back(std::move(tick));
        if (y < plot.bottom()) {
            frame.WallGrid.emplace_back(QPointF(left, y), QPointF(left, y) + d);
            frame.BackGrid.emplace_back(QPointF(left, y) + d, QPointF(right, y) + d);
        }
    }

    if (hasTitle) {
        const QString text = titleMetrics.elidedText(settings.ValueAxisTitle, Qt::ElideRight, plot.height() + depth);
        frame.Title = AxisTitle{text, QPointF(room.left() + titleBand / 2, plot.center().y()),
                                QSizeF(TextWidth(titleMetrics, text), LineHeight(titleMetrics))};
    }
    return frame;
}
