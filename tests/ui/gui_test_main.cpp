// The entry point of every window-side test program. The tests run inside
// the real application object, so an exception in a handler meets the same
// guard as in the program.
#include "app/calc_application.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // Test discovery runs the programs at build time, outside the tests'
    // environment, and no test needs a real display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    CalcApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
