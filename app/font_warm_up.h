#pragma once
// Reads the desktop's font configuration on a thread of its own while the
// application object connects to the display and, on a desktop session, to
// the session and accessibility buses, which the main thread mostly spends
// waiting for answers. Otherwise the window's first text reads it on the
// main thread: on Linux, fontconfig's FcInit (its configuration files and
// font caches) is the largest single step from start to the first frame,
// about a quarter of all the work. Qt then finds it done.
//
// Wait() must come before anything uses a font: fontconfig lets two first
// readings run side by side and throws one away, so a race would only cost.
// Where Qt does not use fontconfig (Windows), nothing is started.

#include <thread>

class FontWarmUp {
public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

    // Returns once the configuration has been read.
    void Wait();

private:
    std::thread m_reader;
};
