#include "ui/chart/chart_marks.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Whether `box` keeps the marks' spacing from everything in `taken`.
bool KeepsClearOf(const QRectF& box, const std::vector<QRectF>& taken)
{
    const QRectF guard = box.adjusted(-MarkSpacing, -MarkSpacing, MarkSpacing, MarkSpacing);
    return std::none_of(taken.begin(), taken.end(), [&](const QRectF& other) { return other.intersects(guard); });
}

// Where a box of `width` may start so that it spans `centre` with its
// padding to spare, stays in `bounds` and keeps clear of `taken`: the free
// place nearest to standing centred, if any.
std::optional<double> FreeLeft(double centre, double width, double top, double height, const QRectF& bounds,
                               const std::vector<QRectF>& taken)
{
    const double lowest = std::max(centre - width + MarkPadX, bounds.left());
    const double highest = std::min(centre - MarkPadX, bounds.right() - width);
    if (lowest > highest)
        return std::nullopt;
    // Only what shares the box's rows can be in its way.
    std::vector<QRectF> row;
    for (const QRectF& other : taken)
        if (other.bottom() + MarkSpacing > top && other.top() - MarkSpacing < top + height
            && other.right() + MarkSpacing > lowest && other.left() - MarkSpacing < highest + width)
            row.push_back(other);
    const double centred = std::clamp(std::round(centre - width / 2), lowest, highest);
    std::vector<double> lefts{centred};
    for (const QRectF& other : row) {
        lefts.push_back(std::ceil(other.right() + MarkSpacing) + 1);
        lefts.push_back(std::floor(other.left() - MarkSpacing - width) - 1);
    }
    std::sort(lefts.begin(), lefts.end(),
              [&](double a, double b) { return std::abs(a - centred) < std::abs(b - centred); });
    for (const double left : lefts) {
        if (left < lowest || left > highest)
            continue;
        if (KeepsClearOf(QRectF(left, top, width, height), row))
            return left;
    }
    return std::nullopt;
}

} // namespace

double MarkHeight(const ChartFonts& fonts)
{
    return LineHeight(QFontMetricsF(fonts.Marks)) + 2 * MarkPadY;
}

std::vector<BarMark> PlaceMarks(const BarSeries& series, const std::vector<BarBox>& boxes,
                                const ChartMapping& map, QPointF depth, const std::vector<QRectF>& obstacles,
                                const QRectF& bounds, const ChartFonts& fonts, const ChartSettings& settings,
                                const NumberSeparators& separators)
{
    const auto& bars = series.Bars();
    const QFontMetricsF metrics(fonts.Marks);
    const double height = MarkHeight(fonts);
    const double widest = std::max(60.0, std::floor(map.Plot.width() * 0.45));
    const QRectF inside = bounds.adjusted(2, 2, -2, -2);

    // Tallest first, then the newest.
    std::vector<const BarBox*> order;
    order.reserve(boxes.size());
    for (const BarBox& box : boxes)
        order.push_back(&box);
    std::stable_sort(order.begin(), order.end(), [&](const BarBox* a, const BarBox* b) {
        const double va = bars[a->Index].Bar;
        const double vb = bars[b->Index].Bar;
        return va != vb ? va > vb : a->Index > b->Index;
    });

    // A mark lies on no bar but its own: over a neighbour it would hide the
    // very bar it is compared with. Its own bar stays below its line.
    std::vector<QRectF> bodies;
    bodies.reserve(boxes.size());
    for (const BarBox& box : boxes)
        bodies.push_back(box.Front.united(box.Front.translated(depth)));

    std::vector<QRectF> taken = obstacles;
    std::vector<BarMark> marks;
    for (const BarBox* box : order) {
        const std::size_t i = box->Index;
        std::vector<QRectF> blocked = taken;
        for (std::size_t j = 0; j < boxes.size(); ++j)
            if (boxes[j].Index != i)
                blocked.push_back(bodies[j]);
        const double value = bars[i].Bar;
        // A bar cut at the top of a zoomed view would carry its mark off the chart.
        if (std::max(0.0, value) > map.View.Y.Max || std::max(0.0, value) < map.View.Y.Min)
            continue;
        const auto [text, textWidth] = Fitted(
            metrics, bars[i].Label.isEmpty() ? ValueText(value, separators) : bars[i].Label, widest - 2 * MarkPadX);
        const QPointF anchor(std::round(box->Front.center().x() + depth.x() / 2), box->Front.top() + depth.y() / 2);
        const double width = textWidth + 2 * MarkPadX;
        const double top = anchor.y() - settings.MarkGap - height;
        if (top < inside.top())
            continue;
        const auto left = FreeLeft(anchor.x(), width, top, height, inside, blocked);
        if (!left)
            continue;
        const QRectF rect(*left, top, width, height);
        taken.push_back(rect);
        marks.push_back(BarMark{i, anchor, QLineF(anchor, QPointF(anchor.x(), rect.bottom())),
                                ChartText{rect, text, Qt::AlignCenter}});
    }
    std::sort(marks.begin(), marks.end(), [](const BarMark& a, const BarMark& b) { return a.Index < b.Index; });
    return marks;
}
