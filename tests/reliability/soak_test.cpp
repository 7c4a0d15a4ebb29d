// A window left open for a long working life: a hundred thousand presses of
// Calculate on each page, the chart cleared every ten thousand. Nothing may
// pile up: after the last clear the process is back to the memory it had.
#include "ui/chart/bar_chart.h"
#include "ui/window/Main.h"

#include <QApplication>
#include <QLabel>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#include <psapi.h>
#else
#include <unistd.h>
#endif

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace {

constexpr int Presses = 100'000;
constexpr int ClearEvery = 10'000;
constexpr int EventsEvery = 2'500;
constexpr long AllowedGrowth = 2L << 20;
constexpr long ClearedSlack = 1L << 20; // what one Clear Graph may keep

// AddressSanitizer holds freed blocks in its quarantine on purpose, so the
// resident size says nothing there; LeakSanitizer checks that build instead.
#if defined(__SANITIZE_ADDRESS__)
#define MEMORY_IS_MEASURABLE 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MEMORY_IS_MEASURABLE 0
#endif
#endif
#ifndef MEMORY_IS_MEASURABLE
#define MEMORY_IS_MEASURABLE 1
#endif
constexpr bool MemoryIsMeasurable = MEMORY_IS_MEASURABLE;

// Resident bytes, as the system sees them: what the program has given back
// and nothing more.
long ResidentBytes()
{
#ifdef _WIN32
    PROCESS_MEMORY_COUNTERS counters{};
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return static_cast<long>(counters.WorkingSetSize);
#else
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
#endif
}

struct Page {
    int Tab;
    void (TMainCalculator::*Calculate)(QObject*);
    void (TMainCalculator::*Clear)(QObject*);
    const char* Chart;
    const char* Result;
};

const Page Pages[] = {
    {0, &TMainCalculator::Bt_CalculateClick, &TMainCalculator::Bt_ClearGraphClick, "Chart1", "lbl_1"},
    {1, &TMainCalculator::bt_calculate2Click, &TMainCalculator::Bt_Cleargraph2Click, "Chart2", "lbl_12"},
};

class Soak : public testing::Test {
protected:
    void SetUp() override
    {
        window.FormCreate();
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    BarChart& Chart(const Page& page) { return *window.findChild<BarChart*>(page.Chart); }
    QString Result(const Page& page) { return window.findChild<QLabel*>(page.Result)->text(); }

    // Presses until the chart is full, with the events a user's session
    // would see in between (paints of an ever longer chart among them),
    // then clears it. Returns the resident size with the chart still full.
    long Cycle(const Page& page)
    {
        for (int i = 1; i <= ClearEvery; ++i) {
            (window.*page.Calculate)(nullptr);
            if (i % EventsEvery == 0)
                QCoreApplication::processEvents();
        }
        const long full = MemoryIsMeasurable ? ResidentBytes() : 0;
        EXPECT_EQ(Chart(page).Bars().size(), static_cast<std::size_t>(ClearEvery));
        (window.*page.Clear)(nullptr);
        QCoreApplication::processEvents();
        EXPECT_TRUE(Chart(page).Bars().empty());
        return full;
    }

    TMainCalculator window{[](const QString&) {}};
};

} // namespace

// Under AddressSanitizer the presses still run, for the memory errors they
// may hit, but the test cannot say anything about the resident size and is
// named for what it does check there.
#if MEMORY_IS_MEASURABLE
TEST_F(Soak, HundredThousandPressesOnEachPageGiveBackTheirMemory)
#else
TEST_F(Soak, HundredThousandPressesOnEachPageKeepTheirAnswers)
#endif
{
    // The first cycle grows caches that stay for the life of the program
    // (fonts, glyphs, the backing store); the baseline is taken after it.
    for (const Page& page : Pages) {
        window.findChild<QTabBar*>()->setCurrentIndex(page.Tab);
        Cycle(page);
    }
    const long start = MemoryIsMeasurable ? ResidentBytes() : 0;
    long peak = start;

    for (const Page& page : Pages) {
        window.findChild<QTabBar*>()->setCurrentIndex(page.Tab);
        const QString first = Result(page);
        for (int done = 0; done < Presses; done += ClearEvery) {
            peak = std::max(peak, Cycle(page));
            // The same question keeps getting the same answer.
            ASSERT_EQ(Result(page), first) << "after " << done + ClearEvery << " presses";
        }
    }

    if (!MemoryIsMeasurable)
        return;
    const long end = ResidentBytes();
    std::printf("resident memory: start %.1f MB, peak %.1f MB, after last clear %.1f MB\n", start / 1048576.0,
                peak / 1048576.0, end / 1048576.0);
    RecordProperty("rss_start_kb", std::to_string(start / 1024));
    RecordProperty("rss_peak_kb", std::to_string(peak / 1024));
    RecordProperty("rss_end_kb", std::to_string(end / 1024));
    EXPECT_LE(end, start + AllowedGrowth);
}

// A user who charts a hundred thousand results and clears them expects the
// memory back, not kept by the allocator for later. The caches a paint
// fills are filled before the start is measured, with a chart of a few bars.
#if MEMORY_IS_MEASURABLE
TEST_F(Soak, ClearGraphGivesAHundredThousandBarsBackToTheSystem)
#else
TEST_F(Soak, ClearGraphEmptiesAHundredThousandBarChart)
#endif
{
    BarChart& chart = Chart(Pages[0]);
    const auto fill = [&chart](int count) {
        for (int i = 0; i < count; ++i)
            AddChartBar(chart, 46.31999969482422, QStringLiteral("DVCPRO HD"));
        QTest::qWait(20);
    };
    fill(13);
    window.Bt_ClearGraphClick(nullptr);
    QTest::qWait(20);
    const long start = MemoryIsMeasurable ? ResidentBytes() : 0;

    fill(100'000);
    const long full = MemoryIsMeasurable ? ResidentBytes() : 0;
    window.Bt_ClearGraphClick(nullptr);
    QTest::qWait(20);
    EXPECT_TRUE(chart.Bars().empty());
    if (!MemoryIsMeasurable)
        return;
    const long end = ResidentBytes();
    std::printf("resident memory: %.1f MB with 13 bars cleared, %.1f MB with 100,000 bars, %.1f MB cleared\n",
                start / 1048576.0, full / 1048576.0, end / 1048576.0);
    EXPECT_GT(full, start + AllowedGrowth); // the bars did take memory
    EXPECT_LE(end, start + ClearedSlack);
}
