#pragma once
// Qt reports a start-up failure it cannot get past (no display, a platform
// name it does not know) with a fatal message, which aborts the process:
// status 134 and a core dump for what is a fault of the environment, not of
// the program. While a StartUpPhase lives, a fatal message is still written
// by the handler that was in place (Qt's own text on standard error), and
// the process then ends with status 1, as any other failed start-up.
// Afterwards, a fatal message keeps Qt's abort: then it marks a fault of the
// program, and the core dump is what finds it.
class StartUpPhase {
public:
    StartUpPhase();
    ~StartUpPhase();
    StartUpPhase(const StartUpPhase&) = delete;
    StartUpPhase& operator=(const StartUpPhase&) = delete;

    // Start-up is over: the event loop takes over.
    void End();

private:
    bool m_ended = false;
};
