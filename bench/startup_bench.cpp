// Start-up to the window being mapped and to its first frame, and resident
// memory after start: the calculator window beside a bare QWidget window, in
// one run, the kinds alternating. Each sample is a new process: the parent
// notes the monotonic clock, starts this program again as a probe, and the
// probe prints the clock when the X server reports its window mapped, when
// the window has painted its first frame, and its resident memory then.
//   startup_bench [samples]     (QT_QPA_PLATFORM picks the display; offscreen by default,
//                                where no window is mapped and only the frame is timed)
// On Windows it runs with Windows' own display, and only the frame is timed.
#include "app/calc_application.h"
#include "app/font_warm_up.h"
#include "ui/window/Main.h"

#include <QAbstractNativeEventFilter>
#include <QLabel>
#include <QProcess>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#include <psapi.h>
#endif

namespace {

long long ClockNs(clockid_t clock)
{
    timespec ts{};
    clock_gettime(clock, &ts);
    return ts.tv_sec * 1000000000LL + ts.tv_nsec;
}

long long NowNs()
{
    return ClockNs(CLOCK_MONOTONIC);
}

long ResidentKb()
{
    long kb = 0;
#ifdef _WIN32
    PROCESS_MEMORY_COUNTERS counters{};
    if (GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters))
        kb = static_cast<long>(counters.WorkingSetSize / 1024);
#else
    if (FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, status))
            if (std::sscanf(line, "VmRSS: %ld kB", &kb) == 1)
                break;
        std::fclose(status);
    }
#endif
    return kb;
}

// Notes the clock when the X server's MapNotify for the window arrives. Only
// the event code is read (the first byte of every X event, its top bit marks
// a sent event), so the bench needs no X headers.
class MapWatch : public QAbstractNativeEventFilter {
public:
    MapWatch() { qApp->installNativeEventFilter(this); }
    long long MappedNs() const { return m_mapped; }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        constexpr unsigned char MapNotify = 19;
        if (m_mapped == 0 && type == "xcb_generic_event_t"
            && (*static_cast<const unsigned char*>(message) & 0x7f) == MapNotify)
            m_mapped = NowNs();
        return false;
    }

private:
    long long m_mapped = 0;
};

// Prints the clock once the first frame has been painted. The frame is
// painted in one pass, so the timer fires after all of it; any widget's paint
// starts it, as opaque children spare the window its own paint.
class FirstFrame : public QObject {
public:
    explicit FirstFrame(const MapWatch& map) : m_map(map) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            QTimer::singleShot(0, [this] {
                const long long now = NowNs();
                // The processor time too: on a machine shared with other work it
                // waits less on the others than the clock does.
                std::printf("%lld %lld %lld %ld\n", m_map.MappedNs(), now, ClockNs(CLOCK_PROCESS_CPUTIME_ID),
                            ResidentKb());
                std::fflush(stdout);
                std::_Exit(0); // nothing after the first frame is timed, so profiles of a probe end there too
            });
        }
        return false;
    }

private:
    const MapWatch& m_map;
    bool m_seen = false;
};

enum class Kind { Bare, Label, Calculator, Cold };

int Probe(char* argv0, Kind kind)
{
    int argc = 1;
    char* argv[] = {argv0, nullptr};
    std::optional<FontWarmUp> fonts;
    if (kind == Kind::Calculator)
        fonts.emplace(); // as the program does (app/main.cpp)
    CalcApplication app(argc, argv);
    if (fonts)
        fonts->Wait();
    std::unique_ptr<QWidget> window;
    if (kind == Kind::Calculator || kind == Kind::Cold) {
        auto main = std::make_unique<TMainCalculator>(OpenLink); // as the program
        main->FormCreate();
        window = std::move(main);
    } else {
        window = std::make_unique<QWidget>();
        window->resize(761, 890);
        if (kind == Kind::Label) // the same, but it must load fonts to show one word
            new QLabel(QStringLiteral("Calculate"), window.get());
    }
    MapWatch map;
    FirstFrame watcher(map);
    window->show();
    return app.exec();
}

struct Probed {
    double MappedMs; // from spawning the probe to its window mapped; 0 when no X server maps it
    double FrameMs;  // from spawning the probe to its first frame
    double CpuMs;    // processor time of the probe (all its threads) up to its first frame
    double Rss;      // MB resident after the first frame
};

Probed Sample(const QString& self, const char* kind)
{
    QProcess probe;
    probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const long long start = NowNs();
    probe.start(self, {QStringLiteral("--probe"), QString::fromLatin1(kind)});
    if (!probe.waitForFinished(120'000) || probe.exitCode() != 0)
        std::exit(1);
    long long mapped = 0, frame = 0, cpu = 0;
    long rssKb = 0;
    if (std::sscanf(probe.readAllStandardOutput().constData(), "%lld %lld %lld %ld", &mapped, &frame, &cpu, &rssKb) != 4)
        std::exit(1);
    const auto since = [start](long long at) { return at == 0 ? 0.0 : static_cast<double>(at - start) / 1e6; };
    return {since(mapped), since(frame), static_cast<double>(cpu) / 1e6, static_cast<double>(rssKb) / 1024.0};
}

double Quantile(std::vector<double> v, double q)
{
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(q * static_cast<double>(v.size() - 1) + 0.5)];
}

// All samples of one kind of window, measure by measure.
struct Samples {
    std::vector<double> Mapped, Frame, Cpu, Rss;
    void Add(const Probed& p)
    {
        Mapped.push_back(p.MappedMs);
        Frame.push_back(p.FrameMs);
        Cpu.push_back(p.CpuMs);
        Rss.push_back(p.Rss);
    }
};

// Median with the spread of the middle half, as "12.3 ms (11.9-13.0)".
void PrintTimes(const char* what, const std::vector<double>& v)
{
    std::printf(" %s %6.1f ms (%.1f-%.1f)", what, Quantile(v, 0.5), Quantile(v, 0.25), Quantile(v, 0.75));
}

void PrintRatios(const char* what, const std::vector<double>& r)
{
    std::printf(" %s %6.2f x (%.2f-%.2f)", what, Quantile(r, 0.5), Quantile(r, 0.25), Quantile(r, 0.75));
}

// The calculator's time over the bare window's, round by round, so that a
// busy moment of the machine weighs on both sides of one ratio.
std::vector<double> Ratios(const std::vector<double>& calc, const std::vector<double>& bare)
{
    std::vector<double> r;
    for (std::size_t i = 0; i < calc.size(); ++i)
        r.push_back(calc[i] / bare[i]);
    return r;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc == 3 && std::strcmp(argv[1], "--probe") == 0)
        return Probe(argv[0], std::strcmp(argv[2], "calculator") == 0 ? Kind::Calculator
                            : std::strcmp(argv[2], "cold") == 0     ? Kind::Cold
                            : std::strcmp(argv[2], "label") == 0    ? Kind::Label
                                                                     : Kind::Bare);

#ifndef _WIN32
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
#endif
    // Each probe starts this very program again.
    const QString self = QString::fromLocal8Bit(argv[0]);
    const int samples = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    struct Run {
        const char* Kind;
        const char* Name;
        Samples Taken;
    };
    std::vector<Run> runs = {
#ifndef _WIN32
        // Under Wine the bare window reports no first paint, so there the
        // label window is the only comparison.
        {"bare", "bare QWidget window", {}},
#endif
        {"label", "same with one label", {}},
        {"calculator", "calculator window  ", {}},
        {"cold", "calc no warm-up    ", {}}, // without FontWarmUp: what reading fonts early buys
    };
    Sample(self, runs.front().Kind); // warm the file cache once
    for (int i = 0; i < samples; ++i)
        for (Run& run : runs)
            run.Taken.Add(Sample(self, run.Kind));
    const auto taken = [&runs](const char* kind) -> const Samples& {
        return std::find_if(runs.begin(), runs.end(), [kind](const Run& r) { return std::strcmp(r.Kind, kind) == 0; })->Taken;
    };
    const bool mapped = Quantile(taken("calculator").Mapped, 0.5) > 0;
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    std::printf("start-up and resident memory (%s, median and middle half of %d alternating runs)\n",
                platform ? platform : "the system's display", samples);
    for (const Run& run : runs) {
        std::printf("  %s", run.Name);
        if (mapped)
            PrintTimes("mapped", run.Taken.Mapped);
        PrintTimes("first frame", run.Taken.Frame);
        PrintTimes("cpu", run.Taken.Cpu);
        std::printf("  %6.1f MB\n", Quantile(run.Taken.Rss, 0.5));
    }
    struct Comparison {
        const char* Name;
        const char* Kind;
        const char* Base;
    };
    for (const Comparison& c : {Comparison{"calculator / bare  ", "calculator", "bare"},
                                Comparison{"calculator / label ", "calculator", "label"},
                                Comparison{"no warm-up / label ", "cold", "label"}}) {
        if (std::none_of(runs.begin(), runs.end(), [&c](const Run& r) { return std::strcmp(r.Kind, c.Base) == 0; }))
            continue;
        const Samples& a = taken(c.Kind);
        const Samples& b = taken(c.Base);
        std::printf("  %s", c.Name);
        if (mapped)
            PrintRatios("mapped", Ratios(a.Mapped, b.Mapped));
        PrintRatios("first frame", Ratios(a.Frame, b.Frame));
        PrintRatios("cpu", Ratios(a.Cpu, b.Cpu));
        std::printf("  %+6.1f MB\n", Quantile(a.Rss, 0.5) - Quantile(b.Rss, 0.5));
    }
    std::printf("  targets: at most 1.5 x on both measures, at most +15 MB\n");
    return 0;
}
