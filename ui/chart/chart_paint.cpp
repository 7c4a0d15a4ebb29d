/*
 * Draws a finished ChartLayout with a QPainter and computes no positions itself. PaintChart fills
 * the background, and only when a frame exists paints back to front. The order is walls and grids,
 * value axis, axis title, boxes, bar labels, marks, scroll indicator and legend, so later elements
 * cover earlier ones. Each of PaintChart's helpers sets its own pen, brush, font and antialiasing.
 * PaintChart's save and restore keep those changes from reaching the caller's painter.
 * PaintFocusMark and PaintZoomOutline are separate entry points that draw on top.
 */
#include "ui/chart/chart_paint.h"

#include "ui/theme/theme.h"

#include <QPaintEngine>
#include <QPainter>

namespace {

// Turns a packed RGBA value into a QColor, keeping its alpha.
QColor Color(QRgb rgba)
{
    return QColor::fromRgba(rgba);
}

void DrawText(QPainter& painter, const ChartText& text)
{
    // Text is always drawn on a single line inside its rect, with the alignment the layout chose.
    painter.drawText(text.Rect, static_cast<int>(text.Align) | Qt::TextSingleLine, text.Text);
}

void DrawPolygon(QPainter& painter, const QPolygonF& polygon, QRgb fill)
{
    // Only the brush is set here; the caller's current pen outlines the polygon.
    painter.setBrush(Color(fill));
    painter.drawPolygon(polygon);
}

// Straight lines and rectangles sit on whole pixels and stay sharp without
// antialiasing; slanted edges and text get it.
void PaintWalls(QPainter& painter, const FrameLayout& frame, const ChartSettings& settings)
{
    // The back wall and back grid are drawn without antialiasing; the left and bottom walls and
    // their grid are drawn with it.
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The back wall colour is optional; when it is unset, only the back grid is drawn.
    if (settings.BackWall) {
        painter.setPen(Qt::NoPen);
        DrawPolygon(painter, frame.BackWall, *settings.BackWall);
    }
    painter.setPen(QPen(Color(settings.BackGrid), 1));
    for (const QLineF& line : frame.BackGrid)
        painter.drawLine(line);

    // The wall-edge pen set here outlines both the left and bottom walls through DrawPolygon.
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(Color(settings.WallEdge), 1));
    DrawPolygon(painter, frame.LeftWall, settings.LeftWall);
    DrawPolygon(painter, frame.BottomWall, settings.BottomWall);
    painter.setPen(QPen(Color(settings.WallGrid), 1));
    for (const QLineF& line : frame.WallGrid)
        painter.drawLine(line);
}

void PaintValueAxis(QPainter& painter, const FrameLayout& frame, const ChartSettings& settings,
                    const ChartFonts& fonts)
{
    // The axis line is optional, while the ticks and their labels are always drawn in the label
    // colour.
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (frame.AxisLine) {
        painter.setPen(QPen(Color(settings.ValueAxisLineColor), 1));
        painter.drawLine(*frame.AxisLine);
    }
    painter.setPen(QPen(Color(settings.ValueLabelColor), 1));
    for (const AxisTick& tick : frame.Ticks)
        painter.drawLine(tick.Tick);
    painter.setFont(fonts.ValueLabels);
    for (const AxisTick& tick : frame.Ticks)
        DrawText(painter, tick.Label);
}

void PaintAxisTitle(QPainter& painter, const AxisTitle& title, const ChartSettings& settings,
                    const ChartFonts& fonts)
{
    // save and restore undo the translate, rotate, font and pen, so nothing after the title is
    // drawn turned.
    painter.save();
    painter.setFont(fonts.Title);
    painter.setPen(Color(settings.ValueAxisTitleColor));
    // Turning by -90 degrees about the title's centre makes it read bottom to top. Its rect is
    // centred on the origin, so it turns about its own middle.
    painter.translate(title.Center);
    painter.rotate(-90);
    const QSizeF size = title.Size;
    painter.drawText(QRectF(QPointF(-size.width() / 2, -size.height() / 2), size),
                     Qt::AlignCenter | Qt::TextSingleLine, title.Text);
    painter.restore();
}

// Left to right: each box hides the side of the one before it. All corners
// sit on whole pixels and the slants are at 45 degrees, which come out as
// clean steps without antialiasing.
void PaintBoxes(QPainter& painter, const std::vector<BarBox>& boxes)
{
    // With no pen, the faces are pure fills, so neighbouring boxes meet without outlines.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    for (const BarBox& box : boxes) {
        // The front face is filled as a rectangle; side and top faces are drawn only when not
        // empty.
        painter.fillRect(box.Front, Color(box.FrontColor));
        if (!box.Side.isEmpty())
            DrawPolygon(painter, box.Side, box.SideColor);
        if (!box.Top.isEmpty())
            DrawPolygon(painter, box.Top, box.TopColor);
    }
}

void PaintBarLabels(QPainter& painter, const std::vector<BarLabel>& labels, const ChartSettings& settings,
                    const ChartFonts& fonts)
{
    painter.setFont(fonts.BarLabels);
    painter.setPen(Color(settings.BarLabelColor));
    for (const BarLabel& label : labels)
        DrawText(painter, label.Text);
}

void PaintMarks(QPainter& painter, const std::vector<BarMark>& marks, const ChartSettings& settings,
                const ChartFonts& fonts)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setFont(fonts.Marks);
    for (const BarMark& mark : marks) {
        // Pens are set again for each mark because the connector, frame and text within one mark
        // use different colours.
        painter.setPen(QPen(Color(settings.MarkConnector), 1));
        painter.drawLine(mark.Connector);
        painter.setPen(QPen(Color(settings.MarkFrame), 1));
        painter.setBrush(Color(settings.MarkBackground));
        // Shrinking the rect by one pixel on the right and bottom keeps the one-pixel outline
        // inside the box's rect.
        painter.drawRect(mark.Box.Rect.adjusted(0, 0, -1, -1));
        painter.setPen(Color(settings.MarkTextColor));
        DrawText(painter, mark.Box);
    }
}

void PaintScrollIndicator(QPainter& painter, const ScrollIndicator& scroll)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Track and thumb colours come from the theme, not from the chart settings.
    painter.fillRect(scroll.Track, Theme::ChartScrollTrack);
    painter.fillRect(scroll.Thumb, Theme::ChartScrollThumb);
}

void PaintLegend(QPainter& painter, const LegendLayout& legend, const ChartSettings& settings,
                 const ChartFonts& fonts)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Color(settings.LegendFrame), 1));
    painter.setBrush(Color(settings.LegendBackground));
    // The legend frame uses the same one-pixel shrink as the mark boxes.
    painter.drawRect(legend.Box.adjusted(0, 0, -1, -1));
    painter.setFont(fonts.Legend);
    for (const LegendRow& row : legend.Rows) {
        // Each swatch is outlined in a darker shade of its own colour, so pale swatches keep a
        // visible edge.
        painter.setPen(QPen(Color(row.Color).darker(settings.SwatchOutlineDarkness), 1));
        painter.setBrush(Color(row.Color));
        painter.drawRect(row.Swatch.adjusted(0, 0, -1, -1));
        painter.setPen(Color(settings.LegendTextColor));
        DrawText(painter, row.Value);
        // Rows without a label draw only the swatch and the value.
        if (!row.Label.Text.isEmpty())
            DrawText(painter, row.Label);
    }
    if (legend.Note) {
        painter.setPen(Color(settings.LegendTextColor));
        DrawText(painter, *legend.Note);
    }
}

} // namespace

void PaintChart(QPainter& painter, const ChartLayout& layout, const ChartSettings& settings,
                const ChartFonts& fonts)
{
    painter.save();
    // The background is filled even when there is no frame, so a chart too small for a plot still
    // shows as a plain area.
    painter.fillRect(layout.Bounds, Color(settings.Background));
    if (layout.Frame) {
        const FrameLayout& frame = *layout.Frame;
        // Text antialiasing is switched on once here; the helpers only toggle shape antialiasing.
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        PaintWalls(painter, frame, settings);
        PaintValueAxis(painter, frame, settings, fonts);
        if (frame.Title)
            PaintAxisTitle(painter, *frame.Title, settings, fonts);
        PaintBoxes(painter, layout.Boxes);
        PaintBarLabels(painter, layout.Labels, settings, fonts);
        PaintMarks(painter, layout.Marks, settings, fonts);
        if (layout.Scroll)
            PaintScrollIndicator(painter, *layout.Scroll);
        if (!layout.Legend.Box.isEmpty())
            PaintLegend(painter, layout.Legend, settings, fonts);
    }
    painter.restore();
}

// Two rings, so the mark shows on bars of every colour: the theme's focus
// colour outside, white inside.
void PaintFocusMark(QPainter& painter, const QRectF& mark)
{
    painter.save();
    // The outer ring is 2 pixels wide around the mark grown by 1; the white ring lies half a pixel
    // inside the mark's edge.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Theme::FocusGlow, 2));
    painter.drawRect(mark.adjusted(-1, -1, 1, 1));
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(mark.adjusted(0.5, 0.5, -0.5, -0.5));
    painter.restore();
}

// The outline inverts what lies under it, so it shows on the dark background
// and the white walls alike. A white pen in "not xor" mode would leave every
// pixel as it was; xor with white is the inversion. Only the raster engine
// has raster operations.
void PaintZoomOutline(QPainter& painter, const QRect& outline, const ChartSettings& settings)
{
    // On any other paint engine the outline is not drawn at all.
    if (painter.paintEngine()->type() != QPaintEngine::Raster)
        return;
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.setPen(QPen(Color(settings.ZoomPen), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(outline);
}
