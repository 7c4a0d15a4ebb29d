// Combo boxes and spin boxes, and the sameness of every kind of control.

#include "tests/ui/theme/theme_fixture.h"
#include "ui/controls/calc_spin_box.h"

#include <QLineEdit>
#include <QToolButton>

#include <functional>
#include <vector>

namespace {

constexpr QRgb Black = 0xFF000000u;
constexpr QRgb White = 0xFFFFFFFFu;
constexpr QRgb InnerOutline = 0xFF3E3E3Eu;

struct Probe {
    const char* what;
    const char* control;
    std::function<QPoint(QSize)> at; // in the control, from its size
    QRgb colour;
};

} // namespace

TEST_F(ThemeTest, FieldsAreBlackWithAnInnerOutlineAndWhiteMarks)
{
    const std::vector<Probe> probes{
        {"combo field", "Cb_Formats", [](QSize s) { return QPoint(s.width() / 2, s.height() / 2); }, Black},
        {"combo edge", "Cb_Formats", [](QSize s) { return QPoint(s.width() / 2, 0); }, Black},
        {"combo inner outline", "Cb_Formats", [](QSize s) { return QPoint(s.width() / 2, 1); }, InnerOutline},
        // The triangle's middle, 4 of its 5 rows down from a 15-wide strip's centre.
        {"combo arrow", "Cb_Formats", [](QSize s) { return QPoint(s.width() - 8, s.height() / 2); }, White},
        {"spin field", "Spin_Time", [](QSize s) { return QPoint(34, s.height() / 2); }, Black},
        {"spin inner outline", "Spin_Time", [](QSize s) { return QPoint(s.width() / 2, s.height() - 2); }, InnerOutline},
        // The step buttons carry the push buttons' inner outline.
        {"step button face", "Spin_Time", [](QSize s) { return QPoint(4, s.height() / 2); }, 0xFFDF0E0Cu},
    };
    const QImage shot = Shot();
    for (const Probe& p : probes) {
        QWidget* control = Find(p.control);
        const QPoint at = control->mapTo(window.get(), p.at(control->size()));
        EXPECT_TRUE(ColourNear(shot.pixel(at), p.colour)) << p.what;
    }
}

TEST_F(ThemeTest, StepButtonsPointTheWayTheyStep)
{
    auto* spin = Find<CalcSpinBox>("Spin_BitRate");
    // In a 25-pixel button the triangle fills 6..19: its wide end is white
    // near the top corner, its tip end is not.
    const QPoint nearLeft(8, 8), nearRight(17, 8);
    const QImage decrement = spin->DecrementButton()->grab().toImage();
    const QImage increment = spin->IncrementButton()->grab().toImage();
    EXPECT_TRUE(ColourNear(decrement.pixel(nearRight), White));
    EXPECT_TRUE(Reddish(decrement.pixel(nearLeft))) << Hex(decrement.pixel(nearLeft)).toStdString();
    EXPECT_TRUE(ColourNear(increment.pixel(nearLeft), White));
    EXPECT_TRUE(Reddish(increment.pixel(nearRight))) << Hex(increment.pixel(nearRight)).toStdString();
}

TEST_F(ThemeTest, SelectedSpinTextLiesOnATranslucentRedBar)
{
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QLineEdit* editor = Find<CalcSpinBox>("Spin_BitRate")->Editor();
    editor->setFocus(Qt::TabFocusReason);
    editor->setText(QStringLiteral("123456"));
    editor->selectAll();
    // x70F50A0B over the black field.
    const QRgb bar = qRgb(0xF5 * 0x70 / 0xFF, 0x0A * 0x70 / 0xFF, 0x0B * 0x70 / 0xFF);
    const QImage image = editor->grab().toImage();
    int barPixels = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            barPixels += ColourNear(image.pixel(x, y), bar, 2) ? 1 : 0;
    EXPECT_GT(barPixels, 50);
    EXPECT_EQ(Find("Spin_BitRate")->cursor().shape(), Qt::IBeamCursor);
}

// One look per kind: the ends of each control (clear of its own text) are
// pixel for pixel the same across the kind, on both pages.
TEST_F(ThemeTest, ControlsOfOneKindLookAlike)
{
    struct Kind {
        const char* name;
        std::vector<const char*> controls; // first page's, then second page's
        int lead, tail;                    // pixels compared at the left and right ends
    };
    const std::vector<Kind> kinds{
        {"buttons", {"Bt_Calculate", "Bt_ClearGraph", "bt_calculate2", "Bt_Cleargraph2"}, 30, 30},
        {"combo boxes", {"Cb_Formats", "cb_audioChannels", "cb_Formats2", "cb_audioChannels2"}, 2, 23},
        {"spin boxes", {"Spin_BitRate", "Spin_Time", "Spin_BitRate2", "Spin_StorageTB"}, 32, 32},
    };
    std::vector<std::vector<QImage>> ends(kinds.size());
    for (int page : {0, 1}) {
        ShowPage(page);
        for (std::size_t k = 0; k < kinds.size(); ++k) {
            for (std::size_t i = 0; i < kinds[k].controls.size(); ++i) {
                if ((i < 2) != (page == 0))
                    continue;
                QWidget* control = Find(kinds[k].controls[i]);
                const QImage image = control->grab().toImage();
                const int h = image.height();
                ends[k].push_back(image.copy(0, 0, kinds[k].lead, h));
                ends[k].push_back(image.copy(image.width() - kinds[k].tail, 0, kinds[k].tail, h));
            }
        }
    }
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        for (std::size_t i = 2; i < ends[k].size(); ++i)
            EXPECT_EQ(ends[k][i], ends[k][i % 2]) << kinds[k].name << ": " << kinds[k].controls[i / 2];
    }
}
