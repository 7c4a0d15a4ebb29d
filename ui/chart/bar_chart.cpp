#include "ui/chart/bar_chart.h"

#include "ui/chart/chart_copy.h"
#include "ui/theme/popup_look.h"
#include "ui/theme/theme.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QEvent>
#include <QHelpEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>

#include <cmath>
#include <utility>

namespace {

QColor Colour(QRgb rgba)
{
    return QColor::fromRgba(rgba);
}

void DrawText(QPainter& painter, const ChartText& text)
{
    painter.drawText(text.Rect, static_cast<int>(text.Align) | Qt::TextSingleLine, text.Text);
}

void DrawPolygon(QPainter& painter, const QPolygonF& polygon, QRgb fill)
{
    painter.setBrush(Colour(fill));
    painter.drawPolygon(polygon);
}

} // namespace

void PaintChart(QPainter& painter, const ChartLayout& layout, const ChartSettings& settings,
                const ChartFonts& fonts)
{
    painter.save();
    painter.fillRect(layout.Bounds, Colour(settings.Background));
    if (!layout.Frame) {
        painter.restore();
        return;
    }
    const FrameLayout& frame = *layout.Frame;

    // Straight lines and rectangles sit on whole pixels and stay sharp
    // without antialiasing; slanted edges and text get it.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    if (settings.BackWall) {
        painter.setPen(Qt::NoPen);
        DrawPolygon(painter, frame.BackWall, *settings.BackWall);
    }
    painter.setPen(QPen(Colour(settings.BackGrid), 1));
    for (const QLineF& line : frame.BackGrid)
        painter.drawLine(line);

    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(Colour(settings.WallEdge), 1));
    DrawPolygon(painter, frame.LeftWall, settings.LeftWall);
    DrawPolygon(painter, frame.BottomWall, settings.BottomWall);
    painter.setPen(QPen(Colour(settings.WallGrid), 1));
    for (const QLineF& line : frame.WallGrid)
        painter.drawLine(line);

    painter.setRenderHint(QPainter::Antialiasing, false);
    if (frame.AxisLine) {
        painter.setPen(QPen(Colour(settings.ValueAxisLineColor), 1));
        painter.drawLine(*frame.AxisLine);
    }
    painter.setPen(QPen(Colour(settings.ValueLabelColor), 1));
    for (const AxisTick& tick : frame.Ticks)
        painter.drawLine(tick.Tick);
    painter.setFont(fonts.ValueLabels);
    for (const AxisTick& tick : frame.Ticks)
        DrawText(painter, tick.Label);

    if (frame.Title) {
        painter.save();
        painter.setFont(fonts.Title);
        painter.setPen(Colour(settings.ValueAxisTitleColor));
        painter.translate(frame.Title->Center);
        painter.rotate(-90);
        const QSizeF size = frame.Title->Size;
        painter.drawText(QRectF(QPointF(-size.width() / 2, -size.height() / 2), size),
                         Qt::AlignCenter | Qt::TextSingleLine, frame.Title->Text);
        painter.restore();
    }

    // Left to right: each box hides the side of the one before it. All
    // corners sit on whole pixels and the slants are at 45 degrees, which
    // come out as clean steps without antialiasing.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    for (const BarBox& box : layout.Boxes) {
        painter.fillRect(box.Front, Colour(box.FrontColor));
        if (!box.Side.isEmpty())
            DrawPolygon(painter, box.Side, box.SideColor);
        if (!box.Top.isEmpty())
            DrawPolygon(painter, box.Top, box.TopColor);
    }

    painter.setFont(fonts.BarLabels);
    painter.setPen(Colour(settings.BarLabelColor));
    for (const BarLabel& label : layout.Labels)
        DrawText(painter, label.Text);

    painter.setFont(fonts.Marks);
    for (const BarMark& mark : layout.Marks) {
        painter.setPen(QPen(Colour(settings.MarkConnector), 1));
        painter.drawLine(mark.Connector);
        painter.setPen(QPen(Colour(settings.MarkFrame), 1));
        painter.setBrush(Colour(settings.MarkBackground));
        painter.drawRect(mark.Box.Rect.adjusted(0, 0, -1, -1));
        painter.setPen(Colour(settings.MarkTextColor));
        DrawText(painter, mark.Box);
    }

    if (layout.Scroll) {
        painter.fillRect(layout.Scroll->Track, Theme::ChartScrollTrack);
        painter.fillRect(layout.Scroll->Thumb, Theme::ChartScrollThumb);
    }

    const LegendLayout& legend = layout.Legend;
    if (!legend.Box.isEmpty()) {
        painter.setPen(QPen(Colour(settings.LegendFrame), 1));
        painter.setBrush(Colour(settings.LegendBackground));
        painter.drawRect(legend.Box.adjusted(0, 0, -1, -1));
        painter.setFont(fonts.Legend);
        for (const LegendRow& row : legend.Rows) {
            painter.setPen(QPen(Colour(row.Color).darker(settings.SwatchOutlineDarkness), 1));
            painter.setBrush(Colour(row.Color));
            painter.drawRect(row.Swatch.adjusted(0, 0, -1, -1));
            painter.setPen(Colour(settings.LegendTextColor));
            DrawText(painter, row.Value);
            if (!row.Label.Text.isEmpty())
                DrawText(painter, row.Label);
        }
        if (legend.Note) {
            painter.setPen(Colour(settings.LegendTextColor));
            DrawText(painter, *legend.Note);
        }
    }
    painter.restore();
}

BarChart::BarChart(ChartSettings settings, NumberSeparators separators, QWidget* parent)
    : QWidget(parent)
    , settings_(std::move(settings))
    , separators_(std::move(separators))
    , fonts_(MakeChartFonts(settings_, font().family()))
{
    // Every pixel is painted, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAccessibleName(settings_.AccessibleName);
    UseThemedToolTips(*this);
    ViewChanged();
}

void BarChart::AddBar(double value, const QString& label, QRgb color)
{
    series_.Add(value, label, color);
    pan_ = {};
    if (zoom_.View)
        zoom_.View = ShiftView(*zoom_.View, series_.Size(), static_cast<double>(series_.Size()));
    ViewChanged();
}

void BarChart::ClearBars()
{
    if (series_.Empty())
        return;
    series_.Clear();
    pan_ = {};
    zoom_.View.reset();
    ViewChanged();
}

void BarChart::PanBars(long steps)
{
    PanBars(static_cast<double>(steps), CurrentLayout());
}

void BarChart::PanBars(double steps, const ChartLayout& layout)
{
    if (zoom_.View)
        zoom_.View = ShiftView(*zoom_.View, series_.Size(), steps);
    else
        pan_ = PanBy(pan_, series_.Size(), layout.Fit, static_cast<long>(steps));
    ViewChanged();
}

ChartView BarChart::View() const
{
    return CurrentLayout().View;
}

ChartLayout BarChart::CurrentLayout() const
{
    return LayoutChart(series_, size(), fonts_, settings_, pan_, zoom_, separators_);
}

void BarChart::CopyImage()
{
    // As drawn, at the screen's pixel ratio: grab() renders at the widget's.
    QApplication::clipboard()->setMimeData(ImageMimeData(grab().toImage()));
}

void BarChart::CopyData()
{
    QApplication::clipboard()->setMimeData(TextMimeData(ChartDataText(series_, settings_, separators_)));
}

QSize BarChart::sizeHint() const
{
    return {757, 429};
}

QSize BarChart::minimumSizeHint() const
{
    return {200, 150};
}

QString BarChart::Description() const
{
    return DescribeChart(series_, CurrentLayout().Shown, separators_);
}

void BarChart::ViewChanged()
{
    // The description is written when a screen reader asks for it; adding a
    // bar only tells a listening one that it changed.
    if (QAccessible::isActive()) {
        QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    }
    update();
}

void BarChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintChart(painter, CurrentLayout(), settings_, fonts_);

    // The outline inverts what lies under it, so it shows on the dark
    // background and the white walls alike. A white pen in "not xor" mode
    // would leave every pixel as it was; xor with white is the inversion.
    // Only the raster engine has raster operations.
    if (dragStart_ && painter.paintEngine()->type() == QPaintEngine::Raster) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        painter.setPen(QPen(Colour(settings_.ZoomPen), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRect(*dragStart_, dragEnd_).normalized());
    }
}

void BarChart::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    dragStart_ = event->position().toPoint();
    dragEnd_ = *dragStart_;
    update();
}

void BarChart::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragStart_) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    dragEnd_ = event->position().toPoint();
    update();
}

void BarChart::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !dragStart_) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    const QPoint start = *dragStart_;
    const QPoint end = event->position().toPoint();
    dragStart_.reset();
    switch (DecideZoom(start, end, settings_.ZoomThreshold)) {
    case ZoomAction::ZoomIn:
        if (!series_.Empty()) {
            const ChartLayout layout = CurrentLayout();
            if (layout.Frame)
                zoom_.View = layout.Frame->Mapping.ViewOf(QRectF(QPointF(start), QPointF(end)));
        }
        break;
    case ZoomAction::Undo:
        zoom_.View.reset();
        break;
    case ZoomAction::None:
        break;
    }
    ViewChanged();
}

void BarChart::wheelEvent(QWheelEvent* event)
{
    // Wheel, Shift+wheel and a touchpad's sideways swipe all pan: a wheel
    // notch by a few bars, a touchpad by the pixels it moved.
    const ChartLayout layout = CurrentLayout();
    if ((!zoom_.View && layout.Shown.Size() >= series_.Size()) || !layout.Frame) {
        event->ignore();
        return;
    }
    const QPoint pixels = event->pixelDelta();
    const QPoint angle = event->angleDelta();
    double bars = 0;
    if (!pixels.isNull()) {
        const ChartMapping& map = layout.Frame->Mapping;
        const double slot = map.Plot.width() / (map.View.X.Max - map.View.X.Min);
        bars = -(pixels.x() != 0 ? pixels.x() : pixels.y()) / slot;
    } else {
        bars = -(angle.x() != 0 ? angle.x() : angle.y()) / 120.0 * settings_.BarsPerWheelNotch;
    }
    wheelRest_ += bars;
    const double steps = std::trunc(wheelRest_);
    wheelRest_ -= steps;
    if (steps != 0)
        PanBars(steps, layout);
    event->accept();
}

void BarChart::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = NewContextMenu(this);
    menu->addAction(QStringLiteral("Copy Image"), this, &BarChart::CopyImage);
    menu->addAction(QStringLiteral("Copy Data"), this, &BarChart::CopyData);
    menu->popup(event->globalPos());
}

void BarChart::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        fonts_ = MakeChartFonts(settings_, font().family());
        update();
    }
    QWidget::changeEvent(event);
}

bool BarChart::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    // Labels and marks that did not fit are a hover away.
    const auto* help = static_cast<QHelpEvent*>(event);
    const auto index = BarAt(CurrentLayout(), help->pos());
    if (!index) {
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    const ChartBar& bar = series_.Bars()[*index];
    QToolTip::showText(help->globalPos(), BarTipText(bar.Label, bar.Bar, separators_), this);
    return true;
}

void AddChartBar(BarChart& chart, double value, const QString& label)
{
    chart.AddBar(value, label, AutomaticColor);
}

void ClearChartBars(BarChart& chart)
{
    chart.ClearBars();
}
