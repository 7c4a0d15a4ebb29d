// The look's animations repaint the control that changes and leave the rest
// of the window alone: a hover fade runs a dozen frames, and a focused spin
// box blinks its caret for as long as it keeps the focus.

#include "tests/ui/theme/theme_fixture.h"
#include "ui/controls/calc_spin_box.h"
#include "ui/window/calc_button.h"

#include <QLineEdit>

#include <map>
#include <string>
#include <vector>

namespace {

class PaintCounter : public QObject {
public:
    void Watch(QWidget* widget, const char* name)
    {
        m_names[widget] = name;
        widget->installEventFilter(this);
    }
    void Reset() { m_counts.clear(); }
    int Count(const char* name) const
    {
        const auto it = m_counts.find(name);
        return it == m_counts.end() ? 0 : it->second;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++m_counts[m_names[watched]];
        return false;
    }

private:
    std::map<QObject*, std::string> m_names;
    std::map<std::string, int> m_counts;
};

} // namespace

TEST_F(ThemeTest, AnimationsRepaintOnlyTheControlThatChanges)
{
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    auto* button = Find<CalcButton>("Bt_Calculate");
    auto* spin = Find<CalcSpinBox>("Spin_BitRate");
    const std::vector<const char*> bystanders{"Bt_ClearGraph", "Cb_Formats", "cb_audioChannels", "Spin_Time", "Chart1",
                                              "Label3", "TMSFMXBitmap3"};
    PaintCounter paints;
    paints.Watch(button, "button");
    paints.Watch(spin->Editor(), "spin text");
    for (const char* name : bystanders)
        paints.Watch(Find(name), name);

    // Hover fade on a button that does not have the focus.
    Find("Spin_Time")->setFocus(Qt::TabFocusReason);
    QTest::qWait(50);
    paints.Reset();
    PointAt(button, button->rect().center());
    EXPECT_TRUE(Eventually([&] { return button->HoverOpacity() == 1.0; }));
    EXPECT_GT(paints.Count("button"), 2);
    for (const char* name : bystanders) {
        if (std::string(name) != "Spin_Time") { // its caret blinks meanwhile
            EXPECT_EQ(paints.Count(name), 0) << name;
        }
    }

    // A focused spin box's caret blinks (the pointer still on the button).
    spin->setFocus(Qt::TabFocusReason);
    QTest::qWait(50);
    paints.Reset();
    QTest::qWait(1100);
    EXPECT_GE(paints.Count("spin text"), 2);
    EXPECT_EQ(paints.Count("button"), 0);
    for (const char* name : bystanders)
        EXPECT_EQ(paints.Count(name), 0) << name;
}
