// Start-up to first frame and resident memory after start: the calculator
// window beside a bare QWidget window, in one run. Each sample is a new
// process: the parent notes the monotonic clock, starts this program again as
// a probe, and the probe prints the clock and its resident memory once its
// window has painted its first frame.
//   startup_bench [samples]     (QT_QPA_PLATFORM picks the display; offscreen by default)
#include "ui/window/Main.h"
#include "app/calc_application.h"

#include <QLabel>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

long long NowNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000000000LL + ts.tv_nsec;
}

long ResidentKb()
{
    long kb = 0;
    if (FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, status))
            if (std::sscanf(line, "VmRSS: %ld kB", &kb) == 1)
                break;
        std::fclose(status);
    }
    return kb;
}

// Prints the clock once the first frame has been painted. The frame is
// painted in one pass, so the timer fires after all of it; any widget's paint
// starts it, as opaque children spare the window its own paint.
class FirstFrame : public QObject {
public:
    FirstFrame() { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            QTimer::singleShot(0, [] {
                const long long now = NowNs();
                std::printf("%lld %ld\n", now, ResidentKb());
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    bool m_seen = false;
};

enum class Kind { Bare, Label, Calculator };

int Probe(char* argv0, Kind kind)
{
    int argc = 1;
    char* argv[] = {argv0, nullptr};
    CalcApplication app(argc, argv);
    std::unique_ptr<QWidget> window;
    if (kind == Kind::Calculator) {
        auto main = std::make_unique<TMainCalculator>();
        main->FormCreate();
        window = std::move(main);
    } else {
        window = std::make_unique<QWidget>();
        window->resize(761, 890);
        if (kind == Kind::Label) // the same, but it must load fonts to show one word
            new QLabel(QStringLiteral("Calculate"), window.get());
    }
    FirstFrame watcher;
    window->show();
    return app.exec();
}

struct Probed {
    double Ms;  // from spawning the probe to its first frame
    double Rss; // MB resident after the first frame
};

Probed Sample(const char* self, const char* kind)
{
    int fds[2];
    if (pipe(fds) != 0)
        std::exit(1);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    char* args[] = {const_cast<char*>(self), const_cast<char*>("--probe"), const_cast<char*>(kind), nullptr};
    const long long start = NowNs();
    pid_t pid = 0;
    if (posix_spawn(&pid, self, &actions, nullptr, args, environ) != 0)
        std::exit(1);
    close(fds[1]);
    char buffer[64] = {};
    const ssize_t n = read(fds[0], buffer, sizeof buffer - 1);
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    posix_spawn_file_actions_destroy(&actions);
    if (n <= 0)
        std::exit(1);
    long long frame = 0;
    long rssKb = 0;
    std::sscanf(buffer, "%lld %ld", &frame, &rssKb);
    return {static_cast<double>(frame - start) / 1e6, static_cast<double>(rssKb) / 1024.0};
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc == 3 && std::strcmp(argv[1], "--probe") == 0)
        return Probe(argv[0], std::strcmp(argv[2], "calculator") == 0 ? Kind::Calculator
                            : std::strcmp(argv[2], "label") == 0    ? Kind::Label
                                                                     : Kind::Bare);

    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const int samples = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    std::vector<double> bareMs, labelMs, calcMs, bareRss, labelRss, calcRss;
    Sample("/proc/self/exe", "bare"); // warm the file cache once
    for (int i = 0; i < samples; ++i) {
        const Probed b = Sample("/proc/self/exe", "bare");
        const Probed l = Sample("/proc/self/exe", "label");
        const Probed c = Sample("/proc/self/exe", "calculator");
        bareMs.push_back(b.Ms);
        labelMs.push_back(l.Ms);
        calcMs.push_back(c.Ms);
        bareRss.push_back(b.Rss);
        labelRss.push_back(l.Rss);
        calcRss.push_back(c.Rss);
    }
    const double b = Median(bareMs), c = Median(calcMs);
    const double bm = Median(bareRss), cm = Median(calcRss);
    std::printf("start-up to first frame and resident memory (%s, median of %d)\n",
                std::getenv("QT_QPA_PLATFORM"), samples);
    std::printf("  bare QWidget window  %7.1f ms  %6.1f MB\n", b, bm);
    std::printf("  same with one label  %7.1f ms  %6.1f MB\n", Median(labelMs), Median(labelRss));
    std::printf("  calculator window    %7.1f ms  %6.1f MB\n", c, cm);
    std::printf("  calculator / bare    %7.2f x   %+6.1f MB (targets: at most 2 x, at most +15 MB)\n", c / b, cm - bm);
    return 0;
}
