// Entry point of the calculator window. It reads no command line: Qt gets
// only the program name, so no argument can change what the window does.
#include "app/calc_application.h"
#include "app/font_warm_up.h"
#include "app/start_up_phase.h"
#include "ui/platform/session_bus.h"
#include "ui/window/Main.h"

#include <iostream>

int main(int, char* argv[])
{
    return RunGuarded([argv] {
        StartUpPhase startUp;
        LeaveAbsentSessionBusAbsent();
        FontWarmUp fonts;
        int qtArgc = 1;
        char* qtArgv[] = {argv[0], nullptr};
        CalcApplication app(qtArgc, qtArgv);
        fonts.Wait();
        TMainCalculator window(OpenLink);
        window.FormCreate();
        window.show();
        startUp.End();
        return app.exec();
    }, std::cerr);
}
