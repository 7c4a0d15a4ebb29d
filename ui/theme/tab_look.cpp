#include "ui/theme/tab_look.h"

#include "ui/theme/theme.h"
#include "ui/theme/theme_paint.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionTab>

namespace Theme {

namespace {

// A rectangle with rounded top corners; open at the bottom when only its
// outline is wanted.
QPainterPath TopRounded(const QRectF& r, bool closed)
{
    const qreal d = 2 * TabCornerRadius;
    QPainterPath path(QPointF(r.left(), r.bottom()));
    path.lineTo(r.left(), r.top() + TabCornerRadius);
    path.arcTo(QRectF(r.left(), r.top(), d, d), 180, -90);
    path.lineTo(r.right() - TabCornerRadius, r.top());
    path.arcTo(QRectF(r.right() - d, r.top(), d, d), 90, -90);
    path.lineTo(r.right(), r.bottom());
    if (closed)
        path.closeSubpath();
    return path;
}

// The filled and outlined shape, drawn once per size and fill: stroking the
// long antialiased outline costs more than all the rest of the strip.
QPixmap ShapePixmap(QSize size, const QColor& fill, qreal ratio)
{
    const QString key =
        QStringLiteral("velmora-tab-%1x%2-%3").arg(size.width()).arg(size.height()).arg(fill.rgba(), 8, 16);
    return CachedPicture(key, size, ratio, [&](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF shape(QPointF(0, 0), size);
        p.fillPath(TopRounded(shape, true), fill);
        p.strokePath(TopRounded(shape.adjusted(0.5, 0.5, -0.5, 0), false), QPen(TabOutline, LineWidth));
    });
}

} // namespace

void PaintTab(QPainter& p, const QStyleOptionTab& tab)
{
    const QRect& shape = tab.rect;
    if (shape.isEmpty())
        return;
    const QColor& fill = tab.state & QStyle::State_Selected ? TabSelectedFill
                         : tab.state & QStyle::State_MouseOver ? TabHoverFill
                                                               : TabFill;
    p.drawPixmap(shape.topLeft(), ShapePixmap(shape.size(), fill, p.device()->devicePixelRatio()));

    const QRect captionRect = shape.marginsRemoved(TabCaptionMargins);
    p.setPen(TabCaption);
    p.drawText(captionRect, Qt::AlignCenter | Qt::TextSingleLine,
               tab.fontMetrics.elidedText(tab.text, Qt::ElideRight, captionRect.width()));
}

} // namespace Theme
