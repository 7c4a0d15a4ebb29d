// Draws the maker's brand pictures: the word mark for the header, the emblem
// for the footer, the window icon and the installed application icon. Run it
// once after changing a picture and commit the PNGs it writes:
//   draw_brand_pictures <output folder>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cstdio>

namespace {

const QColor Red{0xE5, 0x06, 0x00};
const QColor DarkRed{0x8A, 0x05, 0x00};

// A red disc with a white play mark over three stacked storage platters.
QImage Emblem(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 64.0, size / 64.0);

    QLinearGradient fill(0, 2, 0, 62);
    fill.setColorAt(0, Red);
    fill.setColorAt(1, DarkRed);
    p.setPen(QPen(QColor(0x40, 0x02, 0x00), 1.5));
    p.setBrush(fill);
    p.drawEllipse(QRectF(2, 2, 60, 60));

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 90));
    for (int i = 0; i < 3; ++i)
        p.drawRoundedRect(QRectF(14, 38 + i * 6, 36, 4), 2, 2);

    QPainterPath play;
    play.moveTo(25, 13);
    play.lineTo(44, 24);
    play.lineTo(25, 35);
    play.closeSubpath();
    p.setBrush(Qt::white);
    p.drawPath(play);
    return image;
}

// "VELMORA" in white beside a small red play mark, on a transparent ground.
QImage WordMark()
{
    QImage image(136, 30, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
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
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient fill(0, 0, 0, size);
    fill.setColorAt(0, Red);
    fill.setColorAt(1, DarkRed);
    p.setPen(QPen(QColor(0x40, 0x02, 0x00), 1));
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
// small icon badly, so the installed icon comes in every size a desktop asks
// for: menus and panels (16 to 32), the window list (48, 64), launcher grids
// and software centres (128, 256). packaging/ installs these files.
constexpr int ThemeIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

bool SaveThemeIcons(const QString& folder)
{
    const QString icons = folder + QStringLiteral("/icons");
    if (!QDir().mkpath(icons)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(icons));
        return false;
    }
    for (const int size : ThemeIconSizes) {
        const QImage icon = size < 32 ? SmallEmblem(size) : Emblem(size);
        if (!Save(icon, icons + QStringLiteral("/hicolor-%1.png").arg(size)))
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    const bool ok = Save(WordMark(), folder + QStringLiteral("/wordmark.png"))
                 && Save(Emblem(64), folder + QStringLiteral("/emblem.png"))
                 && Save(Emblem(48), folder + QStringLiteral("/icon.png"))
                 && SaveThemeIcons(folder);
    return ok ? 0 : 1;
}
