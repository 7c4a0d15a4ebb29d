#pragma once
// Painting shared by several kinds of control, so that what the theme says
// once is drawn once: the red button face (push buttons and step buttons),
// the black input field, the white arrow triangles and the inner glow.

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QRectF>
#include <Qt>

#include <functional>

class QPainter;

namespace Theme {

// The state of a button face that the painter needs.
struct ButtonFaceState {
    qreal HoverOpacity = 0; // the hover layer's current opacity (0..1)
    bool Pressed = false;
};

// A picture of `size` drawn by `draw` once per `key` and device pixel ratio
// `ratio` and kept in QPixmapCache: repaints of animated controls only copy
// it. `key` must tell apart everything that changes the picture but the
// ratio.
QPixmap CachedPicture(const QString& key, QSize size, qreal ratio, const std::function<void(QPainter&)>& draw);

// The button face filling `rect`: gradient, outline and inner outline, the
// hover layer at `state.HoverOpacity` (left out while it rests too faint to
// show) and, while pressed, the inner glow.
void PaintButtonFace(QPainter& painter, const QRect& rect, ButtonFaceState state);

// A solid triangle filling `box`, pointing `direction` (up, down, left,
// right): the base lies along the opposite side of the box, the tip at the
// middle of the side it points to.
void PaintTriangle(QPainter& painter, const QRectF& box, Qt::ArrowType direction, const QColor& color);

// Where an antialiased 1-pixel line along the edge of `rect` runs: through
// the centres of its outermost pixels.
QRectF PenRect(const QRectF& rect);

// What QPainter::drawRect takes to draw a LineWidth outline `inset` pixels
// inside `rect` (its right and bottom lines lie inside the rectangle it is
// given).
QRect OutlineRect(const QRect& rect, int inset = 0);

// A rectangle of `size` centred in `outer` on whole pixels (an odd spare
// pixel goes to the right or bottom), so that straight edges stay sharp.
QRect CentredRect(const QRect& outer, QSize size);

// The black field of a combo box or spin box with its inner outline.
void PaintFieldBox(QPainter& painter, const QRect& rect);

// How far a glow of `softness` reaches from the edge, in whole pixels.
int GlowReach(qreal softness);

enum class GlowSide { Outside, Inside };

// A glow of `color` around (Outside) or within (Inside) a rectangle of
// `shape` size with corners rounded by `radius`. An outside glow's image is
// larger than the shape by GlowReach(softness) on every side; an inside
// glow's image is the shape's size.
QImage GlowImage(QSize shape, qreal radius, const QColor& color, qreal softness, qreal opacity, GlowSide side);

} // namespace Theme
