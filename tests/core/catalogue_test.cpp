/*
 * Checks the video format catalogue and the audio channel tables: filling the format list, looking
 * up bit rates by index, cutting chart labels, and the exact float audio allowances.
 */
#include "core/helper_unit.h"
#include "core/input_limits.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(Catalogue, FillingReplacesWhateverTheListHeld)
{
    // Filling twice from a non-empty list must leave exactly the 18 catalogue entries, not stale
    // items or appended copies.
    std::vector<std::string> list{"stale", "items"};
    FillVideoFormats(list);
    FillVideoFormats(list);
    ASSERT_EQ(list.size(), 18u);
    EXPECT_EQ(list.front(), "CUSTOM");
    EXPECT_EQ(list[3], "MPEG 2 15");
    EXPECT_EQ(list[16], "XDCAM EX 440 (4:2:0, 1440x1080, 25 Mbit/s CBR)");
    EXPECT_EQ(list.back(), "XDCAM EX1280 (4:2:0, 1280x720, 35 Mbit/s VBR)");
}

TEST(Catalogue, BitRatesByIndex)
{
    const std::vector<std::pair<int, float>> cases{
        {0, 0.0f}, {4, 50.0f}, {5, 100.0f}, {7, 17.5f}, {10, 8.75f}, {17, 35.0f},
        // Outside the catalogue: the rate of "CUSTOM", never a read past the table.
        {-1, 0.0f}, {18, 0.0f}, {INT32_MIN, 0.0f}, {INT32_MAX, 0.0f}};
    for (const auto& [index, rate] : cases)
        EXPECT_EQ(VideoFormatBitRate(index), rate) << "index " << index;
}

TEST(Catalogue, ChartLabelsCutBeforeTheParenthesisAndKeepTheBlank)
{
    // The label is the text up to the first '(' with the blank before it kept, so a text that
    // starts with '(' gives an empty label and a text without a parenthesis comes back whole.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"CUSTOM", "CUSTOM"},
        {"MPEG 2 15", "MPEG 2 15"},
        {"XDCAM 1080 CBR 25 (1440x1080, 25 Mbit/s CBR)", "XDCAM 1080 CBR 25 "},
        {"XDCAM EX1280 (4:2:0, 1280x720, 35 Mbit/s VBR)", "XDCAM EX1280 "},
        {"(starts with a parenthesis)", ""},
        {"a (b) (c)", "a "},
        {"", ""}};
    for (const auto& [text, label] : cases)
        EXPECT_EQ(FormatChartLabel(text), label) << text;
    EXPECT_EQ(FormatChartLabel(VideoFormatCatalogue[6].DisplayText).size(), 18u);
}

TEST(Catalogue, AudioAllowancesAreTheExactSingles)
{
    EXPECT_EQ(AudioChannelOptions[0], "2 Ch   48.0 khz 16 bits");
    EXPECT_EQ(AudioChannelOptions[3], "12 Ch 48.0 khz 16 bits");
    // Each allowance is compared as a double, so it must match bit for bit; the expected values
    // are the floats nearest 1.32, 2.64, 3.96 and 5.28, written out in full.
    const std::vector<std::pair<int, double>> cases{
        {0, 0.0},
        {1, 1.32000005245208740234375},
        {2, 2.6400001049041748046875},
        {3, 3.96000003814697265625},
        {4, 5.280000209808349609375}};
    for (const auto& [option, allowance] : cases)
        EXPECT_EQ(static_cast<double>(AudioAllowance(option)), allowance) << "option " << option;
    // Far outside the options the product must not overflow (no undefined behaviour).
    EXPECT_GT(AudioAllowance(INT32_MAX), 0.0f);
}

// The companion names audio options by their channel count; each count must
// be the one the window's list shows.
TEST(Catalogue, ChannelCountsAreTheOnesTheOptionsShow)
{
    // Counts and option strings are paired by position, so index i must agree in both tables; at 0
    // the text starts "2 Ch".
    for (std::size_t i = 0; i < AudioChannelCounts.size(); ++i)
        EXPECT_TRUE(AudioChannelOptions[i].starts_with(std::to_string(AudioChannelCounts[i]) + " Ch"))
            << AudioChannelOptions[i];
}
