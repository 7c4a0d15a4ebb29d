#include "ui/theme/scroll_bar_look.h"

#include "ui/theme/hover_fade.h"
#include "ui/theme/theme.h"
#include "ui/theme/theme_paint.h"

#include <QEvent>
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
    : QObject(bar)
{
    for (HoverFade*& ring : m_rings)
        ring = new HoverFade(0, ScrollBarHoverFadeMs, [bar] { bar->update(); }, this);
    bar->installEventFilter(this);
}

ScrollBarRings* ScrollBarRings::Of(const QWidget* bar)
{
    return bar ? bar->findChild<ScrollBarRings*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void ScrollBarRings::Follow(QStyle::SubControl hovered)
{
    for (std::size_t i = 0; i < Parts.size(); ++i)
        m_rings[i]->SetHovered(Parts[i] == hovered);
}

qreal ScrollBarRings::Level(std::size_t part) const
{
    return m_rings[part]->Level();
}

bool ScrollBarRings::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Hide)
        Follow(QStyle::SC_None);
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
