#include "ui/chart/bar_chart.h"

#include "ui/chart/chart_copy.h"
#include "ui/chart/chart_paint.h"
#include "ui/theme/popup_look.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// Pixels above and below the slim scroll indicator that still grip it.
constexpr double ScrollGrip = 4;

// glibc keeps freed memory for the next allocations, out of the system's
// reach; a cleared chart of many bars would stay as large as it was. Clear
// Graph is a rare, deliberate step, worth the trim (0.02 ms at 100,000 bars).
void GiveBackFreedMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace

BarChart::BarChart(ChartSettings settings, NumberSeparators separators, QWidget* parent)
    : QWidget(parent)
    , m_settings(std::move(settings))
    , m_separators(std::move(separators))
    , m_fonts(MakeChartFonts(m_settings, font().family()))
{
    // Every pixel is painted, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAccessibleName(m_settings.AccessibleName);
    // Reached with Tab to walk the bars; a click is for zooming and leaves
    // the focus where it was.
    setFocusPolicy(Qt::TabFocus);
    UseThemedToolTips(*this);
    ViewChanged();
}

void BarChart::AddBar(double value, const QString& label, QRgb color)
{
    m_series.Add(value, label, color);
    m_pan = {};
    if (m_zoom.View)
        m_zoom.View = ShiftView(*m_zoom.View, m_series.Size(), static_cast<double>(m_series.Size()));
    ViewChanged();
}

void BarChart::ClearBars()
{
    if (m_series.Empty())
        return;
    m_series.Clear();
    GiveBackFreedMemory();
    m_chosen.reset();
    m_pan = {};
    m_zoom.View.reset();
    ViewChanged();
}

void BarChart::PanBars(long steps)
{
    PanBars(static_cast<double>(steps), CurrentLayout());
}

void BarChart::PanBars(double steps, const ChartLayout& layout)
{
    if (m_zoom.View)
        m_zoom.View = ShiftView(*m_zoom.View, m_series.Size(), steps);
    else
        m_pan = PanBy(m_pan, m_series.Size(), layout.Fit, static_cast<long>(steps));
    ViewChanged();
}

ChartView BarChart::View() const
{
    return CurrentLayout().View;
}

ChartLayout BarChart::CurrentLayout() const
{
    return LayoutChart(m_series, size(), m_fonts, m_settings, m_pan, m_zoom, m_separators);
}

void BarChart::CopyImage()
{
    // As drawn, at the screen's pixel ratio: grab() renders at the widget's.
    QApplication::clipboard()->setMimeData(ImageMimeData(grab().toImage()));
}

void BarChart::CopyData()
{
    QApplication::clipboard()->setMimeData(TextMimeData(ChartDataText(m_series, m_settings, m_separators)));
}

QSize BarChart::sizeHint() const
{
    return m_settings.DesignSize;
}

QSize BarChart::minimumSizeHint() const
{
    return {200, 150};
}

QString BarChart::Description() const
{
    return DescribeChart(m_series, CurrentLayout().Shown, m_separators);
}

std::optional<std::size_t> BarChart::ChosenBar() const
{
    if (!hasFocus() || m_series.Empty())
        return std::nullopt;
    if (m_chosen)
        return m_chosen;
    // Until a key chooses, the newest bar in view is chosen: the one the
    // last Calculate added, unless the user panned away from it.
    const BarWindow shown = CurrentLayout().Shown;
    return shown.Size() > 0 ? shown.Last - 1 : m_series.Size() - 1;
}

QString BarChart::ChosenBarText() const
{
    const auto bar = ChosenBar();
    return bar ? DescribeBar(m_series, *bar, m_separators) : QString();
}

void BarChart::ChooseBar(std::size_t bar)
{
    m_chosen = bar;
    const ChartLayout layout = CurrentLayout();
    const double steps = StepsToShow(layout.View, bar);
    if (steps != 0)
        PanBars(steps, layout);
    update();
    emit BarChosen(ChosenBarText());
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
    const ChartLayout layout = CurrentLayout();
    PaintChart(painter, layout, m_settings, m_fonts);
    if (hasFocus())
        PaintFocusMark(painter, FocusMark(layout, ChosenBar()));
    if (m_dragStart && layout.Frame) {
        const QRectF outline = ZoomRectangle(layout.Frame->Mapping.Plot, *m_dragStart, m_dragEnd);
        // A stroked rectangle covers one pixel more than its size each way.
        if (!outline.isEmpty())
            PaintZoomOutline(painter, outline.toRect().adjusted(0, 0, -1, -1), m_settings);
    }
}

void BarChart::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // The scroll indicator is a scroll bar: its thumb is dragged, its track
    // pages by a window of bars; it never starts a zoom.
    const ChartLayout layout = CurrentLayout();
    const QPointF at = event->position();
    if (layout.Scroll) {
        const auto page = static_cast<double>(std::max<std::size_t>(layout.Shown.Size(), 1));
        switch (ScrollPartAt(*layout.Scroll, at, ScrollGrip)) {
        case ScrollPart::Thumb:
            m_thumbGrab = at.x() - layout.Scroll->Thumb.left();
            return;
        case ScrollPart::PageBack:
            PanBars(-page, layout);
            return;
        case ScrollPart::PageForward:
            PanBars(page, layout);
            return;
        case ScrollPart::None:
            break;
        }
    }
    m_dragStart = at.toPoint();
    m_dragEnd = *m_dragStart;
    update();
}

void BarChart::mouseMoveEvent(QMouseEvent* event)
{
    if (m_thumbGrab) {
        const ChartLayout layout = CurrentLayout();
        if (layout.Scroll) {
            const std::size_t first = FirstBarForThumb(*layout.Scroll, event->position().x() - *m_thumbGrab,
                                                       layout.Shown.Size(), m_series.Size());
            const double steps = static_cast<double>(first) - static_cast<double>(layout.Shown.First);
            if (steps != 0)
                PanBars(steps, layout);
        }
        return;
    }
    if (!m_dragStart) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    m_dragEnd = event->position().toPoint();
    update();
}

void BarChart::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_thumbGrab) {
        m_thumbGrab.reset();
        return;
    }
    if (event->button() != Qt::LeftButton || !m_dragStart) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    const QPoint start = *m_dragStart;
    const QPoint end = event->position().toPoint();
    m_dragStart.reset();
    switch (DecideZoom(start, end, m_settings.ZoomThreshold)) {
    case ZoomAction::ZoomIn:
        if (!m_series.Empty()) {
            const ChartLayout layout = CurrentLayout();
            const QRectF zoomed = layout.Frame ? ZoomRectangle(layout.Frame->Mapping.Plot, start, end) : QRectF();
            if (!zoomed.isEmpty())
                m_zoom.View = layout.Frame->Mapping.ViewOf(zoomed);
        }
        break;
    case ZoomAction::Undo:
        m_zoom.View.reset();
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
    if ((!m_zoom.View && layout.Shown.Size() >= m_series.Size()) || !layout.Frame) {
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
        bars = -(angle.x() != 0 ? angle.x() : angle.y()) / 120.0 * m_settings.BarsPerWheelNotch;
    }
    m_wheelRest += bars;
    const double steps = std::trunc(m_wheelRest);
    m_wheelRest -= steps;
    if (steps != 0)
        PanBars(steps, layout);
    event->accept();
}

void BarChart::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = NewContextMenu(this);
    for (QAction* copy : {menu->addAction(QStringLiteral("Copy Image"), this, &BarChart::CopyImage),
                          menu->addAction(QStringLiteral("Copy Data"), this, &BarChart::CopyData)})
        copy->setEnabled(!m_series.Empty());
    // From the keyboard, the menu opens at the chosen bar, or else mid-chart.
    QPoint at = event->pos();
    if (event->reason() == QContextMenuEvent::Keyboard)
        at = FocusMark(CurrentLayout(), ChosenBar()).center().toPoint();
    PopUpContextMenu(*menu, mapToGlobal(at), event->reason());
}

void BarChart::keyPressEvent(QKeyEvent* event)
{
    static constexpr std::pair<int, BarStep> Steps[] = {
        {Qt::Key_Left, BarStep::Previous}, {Qt::Key_Right, BarStep::Next},
        {Qt::Key_Home, BarStep::First},    {Qt::Key_End, BarStep::Last}};
    const auto* step = std::find_if(std::begin(Steps), std::end(Steps),
                                    [event](const auto& s) { return s.first == event->key(); });
    const auto chosen = ChosenBar();
    if (step == std::end(Steps) || !chosen || event->modifiers() != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    ChooseBar(StepBar(*chosen, m_series.Size(), step->second));
}

void BarChart::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        m_fonts = MakeChartFonts(m_settings, font().family());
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
    const ChartBar& bar = m_series.Bars()[*index];
    QToolTip::showText(help->globalPos(), BarTipText(bar.Label, bar.Bar, m_separators), this);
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
