#include "ui/chart/chart_copy.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

BarSeries Series(const std::vector<std::pair<double, QString>>& bars)
{
    BarSeries series;
    for (const auto& [value, label] : bars)
        series.Add(value, label);
    return series;
}

} // namespace

TEST(ChartData, HeaderThenOneTabSeparatedLinePerBarWithoutGrouping)
{
    struct Case {
        BarSeries Bars;
        ChartSettings Settings;
        NumberSeparators Separators;
        QString Text;
    };
    const std::vector<Case> cases{
        {Series({{0.44999998807907104, "CUSTOM"}, {45, "DVCPRO HD"}}), Chart1Settings(), {},
         "Format\tGb per 1 Hour\nCUSTOM\t0.45\nDVCPRO HD\t45\n"},
        {BarSeries(), Chart1Settings(), {}, "Format\tGb per 1 Hour\n"},
        {BarSeries(), Chart2Settings(), {}, "Format\tHours\n"},
        // Labels as the chart shows them, trailing blank and all; no
        // thousands separator, the regional decimal one.
        {Series({{77399.8515625, "XDCAM 1080 CBR 25 "}, {4551111, ""}, {221.07081604003906, "HDV"}}),
         Chart2Settings(), {",", "."}, "Format\tHours\nXDCAM 1080 CBR 25 \t77399,852\n\t4551111\nHDV\t221,071\n"},
        {Series({{2275555.5, QString::fromUtf8("Fürth ä")}}), Chart1Settings(), {".", "\u00a0"},
         QString::fromUtf8("Format\tGb per 1 Hour\nFürth ä\t2275555.5\n")}};
    for (const Case& c : cases)
        EXPECT_EQ(ChartDataText(c.Bars, c.Settings, c.Separators), c.Text);
}
