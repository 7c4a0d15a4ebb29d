#include "tests/ui/window_fixture.h"
#include "ui/window/brand_image.h"
#include "ui/window/calc_label.h"
#include "ui/window/tab_control.h"

#include <QFontMetricsF>

#include <array>
#include <vector>

namespace {

struct Placed {
    std::array<const char*, 2> names; // first page, second page (nullptr: window-wide or first page only)
    QRect rect;
};

const std::vector<Placed> DesignRectangles{
    {{"Panel1"}, {0, 0, 761, 49}},        {{"Panel8"}, {0, 0, 17, 49}},
    {{"TMSFMXBitmap1"}, {17, 0, 136, 49}}, {{"Label3"}, {167, 13, 153, 23}},
    {{"Label4"}, {608, 0, 153, 49}},       {{"Panel7"}, {0, 49, 761, 48}},
    {{"Label9"}, {44, 52, 673, 41}},       {{"Panel3"}, {0, 97, 761, 715}},
    {{"TabControl1"}, {0, 97, 761, 715}},  {{"TabItem1", "TabItem2"}, {2, 148, 757, 662}},
    {{"Panel2", "Panel5"}, {2, 148, 757, 233}},
    {{"Label2", "Label12"}, {7, 148, 140, 41}},
    {{"Cb_Formats", "cb_Formats2"}, {152, 153, 599, 31}},
    {{"Label10", "Label15"}, {7, 189, 140, 41}},
    {{"cb_audioChannels", "cb_audioChannels2"}, {152, 194, 599, 31}},
    {{"Label5", "Label13"}, {7, 230, 140, 41}},
    {{"Spin_BitRate", "Spin_BitRate2"}, {152, 235, 126, 31}},
    {{"Label6", "Label14"}, {288, 235, 145, 31}},
    {{"Spin_Time", "Spin_StorageTB"}, {443, 235, 121, 31}},
    {{"Panel9", "Panel10"}, {2, 284, 757, 49}},
    {{"Bt_Calculate", "bt_calculate2"}, {14, 288, 153, 41}},
    {{"Bt_ClearGraph", "Bt_Cleargraph2"}, {182, 288, 153, 41}},
    {{"Panel11", "Panel12"}, {2, 333, 757, 48}},
    {{"RoundRect1", "RoundRect3"}, {14, 339, 241, 34}},
    {{"lbl_1"}, {30, 345, 209, 17}},       {{nullptr, "lbl_12"}, {30, 345, 217, 17}},
    {{"RoundRect2"}, {269, 339, 241, 34}}, {{"lbl_2"}, {280, 345, 226, 17}},
    {{"pnl_Chart", "Panel6"}, {2, 381, 757, 429}},
    {{"Chart1", "Chart2"}, {2, 381, 757, 429}},
    {{"Panel4"}, {0, 812, 761, 78}},
    {{"TMSFMXBitmap2"}, {0, 812, 113, 78}}, {{"TMSFMXBitmap5"}, {113, 812, 128, 78}},
    {{"TMSFMXBitmap4"}, {280, 812, 136, 78}}, {{"TMSFMXBitmap6"}, {456, 812, 169, 78}},
    {{"TMSFMXBitmap3"}, {625, 812, 136, 78}},
};

} // namespace

TEST_F(WindowTest, BothChartsAskForTheirDesignCell)
{
    for (const char* name : {"Chart1", "Chart2"})
        EXPECT_EQ(Find(name)->sizeHint(), QSize(757, 429)) << name;
}

TEST_F(WindowTest, EveryControlLiesOnItsDesignRectangleOnBothPages)
{
    EXPECT_EQ(window->size(), QSize(761, 890));
    for (int page = 0; page < 2; ++page) {
        ShowPage(page);
        for (const Placed& p : DesignRectangles) {
            const char* name = p.names[static_cast<std::size_t>(page)];
            if (name) {
                EXPECT_EQ(InWindow(name), p.rect) << name;
            }
        }
    }
    QTabBar* bar = Find<QWidget>("TabControl1")->findChild<QTabBar*>();
    EXPECT_EQ(bar->tabRect(0), QRect(0, 0, 378, 49));
    EXPECT_EQ(bar->tabRect(1), QRect(378, 0, 379, 49));
    EXPECT_EQ(QRect(bar->mapTo(window.get(), QPoint(0, 0)), bar->size()), QRect(2, 99, 757, 49));
}

TEST_F(WindowTest, ResizingStretchesBandsAndChartsAndKeepsFixedControls)
{
    window->resize(1001, 1000); // 240 wider, 110 taller
    QCoreApplication::processEvents();
    const std::vector<std::pair<const char*, QRect>> expected{
        {"Panel1", {0, 0, 1001, 49}},        {"Label3", {167, 13, 153, 23}},
        {"Label4", {848, 0, 153, 49}},       {"Label9", {164, 52, 673, 41}},
        {"Cb_Formats", {152, 153, 839, 31}}, {"Spin_BitRate", {152, 235, 126, 31}},
        {"Spin_Time", {443, 235, 121, 31}},  {"Bt_Calculate", {14, 288, 153, 41}},
        {"RoundRect2", {269, 339, 241, 34}}, {"Chart1", {2, 381, 997, 539}},
        {"Panel4", {0, 922, 1001, 78}},      {"TMSFMXBitmap4", {400, 922, 136, 78}},
        {"TMSFMXBitmap3", {865, 922, 136, 78}}};
    for (const auto& [name, rect] : expected)
        EXPECT_EQ(InWindow(name), rect) << name;
    QTabBar* bar = Find<QWidget>("TabControl1")->findChild<QTabBar*>();
    EXPECT_EQ(bar->tabRect(0).width() + bar->tabRect(1).width(), 997);
    EXPECT_EQ(bar->tabRect(0).width(), 498);

    // Narrower than the footer needs: the centre image overlaps its neighbours.
    window->resize(500, 300);
    QCoreApplication::processEvents();
    EXPECT_EQ(InWindow("TMSFMXBitmap4").x(), 241 + (500 - 305 - 241 - 136) / 2);
    window->resize(761, 890);
    QCoreApplication::processEvents();
    EXPECT_EQ(InWindow("TMSFMXBitmap4"), QRect(280, 812, 136, 78));
}

TEST(TabControl, TabsSplitTheStripWithTheSmallerHalfFirst)
{
    const std::vector<std::tuple<int, int, int>> cases{{757, 378, 379}, {797, 398, 399}, {758, 379, 379}, {1, 0, 1}};
    for (const auto& [strip, first, second] : cases) {
        EXPECT_EQ(TabWidth(strip, 0, 2), first) << strip;
        EXPECT_EQ(TabWidth(strip, 1, 2), second) << strip;
    }
    const TabControlGeometry g = LayoutTabControl({761, 715});
    EXPECT_EQ(g.Strip, QRect(2, 2, 757, 49));
    EXPECT_EQ(g.Page, QRect(2, 51, 757, 662));
}

// The window follows the pages through the control's own bar.
TEST(TabControl, ItsBarIsTheStripAndSwitchesThePages)
{
    CalcTabControl control(nullptr);
    auto* first = new QWidget;
    auto* second = new QWidget;
    control.AddPage(first, QStringLiteral("One"));
    control.AddPage(second, QStringLiteral("Two"));
    control.resize(400, 300);
    control.show();
    QTabBar* bar = control.Bar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->geometry(), LayoutTabControl(control.size()).Strip);
    EXPECT_EQ(bar->count(), 2);
    int changes = 0;
    QObject::connect(bar, &QTabBar::currentChanged, &control, [&changes] { ++changes; });
    bar->setCurrentIndex(1);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(second->isVisible());
    EXPECT_FALSE(first->isVisible());
}

TEST(BrandImage, PictureRectFollowsTheFitAndCentreRule)
{
    const std::vector<std::tuple<QSize, QSize, QRect>> cases{
        {{136, 49}, {136, 30}, {0, 10, 136, 30}}, // fills the width; 9.5 goes to the even 10
        {{113, 78}, {64, 64}, {24, 7, 64, 64}},   // smaller: natural size; 24.5 goes to 24
        {{169, 78}, {64, 64}, {52, 7, 64, 64}},
        {{136, 78}, {64, 64}, {36, 7, 64, 64}},
        {{40, 40}, {80, 20}, {0, 15, 40, 10}},    // wider than the box: scaled to fit
        {{40, 40}, {20, 80}, {15, 0, 10, 40}},    // taller than the box
        {{40, 40}, {0, 0}, {}},                   // no picture: nothing drawn
    };
    for (const auto& [box, picture, rect] : cases)
        EXPECT_EQ(BrandImageRect(box, picture), rect) << box.width() << "x" << box.height();
}

TEST(CalcLabel, LongTextWrapsAndEndsInAnEllipsis)
{
    QFont font;
    font.setPixelSize(12);
    const QFontMetricsF m(font);
    EXPECT_EQ(WrappedLines("Select Video Format", m, 1000, 41), QStringList{"Select Video Format"});
    const QStringList two = WrappedLines("one two three four five six seven", m, m.horizontalAdvance("one two three"), m.lineSpacing() * 2.5);
    ASSERT_EQ(two.size(), 2);
    EXPECT_EQ(two[0], "one two three");
    EXPECT_TRUE(two[1].endsWith(QChar(0x2026))) << two[1].toStdString();
    // A result text keeps its trailing blank.
    EXPECT_EQ(WrappedLines("0.45 Gb/Hour ", m, 209, 17), QStringList{"0.45 Gb/Hour "});
}
