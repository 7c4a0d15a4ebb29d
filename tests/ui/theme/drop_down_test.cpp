// A combo box's drop-down: how much of the list shows, its frame and
// highlight, and the scroll bar.

#include "tests/ui/theme/theme_fixture.h"
#include "ui/controls/calc_combo_box.h"
#include "ui/theme/scroll_bar_look.h"
#include "ui/theme/theme_style.h"
#include "ui/theme/window_fade.h"

#include <QAbstractItemView>
#include <QElapsedTimer>
#include <QFrame>
#include <QPointer>
#include <QScrollBar>

#include <utility>
#include <vector>

namespace {

// Rows lying wholly inside the list's visible area.
int VisibleRows(QAbstractItemView* view)
{
    int rows = 0;
    for (int i = 0; i < view->model()->rowCount(); ++i)
        rows += view->viewport()->rect().contains(view->visualRect(view->model()->index(i, 0))) ? 1 : 0;
    return rows;
}

// The levels a fade sets, each with the time since the recording began;
// `running`: the fade has already set its first level.
class FadeSteps {
public:
    FadeSteps(Theme::WindowFade* fade, bool running)
    {
        m_clock.start();
        if (running)
            Add(fade->Level());
        QObject::connect(fade, &Theme::WindowFade::LevelChanged, &m_context, [this](qreal level) { Add(level); });
    }

    // From `from` to `to` in at least four steps between, one way only,
    // taking about a tenth of a second (the upper bound allows a busy machine).
    void Expect(qreal from, qreal to) const
    {
        ASSERT_GE(m_steps.size(), 2u);
        EXPECT_DOUBLE_EQ(m_steps.front().second, from);
        EXPECT_DOUBLE_EQ(m_steps.back().second, to);
        int between = 0;
        for (std::size_t i = 1; i < m_steps.size(); ++i) {
            const qreal step = m_steps[i].second - m_steps[i - 1].second;
            EXPECT_TRUE(to > from ? step > 0 : step < 0) << "step " << i << " goes " << step;
            between += m_steps[i].second != to ? 1 : 0;
        }
        EXPECT_GE(between, 4);
        const qint64 took = m_steps.back().first - m_steps.front().first;
        EXPECT_GE(took, 90);
        EXPECT_LE(took, 1000);
    }

private:
    void Add(qreal level)
    {
        if (m_steps.empty() || m_steps.back().second != level)
            m_steps.emplace_back(m_clock.elapsed(), level);
    }

    QElapsedTimer m_clock;
    QObject m_context;
    std::vector<std::pair<qint64, qreal>> m_steps;
};

} // namespace

// The look rests on how Qt builds a combo box's popup: a frame in a window
// of its own, a child of the box, holding the list with its scroll bar,
// which Qt styles with the application's style unless told otherwise. Should
// a Qt release build it another way, this says so before a screenshot does.
TEST_F(ThemeTest, DropDownPopupIsBuiltAsTheLookExpects)
{
    auto* combo = Find<CalcComboBox>("Cb_Formats");
    QAbstractItemView* view = combo->view();
    auto* popup = qobject_cast<QFrame*>(view->parentWidget());
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isWindow());
    EXPECT_EQ(popup->parentWidget(), combo);
    QScrollBar* bar = view->verticalScrollBar();
    for (const QWidget* w : {static_cast<QWidget*>(popup), static_cast<QWidget*>(view), static_cast<QWidget*>(bar)})
        EXPECT_EQ(w->style(), ThemeStyle::Instance()) << w->metaObject()->className();
    // The popup takes its frame from the style's hint and its width from the style.
    EXPECT_EQ(popup->frameShape(), QFrame::StyledPanel);
    combo->showPopup();
    EXPECT_EQ(view->geometry(), popup->rect().adjusted(2, 2, -2, -2));
    EXPECT_NE(Theme::ScrollBarRings::Of(bar), nullptr);
    combo->hidePopup();
}

// Opening fades the popup in; closing hides it at once (it would take the
// next click) and fades a picture of it out in its place, which is gone at
// the end of its fade or as soon as the popup opens again.
TEST_F(ThemeTest, DropDownFadesInAndOutInStepsOverATenthOfASecond)
{
    auto* combo = Find<CalcComboBox>("Cb_Formats");
    QWidget* popup = combo->view()->window();
    auto* fadeIn = popup->findChild<Theme::WindowFade*>();
    ASSERT_NE(fadeIn, nullptr);

    FadeSteps opening(fadeIn, false);
    combo->showPopup();
    ASSERT_TRUE(Eventually([&] { return !fadeIn->Running(); }));
    opening.Expect(0, 0.94);

    const QImage open = popup->grab().toImage();
    combo->hidePopup();
    EXPECT_FALSE(popup->isVisible());
    QPointer<QWidget> picture = combo->findChild<QWidget*>(QStringLiteral("dropDownPicture"));
    ASSERT_TRUE(picture);
    EXPECT_TRUE(picture->isVisible());
    EXPECT_EQ(picture->geometry(), popup->geometry());
    EXPECT_EQ(picture->grab().toImage(), open);
    auto* fadeOut = picture->findChild<Theme::WindowFade*>();
    ASSERT_NE(fadeOut, nullptr);
    FadeSteps closing(fadeOut, true);
    // Gone, not only hidden: no window of the program lingers.
    ASSERT_TRUE(Eventually([&] { return picture.isNull(); }));
    closing.Expect(0.94, 0);

    combo->showPopup();
    combo->hidePopup();
    picture = combo->findChild<QWidget*>(QStringLiteral("dropDownPicture"));
    ASSERT_TRUE(picture && picture->isVisible());
    combo->showPopup();
    EXPECT_TRUE(picture.isNull());
    EXPECT_EQ(fadeIn->Level(), 0);
    combo->hidePopup();
}

TEST_F(ThemeTest, DropDownOpensBelowItsBoxWithAtMostEightRows)
{
    struct ListCase {
        const char* combo;
        int rows;
        bool scrolls;
    };
    for (const ListCase& c : {ListCase{"Cb_Formats", 8, true}, ListCase{"cb_audioChannels", 5, false}}) {
        SCOPED_TRACE(c.combo);
        auto* combo = Find<CalcComboBox>(c.combo);
        combo->showPopup();
        QAbstractItemView* view = combo->view();
        ASSERT_TRUE(view->isVisible());
        EXPECT_EQ(VisibleRows(view), c.rows);
        EXPECT_GT(view->model()->rowCount(), c.rows - 1);
        QScrollBar* bar = view->verticalScrollBar();
        EXPECT_EQ(bar->isVisible(), c.scrolls);
        if (c.scrolls) {
            EXPECT_EQ(bar->width(), 16);
        }
        // Below the box: Qt lets it overlap the box's last row, never more.
        EXPECT_GE(view->window()->mapToGlobal(QPoint(0, 0)).y(), combo->mapToGlobal(QPoint(0, combo->height() - 1)).y());
        EXPECT_TRUE(Eventually([&] { return qAbs(view->window()->windowOpacity() - 0.94) < 0.01; }));
        combo->hidePopup();
    }
}

TEST_F(ThemeTest, DropDownFrameListAndHighlightedRow)
{
    auto* combo = Find<CalcComboBox>("Cb_Formats");
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    QWidget* popup = view->window();
    view->setCurrentIndex(view->model()->index(2, 0));

    const QImage image = popup->grab().toImage();
    const QRect highlighted = view->visualRect(view->model()->index(2, 0))
                                  .translated(view->viewport()->mapTo(popup, QPoint(0, 0)));
    const QRect plain = view->visualRect(view->model()->index(1, 0)).translated(view->viewport()->mapTo(popup, QPoint(0, 0)));
    // Far right in each row, clear of the text.
    const int x = highlighted.right() - 4;
    const int listMiddle = view->mapTo(popup, QPoint(0, view->height() / 2)).y();
    const int listLeft = view->mapTo(popup, QPoint(0, 0)).x();

    EXPECT_TRUE(ColourNear(image.pixel(x, highlighted.center().y()), 0xFFF50A0Bu)) << "highlighted row";
    EXPECT_TRUE(ColourNear(image.pixel(x, plain.center().y()), 0xFF000000u)) << "plain row";
    EXPECT_TRUE(ColourNear(image.pixel(0, listMiddle), 0xFF000000u)) << "popup outline";
    EXPECT_TRUE(ColourNear(image.pixel(1, listMiddle), 0xFF202020u)) << "popup frame";
    EXPECT_EQ(listLeft, 2);
    EXPECT_TRUE(ColourNear(image.pixel(listLeft + 1, listMiddle), 0xFF3E3E3Eu)) << "list inner outline";
    combo->hidePopup();
}

// Red parts on a black track; the part under the pointer gets a pure red
// inner ring, which goes again when the pointer leaves.
TEST_F(ThemeTest, ScrollBarPartsRingUnderThePointer)
{
    auto* combo = Find<CalcComboBox>("Cb_Formats");
    combo->setCurrentIndex(0);
    combo->showPopup();
    QWidget* popup = combo->view()->window();
    QScrollBar* bar = combo->view()->verticalScrollBar();
    ASSERT_TRUE(bar->isVisible());
    ASSERT_EQ(bar->value(), 0);

    // The up arrow's button is the top 16 x 16; the thumb follows it at the
    // top, so the track shows just above the down arrow's button.
    const QPoint ring(2, 8), highlight(1, 8), outline(0, 8), track(8, bar->height() - 20);
    QImage image = bar->grab().toImage();
    EXPECT_TRUE(ColourNear(image.pixel(ring), 0xFFCB0809u)) << "part fill";
    EXPECT_TRUE(ColourNear(image.pixel(highlight), 0xFFF64D5Bu)) << "highlight line";
    EXPECT_TRUE(ColourNear(image.pixel(outline), 0xFF640404u)) << "outline";
    EXPECT_TRUE(ColourNear(image.pixel(track), 0xFF000000u)) << "track";
    EXPECT_TRUE(ColourNear(image.pixel(7, 9), 0xFFFFFFFFu)) << "up arrow";

    QTest::mouseMove(popup->windowHandle(), bar->mapTo(popup, QPoint(8, 8)));
    EXPECT_TRUE(Eventually([&] { return bar->grab().toImage().pixel(ring) == 0xFFFF0000u; }));
    QTest::mouseMove(popup->windowHandle(), bar->mapTo(popup, track));
    EXPECT_TRUE(Eventually([&] { return bar->grab().toImage().pixel(ring) == 0xFFCB0809u; }));
    combo->hidePopup();
}

// The ring goes to the part under the pointer and to no other; a part held
// pressed keeps it wherever the pointer goes on the bar until the release.
TEST_F(ThemeTest, ScrollBarRingFollowsThePartUnderThePointerOrHeldPressed)
{
    auto* combo = Find<CalcComboBox>("Cb_Formats");
    combo->setCurrentIndex(0);
    combo->showPopup();
    QWindow* popup = combo->view()->window()->windowHandle();
    QScrollBar* bar = combo->view()->verticalScrollBar();
    ASSERT_TRUE(bar->isVisible());
    ASSERT_EQ(bar->value(), 0);
    const Theme::ScrollBarRings* rings = Theme::ScrollBarRings::Of(bar);
    ASSERT_NE(rings, nullptr);
    const auto lit = [rings](int part) {
        for (int i = 0; i < 3; ++i) {
            if (rings->Level(std::size_t(i)) != (i == part ? 1 : 0))
                return false;
        }
        return true;
    };
    const auto at = [&](QPoint local) { return bar->mapTo(combo->view()->window(), local); };

    // Rings 0, 1, 2: the up arrow (the top 16 x 16), the down arrow (the
    // bottom 16 x 16) and the thumb, just below the up arrow at the top.
    const QPoint upArrow(8, 8), downArrow(8, bar->height() - 8), thumb(8, 20), track(8, bar->height() - 20);
    const std::vector<std::pair<QPoint, int>> cases{{upArrow, 0}, {downArrow, 1}, {thumb, 2}, {track, -1}};
    for (const auto& [point, part] : cases) {
        QTest::mouseMove(popup, at(point));
        EXPECT_TRUE(Eventually([&] { return lit(part); })) << "pointer at " << point.y() << ", ring " << part;
    }

    QTest::mouseMove(popup, at(upArrow));
    QTest::mousePress(popup, Qt::LeftButton, {}, at(upArrow));
    QTest::mouseMove(popup, at(track));
    QTest::qWait(300);
    EXPECT_TRUE(lit(0)) << "the pressed up arrow keeps its ring";
    QTest::mouseRelease(popup, Qt::LeftButton, {}, at(track));
    EXPECT_TRUE(Eventually([&] { return lit(-1); })) << "released over the track";
    combo->hidePopup();
}

// What a step sets off may take the faded window away, and the fade with it:
// a click that opens the list again during the picture's last step.
TEST(WindowFade, OutlivesNothingWhenItsWindowGoesDuringAStep)
{
    auto* window = new QWidget(nullptr, Qt::ToolTip);
    auto* fade = new Theme::WindowFade(window);
    QObject::connect(fade, &Theme::WindowFade::LevelChanged, window, [window](qreal level) {
        if (level <= 0)
            delete window;
    });
    const QPointer<QWidget> watched(window);
    window->show();
    fade->Start(1, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return watched.isNull(); }, 2000));
}
