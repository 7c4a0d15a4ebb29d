// What a screen reader and a keyboard-only user get from the window.
#include "tests/ui/window_fixture.h"
#include "ui/chart/bar_chart.h"
#include "ui/controls/calc_combo_box.h"
#include "ui/controls/calc_spin_box.h"
#include "ui/window/link_opener.h"

#include <QAbstractItemView>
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

    // Each key is followed by what the event loop runs before the next one.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(Focused(), key, modifiers);
        QCoreApplication::sendPostedEvents();
    }
};

// What a screen reader meets: the focusable part of each input.
QAccessibleInterface* ReadInterface(QWidget* input)
{
    auto* spin = qobject_cast<CalcSpinBox*>(input);
    return QAccessible::queryAccessibleInterface(spin ? spin->Editor() : input);
}

} // namespace

TEST_F(WindowTest, InputsAreNamedByTheirRowLabelsAndReadTheirState)
{
    struct Case {
        const char* name;
        QString label;
        QAccessible::Role role;
        QString value;
    };
    const Case inputs[] = {
        {"Cb_Formats", "Select Video Format", QAccessible::ComboBox, "CUSTOM"},
        {"cb_audioChannels", "Select Audio Channels", QAccessible::ComboBox, "2 Ch   48.0 khz 16 bits"},
        {"Spin_BitRate", "Set Bit Rate (Mb/Sec)", QAccessible::SpinBox, "1"},
        {"Spin_Time", "Set Time (Hours)", QAccessible::SpinBox, "1"},
        {"cb_Formats2", "Select Video Format", QAccessible::ComboBox, "CUSTOM"},
        {"cb_audioChannels2", "Select Audio Channels", QAccessible::ComboBox, "2 Ch   48.0 khz 16 bits"},
        {"Spin_BitRate2", "Set Bit Rate (Mb/Sec)", QAccessible::SpinBox, "1"},
        {"Spin_StorageTB", "Set Storage (TB)", QAccessible::SpinBox, "1"},
    };
    for (const Case& c : inputs) {
        SCOPED_TRACE(c.name);
        QAccessibleInterface* iface = ReadInterface(Find(c.name));
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(iface->role(), c.role);
        EXPECT_EQ(iface->text(QAccessible::Name), c.label);
        EXPECT_EQ(iface->text(QAccessible::Value), c.value);
        ASSERT_NE(iface->textInterface(), nullptr);
        EXPECT_EQ(iface->textInterface()->text(0, -1), c.value);
    }
    EXPECT_EQ(AccessibleText(Find("Bt_Calculate"), QAccessible::Name), "Calculate");
    EXPECT_EQ(AccessibleText(Find("Bt_Cleargraph2"), QAccessible::Name), "Clear Graph");
}

TEST_F(WindowTest, TextsTellWhereTheirCharactersAreDrawn)
{
    // Flat review lays out the window by these boxes; without them it reads
    // a control's name in place of its value.
    Find<CalcComboBox>("Cb_Formats")->setCurrentIndex(5);
    Find<CalcSpinBox>("Spin_BitRate")->SetValue(100);
    for (const char* name : {"Cb_Formats", "cb_audioChannels", "Spin_BitRate"}) {
        QWidget* input = Find(name);
        QAccessibleTextInterface* text = ReadInterface(input)->textInterface();
        const QRect shown(input->mapToGlobal(QPoint()), input->size());
        const int count = text->characterCount();
        ASSERT_GT(count, 1) << name;
        int left = shown.left() - 1;
        for (int i = 0; i < count; ++i) {
            const QRect box = text->characterRect(i);
            EXPECT_TRUE(shown.contains(box)) << name << " " << i;
            EXPECT_GT(box.left(), left) << name << " " << i;
            left = box.left();
        }
        EXPECT_TRUE(text->characterRect(count).isEmpty()) << name;
    }
}

TEST_F(WindowTest, ListItemsStayReadableAndFollowTheSelection)
{
    auto* formats = Find<CalcComboBox>("Cb_Formats");
    QAccessibleInterface* iface = ReadInterface(formats);
    ASSERT_EQ(iface->childCount(), 1);
    QAccessibleInterface* list = iface->child(0);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->object(), formats->view());
    EXPECT_EQ(list->parent(), iface);
    formats->setCurrentIndex(5);
    EXPECT_EQ(iface->text(QAccessible::Name), "Select Video Format");
    EXPECT_EQ(iface->textInterface()->text(0, -1), "DVCPRO HD");
}

TEST_F(WindowTest, SpinBoxesOfferTheirValueLimitsAndStep)
{
    struct Case {
        const char* name;
        double max;
    };
    for (const Case& c : {Case{"Spin_BitRate", 5000}, Case{"Spin_Time", 2000}, Case{"Spin_BitRate2", 5000},
                          Case{"Spin_StorageTB", 2000}}) {
        SCOPED_TRACE(c.name);
        auto* spin = Find<CalcSpinBox>(c.name);
        QAccessibleValueInterface* value = ReadInterface(spin)->valueInterface();
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->minimumValue().toDouble(), 1);
        EXPECT_EQ(value->maximumValue().toDouble(), c.max);
        EXPECT_EQ(value->minimumStepSize().toDouble(), 1);

        // The stored value, not the shown one; a value set from outside is
        // clamped like one that code sets.
        spin->SetValue(17.5);
        EXPECT_EQ(value->currentValue().toDouble(), 17.5);
        EXPECT_EQ(ReadInterface(spin)->text(QAccessible::Value), "18");
        value->setCurrentValue(0.0);
        EXPECT_EQ(spin->Value(), 1);
        EXPECT_EQ(spin->Editor()->text(), "1");
        ReadInterface(spin)->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
        EXPECT_EQ(spin->Value(), 2);
    }
}

TEST_F(WindowTest, TextEditedBySpeechStillKeepsToDigitsAndSigns)
{
    auto* spin = Find<CalcSpinBox>("Spin_Time");
    QAccessibleEditableTextInterface* edit = ReadInterface(spin)->editableTextInterface();
    ASSERT_NE(edit, nullptr);
    edit->replaceText(0, 1, QStringLiteral("1x2"));
    EXPECT_EQ(spin->Editor()->text(), "12");
    edit->insertText(0, QStringLiteral("abc"));
    EXPECT_EQ(spin->Editor()->text(), "12");
}

TEST_F(WindowTest, TheCurrentPageTabIsSelected)
{
    QAccessibleInterface* strip = QAccessible::queryAccessibleInterface(Bar());
    ASSERT_EQ(strip->role(), QAccessible::PageTabList);
    ASSERT_EQ(strip->childCount(), 2);
    const auto selected = [&] {
        QStringList names;
        for (int i = 0; i < strip->childCount(); ++i) {
            QAccessibleInterface* tab = strip->child(i);
            EXPECT_EQ(tab->role(), QAccessible::PageTab);
            EXPECT_TRUE(tab->state().selectable);
            EXPECT_EQ(strip->indexOfChild(tab), i);
            if (tab->state().selected)
                names << tab->text(QAccessible::Name);
        }
        return names;
    };
    EXPECT_EQ(selected(), QStringList{"Storage/Time "});
    ShowPage(1);
    EXPECT_EQ(selected(), QStringList{"Time/Storage"});
    // A screen reader's press on a tab shows its page.
    strip->child(0)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(Find("TabItem1")->isVisible());
}

TEST_F(WindowTest, PagesAreNamedPanelsInTabOrderWhicheverShows)
{
    QWidget* pages[] = {Find("TabItem1"), Find("TabItem2")};
    QAccessibleInterface* stack = QAccessible::queryAccessibleInterface(pages[0])->parent();
    ASSERT_NE(stack, nullptr);
    // Passed over by screen readers, unlike Qt's "layered pane".
    EXPECT_EQ(stack->role(), QAccessible::Client);
    const QString names[] = {"Storage/Time page", "Time/Storage page"};
    for (int shown : {1, 0}) {
        SCOPED_TRACE(shown);
        ShowPage(shown);
        ASSERT_EQ(stack->childCount(), 2);
        for (int i = 0; i < 2; ++i) {
            QAccessibleInterface* page = stack->child(i);
            ASSERT_NE(page, nullptr);
            EXPECT_EQ(page->object(), pages[i]);
            EXPECT_EQ(page->role(), QAccessible::Pane);
            EXPECT_EQ(page->text(QAccessible::Name), names[i]);
            EXPECT_EQ(stack->indexOfChild(page), i);
            EXPECT_EQ(page->parent(), stack);
        }
    }
}

TEST_F(WindowTest, LinkComponentsAreNamedLinksThatOpenOncePerPress)
{
    struct Case {
        const char* name;
        QString read;
    };
    const QString picture = QStringLiteral("velmora.tv web site");
    const Case links[] = {{"TMSFMXBitmap1", picture}, {"Label4", "velmora.tv"},
                          {"TMSFMXBitmap2", picture}, {"TMSFMXBitmap4", picture},
                          {"TMSFMXBitmap5", picture}, {"TMSFMXBitmap6", picture},
                          {"TMSFMXBitmap3", picture}, {"Label9", Find<QLabel>("Label9")->text()}};
    for (const Case& c : links) {
        SCOPED_TRACE(c.name);
        opened.clear();
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(Find(c.name));
        EXPECT_EQ(iface->role(), QAccessible::Link);
        EXPECT_EQ(iface->text(QAccessible::Name), c.read);
        EXPECT_FALSE(iface->state().focusable);
        iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(opened, QStringList{QString::fromLatin1(WebSiteAddress)});
    }
    // The title is no link.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Find("Label3"))->role(), QAccessible::StaticText);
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
    // The bar chosen from the keyboard is the focused chart's name.
    EXPECT_EQ(AccessibleText(Find("Chart1"), QAccessible::Name), "Chart: Gb per 1 Hour");
    Find("Chart1")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(AccessibleText(Find("Chart1"), QAccessible::Name), "CUSTOM, 0.45, bar 1 of 1");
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

TEST_F(KeyboardTest, ReturnAndEnterPressTheFocusedButtonLikeSpace)
{
    auto* chart = Find<BarChart>("Chart1");
    Find("Bt_Calculate")->setFocus();
    Press(Qt::Key_Return);
    Press(Qt::Key_Enter, Qt::KeypadModifier);
    Press(Qt::Key_Space);
    EXPECT_EQ(chart->Bars().size(), 3u);
    // With a modifier it is somebody else's key.
    Press(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(chart->Bars().size(), 3u);
    Press(Qt::Key_Tab);
    Press(Qt::Key_Return); // Clear Graph
    EXPECT_TRUE(chart->Bars().empty());
}

TEST_F(KeyboardTest, ReturnInASpinBoxOnlyCommits)
{
    Find("Spin_Time")->setFocus(Qt::TabFocusReason); // selects the old text...
    QCoreApplication::sendPostedEvents();           // ...once the focus is told
    QTest::keyClicks(Focused(), "10");
    Press(Qt::Key_Return);
    EXPECT_EQ(Find<CalcSpinBox>("Spin_Time")->Value(), 10);
    EXPECT_EQ(Focused(), FocusTarget("Spin_Time"));
    EXPECT_TRUE(Find<BarChart>("Chart1")->Bars().empty());
    EXPECT_FALSE(Find("lbl_1")->isVisible());
}

TEST_F(KeyboardTest, CtrlShiftTabAsX11DeliversItShowsThePreviousPage)
{
    // Under X11 the Shift is spent on turning Tab into Backtab.
    Find("Cb_Formats")->setFocus();
    Press(Qt::Key_Tab, Qt::ControlModifier);
    ASSERT_TRUE(Find("TabItem2")->isVisible());
    Press(Qt::Key_Backtab, Qt::ControlModifier);
    EXPECT_TRUE(Find("TabItem1")->isVisible());
}

TEST_F(KeyboardTest, ButtonsTellWhatTheyShowAwayFromTheFocus)
{
    // A screen reader reads the window before anything is told.
    QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(window.get());
    ASSERT_NE(frame, nullptr);
    QStringList told;
    QObject::connect(window.get(), &TMainCalculator::StatusMessage, [&told](const QString& text) { told << text; });
    struct Case {
        int page;
        const char* button;
        QString message;
    };
    const Case presses[] = {
        {0, "Bt_Calculate", "0.45 Gb/Hour , 0.45 Gb for 1 Hrs"},
        {0, "Bt_Calculate", "0.45 Gb/Hour , 0.45 Gb for 1 Hrs"},
        {0, "Bt_ClearGraph", "Chart: Gb per 1 Hour, No bars."},
        {1, "bt_calculate2", "2275.56 Hrs "},
        {1, "Bt_Cleargraph2", "Chart: hours, No bars."},
    };
    for (const Case& c : presses) {
        SCOPED_TRACE(c.button);
        ShowPage(c.page);
        Find(c.button)->setFocus();
        told.clear();
        Press(Qt::Key_Space);
        EXPECT_EQ(told, QStringList{c.message});
        EXPECT_EQ(Focused(), Find(c.button));
    }
    // Every child of the window names the window as its parent.
    for (int i = 0; i < frame->childCount(); ++i) {
        QAccessibleInterface* child = frame->child(i);
        ASSERT_NE(child, nullptr) << i;
        EXPECT_EQ(frame->indexOfChild(child), i);
        EXPECT_EQ(child->parent(), frame) << i;
    }
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    // Where Qt has no announcements, the last message is the notification
    // of the window's status bar, which Orca speaks as it is shown.
    QAccessibleInterface* status = frame->child(frame->childCount() - 1);
    ASSERT_EQ(status->role(), QAccessible::StatusBar);
    ASSERT_EQ(status->childCount(), 1);
    QAccessibleInterface* notification = status->child(0);
    EXPECT_EQ(notification->role(), QAccessible::Notification);
    EXPECT_EQ(notification->parent(), status);
    EXPECT_EQ(status->indexOfChild(notification), 0);
    EXPECT_EQ(notification->text(QAccessible::Name), "Chart: hours, No bars.");
#endif
}

TEST_F(KeyboardTest, ArrowsOnAClosedListAndTheChartSayWhatTheyChoseOnce)
{
    QStringList told;
    QObject::connect(window.get(), &TMainCalculator::StatusMessage, [&told](const QString& text) { told << text; });
    // A control shown again gets a new accessible object, as after a page
    // switch (see RenewAccessibleOnShow); the old one's hooks must go with it.
    auto* formats = Find<CalcComboBox>("Cb_Formats");
    auto* chart = Find<BarChart>("Chart1");
    for (QObject* control : std::initializer_list<QObject*>{formats, chart}) {
        for (int renewed = 0; renewed < 3; ++renewed) {
            QAccessible::deleteAccessibleInterface(
                QAccessible::uniqueId(QAccessible::queryAccessibleInterface(control)));
        }
        QAccessible::queryAccessibleInterface(control);
    }
    formats->setFocus();
    Press(Qt::Key_Down);
    EXPECT_EQ(told, QStringList{"NTSC DV"});
    window->Bt_CalculateClick(nullptr);
    window->Bt_CalculateClick(nullptr);
    chart->setFocus(Qt::TabFocusReason);
    told.clear();
    Press(Qt::Key_Left);
    EXPECT_EQ(told, QStringList{"NTSC DV, 11.25, bar 1 of 2"});
    // The open list says its item as it opens; an item taken from it is said
    // with the box as the focus comes back, not told once more.
    formats->setFocus();
    told.clear();
    formats->showPopup();
    QTest::keyClick(formats->view(), Qt::Key_Down);
    QTest::keyClick(formats->view(), Qt::Key_Return);
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(formats->currentText(), "PAL DV");
    EXPECT_EQ(told, QStringList{"NTSC DV"});
    told.clear();
    Press(Qt::Key_Down);
    EXPECT_EQ(told, QStringList{"MPEG 2 15"});
}
