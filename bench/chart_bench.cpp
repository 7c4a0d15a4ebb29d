// The result chart's cost: a whole paint at the design size for growing bar
// counts (the chart shows the newest bars that fit), one pan step with its
// repaint, the price of adding a bar, and what a bar holds in memory.

#include "ui/chart/bar_chart.h"

#include <QApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <array>

namespace {

const QSize DesignSize(757, 429);

const std::array<QString, 6> Labels{"CUSTOM", "NTSC DV", "DVCPRO HD", "XDCAM 1080 CBR 25 ",
                                    "XDCAM HD 422 50", QString()};

double Value(int i)
{
    return 0.45 + static_cast<double>((i * 7919) % 2255);
}

void Fill(BarChart& chart, int count)
{
    for (int i = 0; i < count; ++i)
        AddChartBar(chart, Value(i), Labels[static_cast<std::size_t>(i) % Labels.size()]);
}

// Layout and painting into an image, as a repaint of the whole chart does.
void PaintChart(benchmark::State& state)
{
    BarChart chart(Chart1Settings(), NumberSeparators{});
    chart.resize(DesignSize);
    Fill(chart, static_cast<int>(state.range(0)));
    QImage image(DesignSize, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        chart.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(PaintChart)->Arg(1)->Arg(13)->Arg(100)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

// One step of the wheel and the repaint it causes, back and forth in the
// middle of the bars.
void PanStep(benchmark::State& state)
{
    BarChart chart(Chart1Settings(), NumberSeparators{});
    chart.resize(DesignSize);
    Fill(chart, static_cast<int>(state.range(0)));
    chart.PanBars(-static_cast<long>(state.range(0) / 2));
    QImage image(DesignSize, QImage::Format_ARGB32_Premultiplied);
    long direction = 1;
    for (auto _ : state) {
        chart.PanBars(direction);
        direction = -direction;
        chart.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(PanStep)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

// One add into a chart that already holds N bars: the same for every N.
void AddOneBar(benchmark::State& state)
{
    BarChart chart(Chart1Settings(), NumberSeparators{});
    Fill(chart, static_cast<int>(state.range(0)));
    int i = 0;
    for (auto _ : state) {
        AddChartBar(chart, Value(i), Labels[static_cast<std::size_t>(i) % Labels.size()]);
        ++i;
    }
}
BENCHMARK(AddOneBar)->Arg(10)->Arg(100000)->Arg(1000000);

// 100,000 adds into a fresh chart; time per bar is the item time.
void AddBars(benchmark::State& state)
{
    constexpr int Count = 100000;
    BarChart chart(Chart1Settings(), NumberSeparators{});
    for (auto _ : state) {
        for (int i = 0; i < Count; ++i)
            AddChartBar(chart, Value(i), Labels[static_cast<std::size_t>(i) % Labels.size()]);
        state.PauseTiming();
        ClearChartBars(chart);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * Count);
}
BENCHMARK(AddBars)->Unit(benchmark::kMillisecond);

// Clear Graph on a chart of `count` bars, giving their memory back to the system.
void ClearBars(benchmark::State& state)
{
    BarChart chart(Chart1Settings(), NumberSeparators{});
    for (auto _ : state) {
        state.PauseTiming();
        Fill(chart, static_cast<int>(state.range(0)));
        state.ResumeTiming();
        ClearChartBars(chart);
    }
}
BENCHMARK(ClearBars)->Arg(13)->Arg(100000)->Unit(benchmark::kMillisecond);

// Bytes per bar, labels' text excluded (labels are shared strings).
void MemoryPerBar(benchmark::State& state)
{
    BarChart chart(Chart1Settings(), NumberSeparators{});
    const int count = static_cast<int>(state.range(0));
    Fill(chart, count);
    for (auto _ : state)
        benchmark::DoNotOptimize(chart.Series().MemoryBytes());
    state.counters["sizeof_ChartBar"] = static_cast<double>(sizeof(ChartBar));
    state.counters["bytes_per_bar"] =
        static_cast<double>(chart.Series().MemoryBytes()) / static_cast<double>(count);
}
BENCHMARK(MemoryPerBar)->Arg(100000)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
