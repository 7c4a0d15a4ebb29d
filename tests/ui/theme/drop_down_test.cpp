// A combo box's drop-down: how much of the list shows, its frame and
// highlight, and the scroll bar.

#include "ui/controls/calc_combo_box.h"
#include "tests/ui/theme/theme_fixture.h"

#include <QAbstractItemView>
#include <QScrollBar>

namespace {

// Rows lying wholly inside the list's visible area.
int VisibleRows(QAbstractItemView* view)
{
    int rows = 0;
    for (int i = 0; i < view->model()->rowCount(); ++i)
        rows += view->viewport()->rect().contains(view->visualRect(view->model()->index(i, 0))) ? 1 : 0;
    return rows;
}

} // namespace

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
        EXPECT_NEAR(view->window()->windowOpacity(), 0.94, 0.01);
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
