#include "ui/window/shapes.h"

#include "ui/theme/theme.h"
#include "ui/theme/theme_paint.h"

#include <QPainter>

ShapeWidget::ShapeWidget(Shape shape, QWidget* parent)
    : QWidget(parent), m_shape(shape)
{
    setAttribute(Qt::WA_OpaquePaintEvent, shape != Shape::Capsule);
}

void ShapeWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    switch (m_shape) {
    case Shape::Cell:
        p.fillRect(rect(), Theme::CellFill);
        break;
    case Shape::Panel:
        p.fillRect(rect(), Theme::PanelFill);
        p.setPen(QPen(Theme::PanelOutline, Theme::LineWidth));
        p.drawRect(Theme::OutlineRect(rect()));
        break;
    case Shape::Capsule: {
        // Semicircular ends: the corner radius is half the height.
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Theme::CapsuleOutline, Theme::LineWidth));
        p.setBrush(Theme::CapsuleFill);
        const QRectF r = Theme::PenRect(rect());
        p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
        break;
    }
    }
}
