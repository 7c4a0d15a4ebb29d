#pragma once
// Which part of the value plane a chart shows: the window of bars that fit
// side by side at a readable width, panned sideways, or a zoomed rectangle;
// and the mapping from values to pixels.

#include "ui/chart/chart_bar.h"
#include "ui/chart/chart_settings.h"

#include <QPoint>
#include <QRectF>

#include <cstddef>
#include <optional>

struct AxisRange {
    double Min = 0;
    double Max = 1;
};

// The part of the value plane that the plot shows.
struct ChartView {
    AxisRange X; // bar positions; bar i is centred on i
    AxisRange Y; // bar values
};

// Empty while the chart follows its bars; a fixed view once zoomed.
struct ZoomState {
    std::optional<ChartView> View;
};

// The first bar of the window once the user has panned; empty while the
// window follows the newest bars.
struct PanState {
    std::optional<std::size_t> First;
};

// Bars [First, Last).
struct BarWindow {
    std::size_t First = 0;
    std::size_t Last = 0;
    std::size_t Size() const { return Last - First; }
};

// How many bars fit side by side on a plot this wide with fronts of at
// least settings.MinBarFront pixels; at least one.
std::size_t BarsThatFit(double plotWidth, const ChartSettings& settings);

// The bars shown out of `count` when `fit` fit: all of them, or `fit` of
// them starting where the user panned to, or else the newest.
BarWindow PanWindow(std::size_t count, std::size_t fit, const PanState& pan);

// Panned `steps` bars (negative: towards the oldest). Reaching the newest
// bars goes back to following them.
PanState PanBy(const PanState& pan, std::size_t count, std::size_t fit, long steps);

// From half a slot left of the window's first bar to half a slot right of
// its last; from 0 (or the lowest bar) to the largest bar of all, so bars
// compare alike wherever the window stands.
ChartView AutomaticView(const BarSeries& series, const BarWindow& window);

// Bars that stand at least partly in the view's positions.
BarWindow BarsInView(const ChartView& view, std::size_t count, const ChartSettings& settings);

// The keyboard's moves among `count` bars (at least one): the one before or
// after `current`, or the first or last; each stops at the ends.
enum class BarStep { Previous, Next, First, Last };
std::size_t StepBar(std::size_t current, std::size_t count, BarStep step);

// How many bars a view must shift (negative: towards the oldest) for bar
// `bar` to stand wholly in it; 0 when it does already.
double StepsToShow(const ChartView& view, std::size_t bar);

// A zoomed view shifted by `steps` bars, kept within the bars.
ChartView ShiftView(const ChartView& view, std::size_t count, double steps);

// The slim bar under the bar labels that shows where the bars in view stand
// among all of them.
struct ScrollIndicator {
    QRectF Track;
    QRectF Thumb;
};
ScrollIndicator ScrollIndicatorFor(const QRectF& track, const BarWindow& shown, std::size_t count);

// Where `x` (pixels) falls on the indicator: on the thumb, on the track
// before or after it, or outside it. The indicator is a few pixels high, so
// it is hit from a band `grip` pixels above and below it as well.
enum class ScrollPart { None, Thumb, PageBack, PageForward };
ScrollPart ScrollPartAt(const ScrollIndicator& scroll, QPointF point, double grip);

// The first bar shown when the thumb is dragged so that its left edge stands
// at `thumbLeft` (pixels): the thumb's travel along the track is the
// window's travel along the bars, from the oldest to the newest.
std::size_t FirstBarForThumb(const ScrollIndicator& scroll, double thumbLeft, std::size_t shown,
                             std::size_t count);

enum class ZoomAction { None, ZoomIn, Undo };
// What releasing a left-button drag does.
ZoomAction DecideZoom(QPoint press, QPoint release, int threshold);

// The part of `plot` that a drag from `press` to `release` encloses: a zoom
// never leaves the plot, so it never shows values the bars do not reach
// (below 0 when no bar is negative). Empty when the drag misses the plot.
QRectF ZoomRectangle(const QRectF& plot, QPoint press, QPoint release);

// Value to pixel and back on the front face of the frame.
struct ChartMapping {
    QRectF Plot;
    ChartView View;

    double XToPixel(double x) const;
    double YToPixel(double y) const;
    double PixelToX(double px) const;
    double PixelToY(double py) const;
    // The values that a rectangle of pixels covers.
    ChartView ViewOf(const QRectF& pixels) const;
};
