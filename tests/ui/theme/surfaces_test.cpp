// The window's surfaces and its tab strip.

#include "tests/ui/theme/theme_fixture.h"

#include <vector>

namespace {

struct Probe {
    const char* what;
    QPoint at; // window coordinates
    QRgb colour;
};

void ExpectProbes(const QImage& shot, const std::vector<Probe>& probes)
{
    for (const Probe& p : probes)
        EXPECT_TRUE(ColourNear(shot.pixel(p.at), p.colour)) << p.what << " at " << p.at.x() << "," << p.at.y();
}

constexpr QRgb Grey = 0xFF252525u;
constexpr QRgb TabOutline = 0xFF858585u;
constexpr QRgb TabIdle = 0xFF565454u;
constexpr QRgb TabHover = 0xFFD40103u;

// Window columns through each tab, clear of their captions, and a row in
// the strip above the captions.
constexpr int FirstTabX = 40;
constexpr int SecondTabX = 420;
constexpr int StripY = 108;

} // namespace

TEST_F(ThemeTest, PanelsAndTheTabControlShowTheirFillsAndOutlines)
{
    ExpectProbes(Shot(), {
        {"button row panel", {500, 300}, Grey},
        {"header panel's lower edge", {300, 48}, 0xFF484848u},
        {"result row panel's upper edge", {600, 333}, 0xFF484848u},
        {"tab control's edge", {0, 500}, TabOutline},
        {"tab control's inset", {1, 500}, Grey},
    });

    // The panels cover the whole window; without the header the window's
    // own background shows.
    Find("Panel1")->hide();
    EXPECT_TRUE(ColourNear(Shot().pixel(300, 20), Grey));
}

// The selected tab merges with its page and stands 2 pixels higher; both
// shapes reach 1 pixel over the page's top edge, and the second 2 pixels past
// its box into the tab control's inset.
TEST_F(ThemeTest, SelectingATabSwapsTheTabsFillsAndHeights)
{
    for (int page : {0, 1}) {
        SCOPED_TRACE(page);
        ShowPage(page);
        const int selected = page == 0 ? FirstTabX : SecondTabX;
        const int other = page == 0 ? SecondTabX : FirstTabX;
        std::vector<Probe> probes{
            {"selected tab's top edge", {selected, 99}, TabOutline},
            {"selected tab", {selected, StripY}, Grey},
            {"selected tab over the page's edge", {selected, 148}, Grey},
            {"above the lower tab", {other, 99}, Grey},
            {"lower tab's top edge", {other, 101}, TabOutline},
            {"lower tab", {other, StripY}, TabIdle},
            {"lower tab over the page's edge", {other, 148}, TabIdle},
        };
        if (page == 0)
            probes.push_back({"second tab past its box", {759, StripY}, TabIdle});
        ExpectProbes(Shot(), probes);
    }
}

TEST_F(ThemeTest, PointerLightsOnlyTheUnselectedTabAndAtOnce)
{
    QTabBar* bar = Bar();
    PointAt(bar, bar->tabRect(1).center());
    ExpectProbes(Shot(), {{"hovered tab", {SecondTabX, StripY}, TabHover}, {"selected tab", {FirstTabX, StripY}, Grey}});

    PointAt(bar, bar->tabRect(0).center());
    ExpectProbes(Shot(), {{"left tab", {SecondTabX, StripY}, TabIdle}, {"hovered selected tab", {FirstTabX, StripY}, Grey}});

    // Selecting the lit tab drops its hover look in favour of the page colour.
    PointAt(bar, bar->tabRect(1).center());
    ShowPage(1);
    ExpectProbes(Shot(), {{"selected hovered tab", {SecondTabX, StripY}, Grey}, {"other tab", {FirstTabX, StripY}, TabIdle}});
}
