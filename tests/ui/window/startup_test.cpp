#include "app/calc_application.h"
#include "tests/ui/window_fixture.h"
#include "ui/chart/bar_chart.h"
#include "ui/controls/calc_combo_box.h"
#include "ui/controls/calc_spin_box.h"
#include "ui/window/calc_label.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include <sstream>
#include <stdexcept>

// The first state comes from one change of each list, as a user's choice
// would give it: no list is left out and none changes twice.
TEST(Startup, FormCreateChangesEachOfTheFourListsOnce)
{
    TMainCalculator window([](const QString&) {});
    const char* const lists[] = {"Cb_Formats", "cb_Formats2", "cb_audioChannels", "cb_audioChannels2"};
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (const char* name : lists)
        spies.push_back(std::make_unique<QSignalSpy>(window.findChild<CalcComboBox*>(name), &CalcComboBox::Change));
    window.FormCreate();
    for (std::size_t i = 0; i < std::size(lists); ++i)
        EXPECT_EQ(spies[i]->count(), 1) << lists[i];
}

TEST_F(WindowTest, InitialStateAfterStartUp)
{
    EXPECT_EQ(window->windowTitle(), "Velmora Video Storage Calculator");
    EXPECT_EQ(Find<QWidget>("TabControl1")->findChild<QTabBar*>()->currentIndex(), 0);
    EXPECT_EQ(Find<QWidget>("TabControl1")->findChild<QTabBar*>()->tabText(0), "Storage/Time ");
    for (const char* name : {"Cb_Formats", "cb_Formats2"}) {
        auto* formats = Find<CalcComboBox>(name);
        EXPECT_EQ(formats->count(), 18) << name;
        EXPECT_EQ(formats->currentIndex(), 0) << name;
        EXPECT_EQ(formats->SelectedText(), "CUSTOM") << name;
    }
    for (const char* name : {"cb_audioChannels", "cb_audioChannels2"}) {
        auto* audio = Find<CalcComboBox>(name);
        EXPECT_EQ(audio->count(), 5) << name;
        EXPECT_EQ(audio->SelectedText(), "2 Ch   48.0 khz 16 bits") << name;
    }
    const std::vector<std::tuple<const char*, double>> spins{
        {"Spin_BitRate", 5000}, {"Spin_Time", 2000}, {"Spin_BitRate2", 5000}, {"Spin_StorageTB", 2000}};
    for (const auto& [name, max] : spins) {
        auto* spin = Find<CalcSpinBox>(name);
        EXPECT_EQ(spin->Value(), 1.0) << name; // neither the stored 25 nor the 0 of "CUSTOM"
        EXPECT_EQ(spin->Editor()->text(), "1") << name;
        EXPECT_EQ(spin->Min(), 1.0) << name;
        EXPECT_EQ(spin->Max(), max) << name;
        EXPECT_EQ(spin->Step(), 1.0) << name;
    }
    for (const char* name : {"lbl_1", "lbl_2", "lbl_12"})
        EXPECT_FALSE(Find(name)->isVisible()) << name;
    for (const char* name : {"RoundRect1", "RoundRect2", "RoundRect3"})
        EXPECT_FALSE(Find(name)->isHidden()) << name;
    for (const char* name : {"Bt_Calculate", "Bt_ClearGraph", "bt_calculate2", "Bt_Cleargraph2"})
        EXPECT_TRUE(Find(name)->isEnabled()) << name;
    for (const char* name : {"Chart1", "Chart2"})
        EXPECT_TRUE(Find<BarChart>(name)->Bars().empty()) << name;
}

namespace {

// Throws from its event handler, as a faulty handler would.
class ThrowingObject : public QObject {
protected:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::User)
            throw std::runtime_error("handler failed");
        return QObject::event(e);
    }
};

} // namespace

TEST(Startup, AnExceptionInAHandlerIsReportedAndTheLoopGoesOn)
{
    auto* app = static_cast<CalcApplication*>(QCoreApplication::instance());
    QStringList reported;
    app->SetErrorReporter([&](const QString& message) { reported << message; });
    ThrowingObject target;
    QCoreApplication::postEvent(&target, new QEvent(QEvent::User));
    bool later = false;
    QTimer::singleShot(0, [&] { later = true; });
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(reported, QStringList{"handler failed"});
    EXPECT_TRUE(later);
}

TEST(Startup, AnExceptionThatEscapesStartUpGivesExitCodeOne)
{
    std::ostringstream errors;
    EXPECT_EQ(RunGuarded([]() -> int { throw std::runtime_error("no display"); }, errors), 1);
    EXPECT_EQ(errors.str(), "velmora-storage-calculator: no display\n");
    EXPECT_EQ(RunGuarded([] { return 0; }, errors), 0);
}
