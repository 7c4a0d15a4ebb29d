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

TEST(StartUpPhaseDeathTest, FatalMessageAfterStartUpAborts)
{
    EXPECT_EXIT({
        StartUpPhase startUp;
        startUp.End();
        qFatal("a fault of the program");
    }, testing::KilledBySignal(SIGABRT), "a fault of the program");
}
