#include "ui/window/brand_image.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

QRect BrandImageRect(QSize box, QSize picture)
{
    if (picture.isEmpty() || box.isEmpty())
        return {};
    const double W = box.width(), H = box.height(), w = picture.width(), h = picture.height();
    double drawnW = w, drawnH = h;
    if (w >= W || h >= H) {
        if (W / H > w / h) {
            drawnH = H;
            drawnW = H * w / h;
        } else {
            drawnW = W;
            drawnH = W * h / w;
        }
    }
    // Halves go to the even pixel (default rounding mode), so 9.5 -> 10, 24.5 -> 24.
    const int x = static_cast<int>(std::nearbyint((W - drawnW) / 2));
    const int y = static_cast<int>(std::nearbyint((H - drawnH) / 2));
    return {x, y, static_cast<int>(std::lround(drawnW)), static_cast<int>(std::lround(drawnH))};
}

BrandImage::BrandImage(const QPixmap& picture, QWidget* parent)
    : QWidget(parent), m_picture(picture)
{
    setCursor(Qt::PointingHandCursor);
}

void BrandImage::paintEvent(QPaintEvent*)
{
    const QRect target = BrandImageRect(size(), m_picture.size());
    if (target.isEmpty())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawPixmap(target, m_picture);
}

void BrandImage::mousePressEvent(QMouseEvent* event)
{
    m_click.Press(event);
}

void BrandImage::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_click.Release(event, *this))
        emit Clicked();
}
