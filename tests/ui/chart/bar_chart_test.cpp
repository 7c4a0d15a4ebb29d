#include "ui/chart/bar_chart.h"

#include "ui/theme/theme.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontInfo>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

class BarChartTest : public testing::Test {
protected:
    void SetUp() override
    {
        chart.resize(757, 429);
        chart.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&chart));
    }

    void Drag(QPoint from, QPoint to)
    {
        QTest::mousePress(&chart, Qt::LeftButton, {}, from);
        QTest::mouseMove(&chart, to);
        QTest::mouseRelease(&chart, Qt::LeftButton, {}, to);
    }

    void AddBars(int count)
    {
        for (int i = 0; i < count; ++i)
            AddChartBar(chart, 10.0 + i, QStringLiteral("F%1").arg(i));
    }

    // Returns whether the chart took the event.
    bool Wheel(QPoint pixels, QPoint angle, Qt::KeyboardModifiers modifiers = {})
    {
        const QPointF at(300, 200);
        QWheelEvent wheel(at, chart.mapToGlobal(at), pixels, angle, Qt::NoButton, modifiers, Qt::NoScrollPhase,
                          false);
        QApplication::sendEvent(&chart, &wheel);
        return wheel.isAccepted();
    }

    QMenu* OpenContextMenu()
    {
        const QPoint at(300, 200);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, chart.mapToGlobal(at));
        QApplication::sendEvent(&chart, &event);
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }

    BarChart chart{Chart1Settings(), NumberSeparators{}};
};

QWidget* ToolTipWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->inherits("QTipLabel") && widget->isVisible())
            return widget;
    return nullptr;
}

bool SameView(const ChartView& a, const ChartView& b)
{
    return a.X.Min == b.X.Min && a.X.Max == b.X.Max && a.Y.Min == b.Y.Min && a.Y.Max == b.Y.Max;
}

} // namespace

TEST_F(BarChartTest, AddAppendsAtTheNextPositionAndClearStartsOver)
{
    const double values[] = {0.44999998807907104, 9.194999694824219, 9.194999694824219};
    const QString labels[] = {"CUSTOM", "XDCAM 1080 CBR 25 ", "XDCAM 1080 CBR 25 "};
    for (int i = 0; i < 3; ++i)
        AddChartBar(chart, values[i], labels[i]);
    AddBars(10);
    ASSERT_EQ(chart.Bars().size(), 13u);
    for (std::size_t i = 0; i < 13; ++i) {
        EXPECT_EQ(chart.Bars()[i].X, static_cast<double>(i));
        EXPECT_FALSE(chart.Bars()[i].Color.has_value());
    }
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(chart.Bars()[i].Bar, values[i]); // exactly, unrounded
        EXPECT_EQ(chart.Bars()[i].Label, labels[i]); // trailing blank kept
    }
    // The same format twice: neighbours with one label in two colours.
    EXPECT_NE(BarColor(chart.Bars()[1]), BarColor(chart.Bars()[2]));
    EXPECT_EQ(BarColor(chart.Bars()[11]), 0xFFB5D197u); // twelfth: pale green
    EXPECT_EQ(BarColor(chart.Bars()[12]), 0xFF48CCFDu); // thirteenth: light blue again

    ClearChartBars(chart);
    EXPECT_TRUE(chart.Bars().empty());
    EXPECT_TRUE(chart.CurrentLayout().Legend.Rows.empty());
    AddChartBar(chart, 5, QStringLiteral("PAL DV"));
    ASSERT_EQ(chart.Bars().size(), 1u);
    EXPECT_EQ(chart.Bars()[0].X, 0.0);
    EXPECT_EQ(BarColor(chart.Bars()[0]), 0xFF48CCFDu);
}

TEST_F(BarChartTest, ClearingAnEmptyChartChangesNothing)
{
    const QString description = chart.accessibleDescription();
    const ChartLayout before = chart.CurrentLayout();
    ClearChartBars(chart);
    EXPECT_TRUE(chart.Bars().empty());
    EXPECT_FALSE(chart.IsZoomed());
    EXPECT_EQ(chart.accessibleDescription(), description);
    EXPECT_EQ(chart.CurrentLayout().Frame->Mapping.Plot, before.Frame->Mapping.Plot);
}

TEST_F(BarChartTest, LeftDragZoomsOnlyPastSixteenPixelsAndLeftwardsUndoes)
{
    AddBars(10);
    const ChartView automatic = chart.View();

    Drag({200, 100}, {216, 300}); // 16 across
    Drag({200, 100}, {500, 116}); // 16 down
    Drag({500, 300}, {484, 100}); // 16 leftwards
    EXPECT_FALSE(chart.IsZoomed());

    const ChartMapping mapping = chart.CurrentLayout().Frame->Mapping;
    Drag({200, 100}, {217, 117});
    ASSERT_TRUE(chart.IsZoomed());
    EXPECT_TRUE(SameView(chart.View(), mapping.ViewOf(QRectF(200, 100, 17, 17))));
    const ChartView zoomed = chart.View();

    // Adding keeps the zoom but slides it over to the new bar; a second zoom
    // narrows it further.
    AddChartBar(chart, 99, QStringLiteral("late"));
    const ChartView slid = chart.View();
    EXPECT_TRUE(chart.IsZoomed());
    EXPECT_NEAR(slid.X.Max - slid.X.Min, zoomed.X.Max - zoomed.X.Min, 1e-9);
    EXPECT_EQ(slid.X.Max, 10.5);
    EXPECT_EQ(slid.Y.Max, zoomed.Y.Max);
    Drag({250, 120}, {450, 300});
    EXPECT_LT(chart.View().X.Max - chart.View().X.Min, zoomed.X.Max - zoomed.X.Min);

    // A short leftward drag does not undo; a long one goes back to before the
    // first zoom, the late bar included.
    Drag({450, 300}, {434, 100});
    EXPECT_TRUE(chart.IsZoomed());
    Drag({450, 300}, {433, 283});
    EXPECT_FALSE(chart.IsZoomed());
    EXPECT_EQ(chart.View().X.Max, automatic.X.Max + 1);
    EXPECT_EQ(chart.View().Y.Max, 99);

    // Clearing also clears the zoom.
    Drag({200, 100}, {400, 300});
    ASSERT_TRUE(chart.IsZoomed());
    ClearChartBars(chart);
    EXPECT_FALSE(chart.IsZoomed());
}

TEST_F(BarChartTest, PaintsTheBackgroundTheBarsAndAnInvertingZoomOutline)
{
    AddChartBar(chart, 46.31999969482422, QStringLiteral("DVCPRO HD"));
    AddChartBar(chart, 11.25, QStringLiteral("NTSC DV"));
    ASSERT_FALSE(QFontInfo(chart.Fonts().Marks).family().isEmpty());

    const ChartLayout layout = chart.CurrentLayout();
    const QPoint front = layout.Boxes[0].Front.center().toPoint();
    const QImage picture = chart.grab().toImage();
    EXPECT_EQ(picture.pixel(3, 3), 0xFF151414u);
    EXPECT_EQ(picture.pixel(front), 0xFF48CCFDu);
    EXPECT_EQ(picture.pixel(layout.Boxes[1].Front.center().toPoint()), 0xFF86CD4Du);

    // While dragging, the outline inverts what it crosses, and stops at the
    // plot's edges even when the pointer leaves the plot; released, gone.
    const QRect plot = layout.Frame->Mapping.Plot.toRect();
    const QPoint from = plot.topLeft() + QPoint(60, 10);
    const QPoint to(from.x() + 300, plot.bottom() + 60); // down into the bar labels and the legend
    QTest::mousePress(&chart, Qt::LeftButton, {}, from);
    QTest::mouseMove(&chart, to);
    const QImage dragging = chart.grab().toImage();
    const auto inverted = [&](QPoint at) { return dragging.pixel(at) == (picture.pixel(at) ^ 0x00FFFFFFu); };
    EXPECT_TRUE(inverted({from.x() + 150, from.y()}));
    EXPECT_TRUE(inverted({from.x(), from.y() + 100}));
    EXPECT_TRUE(inverted({from.x() + 150, plot.bottom()}));
    EXPECT_EQ(dragging.pixel(from.x() + 150, from.y() + 1), picture.pixel(from.x() + 150, from.y() + 1)); // no fill
    for (int y = plot.bottom() + 1; y <= to.y(); ++y)
        EXPECT_EQ(dragging.pixel(from.x(), y), picture.pixel(from.x(), y)) << y;
    QTest::mouseRelease(&chart, Qt::LeftButton, {}, to);
    EXPECT_EQ(chart.grab().toImage().pixel(from.x() + 150, from.y()), picture.pixel(from.x() + 150, from.y()));
}

TEST_F(BarChartTest, ZoomStaysInsideThePlotAndAboveZero)
{
    // Dragged from inside the plot down into the footer: the value axis
    // still starts at 0, the bars stand on the floor.
    for (int i = 0; i < 80; ++i)
        AddChartBar(chart, 5.0 + (i * 37) % 90, QStringLiteral("F%1").arg(i));
    const QRect plot = chart.CurrentLayout().Frame->Mapping.Plot.toRect();
    Drag(plot.center(), {plot.center().x() + 200, chart.height() - 2});
    ASSERT_TRUE(chart.IsZoomed());
    EXPECT_EQ(chart.View().Y.Min, 0.0);
    EXPECT_GT(chart.View().Y.Max, 0.0);
    const ChartLayout zoomed = chart.CurrentLayout();
    for (const AxisTick& tick : zoomed.Frame->Ticks)
        EXPECT_GE(tick.Value, 0.0);

    // A drag that misses the plot altogether zooms nowhere.
    const ChartView before = chart.View();
    Drag({plot.right() + 20, 4}, {chart.width() - 1, 60});
    EXPECT_TRUE(SameView(chart.View(), before));
}

TEST_F(BarChartTest, TheScrollIndicatorIsAScrollBarThatNeverZooms)
{
    AddBars(200);
    const ChartLayout newest = chart.CurrentLayout();
    ASSERT_TRUE(newest.Scroll);
    const std::size_t fit = newest.Shown.Size();
    const ScrollIndicator scroll = *newest.Scroll;
    const int y = qRound(scroll.Track.center().y());

    // The thumb dragged to the track's left end shows the oldest bars, back
    // to the middle shows the middle, and no zoom starts on the way.
    const QPoint grip(qRound(scroll.Thumb.center().x()), y);
    QTest::mousePress(&chart, Qt::LeftButton, {}, grip);
    QTest::mouseMove(&chart, grip - QPoint(qRound(scroll.Track.width()), 0));
    EXPECT_EQ(chart.CurrentLayout().Shown.First, 0u);
    QTest::mouseMove(&chart, {qRound(scroll.Track.center().x()), y + 40}); // the pointer may stray off the bar
    EXPECT_NEAR(static_cast<double>(chart.CurrentLayout().Shown.First), (200.0 - static_cast<double>(fit)) / 2, 1.0);
    QTest::mouseRelease(&chart, Qt::LeftButton, {}, {qRound(scroll.Track.center().x()), y + 40});
    EXPECT_FALSE(chart.IsZoomed());

    // A click on the track pages by a window of bars towards it.
    const std::size_t middle = chart.CurrentLayout().Shown.First;
    QTest::mouseClick(&chart, Qt::LeftButton, {}, {qRound(scroll.Track.left()) + 2, y});
    EXPECT_EQ(chart.CurrentLayout().Shown.First, middle - fit);
    QTest::mouseClick(&chart, Qt::LeftButton, {}, {qRound(scroll.Track.right()) - 2, y});
    EXPECT_EQ(chart.CurrentLayout().Shown.First, middle);
    EXPECT_FALSE(chart.IsZoomed());
}

TEST_F(BarChartTest, AnEmptyChartOffersNothingToCopy)
{
    for (const bool empty : {true, false}) {
        if (!empty)
            AddBars(1);
        QMenu* menu = OpenContextMenu();
        ASSERT_NE(menu, nullptr);
        for (QAction* action : menu->actions())
            EXPECT_EQ(action->isEnabled(), !empty) << action->text().toStdString();
        menu->close();
    }
}

TEST_F(BarChartTest, TellsScreenReadersWhatItShows)
{
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&chart);
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->role(), QAccessible::Chart);
    EXPECT_EQ(reader->text(QAccessible::Name), "Chart: Gb per 1 Hour");
    EXPECT_EQ(reader->text(QAccessible::Description), "No bars.");
    AddChartBar(chart, 0.44999998807907104, QStringLiteral("CUSTOM"));
    AddChartBar(chart, 77399.8515625, QString());
    EXPECT_EQ(reader->text(QAccessible::Description), "2 bars. CUSTOM, 0.45; Bar 1, 77,399.852.");
    ClearChartBars(chart);
    EXPECT_EQ(reader->text(QAccessible::Description), "No bars.");
}

TEST_F(BarChartTest, KeysWalkTheBarsAndTheChosenOnePansIntoView)
{
    AddBars(200);
    chart.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&chart));
    EXPECT_EQ(chart.focusPolicy(), Qt::TabFocus);
    chart.setFocus(Qt::TabFocusReason);
    // Entering chooses the newest bar.
    EXPECT_EQ(chart.ChosenBarText(), "F199, 209, bar 200 of 200");
    QTest::keyClick(&chart, Qt::Key_Left);
    EXPECT_EQ(chart.ChosenBarText(), "F198, 208, bar 199 of 200");
    QTest::keyClick(&chart, Qt::Key_Home);
    EXPECT_EQ(chart.ChosenBar(), 0u);
    EXPECT_EQ(chart.CurrentLayout().Shown.First, 0u); // panned to the oldest
    QTest::keyClick(&chart, Qt::Key_End);
    EXPECT_EQ(chart.CurrentLayout().Shown.Last, 200u);
    // Only while the chart has the focus is a bar chosen.
    chart.clearFocus();
    EXPECT_EQ(chart.ChosenBar(), std::nullopt);
    EXPECT_EQ(chart.ChosenBarText(), "");
    ClearChartBars(chart);
    chart.setFocus(Qt::TabFocusReason);
    QTest::keyClick(&chart, Qt::Key_Right);
    EXPECT_EQ(chart.ChosenBar(), std::nullopt);
}

TEST(BarChartSeparators, GermanSettingsGroupWithPoints)
{
    BarChart chart(Chart2Settings(), NumberSeparators{",", "."});
    chart.resize(757, 429);
    AddChartBar(chart, 77399.8515625, QString());
    const ChartLayout layout = chart.CurrentLayout();
    EXPECT_EQ(layout.Legend.Rows.at(0).Value.Text, "77.399,852");
    EXPECT_EQ(layout.Marks.at(0).Box.Text, "77.399,852");
    EXPECT_EQ(chart.accessibleName(), "Chart: hours");
}

TEST_F(BarChartTest, WheelAndTouchpadPanAndTheNextBarComesIntoView)
{
    AddBars(200);
    const std::size_t fit = chart.CurrentLayout().Fit;
    ASSERT_LT(fit, 200u);
    const double slot = [&] {
        const ChartMapping map = chart.CurrentLayout().Frame->Mapping;
        return map.Plot.width() / (map.View.X.Max - map.View.X.Min);
    }();
    struct Step {
        QPoint Pixels, Angle;
        Qt::KeyboardModifiers Modifiers;
        std::size_t First; // of the window afterwards
    };
    const std::size_t newest = 200 - fit;
    const std::vector<Step> steps{
        {{}, {0, 120}, {}, newest - 3},                  // wheel away: older bars
        {{}, {0, 240}, Qt::ShiftModifier, newest - 9},   // Shift+wheel alike
        {{}, {-120, 0}, {}, newest - 6},                 // tilting right: newer
        {{}, {0, 20}, {}, newest - 6},                   // a sixth of a notch: half a bar, not yet
        {{}, {0, 20}, {}, newest - 7},                   // now a whole one
        {QPoint(static_cast<int>(slot * 2.5), 0), {0, 0}, {}, newest - 9}, // touchpad: by its pixels
        {{}, {0, -120 * 100}, {}, newest},               // back at the newest, and no further
        {{}, {0, 120 * 1000}, {}, 0}};                   // the oldest, and no further
    for (const Step& step : steps) {
        EXPECT_TRUE(Wheel(step.Pixels, step.Angle, step.Modifiers));
        EXPECT_EQ(chart.CurrentLayout().Shown.First, step.First) << step.Angle.x() << "," << step.Angle.y();
    }
    AddChartBar(chart, 12, QStringLiteral("NTSC DV"));
    EXPECT_EQ(chart.CurrentLayout().Shown.Last, 201u);
}

TEST_F(BarChartTest, WheelIsLeftToTheWindowWhenAllBarsFit)
{
    AddBars(5);
    EXPECT_FALSE(Wheel({}, {0, 120}));
    EXPECT_EQ(chart.CurrentLayout().Shown.First, 0u);
}

TEST_F(BarChartTest, HoveringABarShowsItInATooltipInTheWindowsColours)
{
    AddChartBar(chart, 46.31999969482422, QStringLiteral("DVCPRO HD"));
    AddChartBar(chart, 7.875, QStringLiteral("XDCAM 1080 VBR 17.5 "));
    const QPoint over = chart.CurrentLayout().Boxes[1].Front.center().toPoint();
    QHelpEvent help(QEvent::ToolTip, over, chart.mapToGlobal(over));
    QApplication::sendEvent(&chart, &help);
    ASSERT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), "XDCAM 1080 VBR 17.5: 7.875");
    QWidget* tip = ToolTipWindow();
    ASSERT_NE(tip, nullptr);
    const QImage picture = tip->grab().toImage();
    EXPECT_EQ(QColor(picture.pixel(0, picture.height() / 2)), Theme::PopupOutline);
    EXPECT_EQ(QColor(picture.pixel(1, picture.height() / 2)), Theme::PopupFill);
    QToolTip::hideText();
}

TEST_F(BarChartTest, RightClickOffersCopyImageAndCopyData)
{
    AddChartBar(chart, 0.44999998807907104, QStringLiteral("CUSTOM"));
    AddChartBar(chart, 45, QStringLiteral("DVCPRO HD"));
    QMenu* menu = OpenContextMenu();
    ASSERT_NE(menu, nullptr);
    const QList<QAction*> actions = menu->actions();
    ASSERT_EQ(actions.size(), 2);
    EXPECT_EQ(actions[0]->text(), "Copy Image");
    EXPECT_EQ(actions[1]->text(), "Copy Data");
    const QImage look = menu->grab().toImage();
    const double menuRatio = look.devicePixelRatio();
    EXPECT_EQ(QColor(look.pixel(look.width() / 2, 0)), Theme::PopupOutline);
    EXPECT_EQ(QColor(look.pixel(look.width() / 2, qRound(2 * menuRatio))), Theme::PopupFill);

    actions[1]->trigger();
    menu->close();
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->text(), "Format\tGb per 1 Hour\nCUSTOM\t0.45\nDVCPRO HD\t45\n");
    EXPECT_EQ(data->data("text/plain"), QByteArray("Format\tGb per 1 Hour\nCUSTOM\t0.45\nDVCPRO HD\t45\n"));

    menu = OpenContextMenu();
    ASSERT_NE(menu, nullptr);
    menu->actions()[0]->trigger();
    menu->close();
    const QByteArray png = QApplication::clipboard()->mimeData()->data("image/png");
    ASSERT_TRUE(png.startsWith("\x89PNG"));
    const QImage image = QImage::fromData(png, "PNG");
    // As drawn, at the screen's pixel ratio.
    const double ratio = chart.devicePixelRatioF();
    EXPECT_EQ(image.size(), QSize(qRound(757 * ratio), qRound(429 * ratio)));
    const QImage drawn = chart.grab().toImage().convertToFormat(image.format());
    EXPECT_EQ(image.pixel(image.width() / 2, image.height() / 2), drawn.pixel(drawn.width() / 2, drawn.height() / 2));
    const QPoint bar = (chart.CurrentLayout().Boxes[1].Front.center() * ratio).toPoint();
    EXPECT_EQ(image.pixel(bar), 0xFF86CD4Du);
}

// Under an ordinary Qt layout, a chart opens at the size it was designed
// for and gives way down to 200 x 150, no further.
TEST(BarChartSize, OpensAtItsDesignSizeAndShrinksToItsMinimum)
{
    for (const auto& [holderSize, expected] : std::vector<std::pair<QSize, QSize>>{
             {QSize(), QSize(757, 429)}, {QSize(300, 200), QSize(300, 200)}, {QSize(50, 50), QSize(200, 150)}}) {
        QWidget holder;
        auto* layout = new QVBoxLayout(&holder);
        layout->setContentsMargins(0, 0, 0, 0);
        ChartSettings settings = Chart1Settings();
        settings.DesignSize = QSize(757, 429);
        auto* chart = new BarChart(settings, NumberSeparators{}, &holder);
        layout->addWidget(chart);
        layout->activate();
        holder.resize(holderSize.isValid() ? holderSize : holder.sizeHint());
        holder.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&holder));
        EXPECT_EQ(chart->size(), expected) << holderSize.width();
    }
}
