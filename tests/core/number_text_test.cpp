/*
 * Checks the number-to-text formatters: two fixed decimals, shortest plain digits, grouped chart
 * values, and the result labels built from them. Each takes the decimal separator as a string,
 * which may be several bytes long.
 */
#include "core/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {
const double Infinity = std::numeric_limits<double>::infinity();
}

TEST(NumberText, Fixed2RoundsTheExactValueWithTiesAwayFromZero)
{
    // Rounding works on the exact binary value, so a tie written in source is rarely one: 0.005
    // and 0.015 round opposite ways, and 9.995 stays 9.99.
    const std::vector<std::pair<double, std::string>> cases{
        {5.625, "5.63"},           {23.625, "23.63"},        {0.44999998807907104, "0.45"},
        {112.5, "112.50"},         {52920.0, "52920.00"},    {4502640.13671875, "4502640.14"},
        {4510560.05859375, "4510560.06"}, {4551111.0, "4551111.00"},
        {0.005, "0.01"},           // the double is just above 0.005
        {0.015, "0.01"},           // the double is just below 0.015
        {9.995, "9.99"},           {9.996, "10.00"},         {999.995, "1000.00"},
        {0.0, "0.00"},             {-0.0, "0.00"},           {-0.001, "0.00"},
        {-5.625, "-5.63"},         {1e-300, "0.00"},
        {0.0004, "0.00"},          // the fraction fills all 64 bits
        {0.0049999999999999, "0.00"},
        {1e20, "100000000000000000000.00"},
        {std::nan(""), "NAN"},     {Infinity, "INF"},        {-Infinity, "-INF"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(FormatFixed2(value, "."), text) << value;
    EXPECT_EQ(FormatFixed2(5.625, ","), "5,63");
    EXPECT_EQ(FormatFixed2(5.625, "\u066B"), "5\u066B63");
    // The largest double has 309 integer digits, so with the separator and two decimals the text
    // is 312 characters, with no exponent.
    EXPECT_EQ(FormatFixed2(1.7976931348623157e308, ".").size(), 312u);
}

TEST(NumberText, GeneralWritesShortestPlainDigits)
{
    // Negative zero prints as 0 with no sign, and NaN and the infinities print in capitals.
    const std::vector<std::pair<double, std::string>> cases{
        {1, "1"},        {24, "24"},           {2000, "2000"},  {2.5, "2.5"},
        {0.1, "0.1"},    {0.0001, "0.0001"},   {1e20, "100000000000000000000"},
        {0.1 + 0.2, "0.3"}, // fifteen significant digits hide the binary noise
        {123456789.125, "123456789.125"}, {-7.5, "-7.5"}, {0.0, "0"}, {-0.0, "0"},
        {std::nan(""), "NAN"}, {-Infinity, "-INF"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(FormatGeneral(value, "."), text) << value;
    EXPECT_EQ(FormatGeneral(2.5, ","), "2,5");
}

TEST(NumberText, ChartValuesGroupThousandsAndKeepThreeDecimals)
{
    // Results show at most three decimals with trailing zeros dropped and digits grouped in threes
    // by the second separator. A value that rounds to zero prints 0 without a sign, and rounding
    // can carry into a new group, as 999.9996 becomes 1,000.
    const std::vector<std::pair<double, std::string>> cases{
        {11.25, "11.25"},          {9.194999694824219, "9.195"}, {0.44999998807907104, "0.45"},
        {77399.8515625, "77,399.852"}, {2275555.5, "2,275,555.5"}, {4551111.0, "4,551,111"},
        {0.0, "0"},                {999.9996, "1,000"},          {123.0005, "123.001"},
        {1234567.0, "1,234,567"},  {100.0, "100"},               {-1234.5, "-1,234.5"},
        {-0.0001, "0"},            {0.0004, "0"},                {0.0005, "0.001"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(FormatValueText(value, ".", ","), text) << value;
    EXPECT_EQ(FormatValueText(77399.8515625, ",", "."), "77.399,852");
    EXPECT_EQ(FormatValueText(2275555.5, ",", "\u202F"), "2\u202F275\u202F555,5");
}

TEST(NumberText, ResultTextsKeepTheirBlanks)
{
    // The rate and hours labels end with a blank; the total label has none and shows its hours
    // without decimals.
    EXPECT_EQ(RateText(46.31999969482422f, "."), "46.32 Gb/Hour ");
    EXPECT_EQ(TotalText(463.1999969482422, 10.0f, "."), "463.20 Gb for 10 Hrs");
    EXPECT_EQ(HoursText(221.07081604003906f, "."), "221.07 Hrs ");
}
