// What the window's look costs: a paint of the whole window at its design
// size, and the small repaints that happen while the user works in it (a
// caret blink in a focused spin box, one frame of a button's hover fade).
// Offscreen by default; QT_QPA_PLATFORM picks another display.

#include "ui/window/Main.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

// One window for all benchmarks: building it costs far more than painting it.
TMainCalculator& Window()
{
    static std::unique_ptr<TMainCalculator> window = [] {
        auto w = std::make_unique<TMainCalculator>([](const QString&) {});
        w->FormCreate();
        w->show();
        QCoreApplication::processEvents();
        return w;
    }();
    return *window;
}

// Every widget of the window rendered into an image, as the first frame or an
// exposure after being covered needs it.
void PaintWholeWindow(benchmark::State& state)
{
    TMainCalculator& window = Window();
    QImage image(window.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        window.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(PaintWholeWindow)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// The caret blink of a focused spin box: its text field repaints itself
// through the window's backing store, together with whatever has to be drawn
// again around it.
void RepaintFocusedSpinBoxText(benchmark::State& state)
{
    TMainCalculator& window = Window();
    auto* spin = window.findChild<QWidget*>(QStringLiteral("Spin_BitRate"));
    spin->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    auto* editor = spin->findChild<QLineEdit*>();
    for (auto _ : state)
        editor->repaint();
    spin->clearFocus();
    QCoreApplication::processEvents();
}
BENCHMARK(RepaintFocusedSpinBoxText)->Unit(benchmark::kMicrosecond);

// One frame of a button's hover fade, without and with the focus.
void RepaintButton(benchmark::State& state)
{
    TMainCalculator& window = Window();
    auto* button = window.findChild<QPushButton*>(QStringLiteral("Bt_Calculate"));
    const bool focused = state.range(0) != 0;
    if (focused)
        button->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    for (auto _ : state)
        button->repaint();
    button->clearFocus();
    QCoreApplication::processEvents();
}
BENCHMARK(RepaintButton)->ArgName("focused")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
