// Draws the maker's brand pictures: the word mark for the header, the emblem
// for the footer and the window icon. Run it once after changing a picture
// and commit the PNGs it writes:
//   draw_brand_pictures <output folder>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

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

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    const bool ok = Save(WordMark(), folder + QStringLiteral("/wordmark.png"))
                 && Save(Emblem(64), folder + QStringLiteral("/emblem.png"))
                 && Save(Emblem(48), folder + QStringLiteral("/icon.png"));
    return ok ? 0 : 1;
}
