// A scripted session with the real window and the real link opener, for the
// trace test: start-up, a press of Calculate on each page, Clear Graph, a
// click on the web link, and quit. Exits 0 when every step was done.
#include "app/calc_application.h"
#include "ui/chart/bar_chart.h"
#include "ui/window/Main.h"

#include <QTabBar>
#include <QTest>

#include <cstdio>
#include <cstdlib>

namespace {

template <class T = QWidget>
T& Control(const TMainCalculator& window, const char* name)
{
    T* control = window.findChild<T*>(QString::fromLatin1(name));
    if (!control) {
        std::fprintf(stderr, "reliability_session: no control %s\n", name);
        std::exit(2);
    }
    return *control;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    CalcApplication app(argc, argv);
    int reported = 0;
    app.SetErrorReporter([&](const QString& message) {
        std::fprintf(stderr, "reliability_session: reported: %s\n", qPrintable(message));
        ++reported;
    });

    TMainCalculator window;
    window.FormCreate();
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 3;

    QTest::mouseClick(&Control(window, "Bt_Calculate"), Qt::LeftButton);
    QTest::mouseClick(&Control(window, "Bt_ClearGraph"), Qt::LeftButton);
    QTest::mouseClick(&Control(window, "Bt_Calculate"), Qt::LeftButton);
    window.findChild<QTabBar*>()->setCurrentIndex(1);
    QTest::mouseClick(&Control(window, "bt_calculate2"), Qt::LeftButton);
    QTest::mouseClick(&Control(window, "Bt_Cleargraph2"), Qt::LeftButton);
    QTest::mouseClick(&Control(window, "Label4"), Qt::LeftButton);
    window.grab();
    QTest::qWait(200);

    // Every click landed: one bar left on the first chart, none on the second.
    const bool answered = Control<BarChart>(window, "Chart1").Bars().size() == 1
                       && Control<BarChart>(window, "Chart2").Bars().empty();
    window.close();
    QCoreApplication::processEvents();
    return answered && reported == 0 ? 0 : 1;
}
