// Push buttons: the red face, the hover fade, the pressed glow, and the
// focus glow that every focusable kind of control shares.

#include "tests/ui/theme/theme_fixture.h"
#include "ui/theme/hover_fade.h"
#include "ui/window/calc_button.h"

#include <QWidget>

#include <vector>

namespace {

constexpr qreal HoverRest = 0.001;
constexpr QRgb HoverColour = 0xFFF50600u;

// The face's gradient at `t` (0 top, 1 bottom): three stops, linear between.
QRgb FaceGradient(double t)
{
    const QRgb top = 0xFFE50600u, middle = 0xFFBB0D00u, bottom = 0xFFB30C00u;
    const QRgb from = t < 0.5 ? top : middle;
    const QRgb to = t < 0.5 ? middle : bottom;
    const double f = t < 0.5 ? t / 0.5 : (t - 0.5) / 0.5;
    auto mix = [f](int a, int b) { return static_cast<int>(a + (b - a) * f + 0.5); };
    return qRgb(mix(qRed(from), qRed(to)), mix(qGreen(from), qGreen(to)), mix(qBlue(from), qBlue(to)));
}

} // namespace

TEST_F(ThemeTest, ButtonFaceRunsFromBrightToDarkRedAndLightsUpUnderThePointer)
{
    auto* button = Find<CalcButton>("Bt_Calculate");
    const int h = button->height();
    // Clear of the caption and of the rounded corners.
    const QPoint nearTop(8, 3), nearBottom(8, h - 4), middle(8, h / 2);

    QImage face = button->grab().toImage();
    EXPECT_TRUE(ColourNear(face.pixel(nearTop), FaceGradient((nearTop.y() + 0.5) / h), 2));
    EXPECT_TRUE(ColourNear(face.pixel(nearBottom), FaceGradient((nearBottom.y() + 0.5) / h), 2));

    PointAt(button, button->rect().center());
    EXPECT_TRUE(Eventually([&] { return button->HoverOpacity() == 1.0; }));
    EXPECT_TRUE(ColourNear(button->grab().toImage().pixel(middle), HoverColour));

    PointAt(QPoint(600, 600)); // over the chart
    EXPECT_TRUE(Eventually([&] { return button->HoverOpacity() == HoverRest; }));
    EXPECT_TRUE(ColourNear(button->grab().toImage().pixel(middle), FaceGradient((middle.y() + 0.5) / h), 2));
}

// The hover layer follows "over the button and not pressed": a press fades
// it out under the pointer, and while pressed the face darkens at its edges.
TEST_F(ThemeTest, PressingAHoveredButtonTradesTheHoverLayerForTheInnerGlow)
{
    auto* button = Find<CalcButton>("Bt_ClearGraph");
    const QPoint centre = button->mapTo(window.get(), button->rect().center());
    const QPoint nearTop(8, 2);
    const QRgb idle = button->grab().toImage().pixel(nearTop);

    PointAt(centre);
    EXPECT_TRUE(Eventually([&] { return button->HoverOpacity() == 1.0; }));
    QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, centre);
    ASSERT_TRUE(button->isDown());
    EXPECT_TRUE(Eventually([&] { return button->HoverOpacity() == HoverRest; }));
    const QRgb pressed = button->grab().toImage().pixel(nearTop);
    EXPECT_LT(qRed(pressed), qRed(idle) - 40) << Hex(pressed).toStdString() << " vs " << Hex(idle).toStdString();

    QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, centre);
    EXPECT_TRUE(Eventually([&] { return button->HoverOpacity() == 1.0; }));
}

TEST(HoverFade, TurnsRoundMidwayFromWhereItIs)
{
    HoverFade fade(HoverRest, 200, nullptr, nullptr);
    EXPECT_EQ(fade.Level(), HoverRest);
    fade.SetHovered(true);
    QTest::qWait(80);
    const qreal midway = fade.Level();
    ASSERT_GT(midway, HoverRest);
    ASSERT_LT(midway, 1.0);

    // Back down from the level reached, not from the top or the bottom.
    fade.SetHovered(false);
    QTest::qWait(20);
    EXPECT_LT(fade.Level(), midway);
    EXPECT_TRUE(Eventually([&] { return fade.Level() == HoverRest; }));

    fade.SetHovered(true);
    EXPECT_TRUE(Eventually([&] { return fade.Level() == 1.0; }));
    fade.SetHovered(true); // already there: nothing moves
    EXPECT_FALSE(fade.Running());
}

// A focused button, combo box or spin box glows red into the room around it;
// nothing glows without the focus, and the glow follows the focus away.
TEST_F(ThemeTest, FocusedControlsGlowRedIntoTheirSurroundings)
{
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    const std::vector<const char*> controls{"Bt_Calculate", "Cb_Formats", "Spin_BitRate"};
    for (const char* name : controls)
        Find(name)->clearFocus();
    for (const char* name : controls) {
        SCOPED_TRACE(name);
        QWidget* control = Find(name);
        const QRect r(control->mapTo(window.get(), QPoint(0, 0)), control->size());
        const QPoint beside(r.left() - 2, r.center().y()), above(r.center().x(), r.top() - 2);

        const QImage before = Shot();
        EXPECT_TRUE(ColourNear(before.pixel(beside), 0xFF252525u));
        EXPECT_TRUE(ColourNear(before.pixel(above), 0xFF252525u));

        control->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        const QImage focused = Shot();
        EXPECT_TRUE(Reddish(focused.pixel(beside))) << Hex(focused.pixel(beside)).toStdString();
        EXPECT_TRUE(Reddish(focused.pixel(above))) << Hex(focused.pixel(above)).toStdString();

        Find("Spin_Time")->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        EXPECT_TRUE(ColourNear(Shot().pixel(beside), 0xFF252525u));
    }
}
