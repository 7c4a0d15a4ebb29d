// Both pages driven as a user drives them: lists chosen through their
// drop-downs, numbers typed into the boxes, buttons clicked.
#include "tests/ui/window_fixture.h"
#include "ui/chart/bar_chart.h"
#include "ui/controls/calc_combo_box.h"
#include "ui/controls/calc_spin_box.h"
#include "ui/window/calc_label.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QPushButton>

#include <clocale>
#include <optional>
#include <string_view>

namespace {

// The names of one page's controls.
struct Page {
    int tab;
    const char* formats;
    const char* audio;
    const char* bitRate;
    const char* amount;
    const char* calculate;
    const char* clear;
    const char* chart;
};

const Page StorageTime{0, "Cb_Formats", "cb_audioChannels", "Spin_BitRate", "Spin_Time", "Bt_Calculate", "Bt_ClearGraph", "Chart1"};
const Page TimeStorage{1, "cb_Formats2", "cb_audioChannels2", "Spin_BitRate2", "Spin_StorageTB", "bt_calculate2", "Bt_Cleargraph2", "Chart2"};

class PagesTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    void Choose(const char* comboName, int index)
    {
        auto* combo = Find<CalcComboBox>(comboName);
        QTest::mouseClick(combo, Qt::LeftButton);
        QAbstractItemView* view = combo->view();
        ASSERT_TRUE(view->isVisible()) << comboName;
        view->setCurrentIndex(view->model()->index(index, 0));
        QTest::keyClick(view, Qt::Key_Return);
        ASSERT_EQ(combo->currentIndex(), index);
        // Offscreen, the closed popup stays the active window; a desktop
        // hands activation back to the main window.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    void Type(const char* spinName, const QString& text)
    {
        QLineEdit* editor = Find<CalcSpinBox>(spinName)->Editor();
        QTest::mouseClick(editor, Qt::LeftButton);
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_Delete);
        QTest::keyClicks(editor, text);
    }

    void Click(const char* name) { QTest::mouseClick(Find(name), Qt::LeftButton); }
    QString Text(const char* name) { return Find<QLabel>(name)->text(); }
    const std::vector<ChartBar>& Bars(const char* chart) { return Find<BarChart>(chart)->Bars(); }
};

struct Example {
    int format;
    int audio;
    std::optional<QString> typedRate; // otherwise the format's own rate
    QString amount;
    QString first; // lbl_1 or lbl_12
    QString second; // lbl_2 (first page only)
    double bar;
    QString label;
};

} // namespace

TEST_F(PagesTest, StorageTimeWorkedExamples)
{
    const std::vector<Example> examples{
        {1, 0, {}, "1", "11.25 Gb/Hour ", "11.25 Gb for 1 Hrs", 11.25, "NTSC DV"},
        {2, 0, {}, "10", "11.25 Gb/Hour ", "112.50 Gb for 10 Hrs", 11.25, "PAL DV"},
        {7, 1, {}, "8", "9.19 Gb/Hour ", "73.56 Gb for 8 Hrs", 9.194999694824219, "XDCAM 1080 VBR 17.5 "},
        {9, 0, {}, "1", "5.63 Gb/Hour ", "5.63 Gb for 1 Hrs", 5.625, "XDCAM 540 CBR 12.5 "},
        {10, 4, {}, "3", "9.22 Gb/Hour ", "27.65 Gb for 3 Hrs", 9.217500686645508, "XDCAM 540 VBR 8.75 "},
        {5, 2, {}, "24", "47.64 Gb/Hour ", "1143.36 Gb for 24 Hrs", 47.63999938964844, "DVCPRO HD"},
        {4, 3, {}, "2000", "26.46 Gb/Hour ", "52920.00 Gb for 2000 Hrs", 26.459999084472656, "DVCPRO SD"},
        {8, 1, {}, "7", "17.07 Gb/Hour ", "119.49 Gb for 7 Hrs", 17.06999969482422, "XDCAM 1080 VBR 35 "},
        {0, 1, "5000", "2000", "2251.32 Gb/Hour ", "4502640.14 Gb for 2000 Hrs", 2251.320068359375, "CUSTOM"},
        {0, 4, "5000", "2000", "2255.28 Gb/Hour ", "4510560.06 Gb for 2000 Hrs", 2255.280029296875, "CUSTOM"},
        {0, 0, "1", "1", "0.45 Gb/Hour ", "0.45 Gb for 1 Hrs", 0.44999998807907104, "CUSTOM"},
    };
    for (const Example& e : examples) {
        SCOPED_TRACE(e.second.toStdString());
        if (Find<CalcComboBox>("Cb_Formats")->currentIndex() != e.format)
            Choose("Cb_Formats", e.format);
        if (Find<CalcComboBox>("cb_audioChannels")->currentIndex() != e.audio)
            Choose("cb_audioChannels", e.audio);
        if (e.typedRate)
            Type("Spin_BitRate", *e.typedRate);
        Type("Spin_Time", e.amount);
        Click("Bt_Calculate");
        EXPECT_EQ(Text("lbl_1"), e.first);
        EXPECT_EQ(Text("lbl_2"), e.second);
        ASSERT_FALSE(Bars("Chart1").empty());
        EXPECT_EQ(Bars("Chart1").back().Bar, e.bar);
        EXPECT_EQ(Bars("Chart1").back().Label, e.label);
    }
    EXPECT_EQ(Bars("Chart1").size(), examples.size());
    EXPECT_TRUE(Bars("Chart2").empty());
}

TEST_F(PagesTest, TimeStorageWorkedExamples)
{
    ShowPage(1);
    const std::vector<Example> examples{
        {1, 0, {}, "1", "91.02 Hrs ", {}, 91.02222442626953, "NTSC DV"},
        {16, 0, {}, "10", "910.22 Hrs ", {}, 910.2222290039062, "XDCAM EX 440 "},
        {11, 1, {}, "8", "890.92 Hrs ", {}, 890.9190063476562, "XDCAM 540 VBR 17.5 "},
        {9, 0, {}, "1", "182.04 Hrs ", {}, 182.04444885253906, "XDCAM 540 CBR 12.5 "},
        {5, 2, {}, "24", "515.87 Hrs ", {}, 515.8690185546875, "DVCPRO HD"},
        {13, 3, {}, "2000", "77399.85 Hrs ", {}, 77399.8515625, "XDCAM HD 422 1920 "},
        {17, 4, {}, "100", "4869.23 Hrs ", {}, 4869.234375, "XDCAM EX1280 "},
        {0, 0, "1", "1000", "2275555.50 Hrs ", {}, 2275555.5, "CUSTOM"},
        {0, 0, "1", "2000", "4551111.00 Hrs ", {}, 4551111.0, "CUSTOM"},
        {0, 1, "2", "2000", "922522.50 Hrs ", {}, 922522.5, "CUSTOM"},
        {0, 4, "5000", "1", "0.45 Hrs ", {}, 0.4540456235408783, "CUSTOM"},
    };
    for (const Example& e : examples) {
        SCOPED_TRACE(e.first.toStdString());
        if (Find<CalcComboBox>("cb_Formats2")->currentIndex() != e.format)
            Choose("cb_Formats2", e.format);
        if (Find<CalcComboBox>("cb_audioChannels2")->currentIndex() != e.audio)
            Choose("cb_audioChannels2", e.audio);
        if (e.typedRate)
            Type("Spin_BitRate2", *e.typedRate);
        Type("Spin_StorageTB", e.amount);
        Click("bt_calculate2");
        EXPECT_EQ(Text("lbl_12"), e.first);
        ASSERT_FALSE(Bars("Chart2").empty());
        EXPECT_EQ(Bars("Chart2").back().Bar, e.bar);
        EXPECT_EQ(Bars("Chart2").back().Label, e.label);
    }
    EXPECT_TRUE(Bars("Chart1").empty());
}

TEST_F(PagesTest, CalculateRightAfterStartUp)
{
    Click("Bt_Calculate");
    EXPECT_TRUE(Find("lbl_1")->isVisible());
    EXPECT_TRUE(Find("lbl_2")->isVisible());
    EXPECT_EQ(Text("lbl_1"), "0.45 Gb/Hour ");
    EXPECT_EQ(Text("lbl_2"), "0.45 Gb for 1 Hrs");
    EXPECT_EQ(Bars("Chart1").back().Bar, 0.44999998807907104);
    EXPECT_EQ(Bars("Chart1").back().Label, "CUSTOM");
    ShowPage(1);
    Click("bt_calculate2");
    EXPECT_EQ(Text("lbl_12"), "2275.56 Hrs ");
    EXPECT_EQ(Bars("Chart2").back().Bar, 2275.5556640625);
}

TEST_F(PagesTest, ShownRateOfSeventeenAndAHalfCountsOnlyOnceCommitted)
{
    struct Case {
        Page page;
        bool clickIntoRate;
        QString result;
    };
    const std::vector<Case> cases{{StorageTime, false, "9.19 Gb/Hour "}, {StorageTime, true, "9.42 Gb/Hour "},
                                  {TimeStorage, false, "890.92 Hrs "},   {TimeStorage, true, "869.64 Hrs "}};
    for (const Case& c : cases) {
        SetUp();
        ShowPage(c.page.tab);
        Choose(c.page.formats, 7);
        Choose(c.page.audio, 1);
        EXPECT_EQ(Find<CalcSpinBox>(c.page.bitRate)->Editor()->text(), "18");
        Type(c.page.amount, "8");
        if (c.clickIntoRate)
            QTest::mouseClick(Find<CalcSpinBox>(c.page.bitRate)->Editor(), Qt::LeftButton);
        Click(c.page.calculate);
        EXPECT_EQ(Text(c.page.tab == 0 ? "lbl_1" : "lbl_12"), c.result);
        EXPECT_EQ(Bars(c.page.chart).back().Label, "XDCAM 1080 VBR 17.5 ");
        if (c.page.tab == 0) {
            EXPECT_EQ(Text("lbl_2"), c.clickIntoRate ? "75.36 Gb for 8 Hrs" : "73.56 Gb for 8 Hrs");
        }
    }
}

TEST_F(PagesTest, AudioOptionResetsATypedRateOnTheFirstPageOnly)
{
    Type("Spin_BitRate", "80");
    Choose("cb_audioChannels", 2);
    EXPECT_EQ(Find<CalcSpinBox>("Spin_BitRate")->Value(), 1.0); // "CUSTOM" has no rate: the minimum
    Choose("Cb_Formats", 5);
    Type("Spin_BitRate", "80");
    Choose("cb_audioChannels", 3);
    EXPECT_EQ(Find<CalcSpinBox>("Spin_BitRate")->Editor()->text(), "100");
    Type("Spin_BitRate", "80");
    Choose("Cb_Formats", 5); // the format already selected: nothing changes
    Click("Bt_ClearGraph");  // commits the typed text
    EXPECT_EQ(Find<CalcSpinBox>("Spin_BitRate")->Value(), 80.0);

    ShowPage(1);
    Type("Spin_BitRate2", "80");
    Choose("cb_audioChannels2", 2);
    Click("Bt_Cleargraph2");
    EXPECT_EQ(Find<CalcSpinBox>("Spin_BitRate2")->Value(), 80.0);
    Choose("cb_Formats2", 5);
    EXPECT_EQ(Find<CalcSpinBox>("Spin_BitRate2")->Value(), 100.0);
}

TEST_F(PagesTest, TooLargeTypedValuesAreClampedWhenCalculateIsPressed)
{
    Type("Spin_BitRate", "6000");
    Type("Spin_Time", "3000");
    Click("Bt_Calculate");
    EXPECT_EQ(Text("lbl_1"), "2250.00 Gb/Hour ");
    EXPECT_EQ(Text("lbl_2"), "4500000.00 Gb for 2000 Hrs");
    EXPECT_EQ(Find<CalcSpinBox>("Spin_BitRate")->Editor()->text(), "5000");
    EXPECT_EQ(Find<CalcSpinBox>("Spin_Time")->Editor()->text(), "2000");

    ShowPage(1);
    Type("Spin_BitRate2", "6000");
    Type("Spin_StorageTB", "3000");
    Click("bt_calculate2");
    EXPECT_EQ(Text("lbl_12"), "910.22 Hrs ");
    EXPECT_EQ(Find<CalcSpinBox>("Spin_StorageTB")->Editor()->text(), "2000");
}

TEST_F(PagesTest, AnEmptiedBoxKeepsItsPreviousValue)
{
    Type("Spin_Time", "10");
    Type("Spin_BitRate", "100");
    Type("Spin_Time", "");
    Click("Bt_Calculate");
    EXPECT_EQ(Text("lbl_2"), "450.00 Gb for 10 Hrs");
    EXPECT_EQ(Find<CalcSpinBox>("Spin_Time")->Editor()->text(), "10");
}

TEST_F(PagesTest, EveryPressAddsABarAndClearGraphEmptiesOnlyItsOwnChart)
{
    Click("Bt_Calculate");
    Click("Bt_Calculate");
    ASSERT_EQ(Bars("Chart1").size(), 2u);
    EXPECT_EQ(Bars("Chart1")[0].Bar, Bars("Chart1")[1].Bar);
    EXPECT_EQ(Bars("Chart1")[1].X, 1.0);
    ShowPage(1);
    Click("bt_calculate2");
    ShowPage(0);
    Click("Bt_ClearGraph");
    EXPECT_TRUE(Bars("Chart1").empty());
    EXPECT_TRUE(Find("lbl_1")->isVisible());
    EXPECT_EQ(Text("lbl_1"), "0.45 Gb/Hour ");
    EXPECT_EQ(Bars("Chart2").size(), 1u);
    Click("Bt_ClearGraph"); // on an empty chart: nothing
    EXPECT_TRUE(Bars("Chart1").empty());
    Click("Bt_Calculate");
    EXPECT_EQ(Bars("Chart1").front().X, 0.0);
}

TEST_F(PagesTest, ThirteenFormatsInCatalogueOrderEachKeepTheirLabel)
{
    // From the first state (CUSTOM) on; DVCPRO HD, the sixth, once lost its
    // label on the Storage/Time page at the window's own size.
    for (const Page& page : {StorageTime, TimeStorage}) {
        ShowPage(page.tab);
        for (int format = 0; format < 13; ++format) {
            if (format > 0)
                Choose(page.formats, format);
            Click(page.calculate);
        }
        const ChartLayout layout = Find<BarChart>(page.chart)->CurrentLayout();
        ASSERT_EQ(layout.Labels.size(), 13u) << page.chart;
        for (const BarLabel& label : layout.Labels) {
            const QString& whole = Bars(page.chart)[label.Index].Label;
            EXPECT_TRUE(label.Text.Text == whole ||
                        (label.Text.Text.endsWith(QChar(0x2026)) && whole.startsWith(label.Text.Text.chopped(1))))
                << label.Text.Text.toStdString();
        }
    }
}

TEST_F(PagesTest, SwitchingTabsKeepsBothPages)
{
    Choose("Cb_Formats", 5);
    Click("Bt_Calculate");
    ShowPage(1);
    Choose("cb_Formats2", 4);
    Click("bt_calculate2");
    ShowPage(0);
    EXPECT_EQ(Find<CalcComboBox>("Cb_Formats")->currentIndex(), 5);
    EXPECT_EQ(Text("lbl_1"), "45.00 Gb/Hour ");
    ShowPage(1);
    EXPECT_EQ(Find<CalcSpinBox>("Spin_BitRate2")->Value(), 50.0);
    EXPECT_EQ(Bars("Chart2").size(), 1u);
    EXPECT_EQ(Bars("Chart1").size(), 1u);
}

// Run as its own test with German regional settings (see CMakeLists.txt).
TEST_F(PagesTest, GermanSeparators)
{
    if (QLocale::system().decimalPoint() != QLatin1Char(','))
        GTEST_SKIP() << "needs LC_ALL=de_DE.UTF-8";
#ifndef _WIN32
    // The C library must be German too: that is where a stray strtod or
    // printf of ours would turn "17.5" into 17. (Qt for Windows leaves the
    // C library in its "C" locale, whatever the regional settings.)
    if (std::string_view(std::localeconv()->decimal_point) != ",")
        GTEST_SKIP() << "the C library has no de_DE.UTF-8 locale (see LOCPATH)";
#endif
    Choose("Cb_Formats", 5);
    Choose("cb_audioChannels", 1);
    Type("Spin_Time", "10");
    Click("Bt_Calculate");
    EXPECT_EQ(Text("lbl_1"), "46,32 Gb/Hour ");
    EXPECT_EQ(Text("lbl_2"), "463,20 Gb for 10 Hrs");
    ShowPage(1);
    Choose("cb_Formats2", 5);
    Choose("cb_audioChannels2", 1);
    Type("Spin_StorageTB", "10");
    Click("bt_calculate2");
    EXPECT_EQ(Text("lbl_12"), "221,07 Hrs ");
}
