#pragma once
// Where everything on a result chart goes, worked out without painting: the
// widget draws exactly what LayoutChart returns, and maps the mouse through
// the same ChartMapping, so tests can check the picture's geometry and texts
// with nothing but fonts.

#include "ui/chart/chart_bar.h"
#include "ui/chart/chart_settings.h"
#include "core/number_text.h"

#include <QFont>
#include <QLineF>
#include <QPoint>
#include <QPolygonF>
#include <QRectF>
#include <QSize>
#include <QString>

#include <cstddef>
#include <optional>
#include <vector>

struct ChartFonts {
    QFont ValueLabels;
    QFont Title;
    QFont BarLabels;
    QFont Marks;
    QFont Legend;
};

// A font of the given family at a size in 96-dpi pixels.
QFont ChartFont(const QString& family, double size);
ChartFonts MakeChartFonts(const ChartSettings& settings, const QString& family);

// "#,##0.###" with the user's separators.
QString ValueText(double value, const NumberSeparators& separators);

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

// From half a slot left of the first bar to half a slot right of the last,
// and from 0 (or the lowest bar) to the largest bar.
ChartView AutomaticView(const BarSeries& series);
ChartView ShownView(const BarSeries& series, const ZoomState& zoom);

enum class ZoomAction { None, ZoomIn, Undo };
// What releasing a left-button drag does.
ZoomAction DecideZoom(QPoint press, QPoint release, int threshold);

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

// How far the back of the frame sits from the front, in whole pixels: the
// depth is DepthPercent of the shorter side of the room left for the plot,
// and like a cabinet drawing the receding edges go off at 45 degrees at
// about seven tenths of that length, half of the depth to the right and half
// up, so a deep frame does not swamp narrow bars. The one place that turns
// the depth setting into pixels.
QPointF DepthOffset(QSizeF room, double percent);

struct ChartText {
    QRectF Rect;
    QString Text;
    Qt::Alignment Align = Qt::AlignCenter;
};

struct AxisTick {
    double Value = 0;
    QLineF Tick;
    ChartText Label;
};

// One box on the plot: a single bar, or when bars are narrower than a pixel,
// every bar whose centre falls in one pixel column, drawn at the column's
// extreme and in the colour of that extreme bar.
struct BarBox {
    std::size_t Index = 0; // the bar whose value and colour the box shows
    std::size_t First = 0; // bars [First, Last) that the box stands for
    std::size_t Last = 0;
    QRectF Front;
    QPolygonF Side; // empty when the next box hides it
    QPolygonF Top;  // likewise
    QRgb FrontColor = 0;
    QRgb SideColor = 0;
    QRgb TopColor = 0;
};

struct BarMark {
    std::size_t Index = 0;
    QPointF Anchor; // centre of the bar's top face
    QLineF Connector;
    ChartText Box;
};

struct BarLabel {
    std::size_t Index = 0;
    ChartText Text;
};

struct LegendRow {
    std::size_t Index = 0;
    QRectF Swatch;
    QRgb Color = 0;
    ChartText Value;
    ChartText Label; // empty text when the bar has no label
};

// Drawn turned a quarter to the left, reading bottom to top.
struct AxisTitle {
    QString Text;
    QPointF Center;
    QSizeF Size; // before turning
};

struct ChartLayout {
    QRectF Bounds;
    ChartMapping Mapping;
    QPointF Depth; // from the front face to the back, (+d, -d)

    QPolygonF LeftWall;
    QPolygonF BottomWall;
    QPolygonF BackWall;
    std::vector<QLineF> WallGrid; // across the left wall at the ticks
    std::vector<QLineF> BackGrid; // along the back plane at the ticks
    std::optional<QLineF> AxisLine;
    std::vector<AxisTick> Ticks;
    std::optional<AxisTitle> Title;

    std::vector<BarBox> Boxes; // left to right, the order to paint them in
    bool Merged = false;       // boxes stand for pixel columns, not bars
    std::vector<BarMark> Marks;
    std::vector<BarLabel> Labels;
    bool LabelsArePositions = false;

    QRectF LegendBox; // empty when there is no legend
    std::vector<LegendRow> Legend;
    std::optional<ChartText> LegendMore; // "… and N more"

    // Bars [FirstVisible, LastVisible) stand at least partly in the plot.
    std::size_t FirstVisible = 0;
    std::size_t LastVisible = 0;
};

ChartLayout LayoutChart(const BarSeries& series, QSize size, const ChartFonts& fonts,
                        const ChartSettings& settings, const ZoomState& zoom,
                        const NumberSeparators& separators);

// The bar under a point of the plot, if any.
std::optional<std::size_t> BarAt(const ChartLayout& layout, QPointF point);

// What a screen reader says about the chart: how many bars, and the visible
// ones by label and value, at most `listed` of them (the last ones).
QString DescribeChart(const BarSeries& series, const ChartView& view,
                      const NumberSeparators& separators, std::size_t listed = 12);
