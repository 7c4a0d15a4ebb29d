#include "ui/theme/theme_paint.h"

#include "ui/theme/theme.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace Theme {

QRectF PenRect(const QRectF& rect)
{
    return rect.adjusted(0.5, 0.5, -0.5, -0.5);
}

int GlowReach(qreal softness)
{
    return static_cast<int>(std::ceil(softness * GlowReachPerSoftness));
}

namespace {

// Signed distance from `p` to the edge of a rounded rectangle: negative
// inside.
qreal RoundedRectDistance(QPointF p, const QRectF& r, qreal radius)
{
    const QPointF centre = r.center();
    const qreal qx = std::abs(p.x() - centre.x()) - (r.width() / 2 - radius);
    const qreal qy = std::abs(p.y() - centre.y()) - (r.height() / 2 - radius);
    return std::hypot(std::max<qreal>(qx, 0), std::max<qreal>(qy, 0)) + std::min<qreal>(std::max(qx, qy), 0) - radius;
}

} // namespace

QImage GlowImage(QSize shape, qreal radius, const QColor& color, qreal softness, qreal opacity, GlowSide side)
{
    const qreal reach = softness * GlowReachPerSoftness;
    const int margin = side == GlowSide::Outside ? GlowReach(softness) : 0;
    QImage image(shape.grownBy(QMargins(margin, margin, margin, margin)), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (reach <= 0 || shape.isEmpty())
        return image;
    const QRectF r(margin, margin, shape.width(), shape.height());
    const QRgb rgb = color.rgb();
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const qreal d = RoundedRectDistance(QPointF(x + 0.5, y + 0.5), r, radius);
            // Distance from the edge, towards the glowing side; the other
            // side stays clear (outside: the control covers it).
            const qreal t = side == GlowSide::Outside ? std::max<qreal>(d, 0) : (d > 0 ? reach : -d);
            const qreal left = std::max<qreal>(0, 1 - t / reach);
            const int alpha = static_cast<int>(std::lround(255 * opacity * left * left * left));
            if (alpha > 0)
                line[x] = qPremultiply(qRgba(qRed(rgb), qGreen(rgb), qBlue(rgb), alpha));
        }
    }
    return image;
}

namespace {

enum class ButtonLayer { Face, Hover, PressedGlow };

void DrawButtonLayer(QPainter& painter, ButtonLayer layer, QSize size)
{
    const QRectF face(QPointF(0, 0), size);
    painter.setRenderHint(QPainter::Antialiasing);
    switch (layer) {
    case ButtonLayer::Face: {
        QLinearGradient gradient(face.topLeft(), face.bottomLeft());
        gradient.setColorAt(0, ButtonGradientTop);
        gradient.setColorAt(0.5, ButtonGradientMiddle);
        gradient.setColorAt(1, ButtonGradientBottom);
        painter.setPen(QPen(ButtonOutline, LineWidth));
        painter.setBrush(gradient);
        painter.drawRoundedRect(PenRect(face), ButtonRadius, ButtonRadius);
        painter.setPen(QPen(ButtonInnerOutline, LineWidth));
        painter.setBrush(Qt::NoBrush);
        const qreal inset = ButtonInnerOutlineInset;
        painter.drawRoundedRect(PenRect(face.adjusted(inset, inset, -inset, -inset)), ButtonRadius, ButtonRadius);
        break;
    }
    case ButtonLayer::Hover:
        painter.setPen(Qt::NoPen);
        painter.setBrush(ButtonHoverFill);
        painter.drawRoundedRect(face, ButtonRadius, ButtonRadius);
        break;
    case ButtonLayer::PressedGlow:
        painter.drawImage(QPointF(0, 0), GlowImage(size, ButtonRadius, ButtonPressedGlow, ButtonPressedGlowSoftness,
                                                   ButtonPressedGlowOpacity, GlowSide::Inside));
        break;
    }
}

// Each layer of a button face is drawn once per size and kept: a hover fade
// repaints a button a dozen times in a fifth of a second, and rebuilding the
// gradient and the rounded outlines each time would cost several times the
// blit.
QPixmap ButtonLayerPixmap(ButtonLayer layer, QSize size, qreal ratio)
{
    const QString key = QStringLiteral("velmora-button-%1-%2x%3")
                            .arg(static_cast<int>(layer))
                            .arg(size.width())
                            .arg(size.height());
    return CachedPicture(key, size, ratio, [&](QPainter& p) { DrawButtonLayer(p, layer, size); });
}

} // namespace

void PaintButtonFace(QPainter& painter, const QRect& rect, ButtonFaceState state)
{
    if (rect.isEmpty())
        return;
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatio() : 1;
    painter.drawPixmap(rect.topLeft(), ButtonLayerPixmap(ButtonLayer::Face, rect.size(), ratio));
    // At rest the layer is too faint to change a single pixel: skip it.
    if (state.HoverOpacity > ButtonHoverRestOpacity) {
        const qreal opacity = painter.opacity();
        painter.setOpacity(opacity * std::min<qreal>(state.HoverOpacity, 1));
        painter.drawPixmap(rect.topLeft(), ButtonLayerPixmap(ButtonLayer::Hover, rect.size(), ratio));
        painter.setOpacity(opacity);
    }
    if (state.Pressed)
        painter.drawPixmap(rect.topLeft(), ButtonLayerPixmap(ButtonLayer::PressedGlow, rect.size(), ratio));
}

void PaintTriangle(QPainter& painter, const QRectF& box, Qt::ArrowType direction, const QColor& color)
{
    QPolygonF triangle;
    const QPointF centre = box.center();
    switch (direction) {
    case Qt::UpArrow:
        triangle << box.bottomLeft() << box.bottomRight() << QPointF(centre.x(), box.top());
        break;
    case Qt::DownArrow:
        triangle << box.topLeft() << box.topRight() << QPointF(centre.x(), box.bottom());
        break;
    case Qt::LeftArrow:
        triangle << box.topRight() << box.bottomRight() << QPointF(box.left(), centre.y());
        break;
    case Qt::RightArrow:
        triangle << box.topLeft() << box.bottomLeft() << QPointF(box.right(), centre.y());
        break;
    case Qt::NoArrow:
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPolygon(triangle);
    painter.restore();
}

QRect OutlineRect(const QRect& rect, int inset)
{
    return rect.adjusted(inset, inset, -inset - LineWidth, -inset - LineWidth);
}

QRect CentredRect(const QRect& outer, QSize size)
{
    return {outer.left() + (outer.width() - size.width()) / 2, outer.top() + (outer.height() - size.height()) / 2,
            size.width(), size.height()};
}

void PaintFieldBox(QPainter& painter, const QRect& rect)
{
    painter.fillRect(rect, FieldFill);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(FieldInnerOutline, LineWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(OutlineRect(rect, FieldInnerOutlineInset));
    painter.restore();
}

QPixmap CachedPicture(const QString& key, QSize size, qreal ratio, const std::function<void(QPainter&)>& draw)
{
    const QString fullKey = key + QStringLiteral("@%1").arg(ratio);
    QPixmap pixmap;
    if (QPixmapCache::find(fullKey, &pixmap))
        return pixmap;
    pixmap = QPixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    {
        QPainter p(&pixmap);
        draw(p);
    }
    QPixmapCache::insert(fullKey, pixmap);
    return pixmap;
}

} // namespace Theme
