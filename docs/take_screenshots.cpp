// Takes the README's screenshots: both pages after a dozen calculations,
// grabbed offscreen at the design size.
//   take_screenshots <output folder>
#include "app/calc_application.h"
#include "ui/controls/calc_combo_box.h"
#include "ui/controls/calc_spin_box.h"
#include "ui/window/Main.h"

#include <QTabBar>
#include <QTest>

namespace {

void Calculate(TMainCalculator& window, int page, int format, int audio, int amount)
{
    const char* names[2][3] = {{"Cb_Formats", "cb_audioChannels", "Spin_Time"},
                               {"cb_Formats2", "cb_audioChannels2", "Spin_StorageTB"}};
    window.findChild<CalcComboBox*>(names[page][0])->setCurrentIndex(format);
    window.findChild<CalcComboBox*>(names[page][1])->setCurrentIndex(audio);
    window.findChild<CalcSpinBox*>(names[page][2])->SetValue(amount);
    if (page == 0)
        window.Bt_CalculateClick(nullptr);
    else
        window.bt_calculate2Click(nullptr);
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    CalcApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    TMainCalculator window([](const QString&) {});
    window.FormCreate();
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    const int formats[] = {1, 3, 4, 5, 6, 7, 9, 10, 12, 13, 15, 17};
    for (int page = 0; page < 2; ++page) {
        window.findChild<QTabBar*>()->setCurrentIndex(page);
        for (int i = 0; i < 12; ++i)
            Calculate(window, page, formats[i], i % 5, page == 0 ? 10 : 4);
        QCoreApplication::processEvents();
        const QString name = page == 0 ? QStringLiteral("/storage-time.png") : QStringLiteral("/time-storage.png");
        if (!window.grab().save(folder + name))
            return 1;
    }
    return 0;
}
