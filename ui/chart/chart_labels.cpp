#include "ui/chart/chart_labels.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

namespace {

constexpr double LabelSpacing = 10; // the least room between two bar labels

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

// A label `width` wide centred under `centre` on whole pixels, moved into
// [from, to] where it would stick out.
QRectF PlacedLabel(double centre, double width, double top, double height, double from, double to)
{
    QRectF rect(std::round(centre - width / 2), top, width, height);
    if (rect.left() < from)
        rect.moveLeft(from);
    if (rect.right() > to)
        rect.moveRight(to);
    return rect;
}

} // namespace

std::vector<BarLabel> LayoutBarLabels(const BarSeries& series, const BarWindow& window, const ChartMapping& map,
                                      double top, const QRectF& bounds, const ChartFonts& fonts,
                                      const NumberSeparators& separators)
{
    std::vector<BarLabel> labels;
    if (window.Size() == 0)
        return labels;
    const auto& bars = series.Bars();
    const QFontMetricsF metrics(fonts.BarLabels);
    const bool positions = !series.AnyLabel();
    const double slot = map.Plot.width() / (map.View.X.Max - map.View.X.Min);
    const double height = LineHeight(metrics);
    // Numbers are never cut; labels are cut to their bars' share of the
    // width, but not below a few letters.
    std::size_t stride = 1;
    double widest = map.Plot.width();
    if (positions) {
        const double number = TextWidth(metrics, ValueText(static_cast<double>(window.Last - 1), separators));
        stride = NiceStride(static_cast<std::size_t>(std::max(1.0, std::ceil((number + LabelSpacing) / slot))));
    } else {
        const double narrowest = TextWidth(metrics, QStringLiteral("MMM") + Ellipsis);
        stride = static_cast<std::size_t>(std::max(1.0, std::ceil((narrowest + LabelSpacing) / slot)));
        widest = std::min(widest, std::max(static_cast<double>(stride) * slot - LabelSpacing, narrowest));
    }
    const QRectF inside = bounds.adjusted(2, 0, -2, 0);
    double lastRight = -std::numeric_limits<double>::infinity();
    for (std::size_t i = (window.First + stride - 1) / stride * stride; i < window.Last; i += stride) {
        const double centre = map.XToPixel(bars[i].X);
        if (centre < map.Plot.left() || centre > map.Plot.right())
            continue;
        const QString name = positions ? ValueText(bars[i].X, separators) : bars[i].Label;
        if (name.isEmpty())
            continue;
        auto [text, width] = Fitted(metrics, name, widest);
        QRectF rect = PlacedLabel(centre, width, top, height, inside.left(), inside.right());
        if (rect.left() < lastRight + LabelSpacing) {
            // Rounding, or the label before pushed in from the chart's edge,
            // took some of this one's room: it is cut shorter, not dropped.
            // Numbers are never cut, so a position that does not fit goes.
            if (positions)
                continue;
            const double from = lastRight + LabelSpacing;
            const double to = std::min(inside.right(), centre + widest / 2);
            std::tie(text, width) = Fitted(metrics, name, to - from);
            // The stride leaves every label room for a letter and the
            // ellipsis; only a chart too small for that loses one.
            if (width > to - from || text.isEmpty() || text == Ellipsis)
                continue;
            rect = PlacedLabel(centre, width, top, height, from, to);
        }
        lastRight = rect.right();
        labels.push_back(BarLabel{i, ChartText{rect, text, Qt::AlignCenter}});
    }
    return labels;
}
