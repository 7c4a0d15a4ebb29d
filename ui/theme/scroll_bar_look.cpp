#include "ui/theme/scroll_bar_look.h"

#include "ui/theme/hover_fade.h"
#include "ui/theme/qt_internals.h"
#include "ui/theme/theme.h"
#include "ui/theme/theme_paint.h"

#include <QEvent>
#include <QHoverEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QScrollBar>
#include <QStyleOptionSlider>

namespace Theme {

namespace {

void PaintPart(QPainter& p, const QRect& r, qreal ring)
{
    p.fillRect(r, ScrollBarPartFill);
    p.setPen(QPen(ScrollBarPartOutline, LineWidth));
    p.drawRect(OutlineRect(r));
    p.setPen(QPen(ScrollBarPartHighlight, LineWidth));
    const QRect inside = r.adjusted(LineWidth, LineWidth, -LineWidth, -LineWidth);
    p.drawLine(inside.topLeft(), inside.topRight());
    p.drawLine(inside.topLeft(), inside.bottomLeft());
    if (ring > 0) {
        QColor color = ScrollBarHoverRing;
        color.setAlphaF(static_cast<float>(ring));
        const int w = ScrollBarHoverRingWidth;
        const int in = ScrollBarHoverRingInset;
        const QRect inner = r.adjusted(in, in, -in, -in);
        QRegion band(inner);
        band -= inner.adjusted(w, w, -w, -w);
        for (const QRect& piece : band)
            p.fillRect(piece, color);
    }
}

} // namespace

ScrollBarRings::ScrollBarRings(QScrollBar* bar)
    : QObject(bar), m_bar(bar)
{
    for (HoverFade*& ring : m_rings)
        ring = new HoverFade(0, ScrollBarHoverFadeMs, [bar] { bar->update(); }, this);
    bar->installEventFilter(this);
    // A press on the track that makes the thumb jump there holds the thumb.
    connect(bar, &QAbstractSlider::sliderPressed, this, [this] {
        m_pressed = QStyle::SC_ScrollBarSlider;
        Follow();
    });
}

ScrollBarRings* ScrollBarRings::Of(const QWidget* bar)
{
    return bar ? bar->findChild<ScrollBarRings*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void ScrollBarRings::Follow()
{
    // Qt marks the bar as under the pointer before it sends Enter and Hover
    // events, and unmarks it before Leave.
    Light(!m_bar->underMouse() ? QStyle::SC_None : m_pressed != QStyle::SC_None ? m_pressed : m_hovered);
}

void ScrollBarRings::Light(QStyle::SubControl part)
{
    for (std::size_t i = 0; i < Parts.size(); ++i)
        m_rings[i]->SetHovered(Parts[i] == part);
}

qreal ScrollBarRings::Level(std::size_t part) const
{
    return m_rings[part]->Level();
}

bool ScrollBarRings::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_bar)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
        m_hovered = QtInternals::ScrollBarPartAt(*m_bar, static_cast<QHoverEvent*>(event)->position().toPoint());
        Follow();
        break;
    case QEvent::HoverLeave:
        m_hovered = QStyle::SC_None;
        Follow();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::LeftButton || press->button() == Qt::MiddleButton) {
            m_pressed = QtInternals::ScrollBarPartAt(*m_bar, press->position().toPoint());
            Follow();
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        if (!(static_cast<QMouseEvent*>(event)->buttons() & (Qt::LeftButton | Qt::MiddleButton))) {
            m_pressed = QStyle::SC_None;
            Follow();
        }
        break;
    case QEvent::Enter:
    case QEvent::Leave:
        Follow();
        break;
    case QEvent::Hide: // a closed drop-down has no pointer over its bar
        Light(QStyle::SC_None);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void PaintScrollBar(QPainter& p, const QStyleOptionSlider& option, const QStyle& style, const QWidget* bar,
                    const ScrollBarRings* rings)
{
    p.fillRect(option.rect, ScrollBarTrack);
    const bool vertical = option.orientation == Qt::Vertical;
    const std::array<Qt::ArrowType, 3> arrows{vertical ? Qt::UpArrow : Qt::LeftArrow,
                                              vertical ? Qt::DownArrow : Qt::RightArrow, Qt::NoArrow};
    for (std::size_t i = 0; i < ScrollBarRings::Parts.size(); ++i) {
        const QRect r = style.subControlRect(QStyle::CC_ScrollBar, &option, ScrollBarRings::Parts[i], bar);
        if (r.isEmpty())
            continue;
        PaintPart(p, r, rings ? rings->Level(i) : 0);
        if (arrows[i] != Qt::NoArrow) {
            const QSize size = vertical ? ScrollBarArrowSize : ScrollBarArrowSize.transposed();
            PaintTriangle(p, CentredRect(r, size), arrows[i], ScrollBarArrow);
        }
    }
}

} // namespace Theme
