// The entry point of every window-side test program. The tests run inside
// the real application object, so an exception in a handler meets the same
// guard as in the program.
#include "app/calc_application.h"

#include <QScreen>

#include <gtest/gtest.h>

#include <cstdio>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // Test discovery runs the programs at build time, outside the tests'
    // environment, and no test needs a real display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    CalcApplication app(argc, argv);
    // A run at another scale names the scale it sets twice: as Qt's variable
    // and as VELMORA_TEST_SCALE, which the program checks against the screen.
    // An emulator may drop Qt's variables on their way (Wine passes none of
    // them), and the tests would then pass at scale 1 and prove nothing.
    const QByteArray scale = qgetenv("VELMORA_TEST_SCALE");
    if (!scale.isEmpty() && QGuiApplication::primaryScreen()->devicePixelRatio() != scale.toDouble()) {
        std::fprintf(stderr, "The screen's pixel ratio is %g, not the %s this run is for.\n",
                     QGuiApplication::primaryScreen()->devicePixelRatio(), scale.constData());
        return 1;
    }
    return RUN_ALL_TESTS();
}
