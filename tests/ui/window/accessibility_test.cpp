// What a screen reader and a keyboard-only user get from the window.
#include "ui/chart/bar_chart.h"
#include "ui/controls/calc_combo_box.h"
#include "ui/controls/calc_spin_box.h"
#include "tests/ui/window_fixture.h"

#include <QAccessible>
#include <QLineEdit>

namespace {

QString AccessibleText(QObject* object, QAccessible::Text what)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(what) : QString();
}

class KeyboardTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    QWidget* Focused() const { return QApplication::focusWidget(); }

    // The widget a control hands its focus to (a spin box's text field).
    QWidget* FocusTarget(const char* name) const
    {
        QWidget* w = Find(name);
        return w->focusProxy() ? w->focusProxy() : w;
    }

    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) { QTest::keyClick(Focused(), key, modifiers); }
};

} // namespace

TEST_F(WindowTest, InputsAreNamedByTheirRowLabels)
{
    const std::vector<std::pair<const char*, QString>> inputs{
        {"Cb_Formats", "Select Video Format"},    {"cb_audioChannels", "Select Audio Channels"},
        {"Spin_BitRate", "Set Bit Rate (Mb/Sec)"}, {"Spin_Time", "Set Time (Hours)"},
        {"cb_Formats2", "Select Video Format"},   {"cb_audioChannels2", "Select Audio Channels"},
        {"Spin_BitRate2", "Set Bit Rate (Mb/Sec)"}, {"Spin_StorageTB", "Set Storage (TB)"}};
    for (const auto& [name, label] : inputs) {
        if (auto* spin = qobject_cast<CalcSpinBox*>(Find(name))) {
            EXPECT_EQ(AccessibleText(spin, QAccessible::Name), label) << name;
            EXPECT_EQ(AccessibleText(spin->Editor(), QAccessible::Name), label) << name;
        } else { // read as "<current item>, <row label>"
            EXPECT_EQ(AccessibleText(Find(name), QAccessible::Description), label) << name;
        }
    }
    EXPECT_EQ(AccessibleText(Find("Bt_Calculate"), QAccessible::Name), "Calculate");
    EXPECT_EQ(AccessibleText(Find("Bt_Cleargraph2"), QAccessible::Name), "Clear Graph");
}

TEST_F(WindowTest, ResultsAndChartCanBeRead)
{
    window->Bt_CalculateClick(nullptr);
    EXPECT_EQ(AccessibleText(Find("lbl_1"), QAccessible::Name), "0.45 Gb/Hour ");
    EXPECT_EQ(AccessibleText(Find("lbl_2"), QAccessible::Name), "0.45 Gb for 1 Hrs");
    const QString chart = AccessibleText(Find("Chart1"), QAccessible::Description);
    EXPECT_TRUE(chart.contains("1 bar")) << chart.toStdString();
    EXPECT_TRUE(chart.contains("CUSTOM")) << chart.toStdString();
    EXPECT_TRUE(chart.contains("0.45")) << chart.toStdString();
    window->Bt_ClearGraphClick(nullptr);
    EXPECT_FALSE(AccessibleText(Find("Chart1"), QAccessible::Description).contains("CUSTOM"));
}

TEST_F(KeyboardTest, TabGoesThroughTheRowsFromTopToBottom)
{
    Find("Cb_Formats")->setFocus();
    const char* order[] = {"cb_audioChannels", "Spin_BitRate", "Spin_Time", "Bt_Calculate", "Bt_ClearGraph"};
    for (const char* name : order) {
        Press(Qt::Key_Tab);
        EXPECT_EQ(Focused(), FocusTarget(name)) << name;
    }
    Press(Qt::Key_Backtab);
    EXPECT_EQ(Focused(), FocusTarget("Bt_Calculate"));
}

TEST_F(KeyboardTest, BothPagesWorkWithoutAMouse)
{
    // Storage/Time: "DVCPRO HD" by arrow keys, 10 hours, Calculate by Space.
    Find("Cb_Formats")->setFocus();
    for (int i = 0; i < 5; ++i)
        Press(Qt::Key_Down);
    EXPECT_EQ(Find<CalcSpinBox>("Spin_BitRate")->Editor()->text(), "100");
    Press(Qt::Key_Tab);
    Press(Qt::Key_Down); // audio option 1
    Press(Qt::Key_Tab);
    Press(Qt::Key_Tab);
    QTest::keyClicks(Focused(), "10"); // tabbing in selects the old text

    Press(Qt::Key_Tab);
    Press(Qt::Key_Space);
    EXPECT_EQ(Find<QLabel>("lbl_1")->text(), "46.32 Gb/Hour ");
    EXPECT_EQ(Find<QLabel>("lbl_2")->text(), "463.20 Gb for 10 Hrs");
    Press(Qt::Key_Tab);
    Press(Qt::Key_Space); // Clear Graph
    EXPECT_TRUE(Find<BarChart>("Chart1")->Bars().empty());

    // Time/Storage through Ctrl+Tab, then the same steps.
    Press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_TRUE(Find("TabItem2")->isVisible());
    Find("cb_Formats2")->setFocus();
    for (int i = 0; i < 5; ++i)
        Press(Qt::Key_Down);
    Press(Qt::Key_Tab);
    Press(Qt::Key_Down);
    Press(Qt::Key_Tab);
    Press(Qt::Key_Tab);
    QTest::keyClicks(Focused(), "10");
    Press(Qt::Key_Tab);
    Press(Qt::Key_Space);
    EXPECT_EQ(Find<QLabel>("lbl_12")->text(), "221.07 Hrs ");
    Press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier); // what Ctrl+Shift+Tab sends
    EXPECT_TRUE(Find("TabItem1")->isVisible());
}
