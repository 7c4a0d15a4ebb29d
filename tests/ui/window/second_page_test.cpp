// The hidden Time/Storage page is built with the window and started with the
// first page: it must be in its first state and in its place whenever anyone
// first sees or uses it, however early. The window's icon comes after the
// first frame.
#include "ui/chart/bar_chart.h"
#include "ui/controls/calc_combo_box.h"
#include "ui/controls/calc_spin_box.h"
#include "ui/window/Main.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QRect InWindow(const QWidget& window, const char* name)
{
    const QWidget* w = window.findChild<QWidget*>(QString::fromLatin1(name));
    return w ? QRect(w->mapTo(&window, QPoint(0, 0)), w->size()) : QRect();
}

void ExpectFirstState(const TMainCalculator& window)
{
    auto* formats = window.findChild<CalcComboBox*>("cb_Formats2");
    EXPECT_EQ(formats->count(), 18);
    EXPECT_EQ(formats->SelectedText(), "CUSTOM");
    EXPECT_EQ(window.findChild<CalcComboBox*>("cb_audioChannels2")->currentIndex(), 0);
    for (const char* name : {"Spin_BitRate2", "Spin_StorageTB"}) {
        auto* spin = window.findChild<CalcSpinBox*>(name);
        EXPECT_EQ(spin->Value(), 1.0) << name;
        EXPECT_EQ(spin->Editor()->text(), "1") << name;
        EXPECT_EQ(spin->Step(), 1.0) << name;
    }
    auto* result = window.findChild<QWidget*>("lbl_12");
    EXPECT_TRUE(result->isHidden());
    // Its result offers Copy like the first page's, from the result and its capsule.
    for (QWidget* target : {result, result->parentWidget()}) {
        QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(5, 5), target->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(target, &request);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << target->objectName().toStdString();
        EXPECT_EQ(menu->actions().value(0)->text(), "Copy");
        menu->close();
    }
    EXPECT_TRUE(window.findChild<BarChart*>("Chart2")->Bars().empty());
}

void ShowSecondPage(TMainCalculator& window)
{
    window.findChild<QWidget*>("TabControl1")->findChild<QTabBar*>()->setCurrentIndex(1);
}

// Once shown, each control of the page lies where its twin on the first page lies.
void ExpectShownInPlace(const TMainCalculator& window)
{
    const std::pair<const char*, const char*> twins[] = {
        {"Cb_Formats", "cb_Formats2"}, {"Spin_BitRate", "Spin_BitRate2"}, {"Spin_Time", "Spin_StorageTB"},
        {"Bt_Calculate", "bt_calculate2"}, {"RoundRect1", "RoundRect3"}, {"Chart1", "Chart2"}};
    for (const auto& [first, second] : twins) {
        EXPECT_EQ(InWindow(window, second), InWindow(window, first)) << second;
        EXPECT_TRUE(window.findChild<QWidget*>(second)->isVisible()) << second;
    }
}

} // namespace

TEST(SecondPage, IsInItsFirstStateBeforeTheFirstFrame)
{
    TMainCalculator window([](const QString&) {});
    EXPECT_EQ(window.findChild<CalcSpinBox*>("Spin_BitRate2")->Value(), 25.0); // as the definition stores it
    window.FormCreate();
    ExpectFirstState(window);
    {
        SCOPED_TRACE("switched to before the first frame");
        window.show();
        ShowSecondPage(window); // no events handled yet: nothing painted
        ExpectFirstState(window);
        ExpectShownInPlace(window);
    }
}

TEST(WindowIcon, ComesAfterTheFirstFrameInEverySize)
{
    TMainCalculator window([](const QString&) {});
    window.FormCreate();
    EXPECT_TRUE(window.windowIcon().isNull());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.windowIcon().isNull(); }));
    const QList<QSize> sizes{{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}};
    EXPECT_EQ(window.windowIcon().availableSizes(), sizes);
}
