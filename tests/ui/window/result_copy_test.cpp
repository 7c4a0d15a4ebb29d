// A right click on a result capsule or its label copies the result's text.
#include "tests/ui/window_fixture.h"
#include "ui/window/calc_label.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QWindow>

#include <optional>

namespace {

class ResultCopyTest : public WindowTest {
protected:
    // The menu that a right click at `at` (default: the middle) opens.
    QMenu* RightClick(const char* name, std::optional<QPoint> at = std::nullopt)
    {
        // Through the window, as the platform delivers it: the window turns a
        // right press into the context menu request.
        QWidget* widget = Find(name);
        const QPoint inWindow = widget->mapTo(window.get(), at.value_or(widget->rect().center()));
        QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, inWindow);
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }

    // Copies through the menu and returns what the clipboard then holds.
    QString CopyThrough(QMenu* menu)
    {
        QApplication::clipboard()->setText(QStringLiteral("before"));
        EXPECT_NE(menu, nullptr);
        if (!menu)
            return {};
        EXPECT_EQ(menu->actions().size(), 1);
        QAction* copy = menu->actions().value(0);
        EXPECT_EQ(copy->text(), "Copy");
        EXPECT_TRUE(copy->isEnabled());
        copy->trigger();
        menu->close();
        return QApplication::clipboard()->text();
    }
};

} // namespace

TEST_F(ResultCopyTest, CopyIsGreyedOutBeforeTheFirstResult)
{
    QMenu* menu = RightClick("RoundRect1");
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_EQ(menu->actions()[0]->text(), "Copy");
    EXPECT_FALSE(menu->actions()[0]->isEnabled());
    menu->close();
}

TEST_F(ResultCopyTest, CopiesEachResultExactlyFromItsLabelOrCapsule)
{
    QTest::mouseClick(Find("Bt_Calculate"), Qt::LeftButton);
    const QString rate = Find<CalcLabel>("lbl_1")->text();
    ASSERT_TRUE(rate.endsWith(QStringLiteral(" Gb/Hour "))); // with its trailing blank
    EXPECT_EQ(CopyThrough(RightClick("lbl_1")), rate);
    // On the capsule's rim, beside the label.
    EXPECT_EQ(CopyThrough(RightClick("RoundRect1", QPoint(6, 30))), rate);
    EXPECT_EQ(CopyThrough(RightClick("RoundRect2", QPoint(6, 30))), Find<CalcLabel>("lbl_2")->text());

    ShowPage(1);
    QTest::mouseClick(Find("bt_calculate2"), Qt::LeftButton);
    const QString hours = Find<CalcLabel>("lbl_12")->text();
    ASSERT_TRUE(hours.endsWith(QStringLiteral(" Hrs ")));
    EXPECT_EQ(CopyThrough(RightClick("RoundRect3", QPoint(6, 30))), hours);
}
