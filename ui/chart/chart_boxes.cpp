#include "ui/chart/chart_boxes.h"

#include <QColor>

#include <algorithm>
#include <cmath>

namespace {

QRgb Darker(QRgb color, int factor)
{
    return QColor::fromRgba(color).darker(factor).rgba();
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

QPointF BarDepth(QPointF frameDepth, const ChartMapping& map)
{
    const double slot = map.Plot.width() / (map.View.X.Max - map.View.X.Min);
    const double depth = std::min(frameDepth.x(), std::max(1.0, std::floor(slot / 2)));
    return {depth, -depth};
}

std::vector<BarBox> LayoutBoxes(const BarSeries& series, const BarWindow& window, const ChartMapping& map,
                                QPointF depth, const ChartSettings& settings)
{
    const auto& bars = series.Bars();
    const ChartView& view = map.View;
    const double half = settings.BarWidthPercent / 200.0;
    std::vector<BarBox> boxes;
    boxes.reserve(window.Size());
    for (std::size_t i = window.First; i < window.Last; ++i) {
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
        BarBox box = MakeBox(x0, x1, std::round(map.YToPixel(high)), std::round(map.YToPixel(low)), depth.x(),
                             BarColor(bars[i]), settings);
        box.Index = i;
        boxes.push_back(std::move(box));
    }
    // A box that the next one, painted later, hides whole is not drawn: when
    // the next stands flush and is no lower, it hides this one's side.
    for (std::size_t k = 0; k + 1 < boxes.size(); ++k) {
        BarBox& box = boxes[k];
        const BarBox& next = boxes[k + 1];
        if (next.Front.left() <= box.Front.right() && next.Front.bottom() >= box.Front.bottom()
            && next.Front.top() <= box.Front.top())
            box.Side.clear();
    }
    return boxes;
}
