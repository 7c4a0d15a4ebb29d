#include "ui/window/brand_image.h"

#include "resources/brand_pictures.h"

#include <QImageReader>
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

int PictureScale(double devicePixelRatio)
{
    // A ratio computed as 2.0000001 still wants the picture drawn for 2.
    constexpr double Slack = 1e-6;
    for (const int scale : Brand::PictureScales)
        if (scale >= devicePixelRatio - Slack)
            return scale;
    return Brand::PictureScales.back();
}

QString ScaledPictureFile(const QString& picture, int scale)
{
    if (scale == 1)
        return picture;
    const qsizetype dot = picture.lastIndexOf(QLatin1Char('.'));
    const QString suffix = QStringLiteral("@%1x").arg(scale);
    return dot < 0 ? picture + suffix : picture.left(dot) + suffix + picture.mid(dot);
}

QIcon BrandWindowIcon()
{
    QIcon icon;
    // With its size given, a file is read only when the desktop asks for that size.
    for (const int size : Brand::IconSizes)
        icon.addFile(QStringLiteral(":/brand/icons/hicolor-%1.png").arg(size), QSize(size, size));
    return icon;
}

BrandImage::BrandImage(QString picture, QWidget* parent)
    : QWidget(parent), m_file(std::move(picture))
{
    setCursor(Qt::PointingHandCursor);
}

const QPixmap& BrandImage::PictureFor(double devicePixelRatio)
{
    const int scale = PictureScale(devicePixelRatio);
    if (scale != m_scale) {
        // Our pictures are PNGs: naming the format and reading only that spares
        // Qt loading every image format plugin to ask whether it reads the file.
        QImageReader reader(ScaledPictureFile(m_file, scale), "png");
        reader.setAutoDetectImageFormat(false);
        m_picture = QPixmap::fromImageReader(&reader);
        m_picture.setDevicePixelRatio(scale);
        m_scale = scale;
    }
    return m_picture;
}

void BrandImage::paintEvent(QPaintEvent*)
{
    const double ratio = devicePixelRatioF();
    const QPixmap& picture = PictureFor(ratio);
    const QRect target = BrandImageRect(size(), picture.deviceIndependentSize().toSize());
    if (target.isEmpty())
        return;
    QPainter p(this);
    // Drawn for this very scale, the picture lands pixel for pixel (and is
    // sampled nearest-neighbour where the box makes it smaller); drawn for a
    // larger scale than a fractional one, it is scaled down smoothly.
    p.setRenderHint(QPainter::SmoothPixmapTransform, std::abs(m_scale - ratio) > 1e-6);
    p.drawPixmap(target, picture);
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
