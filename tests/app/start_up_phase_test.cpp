// A fatal message from Qt ends the process with status 1 while start-up
// runs, and aborts as Qt always does once it has ended.
#include "app/start_up_phase.h"

#include <QtGlobal>

#include <gtest/gtest.h>

#include <csignal>

TEST(StartUpPhaseDeathTest, FatalMessageDuringStartUpExitsWith1)
{
    EXPECT_EXIT({
        StartUpPhase startUp;
        qFatal("no display here");
    }, testing::ExitedWithCode(1), "no display here");
}

#ifdef _WIN32
// Qt for Windows ends an aborting process at once (RaiseFailFastException),
// with an exception code as its status rather than a signal.
bool Aborted(int status)
{
    return status != 0 && status != 1;
}
#else
const auto Aborted = testing::KilledBySignal(SIGABRT);
#endif

TEST(StartUpPhaseDeathTest, FatalMessageAfterStartUpAborts)
{
    EXPECT_EXIT({
        StartUpPhase startUp;
        startUp.End();
        qFatal("a fault of the program");
    }, Aborted, "a fault of the program");
}
