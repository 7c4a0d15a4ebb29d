// The brand pictures at every scale: the files drawn for each scale, the one
// a screen's pixel ratio picks, what the window shows of them, and the icon
// sizes the window offers. The window tests run once more at a scale factor
// of 2 (CMakeLists.txt), where the window must show the pictures drawn for 2.
#include "resources/brand_pictures.h"
#include "tests/ui/window_fixture.h"
#include "ui/theme/theme.h"
#include "ui/window/brand_image.h"

#include <QImage>
#include <QPainter>

#include <set>

namespace {

struct Picture {
    QString File; // the plain one
    QSize Size;   // at scale 1
};

std::vector<Picture> AllPictures()
{
    std::vector<Picture> pictures{{":/brand/wordmark.png", {136, 30}}};
    for (const char* emblem : Brand::ProductEmblems)
        pictures.push_back({QStringLiteral(":/brand/emblem-%1.png").arg(QLatin1String(emblem)), {64, 64}});
    return pictures;
}

// Aligned 2 x 2 blocks of `image` whose four pixels are not all one colour.
int MixedBlocks(const QImage& image)
{
    int mixed = 0;
    for (int y = 0; y + 1 < image.height(); y += 2)
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb c = image.pixel(x, y);
            mixed += image.pixel(x + 1, y) != c || image.pixel(x, y + 1) != c || image.pixel(x + 1, y + 1) != c;
        }
    return mixed;
}

} // namespace

TEST(BrandPictures, AScaleIsServedByTheSmallestPictureAtLeastAsLarge)
{
    const std::pair<double, int> cases[] = {
        {1.0, 1}, {1.25, 2}, {1.5, 2}, {2.0, 2}, {2.0000001, 2}, {2.5, 3}, {3.0, 3},
        {4.0, 3}, // beyond the largest drawing there is nothing larger
    };
    for (const auto& [ratio, scale] : cases)
        EXPECT_EQ(PictureScale(ratio), scale) << ratio;
    EXPECT_EQ(ScaledPictureFile(":/brand/wordmark.png", 1), ":/brand/wordmark.png");
    EXPECT_EQ(ScaledPictureFile(":/brand/wordmark.png", 3), ":/brand/wordmark@3x.png");
}

TEST(BrandPictures, EachIsDrawnForEveryScaleAndNotByEnlarging)
{
    for (const Picture& picture : AllPictures())
        for (const int scale : Brand::PictureScales) {
            const QString file = ScaledPictureFile(picture.File, scale);
            const QImage image(file);
            ASSERT_FALSE(image.isNull()) << file.toStdString();
            EXPECT_EQ(image.size(), picture.Size * scale) << file.toStdString();
            EXPECT_TRUE(image.hasAlphaChannel()) << file.toStdString();
            if (scale > 1) { // a picture blown up from a smaller one is all 2 x 2 blocks
                EXPECT_GT(MixedBlocks(image), image.width() * image.height() / 4 / 20) << file.toStdString();
            }
        }
}

TEST(BrandPictures, TheFooterShowsFiveDistinctEmblems)
{
    std::set<QByteArray> seen;
    for (const char* emblem : Brand::ProductEmblems) {
        const QImage image(QStringLiteral(":/brand/emblem-%1.png").arg(QLatin1String(emblem)));
        seen.insert(QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()));
    }
    EXPECT_EQ(seen.size(), Brand::ProductEmblems.size());
}

// Each brand picture shows on the window as the file drawn for the screen's
// scale, put over the panel pixel for pixel: at scale 1 exactly as the plain
// pictures always showed, at 2 with the detail of the larger drawing.
TEST_F(WindowTest, ShowsThePicturesDrawnForTheScreensScale)
{
    const QImage shot = window->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const double ratio = shot.devicePixelRatio();
    if (ratio != std::floor(ratio))
        GTEST_SKIP() << "a fractional scale blends the larger picture down; no exact pixels to compare";
    const int scale = static_cast<int>(ratio);
    // In the order of AllPictures(): the word mark, then the emblems left to right.
    const std::pair<const char*, QPoint> placed[] = {
        {"TMSFMXBitmap1", {17, 10}}, {"TMSFMXBitmap2", {24, 819}}, {"TMSFMXBitmap5", {145, 819}},
        {"TMSFMXBitmap4", {316, 819}}, {"TMSFMXBitmap6", {508, 819}}, {"TMSFMXBitmap3", {661, 819}}};
    const std::vector<Picture> pictures = AllPictures();
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const auto& [name, at] = placed[i];
        QImage drawn(ScaledPictureFile(pictures[i].File, scale));
        drawn.setDevicePixelRatio(1); // compared in device pixels, whatever its name says
        QImage expected(drawn.size(), QImage::Format_ARGB32_Premultiplied); // as the window paints
        expected.fill(Theme::PanelFill);
        QPainter(&expected).drawImage(0, 0, drawn);
        expected = expected.convertToFormat(QImage::Format_ARGB32);
        const QImage region = shot.copy(QRect(at * scale, drawn.size()));
        EXPECT_TRUE(region == expected) << name;
        if (scale >= 2) {
            EXPECT_GT(MixedBlocks(region), 0) << name;
        }
    }
}
