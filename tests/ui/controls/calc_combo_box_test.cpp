#include "ui/controls/calc_combo_box.h"

#include "core/helper_unit.h"
#include "tests/ui/controls/qt_test_support.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QTest>
#include <QWheelEvent>

#include <functional>
#include <vector>

namespace {

void Fill(CalcComboBox& box)
{
    ComboItems items{box};
    FillVideoFormats(items);
}

void Wheel(CalcComboBox& box, int angle)
{
    const QPointF centre = QRectF(box.rect()).center();
    QWheelEvent event(centre, box.mapToGlobal(centre), QPoint(), QPoint(0, angle), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&box, &event);
}

// Opens the list, moves `down` rows from the selected one, and chooses.
void ChooseInPopup(CalcComboBox& box, int down)
{
    box.showPopup();
    QAbstractItemView* view = box.view();
    ASSERT_TRUE(view->isVisible());
    for (int i = 0; i < down; ++i)
        QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_Return);
}

// Opens the list and clicks row `row` once it shows. The list
// goes at once, while a picture of it fades out: neither the choice nor the
// handler waits for that fade.
void ClickInPopup(CalcComboBox& box, int row)
{
    box.showPopup();
    QAbstractItemView* view = box.view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(row, 0)).center());
    EXPECT_FALSE(view->window()->isVisible());
    const QWidget* picture = box.findChild<QWidget*>(QStringLiteral("dropDownPicture"));
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->isVisible());
}

struct ComboCase {
    const char* name;
    int startIndex; // selected before listening; -1: none (after filling)
    std::function<void(CalcComboBox&)> act;
    std::vector<int> indexesSeen; // currentIndex() inside each Change()
    int finalIndex;
};

// Every way the selection moves, with the Change() calls it makes.
const std::vector<ComboCase>& ComboCases()
{
    static const std::vector<ComboCase> cases = {
        {"first select", -1, [](CalcComboBox& b) { b.setCurrentIndex(0); }, {0}, 0},
        {"same index", 3, [](CalcComboBox& b) { b.setCurrentIndex(3); }, {}, 3},
        {"two selects", 0, [](CalcComboBox& b) { b.setCurrentIndex(5); b.setCurrentIndex(2); }, {5, 2}, 2},
        {"clear with selection", 4, [](CalcComboBox& b) { b.clear(); }, {-1}, -1},
        {"clear without selection", -1, [](CalcComboBox& b) { b.clear(); }, {}, -1},
        {"refill with selection", 4, [](CalcComboBox& b) { Fill(b); }, {-1}, -1},
        {"append keeps selection", 2, [](CalcComboBox& b) { b.addItem("extra"); }, {}, 2},
        {"append to cleared box", 2, [](CalcComboBox& b) { b.clear(); b.addItem("only"); }, {-1}, -1},
        // Qt signals here although the row number stays 0.
        {"remove selected first item", 0, [](CalcComboBox& b) { b.removeItem(0); }, {}, 0},
        {"insert before selection", 2, [](CalcComboBox& b) { b.insertItem(0, "new"); }, {3}, 3},
        {"key down", 0, [](CalcComboBox& b) { QTest::keyClick(&b, Qt::Key_Down); }, {1}, 1},
        {"key up at first item", 0, [](CalcComboBox& b) { QTest::keyClick(&b, Qt::Key_Up); }, {}, 0},
        {"key home", 6, [](CalcComboBox& b) { QTest::keyClick(&b, Qt::Key_Home); }, {0}, 0},
        {"key end", 6, [](CalcComboBox& b) { QTest::keyClick(&b, Qt::Key_End); }, {VideoFormatCount - 1}, VideoFormatCount - 1},
        {"wheel towards user", 0, [](CalcComboBox& b) { Wheel(b, -120); }, {1}, 1},
        {"wheel away at first item", 0, [](CalcComboBox& b) { Wheel(b, 120); }, {}, 0},
        {"popup choose", 1, [](CalcComboBox& b) { ChooseInPopup(b, 2); }, {3}, 3},
        {"popup click", 1, [](CalcComboBox& b) { ClickInPopup(b, 4); }, {4}, 4},
        {"popup choose selected item", 1, [](CalcComboBox& b) { ChooseInPopup(b, 0); }, {}, 1},
        {"popup escape", 1, [](CalcComboBox& b) { b.showPopup(); QTest::keyClick(b.view(), Qt::Key_Escape); }, {}, 1},
    };
    return cases;
}

class CalcComboBoxTest : public testing::Test {
protected:
    void SetUp() override
    {
        box = new CalcComboBox(&window);
        box->setGeometry(10, 10, 220, 30);
        ShowActive(window);
    }

    QWidget window;
    CalcComboBox* box = nullptr;
};

TEST_F(CalcComboBoxTest, FillingSelectsNothingAndSignalsNothing)
{
    int changes = 0;
    QObject::connect(box, &CalcComboBox::Change, [&] { ++changes; });
    Fill(*box);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(box->currentIndex(), -1);
    EXPECT_EQ(box->SelectedText(), QString());
    ASSERT_EQ(box->count(), VideoFormatCount);
    for (int i = 0; i < VideoFormatCount; ++i)
        EXPECT_EQ(box->itemText(i).toStdString(), VideoFormatCatalogue[i].DisplayText);
}

TEST_F(CalcComboBoxTest, ChangeFiresOnceAtOnceForEveryNewIndexOnly)
{
    for (const ComboCase& c : ComboCases()) {
        SCOPED_TRACE(c.name);
        CalcComboBox& b = *box;
        Fill(b);
        b.setCurrentIndex(c.startIndex);
        ASSERT_EQ(b.currentIndex(), c.startIndex);

        std::vector<int> seen;
        const auto connection = QObject::connect(&b, &CalcComboBox::Change, [&] { seen.push_back(b.currentIndex()); });
        c.act(b);
        // Read before the event loop runs again: the handler must have run
        // inside the call.
        EXPECT_EQ(seen, c.indexesSeen);
        EXPECT_EQ(b.currentIndex(), c.finalIndex);
        QObject::disconnect(connection);
        b.hidePopup();
    }
}

// A screen reader finds the selected item among the items of the closed
// list, but no item of a hidden list may claim the focus; opened, the list
// starts at the selected item.
TEST_F(CalcComboBoxTest, ClosedListHoldsTheSelectedItemAsSelectedNotCurrent)
{
    QAbstractItemView* view = box->view();
    for (const ComboCase& c : ComboCases()) {
        SCOPED_TRACE(c.name);
        CalcComboBox& b = *box;
        Fill(b);
        b.setCurrentIndex(c.startIndex);
        c.act(b);
        b.hidePopup();
        QCoreApplication::processEvents();

        QList<int> selected;
        for (const QModelIndex& row : view->selectionModel()->selectedRows())
            selected << row.row();
        EXPECT_EQ(selected, c.finalIndex < 0 ? QList<int>{} : QList<int>{c.finalIndex});
        EXPECT_FALSE(view->currentIndex().isValid()) << "row " << view->currentIndex().row();

        b.showPopup();
        EXPECT_EQ(view->currentIndex().row(), c.finalIndex);
        b.hidePopup();
        QCoreApplication::processEvents();
    }
}

TEST_F(CalcComboBoxTest, SelectedTextFollowsTheSelection)
{
    Fill(*box);
    box->setCurrentIndex(0);
    EXPECT_EQ(box->SelectedText(), QString("CUSTOM"));
    box->setCurrentIndex(1);
    EXPECT_EQ(box->SelectedText().toStdString(), VideoFormatCatalogue[1].DisplayText);
}

} // namespace
