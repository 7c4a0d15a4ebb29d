// One press of "Calculate" on each page as the user sees it: the handler,
// the result labels, the new bar, and the repaint that follows, on an empty
// chart and on one that already holds 10,000 bars.

#include "app/calc_application.h"
#include "ui/chart/bar_chart.h"
#include "ui/window/Main.h"

#include <QTabBar>
#include <QTest>

#include <benchmark/benchmark.h>

namespace {

TMainCalculator* Window()
{
    static TMainCalculator* window = [] {
        auto* w = new TMainCalculator([](const QString&) {});
        w->FormCreate();
        w->show();
        if (!QTest::qWaitForWindowExposed(w))
            qFatal("the window was never shown");
        return w;
    }();
    return window;
}

void Press(benchmark::State& state, int page)
{
    TMainCalculator* window = Window();
    window->findChild<QTabBar*>()->setCurrentIndex(page); // a hidden chart would not paint
    auto* chart = window->findChild<BarChart*>(page == 0 ? "Chart1" : "Chart2");
    const int preload = static_cast<int>(state.range(0));
    const auto reset = [&] {
        ClearChartBars(*chart);
        for (int i = 0; i < preload; ++i)
            AddChartBar(*chart, 1.0 + i % 2000, QStringLiteral("DVCPRO HD"));
        QCoreApplication::processEvents();
    };
    reset();
    int presses = 0;
    for (auto _ : state) {
        if (page == 0)
            window->Bt_CalculateClick(nullptr);
        else
            window->bt_calculate2Click(nullptr);
        chart->repaint(); // the repaint the press asks for, done now so it is timed
        QCoreApplication::processEvents();
        if (++presses % 1000 == 0) { // keep the bar count near the preload
            state.PauseTiming();
            reset();
            state.ResumeTiming();
        }
    }
}

void StorageTimePress(benchmark::State& state) { Press(state, 0); }
void TimeStoragePress(benchmark::State& state) { Press(state, 1); }
BENCHMARK(StorageTimePress)->Arg(0)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(TimeStoragePress)->Arg(0)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    CalcApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
