// Draws Velmora's brand pictures: the word mark for the header and the five
// product emblems for the footer, each at every scale the window picks from,
// and the window and application icon in every size a desktop asks for. Run
// it once after changing a picture and commit the PNGs it writes:
//   draw_brand_pictures <output folder>
#include "resources/brand_pictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cstdio>
#include <iterator>
#include <string>

namespace {

const QColor Red{0xE5, 0x06, 0x00};
const QColor DarkRed{0x8A, 0x05, 0x00};

const QColor Rim{0x40, 0x02, 0x00};
const QColor Faint{255, 255, 255, 90};

// Every emblem of the family: a red disc with a dark rim, on which a white
// pictogram is drawn in a 64 x 64 frame, whatever the picture's size.
void DrawEmblemDisc(QPainter& p, int size)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 64.0, size / 64.0);

    QLinearGradient fill(0, 2, 0, 62);
    fill.setColorAt(0, Red);
    fill.setColorAt(1, DarkRed);
    p.setPen(QPen(Rim, 1.5));
    p.setBrush(fill);
    p.drawEllipse(QRectF(2, 2, 60, 60));
    p.setPen(Qt::NoPen);
}

QImage Blank(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

void FillTriangle(QPainter& p, QPointF a, QPointF b, QPointF c, const QColor& colour)
{
    QPainterPath path;
    path.moveTo(a);
    path.lineTo(b);
    path.lineTo(c);
    path.closeSubpath();
    p.setBrush(colour);
    p.drawPath(path);
}

// Velmora's own mark, used for the icons: a play mark over three stacked
// storage platters.
QImage Emblem(int size)
{
    QImage image = Blank(size, size);
    QPainter p(&image);
    DrawEmblemDisc(p, size);
    p.setBrush(Faint);
    for (int i = 0; i < 3; ++i)
        p.drawRoundedRect(QRectF(14, 38 + i * 6, 36, 4), 2, 2);
    FillTriangle(p, {25, 13}, {44, 24}, {25, 35}, Qt::white);
    return image;
}

// The product line. A pictogram's holes are cut in the disc's dark red so
// that they read at 64 pixels; the disc's gradient shows through nowhere else.

// A video camera: body, lens hood and the two reels on top.
void Camera(QPainter& p)
{
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(11, 27, 30, 20), 3, 3);
    FillTriangle(p, {40, 37}, {53, 28}, {53, 46}, Qt::white);
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(13, 13, 13, 13));
    p.drawEllipse(QRectF(27, 15, 11, 11));
    p.setBrush(DarkRed);
    p.drawEllipse(QRectF(17.5, 17.5, 4, 4));
    p.drawEllipse(QRectF(30.5, 18.5, 4, 4));
    p.drawRoundedRect(QRectF(15, 32, 9, 4), 1, 1);
}

// A tape cassette: shell, two reels and the window between them.
void Tape(QPainter& p)
{
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(11, 19, 42, 27), 3, 3);
    p.setBrush(DarkRed);
    p.drawRoundedRect(QRectF(17, 24, 30, 11), 5.5, 5.5);
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(20, 25.5, 8, 8));
    p.drawEllipse(QRectF(36, 25.5, 8, 8));
    QPainterPath foot;
    foot.moveTo(19, 46);
    foot.lineTo(22, 40);
    foot.lineTo(42, 40);
    foot.lineTo(45, 46);
    foot.closeSubpath();
    p.setBrush(DarkRed);
    p.drawPath(foot);
}

// A disk stack: three platters seen from the side, the top one whole.
void Disk(QPainter& p)
{
    for (int i = 2; i >= 0; --i) {
        const QRectF platter(13, 18 + i * 9, 38, 14);
        p.setBrush(i == 0 ? QColor(Qt::white) : Faint);
        p.drawEllipse(platter);
        if (i != 0) { // the rim between two platters
            p.setBrush(DarkRed);
            p.drawEllipse(platter.translated(0, -2.5));
        }
    }
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(13, 18, 38, 14));
    p.setBrush(DarkRed);
    p.drawEllipse(QRectF(28.5, 22.5, 7, 5));
}

// A monitor on its stand, a play mark on the screen.
void Monitor(QPainter& p)
{
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(11, 15, 42, 29), 3, 3);
    p.drawRect(QRectF(28, 43, 8, 5));
    p.drawRoundedRect(QRectF(21, 47, 22, 4), 2, 2);
    p.setBrush(DarkRed);
    p.drawRect(QRectF(15, 19, 34, 21));
    FillTriangle(p, {28, 23.5}, {38, 29.5}, {28, 35.5}, Qt::white);
}

// Playback: a large play mark in a ring.
void Play(QPainter& p)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, 3));
    p.drawEllipse(QRectF(13, 13, 38, 38));
    p.setPen(Qt::NoPen);
    FillTriangle(p, {27, 21}, {43, 32}, {27, 43}, Qt::white);
}

QImage ProductEmblem(int index, int size)
{
    using Pictogram = void (*)(QPainter&);
    static constexpr Pictogram Pictograms[] = {Camera, Tape, Disk, Monitor, Play};
    static_assert(std::size(Pictograms) == Brand::ProductEmblems.size());
    QImage image = Blank(size, size);
    QPainter p(&image);
    DrawEmblemDisc(p, size);
    Pictograms[index](p);
    return image;
}

// "VELMORA" in white beside a small red play mark, on a transparent ground,
// drawn `scale` times as large.
QImage WordMark(int scale)
{
    QImage image = Blank(136 * scale, 30 * scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    QPainterPath play;
    play.moveTo(2, 5);
    play.lineTo(20, 15);
    play.lineTo(2, 25);
    play.closeSubpath();
    p.fillPath(play, Red);

    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(19);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1.0);
    QPainterPath text;
    text.addText(0, 0, font, QStringLiteral("VELMORA"));
    const QRectF bounds = text.boundingRect();
    const qreal room = 136 - 26;
    p.translate(26 + (room - bounds.width()) / 2 - bounds.x(), 15 - bounds.center().y());
    if (bounds.width() > room)
        p.scale(room / bounds.width(), 1);
    p.fillPath(text, Qt::white);
    return image;
}

bool Save(const QImage& image, const QString& path)
{
    if (image.save(path, "PNG"))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

// The emblem scaled down to 16 or 24 pixels smears the platters into one
// pink band and blurs the play mark, so the smallest icons are drawn on the
// pixel grid instead: whole-pixel platter lines (two of them at 16, where a
// third has no room), a play mark with a sharp upright edge and a one-pixel
// rim that keeps the disc apart from a light panel.
QImage SmallEmblem(int size)
{
    const bool tiny = size < 20;
    QImage image = Blank(size, size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient fill(0, 0, 0, size);
    fill.setColorAt(0, Red);
    fill.setColorAt(1, DarkRed);
    p.setPen(QPen(Rim, 1));
    p.setBrush(fill);
    p.drawEllipse(QRectF(0.5, 0.5, size - 1, size - 1));

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 110));
    const int platters = tiny ? 2 : 3;
    const int firstPlatter = tiny ? 11 : 16;
    const int inset = tiny ? 4 : 6;
    for (int i = 0; i < platters; ++i)
        p.drawRect(QRect(inset, firstPlatter + 2 * i, size - 2 * inset, 1));

    const QPolygonF play = tiny
        ? QPolygonF({QPointF(6, 2), QPointF(12, 5.5), QPointF(6, 9)})
        : QPolygonF({QPointF(9, 4), QPointF(17, 9), QPointF(9, 14)});
    p.setBrush(Qt::white);
    p.drawPolygon(play);
    return image;
}

// Icon themes pick the nearest size they have and scale it, which blurs a
// small icon badly, so the icon comes in every size a desktop asks for: menus
// and panels (16 to 32), the window list (48, 64), launcher grids and
// software centres (128, 256). packaging/ installs these files, and the
// window offers them all to the desktop.
bool SaveIcons(const QString& folder)
{
    const QString icons = folder + QStringLiteral("/icons");
    if (!QDir().mkpath(icons)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(icons));
        return false;
    }
    for (const int size : Brand::IconSizes) {
        const QImage icon = size < 32 ? SmallEmblem(size) : Emblem(size);
        if (!Save(icon, icons + QStringLiteral("/hicolor-%1.png").arg(size)))
            return false;
    }
    return true;
}

// "name.png" at scale 1, "name@2x.png" at 2.
QString ScaledName(const char* name, int scale)
{
    const QString base = QString::fromLatin1(name);
    return scale == 1 ? base + QStringLiteral(".png") : base + QStringLiteral("@%1x.png").arg(scale);
}

bool SaveScaledPictures(const QString& folder)
{
    for (const int scale : Brand::PictureScales) {
        if (!Save(WordMark(scale), folder + u'/' + ScaledName("wordmark", scale)))
            return false;
        for (std::size_t i = 0; i < Brand::ProductEmblems.size(); ++i) {
            const QString name = ScaledName((std::string("emblem-") + Brand::ProductEmblems[i]).c_str(), scale);
            if (!Save(ProductEmblem(static_cast<int>(i), 64 * scale), folder + u'/' + name))
                return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    const bool ok = SaveScaledPictures(folder) && SaveIcons(folder);
    return ok ? 0 : 1;
}
