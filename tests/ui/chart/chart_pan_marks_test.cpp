// The chart with many bars: the pan window, the marks that fit, the legend
// of the bars in view and the scroll indicator, all from the pure layout.
#include "ui/chart/chart_layout.h"

#include <QApplication>
#include <QLocale>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

const QSize DesignSize{757, 429};
const QString Labels[] = {"CUSTOM", "NTSC DV", "DVCPRO HD", "XDCAM 1080 CBR 25 ", "XDCAM 1080 VBR 17.5 ",
                          "HDV 1080i ", "XDCAM HD 422 50"};

ChartLayout Layout(const BarSeries& series, const PanState& pan = {}, const ChartSettings& settings = Chart1Settings())
{
    const ChartFonts fonts = MakeChartFonts(settings, QApplication::font().family());
    return LayoutChart(series, DesignSize, fonts, settings, pan, {}, {});
}

// Values that vary like a user's formats, with the largest of all first, so
// that it is out of view once the chart pans to the newest bars.
BarSeries Varied(std::size_t count)
{
    BarSeries series;
    for (std::size_t i = 0; i < count; ++i)
        series.Add(i == 0 ? 500.0 : 5.0 + static_cast<double>((i * 37) % 90), Labels[i % 7]);
    return series;
}

bool Overlap(const QRectF& a, const QRectF& b)
{
    return a.left() < b.right() && b.left() < a.right() && a.top() < b.bottom() && b.top() < a.bottom();
}

} // namespace

TEST(PanWindow, ShowsAllOrTheNewestOrWhereTheUserPanned)
{
    struct Case {
        std::size_t Count, Fit;
        std::optional<std::size_t> Pan;
        std::size_t First, Last;
    };
    const std::vector<Case> cases{
        {0, 56, {}, 0, 0},        {13, 56, {}, 0, 13},     {56, 56, {}, 0, 56},
        {60, 56, {}, 4, 60},      {60, 56, 0, 0, 56},      {60, 56, 2, 2, 58},
        {60, 56, 10, 4, 60},      {13, 56, 3, 0, 13},      {100000, 56, {}, 99944, 100000},
        {5, 1, {}, 4, 5}};
    for (const Case& c : cases) {
        const BarWindow window = PanWindow(c.Count, c.Fit, PanState{c.Pan});
        EXPECT_EQ(window.First, c.First) << c.Count << " " << c.Fit;
        EXPECT_EQ(window.Last, c.Last) << c.Count << " " << c.Fit;
    }
}

TEST(PanWindow, PanningStopsAtEitherEndAndFollowsTheNewestAgainAtTheRight)
{
    struct Case {
        std::size_t Count, Fit;
        std::optional<std::size_t> From;
        long Steps;
        std::optional<std::size_t> To; // empty: following the newest
    };
    const std::vector<Case> cases{
        {60, 56, {}, -1, 3},  {60, 56, {}, -3, 1},  {60, 56, {}, -100, 0}, {60, 56, 0, 3, 3},
        {60, 56, 3, 1, {}},   {60, 56, {}, 5, {}},  {60, 56, 2, 0, 2},     {13, 56, {}, -3, {}},
        {60, 56, 9, -1, 3}, // a stale position beyond the newest counts from the newest
    };
    for (const Case& c : cases)
        EXPECT_EQ(PanBy(PanState{c.From}, c.Count, c.Fit, c.Steps).First, c.To) << c.Steps;
}

TEST(PanWindow, BarsFitAtTheLeastFrontWidth)
{
    const ChartSettings settings = Chart1Settings(); // fronts of 8 px at 70 %: slots of 11.43 px
    const std::vector<std::pair<double, std::size_t>> cases{{640, 56}, {11.5, 1}, {5, 1}, {0, 1}, {1000, 87}};
    for (const auto& [width, fit] : cases)
        EXPECT_EQ(BarsThatFit(width, settings), fit) << width;
}

TEST(ScrollIndicator, ThumbStandsWhereTheWindowStandsAmongAllBars)
{
    const QRectF track(100, 300, 600, 4);
    struct Case {
        BarWindow Shown;
        std::size_t Count;
        double Left, Width;
    };
    const std::vector<Case> cases{
        {{4, 60}, 60, 140, 560},    {{0, 56}, 60, 100, 560}, {{100, 150}, 200, 400, 150},
        {{99944, 100000}, 100000, 688, 12}, // never thinner than three times its height
        {{0, 56}, 100000, 100, 12}};
    for (const Case& c : cases) {
        const ScrollIndicator indicator = ScrollIndicatorFor(track, c.Shown, c.Count);
        EXPECT_EQ(indicator.Track, track);
        EXPECT_EQ(indicator.Thumb, QRectF(c.Left, 300, c.Width, 4)) << c.Shown.First << " of " << c.Count;
    }
}

TEST(ScrollIndicator, ThumbAndTrackAnswerThePointerLikeAScrollBar)
{
    // 60 bars, 20 in view from bar 10: the thumb spans 200 of the 600
    // pixels and stands at 10 of the 40 bars' travel.
    const ScrollIndicator scroll = ScrollIndicatorFor(QRectF(100, 300, 600, 4), {10, 30}, 60);
    ASSERT_EQ(scroll.Thumb, QRectF(200, 300, 200, 4));
    const std::vector<std::pair<QPointF, ScrollPart>> parts{
        {{150, 302}, ScrollPart::PageBack}, {{200, 302}, ScrollPart::Thumb}, {{399, 297}, ScrollPart::Thumb},
        {{400, 307}, ScrollPart::PageForward}, {{300, 295}, ScrollPart::None}, {{300, 309}, ScrollPart::None},
        {{99, 302}, ScrollPart::None}, {{701, 302}, ScrollPart::None}};
    for (const auto& [point, part] : parts)
        EXPECT_EQ(ScrollPartAt(scroll, point, 4), part) << point.x() << "," << point.y();

    const std::vector<std::pair<double, std::size_t>> thumbs{
        {200, 10}, {100, 0}, {-500, 0}, {500, 40}, {9000, 40}, {254, 15}, {400, 30}};
    for (const auto& [left, first] : thumbs)
        EXPECT_EQ(FirstBarForThumb(scroll, left, 20, 60), first) << left;
    // Where all bars fit there is nowhere to go.
    EXPECT_EQ(FirstBarForThumb(scroll, 400, 60, 60), 0u);
}

TEST(ChartLayout, ManyBarsKeepTheirWidthAndShowTheNewestOnTheValueAxisOfAll)
{
    for (const std::size_t count : {1u, 13u, 60u, 200u, 100000u}) {
        SCOPED_TRACE(count);
        const BarSeries series = Varied(count);
        const ChartLayout layout = Layout(series);
        ASSERT_TRUE(layout.Frame);
        const QRectF plot = layout.Frame->Mapping.Plot;

        EXPECT_EQ(layout.Shown.Last, count); // the newest bar is in view
        EXPECT_EQ(layout.Shown.Size(), std::min(count, layout.Fit));
        ASSERT_EQ(layout.Boxes.size(), layout.Shown.Size());
        for (const BarBox& box : layout.Boxes) {
            EXPECT_GE(box.Front.width(), 7.0); // about 8, after rounding to whole pixels
            EXPECT_GE(box.Front.left(), plot.left());
            EXPECT_LE(box.Front.right(), plot.right());
        }
        // The largest bar, 500, sets the axis even when it is out of view.
        EXPECT_EQ(layout.View.Y.Max, 500.0);

        EXPECT_EQ(layout.Scroll.has_value(), layout.Shown.Size() < count);
        if (layout.Scroll) {
            EXPECT_EQ(layout.Scroll->Thumb.right(), plot.right());
            EXPECT_GT(layout.Scroll->Track.top(), layout.Labels.front().Text.Rect.bottom());
            EXPECT_LT(layout.Scroll->Track.bottom(), layout.Legend.Box.top());
        }

        // The legend lists bars in view, in bar order from the left of the
        // view, and counts the rest.
        ASSERT_FALSE(layout.Legend.Rows.empty());
        for (std::size_t k = 0; k < layout.Legend.Rows.size(); ++k) {
            const std::size_t index = layout.Legend.Rows[k].Index;
            EXPECT_TRUE(index >= layout.Shown.First && index < layout.Shown.Last);
            if (k > 0) {
                EXPECT_EQ(index, layout.Legend.Rows[k - 1].Index + 1);
            }
        }
        EXPECT_EQ(layout.Legend.Rows.front().Index, layout.Shown.First);
        // The last line counts the bars in view left without a row, then the
        // bars out of view, with thousands separators: "43 more in view,
        // 99,944 out of view".
        const std::size_t unlisted = layout.Shown.Size() - layout.Legend.Rows.size();
        const std::size_t outOfView = count - layout.Shown.Size();
        QStringList parts;
        if (unlisted > 0)
            parts << QString::number(unlisted) + " more in view";
        if (outOfView > 0)
            parts << QLocale(QLocale::English).toString(static_cast<qulonglong>(outOfView)) + " out of view";
        EXPECT_EQ(layout.Legend.Note.has_value(), !parts.isEmpty());
        if (layout.Legend.Note) {
            EXPECT_EQ(layout.Legend.Note->Text, parts.join(", "));
        }
    }
}

TEST(ChartLayout, MarksKeepClearOfEachOtherTheAxisTheLegendAndOtherBarsAndStayOverTheirBars)
{
    for (const std::size_t count : {4u, 13u, 60u, 80u, 200u}) {
        for (const ChartSettings& settings : {Chart1Settings(), Chart2Settings()}) {
            // Following the newest bars, and panned nine bars back.
            const std::size_t fit = Layout(Varied(count), {}, settings).Fit;
            for (const PanState& pan : {PanState{}, PanState{count > fit + 9 ? count - fit - 9 : 0}}) {
                SCOPED_TRACE(testing::Message() << count << " bars from " << pan.First.value_or(count));
                const ChartLayout layout = Layout(Varied(count), pan, settings);
                const FrameLayout& frame = *layout.Frame;
                // A white box on the white left wall would not be seen.
                std::vector<QRectF> obstacles{layout.Legend.Box, frame.LeftWall.boundingRect()};
                for (const AxisTick& tick : frame.Ticks)
                    obstacles.push_back(tick.Label.Rect);
                if (frame.Title)
                    obstacles.push_back(frame.Title->Covered());
                ASSERT_FALSE(layout.Marks.empty());
                for (std::size_t m = 0; m < layout.Marks.size(); ++m) {
                    const BarMark& mark = layout.Marks[m];
                    const QRectF box = mark.Box.Rect;
                    EXPECT_TRUE(layout.Bounds.contains(box));
                    // Over its own bar: the connector rises straight from the
                    // bar's top into the box.
                    EXPECT_TRUE(mark.Index >= layout.Shown.First && mark.Index < layout.Shown.Last);
                    EXPECT_GT(mark.Anchor.x(), box.left());
                    EXPECT_LT(mark.Anchor.x(), box.right());
                    EXPECT_EQ(mark.Connector.x1(), mark.Connector.x2());
                    EXPECT_EQ(mark.Connector.p2().y(), box.bottom());
                    for (const QRectF& obstacle : obstacles)
                        EXPECT_FALSE(Overlap(box, obstacle));
                    // Nor does it lie on a neighbour (front or depth).
                    for (const BarBox& bar : layout.Boxes) {
                        if (bar.Index != mark.Index) {
                            EXPECT_FALSE(Overlap(box, bar.Front.united(bar.Front.translated(layout.BoxDepth))))
                                << "mark of bar " << mark.Index << " on bar " << bar.Index;
                        }
                    }
                    for (std::size_t n = 0; n < m; ++n)
                        EXPECT_FALSE(Overlap(box.adjusted(-MarkSpacing, -MarkSpacing, MarkSpacing, MarkSpacing),
                                             layout.Marks[n].Box.Rect));
                    if (m > 0) {
                        EXPECT_GT(mark.Index, layout.Marks[m - 1].Index); // in bar order
                    }
                }
            }
        }
    }
}

TEST(ChartLayout, WhenMarksDoNotAllFitTheTallestKeepTheirsThenTheNewest)
{
    // Long labels on bars of nearly one height: neighbours' marks collide.
    struct Case {
        std::vector<double> Values;
        std::vector<std::size_t> Marked; // must carry a mark
        std::vector<std::size_t> Unmarked;
    };
    const std::vector<Case> cases{
        {std::vector<double>(20, 10.0), {19}, {18}},
        {{10, 10, 10, 10, 10, 10, 10, 10.5, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10}, {7, 19}, {6, 8}},
        {{12, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10}, {0, 19}, {1}}};
    for (const Case& c : cases) {
        BarSeries series;
        for (const double value : c.Values)
            series.Add(value, QStringLiteral("XDCAM 1080 CBR 25 "));
        const ChartLayout layout = Layout(series);
        std::vector<std::size_t> marked;
        for (const BarMark& mark : layout.Marks)
            marked.push_back(mark.Index);
        EXPECT_LT(marked.size(), c.Values.size());
        for (const std::size_t index : c.Marked)
            EXPECT_NE(std::find(marked.begin(), marked.end(), index), marked.end()) << index;
        for (const std::size_t index : c.Unmarked)
            EXPECT_EQ(std::find(marked.begin(), marked.end(), index), marked.end()) << index;
    }
}

TEST(ChartLayout, PanningShowsOlderBarsAndTheirLegendRows)
{
    const BarSeries series = Varied(200);
    const std::size_t fit = Layout(series).Fit;
    const ChartLayout oldest = Layout(series, PanState{0});
    EXPECT_EQ(oldest.Shown.First, 0u);
    EXPECT_EQ(oldest.Shown.Last, fit);
    EXPECT_EQ(oldest.Boxes.front().Index, 0u);
    EXPECT_EQ(oldest.Boxes.front().Front.top(), oldest.Frame->Mapping.Plot.top()); // the 500 bar
    EXPECT_EQ(oldest.Scroll->Thumb.left(), oldest.Frame->Mapping.Plot.left());
    EXPECT_TRUE(oldest.Legend.Note->Text.endsWith(QStringLiteral("%1 out of view").arg(200 - fit)));
    // The legend follows the view: its rows start at the view's left.
    for (const std::size_t first : {0u, 9u, 100u}) {
        const ChartLayout panned = Layout(series, PanState{first});
        ASSERT_FALSE(panned.Legend.Rows.empty());
        EXPECT_EQ(panned.Legend.Rows.front().Index, first);
        EXPECT_LT(panned.Legend.Rows.back().Index, first + fit);
    }
}

TEST(ChartKeyboard, StepsStopAtTheEnds)
{
    const std::vector<std::tuple<std::size_t, std::size_t, BarStep, std::size_t>> cases{
        {5, 13, BarStep::Previous, 4}, {0, 13, BarStep::Previous, 0}, {5, 13, BarStep::Next, 6},
        {12, 13, BarStep::Next, 12},   {5, 13, BarStep::First, 0},    {5, 13, BarStep::Last, 12},
        {0, 1, BarStep::Next, 0},      {20, 13, BarStep::Previous, 12}};
    for (const auto& [current, count, step, chosen] : cases)
        EXPECT_EQ(StepBar(current, count, step), chosen) << current << " of " << count;
}

TEST(ChartKeyboard, TheChosenBarPansIntoViewAndCarriesTheMark)
{
    const BarSeries series = Varied(200);
    const ChartLayout newest = Layout(series);
    const std::size_t first = newest.Shown.First;
    // Bars in the window need no pan; one outside pans just far enough.
    EXPECT_EQ(StepsToShow(newest.View, first), 0);
    EXPECT_EQ(StepsToShow(newest.View, 199), 0);
    EXPECT_EQ(StepsToShow(newest.View, first - 1), -1);
    EXPECT_EQ(StepsToShow(newest.View, 0), -static_cast<double>(first));
    const ChartView zoomed{{10.2, 14.7}, {0, 1}};
    EXPECT_EQ(StepsToShow(zoomed, 10), -1);
    EXPECT_EQ(StepsToShow(zoomed, 15), 1);
    EXPECT_EQ(StepsToShow(zoomed, 12), 0);

    const ChartLayout oldest = Layout(series, PanState{0});
    EXPECT_EQ(FocusMark(oldest, 3), oldest.Boxes.at(3).Front);
    // A bar out of view, or none chosen: the mark goes round the chart.
    EXPECT_EQ(FocusMark(oldest, 199), oldest.Bounds.adjusted(2, 2, -2, -2));
    EXPECT_EQ(FocusMark(oldest, std::nullopt), oldest.Bounds.adjusted(2, 2, -2, -2));
}

TEST(ChartTexts, TooltipNamesTheBarOnceWithItsValue)
{
    const std::vector<std::tuple<QString, double, QString>> cases{
        {"XDCAM 1080 VBR 17.5 ", 7.875, "XDCAM 1080 VBR 17.5: 7.875"},
        {"DVCPRO HD", 46.31999969482422, "DVCPRO HD: 46.32"},
        {"", 77399.8515625, "77,399.852"},
        {" ", 0.45, "0.45"}};
    for (const auto& [label, value, text] : cases)
        EXPECT_EQ(BarTipText(label, value, {}), text);
}

TEST(ChartTexts, LegendNoteCountsTheRowsLeftOut)
{
    const std::vector<std::tuple<std::size_t, std::size_t, NumberSeparators, QString>> cases{
        {0, 0, {}, ""},
        {39, 0, {}, "39 more in view"},
        {0, 143, {}, "143 out of view"},
        {39, 143, {}, "39 more in view, 143 out of view"},
        {0, 99944, {",", "."}, "99.944 out of view"}};
    for (const auto& [more, out, separators, text] : cases)
        EXPECT_EQ(LegendNote(more, out, separators), text);
}
