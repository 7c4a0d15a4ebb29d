#include "ui/chart/chart_view.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Clamps a position to [0, count] before it becomes an index.
std::size_t ToIndex(double position, std::size_t count)
{
    if (!(position > 0))
        return 0;
    if (position >= static_cast<double>(count))
        return count;
    return static_cast<std::size_t>(position);
}

} // namespace

std::size_t BarsThatFit(double plotWidth, const ChartSettings& settings)
{
    const double slot = settings.MinBarFront * 100.0 / settings.BarWidthPercent;
    if (!(plotWidth > slot))
        return 1;
    return static_cast<std::size_t>(std::floor(plotWidth / slot));
}

BarWindow PanWindow(std::size_t count, std::size_t fit, const PanState& pan)
{
    if (count <= fit)
        return {0, count};
    const std::size_t newest = count - fit;
    const std::size_t first = std::min(pan.First.value_or(newest), newest);
    return {first, first + fit};
}

PanState PanBy(const PanState& pan, std::size_t count, std::size_t fit, long steps)
{
    if (count <= fit)
        return {};
    const auto newest = static_cast<long>(count - fit);
    const long from = pan.First ? std::min(static_cast<long>(*pan.First), newest) : newest;
    const long to = std::clamp(from + steps, 0L, newest);
    if (to == newest)
        return {};
    return {static_cast<std::size_t>(to)};
}

ChartView AutomaticView(const BarSeries& series, const BarWindow& window)
{
    ChartView view;
    const double first = static_cast<double>(window.First);
    view.X = {first - 0.5, first + static_cast<double>(std::max<std::size_t>(window.Size(), 1)) - 0.5};
    view.Y = {std::min(0.0, series.Smallest()), std::max(0.0, series.Largest())};
    if (!(view.Y.Max > view.Y.Min))
        view.Y.Max = view.Y.Min + 1;
    return view;
}

BarWindow BarsInView(const ChartView& view, std::size_t count, const ChartSettings& settings)
{
    const double half = settings.BarWidthPercent / 200.0;
    const std::size_t first = ToIndex(std::floor(view.X.Min - half) + 1, count);
    const std::size_t last = ToIndex(std::ceil(view.X.Max + half), count);
    return {first, std::max(first, last)};
}

std::size_t StepBar(std::size_t current, std::size_t count, BarStep step)
{
    const std::size_t last = count > 0 ? count - 1 : 0;
    switch (step) {
    case BarStep::Previous: return current > 0 ? std::min(current, last + 1) - 1 : 0;
    case BarStep::Next: return std::min(current + 1, last);
    case BarStep::First: return 0;
    case BarStep::Last: return last;
    }
    return current;
}

double StepsToShow(const ChartView& view, std::size_t bar)
{
    // Bar i fills its slot from i - 0.5 to i + 0.5.
    const double left = static_cast<double>(bar) - 0.5;
    const double right = static_cast<double>(bar) + 0.5;
    if (left < view.X.Min)
        return std::floor(left - view.X.Min);
    if (right > view.X.Max)
        return std::ceil(right - view.X.Max);
    return 0;
}

ChartView ShiftView(const ChartView& view, std::size_t count, double steps)
{
    const double width = view.X.Max - view.X.Min;
    const double lowest = -0.5;
    const double highest = std::max(lowest + width, static_cast<double>(count) - 0.5);
    ChartView shifted = view;
    shifted.X.Min = std::clamp(view.X.Min + steps, lowest, highest - width);
    shifted.X.Max = shifted.X.Min + width;
    return shifted;
}

ScrollIndicator ScrollIndicatorFor(const QRectF& track, const BarWindow& shown, std::size_t count)
{
    // Never thinner than its height, so a window of a few bars among
    // thousands can still be seen.
    const double total = static_cast<double>(std::max<std::size_t>(count, 1));
    const double width = std::min(track.width(), std::max(track.height() * 3,
                                  std::round(track.width() * static_cast<double>(shown.Size()) / total)));
    // The thumb travels the track as the window travels the bars, end to end.
    const std::size_t hidden = count > shown.Size() ? count - shown.Size() : 0;
    const double travel = track.width() - width;
    const double left = track.left() + (hidden == 0 ? 0.0
                                                    : std::round(travel * static_cast<double>(std::min(shown.First, hidden))
                                                                 / static_cast<double>(hidden)));
    return {track, QRectF(left, track.top(), width, track.height())};
}

ScrollPart ScrollPartAt(const ScrollIndicator& scroll, QPointF point, double grip)
{
    if (!scroll.Track.adjusted(0, -grip, 0, grip).contains(point))
        return ScrollPart::None;
    if (point.x() < scroll.Thumb.left())
        return ScrollPart::PageBack;
    if (point.x() >= scroll.Thumb.right())
        return ScrollPart::PageForward;
    return ScrollPart::Thumb;
}

std::size_t FirstBarForThumb(const ScrollIndicator& scroll, double thumbLeft, std::size_t shown,
                             std::size_t count)
{
    const double travel = scroll.Track.width() - scroll.Thumb.width();
    if (count <= shown || !(travel > 0))
        return 0;
    const double share = (thumbLeft - scroll.Track.left()) / travel;
    return std::min(ToIndex(std::round(share * static_cast<double>(count - shown)), count), count - shown);
}

ZoomAction DecideZoom(QPoint press, QPoint release, int threshold)
{
    const int across = release.x() - press.x();
    const int down = release.y() - press.y();
    if (std::abs(across) <= threshold || std::abs(down) <= threshold)
        return ZoomAction::None;
    return across > 0 ? ZoomAction::ZoomIn : ZoomAction::Undo;
}

QRectF ZoomRectangle(const QRectF& plot, QPoint press, QPoint release)
{
    const QRectF dragged = QRectF(QPointF(press), QPointF(release)).normalized().intersected(plot);
    return dragged.width() > 0 && dragged.height() > 0 ? dragged : QRectF();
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
