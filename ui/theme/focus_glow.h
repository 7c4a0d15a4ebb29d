#pragma once
// The red outer glow of a focused control.
//
// One effect per control, made once and only switched on and off with the
// focus. Unlike Qt's drop shadow, which renders its widget into a pixmap and
// blurs it again on every repaint (a caret blink included), this glow is a
// picture of the control's outline made once per size; a repaint draws that
// picture under the control and the control itself as usual, both clipped
// to what changed. The glow spills past the control into its parent, so a
// control needs a little room around it for the glow to show.

#include <QGraphicsEffect>
#include <QImage>

class QWidget;

namespace Theme {

class FocusGlowEffect : public QGraphicsEffect {
    Q_OBJECT
public:
    FocusGlowEffect(qreal cornerRadius, QObject* parent);

    QRectF boundingRectFor(const QRectF& rect) const override;

protected:
    void draw(QPainter* painter) override;

private:
    qreal m_cornerRadius;
    QImage m_glow; // for the control's size when it was made
    QSize m_glowFor;
};

// Puts the glow on `owner` (whose corners are rounded by `cornerRadius`),
// lit while `focusSource` (the owner itself, or the child that takes its
// focus) has the focus. Returns the effect, which `owner` owns.
FocusGlowEffect* AttachFocusGlow(QWidget* owner, QWidget* focusSource, qreal cornerRadius = 0);

} // namespace Theme
