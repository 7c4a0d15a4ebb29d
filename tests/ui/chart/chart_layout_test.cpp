#include "ui/chart/chart_layout.h"

#include "core/calculations.h"
#include "core/helper_unit.h"

#include <QApplication>
#include <QColor>
#include <QFontInfo>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <utility>
#include <vector>

namespace {

const QSize DesignSize{757, 429};

BarSeries MakeSeries(const std::vector<std::pair<double, QString>>& bars)
{
    BarSeries series;
    for (const auto& [value, label] : bars)
        series.Add(value, label);
    return series;
}

ChartLayout Layout(const BarSeries& series, const ZoomState& zoom = {},
                   const NumberSeparators& separators = {},
                   const ChartSettings& settings = Chart1Settings(), QSize size = DesignSize,
                   const PanState& pan = {})
{
    const ChartFonts fonts = MakeChartFonts(settings, QApplication::font().family());
    return LayoutChart(series, size, fonts, settings, pan, zoom, separators);
}

const QRectF& PlotOf(const ChartLayout& layout)
{
    return layout.Frame->Mapping.Plot;
}

bool Overlap(const QRectF& a, const QRectF& b)
{
    return a.left() < b.right() && b.left() < a.right() && a.top() < b.bottom() && b.top() < a.bottom();
}

int Brightness(QRgb colour)
{
    return qRed(colour) + qGreen(colour) + qBlue(colour);
}

} // namespace

TEST(ChartFonts, UseTheApplicationFamilyAndTheStoredTitleSize)
{
    const ChartFonts fonts = MakeChartFonts(Chart1Settings(), QApplication::font().family());
    for (const QFont& font : {fonts.ValueLabels, fonts.Title, fonts.BarLabels, fonts.Marks, fonts.Legend}) {
        EXPECT_FALSE(QFontInfo(font).family().isEmpty());
        EXPECT_EQ(font.family(), QApplication::font().family());
    }
    EXPECT_DOUBLE_EQ(fonts.Title.pointSizeF() * 96.0 / 72.0, 10.92771053314209);
}

TEST(ChartPalette, ColourFollowsThePositionUnlessTheBarHasItsOwn)
{
    const std::vector<std::pair<double, QRgb>> cases{
        {0, 0xFF48CCFD}, {1, 0xFF86CD4D}, {4, 0xFF465F98}, {10, 0xFFE2393E},
        {11, 0xFFB5D197}, {12, 0xFF48CCFD}, {23, 0xFFB5D197}, {120005, 0xFFA65F41}};
    for (const auto& [position, colour] : cases)
        EXPECT_EQ(BarColor(ChartBar{position, 1.0, {}, std::nullopt}), colour) << position;
    EXPECT_EQ(BarColor(ChartBar{3, 1.0, {}, 0xFF010203}), 0xFF010203u);

    BarSeries series;
    series.Add(1, {}, AutomaticColor);
    series.Add(2, {}, 0xFF102030);
    EXPECT_FALSE(series.Bars()[0].Color.has_value());
    EXPECT_EQ(BarColor(series.Bars()[1]), 0xFF102030u);
}

TEST(BarSeries, KeepsTheExtremesOfTheDrawableValues)
{
    // Values that cannot be drawn must neither win nor poison the extremes.
    BarSeries series;
    for (const double value : {5.0, std::numeric_limits<double>::quiet_NaN(), -3.0,
                               std::numeric_limits<double>::infinity(), 12.5})
        series.Add(value, {});
    EXPECT_EQ(series.Largest(), 12.5);
    EXPECT_EQ(series.Smallest(), -3.0);

    series.Clear();
    EXPECT_TRUE(series.Empty());
    EXPECT_EQ(series.Largest(), 0.0);
    EXPECT_EQ(series.MemoryBytes(), 0u);
    series.Add(5, QStringLiteral("A"));
    EXPECT_EQ(series.Bars()[0].X, 0.0);
    EXPECT_EQ(series.Largest(), 5.0);
}

TEST(ChartLayout, BarsStandLeftToRightInInsertionOrderInsideThePlot)
{
    std::vector<std::pair<double, QString>> input;
    for (int i = 0; i < 12; ++i)
        input.emplace_back(5.0 + (i * 7) % 12, QStringLiteral("F%1").arg(i));
    const ChartLayout layout = Layout(MakeSeries(input));
    const QRectF plot = PlotOf(layout);

    ASSERT_EQ(layout.Boxes.size(), 12u);
    EXPECT_GT(layout.Frame->Depth.x(), 0);
    EXPECT_EQ(layout.Frame->Depth.y(), -layout.Frame->Depth.x());
    double previousRight = plot.left();
    for (std::size_t i = 0; i < 12; ++i) {
        const BarBox& box = layout.Boxes[i];
        EXPECT_EQ(box.Index, i);
        EXPECT_GE(box.Front.left(), previousRight) << i;
        EXPECT_LE(box.Front.right(), plot.right()) << i;
        EXPECT_GE(box.Front.top(), plot.top()) << i;
        EXPECT_EQ(box.Front.bottom(), plot.bottom()) << i;
        EXPECT_EQ(box.FrontColor, BarPalette[i]);
        EXPECT_LT(Brightness(box.SideColor), Brightness(box.FrontColor));
        EXPECT_LT(Brightness(box.TopColor), Brightness(box.FrontColor));
        // Bars take 70 per cent of their slot, to the pixel.
        EXPECT_NEAR(box.Front.width(), 0.7 * plot.width() / 12, 1.0);
        EXPECT_EQ(BarAt(layout, box.Front.center()), i); // what the tooltip names
        previousRight = box.Front.right();
    }
    EXPECT_FALSE(BarAt(layout, QPointF(2, 2)));
    // The largest bar (16) reaches the top of the axis; a bar of 8 half of it.
    const auto tallest = std::find_if(input.begin(), input.end(), [](const auto& bar) { return bar.first == 16; });
    EXPECT_EQ(layout.Boxes[static_cast<std::size_t>(tallest - input.begin())].Front.top(), plot.top());
    const auto half = std::find_if(input.begin(), input.end(), [](const auto& bar) { return bar.first == 8; });
    EXPECT_NEAR(layout.Boxes[static_cast<std::size_t>(half - input.begin())].Front.height(), plot.height() / 2, 1.0);
}

TEST(ChartLayout, MarksStandTwentyPixelsAboveTheirBarAndShowLabelOrValue)
{
    const BarSeries series = MakeSeries({{11.25, QStringLiteral("NTSC DV")},
                                         {9.194999694824219, QString()},
                                         {46.31999969482422, QStringLiteral("DVCPRO HD")},
                                         {0.44999998807907104, QStringLiteral("CUSTOM")}});
    const ChartLayout layout = Layout(series);
    ASSERT_EQ(layout.Marks.size(), 4u);
    const QStringList texts{"NTSC DV", "9.195", "DVCPRO HD", "CUSTOM"};
    for (std::size_t i = 0; i < layout.Marks.size(); ++i) {
        const BarMark& mark = layout.Marks[i];
        const BarBox& box = layout.Boxes[i];
        EXPECT_EQ(mark.Index, i);
        EXPECT_EQ(mark.Box.Text, texts[static_cast<int>(i)]);
        // The anchor is the middle of the bar's top face.
        EXPECT_NEAR(mark.Anchor.x(), box.Front.center().x() + layout.BoxDepth.x() / 2, 1.0);
        EXPECT_EQ(mark.Anchor.y(), box.Front.top() + layout.BoxDepth.y() / 2);
        EXPECT_EQ(mark.Box.Rect.bottom(), mark.Anchor.y() - 20);
        EXPECT_EQ(mark.Connector.p1(), mark.Anchor);
        EXPECT_EQ(mark.Connector.p2(), QPointF(mark.Anchor.x(), mark.Box.Rect.bottom()));
        EXPECT_GE(mark.Box.Rect.top(), 0);
    }
}

TEST(ChartLayout, ValueAxisRunsFromZeroToTheLargestBar)
{
    const std::vector<std::vector<double>> cases{
        {0.45, 2255.28}, {2255.28, 0.45}, {9.194999694824219}, {77399.8515625, 0.45, 11.25},
        {0.0006, 0.0002}, {0, 0}, {0.44999998807907104}, {500}, {46.31999969482422}};
    for (const auto& values : cases) {
        std::vector<std::pair<double, QString>> input;
        for (const double value : values)
            input.emplace_back(value, QString());
        const BarSeries series = MakeSeries(input);
        const ChartLayout layout = Layout(series);
        const double largest = *std::max_element(values.begin(), values.end());
        const double top = largest > 0 ? largest : 1.0; // an all-zero chart still needs a scale
        SCOPED_TRACE(largest);
        EXPECT_EQ(layout.View.Y.Min, 0.0);
        EXPECT_EQ(layout.View.Y.Max, top);
        ASSERT_EQ(layout.Boxes.size(), values.size()); // the tiniest bar still stands
        ASSERT_GE(layout.Frame->Ticks.size(), 1u);
        EXPECT_EQ(layout.Frame->Ticks.front().Value, 0.0);
        EXPECT_EQ(layout.Frame->Ticks.front().Tick.y1(), PlotOf(layout).bottom());
        // The top of the axis carries its number (0.45 after one bar of
        // 0.45, not 0.4 as the highest); the others stand on one step.
        const std::vector<AxisTick>& ticks = layout.Frame->Ticks;
        ASSERT_GE(ticks.size(), 2u);
        EXPECT_EQ(ticks.back().Value, top);
        EXPECT_EQ(ticks.back().Tick.y1(), PlotOf(layout).top());
        const double step = ticks.size() > 2 ? ticks[1].Value - ticks[0].Value : top;
        // The step number under the top gives way when too close to it.
        EXPECT_GT(ticks[ticks.size() - 2].Value + 2 * step, top * (1 - 1e-12));
        for (std::size_t k = 0; k < ticks.size(); ++k) {
            EXPECT_EQ(ticks[k].Label.Text, ValueText(ticks[k].Value, {}));
            if (k > 0) {
                if (k + 1 < ticks.size()) {
                    EXPECT_NEAR(ticks[k].Value - ticks[k - 1].Value, step, step * 1e-9);
                }
                EXPECT_FALSE(Overlap(ticks[k].Label.Rect, ticks[k - 1].Label.Rect));
            }
        }
        if (largest > 0) {
            const auto highest = std::min_element(layout.Boxes.begin(), layout.Boxes.end(),
                [](const BarBox& a, const BarBox& b) { return a.Front.top() < b.Front.top(); });
            EXPECT_EQ(highest->Front.top(), PlotOf(layout).top());
        }
    }
}

TEST(ChartLayout, LabelAxisShowsLabelsOrElseTheBarPositions)
{
    struct Case {
        std::vector<std::pair<double, QString>> Bars;
        bool Positions;
        QStringList Texts; // of the labels drawn, left to right
    };
    const std::vector<Case> cases{
        {{{1, ""}, {2, ""}, {3, ""}}, true, {"0", "1", "2"}},
        {{{1, ""}, {2, "PAL DV"}, {3, ""}}, false, {"PAL DV"}},
        {{{1, "XDCAM 1080 CBR 25 "}, {2, "CUSTOM"}}, false, {"XDCAM 1080 CBR 25 ", "CUSTOM"}}};
    for (const Case& c : cases) {
        const ChartLayout layout = Layout(MakeSeries(c.Bars));
        QStringList texts;
        for (const BarLabel& label : layout.Labels) {
            texts << label.Text.Text;
            EXPECT_GT(label.Text.Rect.top(), PlotOf(layout).bottom());
            EXPECT_LT(label.Text.Rect.bottom(), layout.Legend.Box.top());
            EXPECT_NEAR(label.Text.Rect.center().x(), layout.Boxes[label.Index].Front.center().x(), 1.0);
        }
        EXPECT_EQ(texts, c.Texts);
    }
}

TEST(ChartLayout, EveryBarOfAFewKeepsItsLabelCutToItsRoom)
{
    // A user's Time/Storage session whose labels came out one pixel short
    // of their spacing after rounding, and so lost one of them.
    const std::vector<std::pair<double, QString>> session{
        {2275.5556640625, "CUSTOM"},  {221.07081604003906, "DVCPRO HD"},
        {890.9190063476562, "XDCAM 1080 VBR 17.5 "}, {890.9190063476562, "XDCAM 1080 VBR 17.5 "},
        {910.2222290039062, "CUSTOM"}, {2275555.5, "CUSTOM"}, {4551111, "CUSTOM"}};
    const QString names[] = {"XDCAM 1080 VBR 17.5 ", "XDCAM HD 422 1920 ", "DVCPRO HD", "CUSTOM", "MPEG 2 15"};
    for (const ChartSettings& settings : {Chart1Settings(), Chart2Settings()}) {
        for (std::size_t count = 1; count <= session.size() + 6; ++count) {
            std::vector<std::pair<double, QString>> bars;
            for (std::size_t i = 0; i < count; ++i)
                bars.push_back(i < session.size() ? session[i]
                                                  : std::pair{static_cast<double>(i * 97 % 1000), names[i % 5]});
            for (const QSize size : {DesignSize, QSize(640, 360), QSize(1000, 500)}) {
                SCOPED_TRACE(testing::Message() << count << " bars, " << size.width() << " wide");
                const ChartLayout layout = Layout(MakeSeries(bars), {}, {}, settings, size);
                ASSERT_EQ(layout.Shown.Size(), count);
                // Labels stand on every bar, or on every k-th where the
                // bars are too narrow for a few letters each: none left out.
                ASSERT_FALSE(layout.Labels.empty());
                const std::size_t stride = layout.Labels.size() > 1 ? layout.Labels[1].Index : 1;
                EXPECT_EQ(layout.Labels.size(), (count + stride - 1) / stride);
                if (size.width() >= DesignSize.width() && count <= session.size()) {
                    EXPECT_EQ(stride, 1u);
                }
                for (std::size_t k = 0; k < layout.Labels.size(); ++k) {
                    const ChartText& text = layout.Labels[k].Text;
                    const QString& label = bars[layout.Labels[k].Index].second;
                    EXPECT_EQ(layout.Labels[k].Index, k * stride);
                    EXPECT_TRUE(text.Text == label || text.Text.endsWith(u'\u2026'))
                        << text.Text.toStdString();
                    EXPECT_GE(text.Rect.left(), layout.Bounds.left());
                    EXPECT_LE(text.Rect.right(), layout.Bounds.right());
                    if (k > 0) {
                        EXPECT_GE(text.Rect.left() - layout.Labels[k - 1].Text.Rect.right(), 10.0);
                    }
                }
            }
        }
    }
}

namespace {

// The bars that pressing Calculate gives for `count` formats of the catalogue
// in order from `start` (2 Ch, one hour or one terabyte), as the page adds them.
std::vector<std::pair<double, QString>> CatalogueRun(bool storagePage, int start, int count)
{
    std::vector<std::pair<double, QString>> bars;
    for (int i = 0; i < count; ++i) {
        const int format = (start + i) % VideoFormatCount;
        // CUSTOM has no rate of its own: the box holds its least, 1.
        const float rate = std::max(VideoFormatBitRate(format), 1.0f);
        const double value = storagePage ? static_cast<double>(CalculateStorage(rate, 0, 1, ".").Rate)
                                         : static_cast<double>(CalculateTime(rate, 0, 1, ".").Hours);
        const std::string text(VideoFormatCatalogue[static_cast<std::size_t>(format)].DisplayText);
        bars.emplace_back(value, QString::fromStdString(FormatChartLabel(text)));
    }
    return bars;
}

} // namespace

TEST(ChartLayout, EveryBarOnTheLabelStrideKeepsItsLabelForAnyRunOfFormats)
{
    // Among these: CUSTOM to XDCAM HD 422 1280 on the Storage/Time page at
    // 757 px, where DVCPRO HD once lost its label to the one before.
    for (const bool storagePage : {true, false}) {
        const ChartSettings settings = storagePage ? Chart1Settings() : Chart2Settings();
        for (const QSize size : {QSize(640, 360), DesignSize, QSize(1000, 500)}) {
            for (int start = 0; start < VideoFormatCount; ++start) {
                for (int count = 1; count <= 20; ++count) {
                    SCOPED_TRACE(testing::Message() << (storagePage ? "Storage/Time, " : "Time/Storage, ") << count
                                                    << " formats from " << start << ", " << size.width() << " wide");
                    const auto bars = CatalogueRun(storagePage, start, count);
                    const ChartLayout layout = Layout(MakeSeries(bars), {}, {}, settings, size);
                    ASSERT_FALSE(layout.Labels.empty());
                    const std::size_t stride =
                        layout.Labels.size() > 1 ? layout.Labels[1].Index - layout.Labels[0].Index : 1;
                    std::vector<std::size_t> expected;
                    for (std::size_t i = (layout.Shown.First + stride - 1) / stride * stride; i < layout.Shown.Last;
                         i += stride)
                        expected.push_back(i);
                    std::vector<std::size_t> labelled;
                    for (const BarLabel& label : layout.Labels)
                        labelled.push_back(label.Index);
                    ASSERT_EQ(labelled, expected);
                    for (std::size_t k = 0; k < layout.Labels.size(); ++k) {
                        const ChartText& text = layout.Labels[k].Text;
                        const QString& whole = bars[layout.Labels[k].Index].second;
                        // Whole, or at least one letter and the ellipsis.
                        const bool cut = text.Text.size() >= 2 && text.Text.endsWith(u'\u2026') &&
                                         whole.startsWith(text.Text.chopped(1));
                        EXPECT_TRUE(text.Text == whole || cut) << text.Text.toStdString();
                        EXPECT_GE(text.Rect.left(), layout.Bounds.left());
                        EXPECT_LE(text.Rect.right(), layout.Bounds.right());
                        if (k > 0) {
                            EXPECT_GE(text.Rect.left() - layout.Labels[k - 1].Text.Rect.right(), 10.0);
                        }
                    }
                }
            }
        }
    }
}

TEST(ChartLayout, LegendListsEveryBarInOrderWithValueAndLabel)
{
    const std::vector<std::pair<double, QString>> input{
        {11.25, "NTSC DV"},       {9.194999694824219, ""},    {0.44999998807907104, "CUSTOM"},
        {77399.8515625, "HDV"},   {2275555.5, "XDCAM 1080 CBR 25 "}, {4551111, ""}};
    const QStringList values{"11.25", "9.195", "0.45", "77,399.852", "2,275,555.5", "4,551,111"};
    const ChartLayout layout = Layout(MakeSeries(input));
    ASSERT_EQ(layout.Legend.Rows.size(), input.size());
    EXPECT_FALSE(layout.Legend.Note);
    EXPECT_GT(layout.Legend.Box.top(), PlotOf(layout).bottom());
    EXPECT_LE(layout.Legend.Box.bottom(), layout.Bounds.bottom());
    for (std::size_t i = 0; i < input.size(); ++i) {
        const LegendRow& row = layout.Legend.Rows[i];
        EXPECT_EQ(row.Index, i);
        EXPECT_EQ(row.Color, BarPalette[i]);
        EXPECT_EQ(row.Value.Text, values[static_cast<int>(i)]);
        EXPECT_EQ(row.Label.Text, input[i].second);
        EXPECT_TRUE(layout.Legend.Box.contains(row.Swatch));
        EXPECT_LT(row.Swatch.right(), row.Value.Rect.left());
        EXPECT_LT(row.Value.Rect.right(), row.Label.Rect.left());
        if (i > 0) {
            // Reading order: along a line, then down to the next one.
            const QRectF before = layout.Legend.Rows[i - 1].Swatch;
            EXPECT_TRUE(row.Swatch.top() > before.top()
                        || (row.Swatch.top() == before.top() && row.Swatch.left() > before.right()));
        }
    }
}

TEST(ChartLayout, NumbersUseTheUsersSeparators)
{
    const NumberSeparators german{",", "."};
    const ChartLayout layout = Layout(MakeSeries({{77399.8515625, ""}, {2275555.5, "X"}}), {}, german);
    EXPECT_EQ(layout.Legend.Rows[0].Value.Text, "77.399,852");
    EXPECT_EQ(layout.Legend.Rows[1].Value.Text, "2.275.555,5");
    EXPECT_EQ(layout.Marks[0].Box.Text, "77.399,852");
    bool grouped = false;
    for (const AxisTick& tick : layout.Frame->Ticks) {
        EXPECT_EQ(tick.Label.Text, QString::fromStdString(FormatValueText(tick.Value, ",", ".")));
        grouped = grouped || tick.Label.Text.contains('.');
    }
    EXPECT_TRUE(grouped);
}

TEST(ChartLayout, ZoomedViewShowsOnlyTheBarsInsideIt)
{
    std::vector<std::pair<double, QString>> input;
    for (int i = 0; i < 10; ++i)
        input.emplace_back(10.0 * (i + 1), QString());
    ZoomState zoom;
    zoom.View = ChartView{{2.6, 5.4}, {20, 45}};
    const ChartLayout layout = Layout(MakeSeries(input), zoom);
    const QRectF plot = PlotOf(layout);
    EXPECT_EQ(layout.Shown.First, 3u);
    EXPECT_EQ(layout.Shown.Last, 6u);
    ASSERT_EQ(layout.Boxes.size(), 3u);
    for (const BarBox& box : layout.Boxes) {
        EXPECT_GE(box.Front.left(), plot.left());
        EXPECT_LE(box.Front.right(), plot.right());
        EXPECT_GE(box.Front.top(), plot.top());
        EXPECT_EQ(box.Front.bottom(), plot.bottom()); // cut at the view's floor, 20
    }
    EXPECT_EQ(layout.Boxes[0].Index, 3u);
    EXPECT_EQ(layout.Boxes[1].Front.top(), plot.top()); // 50 is cut at 45
    // Bars cut at the top have no mark: it would float off the chart.
    ASSERT_EQ(layout.Marks.size(), 1u);
    EXPECT_EQ(layout.Marks[0].Index, 3u);
    for (const AxisTick& tick : layout.Frame->Ticks)
        EXPECT_TRUE(tick.Value >= 20 && tick.Value <= 45) << tick.Value;
}

TEST(ChartLayout, TheTwoChartsDifferOnlyInTheirSettings)
{
    const BarSeries series = MakeSeries({{46.32, "DVCPRO HD"}});
    const ChartLayout first = Layout(series, {}, {}, Chart1Settings());
    const ChartLayout second = Layout(series, {}, {}, Chart2Settings());

    ASSERT_TRUE(first.Frame->Title);
    EXPECT_EQ(first.Frame->Title->Text, "Gb per 1 Hour");
    EXPECT_EQ(first.Frame->Title->Center.x(), 8 + 24 / 2); // in the middle of its 24 pixels
    EXPECT_FALSE(first.Frame->AxisLine);
    EXPECT_EQ(first.Frame->Ticks[0].Tick.length(), 5);

    EXPECT_FALSE(second.Frame->Title);
    ASSERT_TRUE(second.Frame->AxisLine);
    EXPECT_EQ(second.Frame->AxisLine->x1(), PlotOf(second).left());
    EXPECT_EQ(second.Frame->Ticks[0].Tick.length(), 4);
    // Without the title's 24 pixels the plot starts further left.
    EXPECT_LT(PlotOf(second).left(), PlotOf(first).left());
}

TEST(ChartLayout, SmallSizesNeverPutAnythingOutsideTheChart)
{
    const BarSeries series = MakeSeries({{46.32, "DVCPRO HD"}, {11.25, "NTSC DV"}, {9.195, ""}});
    for (const QSize size : {QSize(0, 0), QSize(30, 20), QSize(120, 90), QSize(200, 150), QSize(2000, 120)}) {
        const ChartLayout layout = Layout(series, {}, {}, Chart1Settings(), size);
        const QRectF bounds = layout.Bounds.adjusted(-0.5, -0.5, 0.5, 0.5);
        for (const BarBox& box : layout.Boxes)
            EXPECT_TRUE(bounds.contains(box.Top.boundingRect())) << size.width() << "x" << size.height();
        for (const BarMark& mark : layout.Marks)
            EXPECT_TRUE(bounds.contains(mark.Box.Rect)) << size.width() << "x" << size.height();
        if (!layout.Legend.Box.isEmpty()) {
            EXPECT_TRUE(bounds.contains(layout.Legend.Box)) << size.width() << "x" << size.height();
        }
    }
}

TEST(ChartDescription, NamesTheCountAndTheVisibleBars)
{
    const BarSeries three = MakeSeries({{0.44999998807907104, "CUSTOM"}, {77399.8515625, ""}, {11.25, "NTSC DV"}});
    EXPECT_EQ(DescribeChart(three, {0, 3}, {}), "3 bars. CUSTOM, 0.45; Bar 1, 77,399.852; NTSC DV, 11.25.");
    EXPECT_EQ(DescribeChart(BarSeries(), {0, 0}, {}), "No bars.");
    EXPECT_EQ(DescribeChart(three, {2, 3}, {}), "3 bars. 1 in view. NTSC DV, 11.25.");

    BarSeries many;
    for (int i = 0; i < 2000; ++i)
        many.Add(i, QString());
    const QString text = DescribeChart(many, {0, 2000}, {}, 2);
    EXPECT_EQ(text, "2,000 bars. The last 2: Bar 1,998, 1,998; Bar 1,999, 1,999.");
}

TEST(ChartZoom, ADragOfSixteenPixelsOrLessEitherWayDoesNothing)
{
    const QPoint press(300, 200);
    const std::vector<std::pair<QPoint, ZoomAction>> cases{
        {{16, 100}, ZoomAction::None},    {{100, 16}, ZoomAction::None},  {{100, -16}, ZoomAction::None},
        {{-16, 100}, ZoomAction::None},   {{16, 16}, ZoomAction::None},   {{0, 0}, ZoomAction::None},
        {{17, 17}, ZoomAction::ZoomIn},   {{17, -17}, ZoomAction::ZoomIn}, {{200, 90}, ZoomAction::ZoomIn},
        {{-17, 17}, ZoomAction::Undo},    {{-17, -17}, ZoomAction::Undo}, {{-200, -90}, ZoomAction::Undo}};
    for (const auto& [move, action] : cases)
        EXPECT_EQ(DecideZoom(press, press + move, 16), action) << move.x() << "," << move.y();
}

TEST(ChartBoxes, BarsAreAsDeepAsTheFrameButNeverMoreThanHalfTheirSlot)
{
    struct Case {
        double FrameDepth, PlotWidth, Bars, Depth;
    };
    const std::vector<Case> cases{
        {28, 658, 1, 28},  {23, 663, 13, 23}, // a few bars: the frame's depth
        {21, 665, 20, 16}, {21, 665, 57, 5},  // narrow bars keep the proportions of wide ones
        {21, 665, 1000, 1}};
    for (const Case& c : cases) {
        const ChartMapping map{QRectF(50, 20, c.PlotWidth, 200), ChartView{{-0.5, c.Bars - 0.5}, {0, 1}}};
        EXPECT_EQ(BarDepth(QPointF(c.FrameDepth, -c.FrameDepth), map), QPointF(c.Depth, -c.Depth)) << c.Bars;
    }
}
