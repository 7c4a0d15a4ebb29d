/*
 * Checks the storage and time calculations against worked examples, comparing both labels and raw
 * values exactly, then checks each arithmetic step alone and the decimal separator. Each case's
 * bar holds the float result widened to double, so an exact match pins down the precision of every
 * step, not only the two-decimal text.
 */
#include "core/calculations.h"
#include "core/helper_unit.h"
#include "core/storage_math.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One storage example: a bit rate, an audio option index (see AudioAllowance), a duration in
// hours, the two expected labels and the expected per-hour rate.
struct StorageCase {
    float bitRate;
    int option;
    float hours;
    std::string rateLabel;
    std::string totalLabel;
    double bar;
};

struct TimeCase {
    float bitRate;
    int option;
    float storage;
    std::string hoursLabel;
    double bar;
};

} // namespace

TEST(Arithmetic, StorageTimeWorkedExamples)
{
    // The figures fit rate = bit rate × 0.45 plus the option's audio allowance, and total = rate ×
    // hours. For example, 100 × 0.45 = 45, plus 2.64 for option 2, gives 47.64, and 24 hours give
    // 1143.36.
    const std::vector<StorageCase> cases{
        {25, 0, 1, "11.25 Gb/Hour ", "11.25 Gb for 1 Hrs", 11.25},
        {25, 0, 10, "11.25 Gb/Hour ", "112.50 Gb for 10 Hrs", 11.25},
        {17.5, 1, 8, "9.19 Gb/Hour ", "73.56 Gb for 8 Hrs", 9.194999694824219},
        {12.5, 0, 1, "5.63 Gb/Hour ", "5.63 Gb for 1 Hrs", 5.625},
        {8.75, 4, 3, "9.22 Gb/Hour ", "27.65 Gb for 3 Hrs", 9.217500686645508},
        {100, 2, 24, "47.64 Gb/Hour ", "1143.36 Gb for 24 Hrs", 47.63999938964844},
        {50, 3, 2000, "26.46 Gb/Hour ", "52920.00 Gb for 2000 Hrs", 26.459999084472656},
        {35, 1, 7, "17.07 Gb/Hour ", "119.49 Gb for 7 Hrs", 17.06999969482422},
        {5000, 1, 2000, "2251.32 Gb/Hour ", "4502640.14 Gb for 2000 Hrs", 2251.320068359375},
        {5000, 4, 2000, "2255.28 Gb/Hour ", "4510560.06 Gb for 2000 Hrs", 2255.280029296875},
        {1, 0, 1, "0.45 Gb/Hour ", "0.45 Gb for 1 Hrs", 0.44999998807907104},
        {18, 1, 8, "9.42 Gb/Hour ", "75.36 Gb for 8 Hrs", 9.420000076293945},
        {5000, 0, 2000, "2250.00 Gb/Hour ", "4500000.00 Gb for 2000 Hrs", 2250.0},
    };
    for (const StorageCase& c : cases) {
        const StorageResult r = CalculateStorage(c.bitRate, c.option, c.hours, ".");
        SCOPED_TRACE(c.totalLabel);
        EXPECT_EQ(r.RateLabel, c.rateLabel);
        EXPECT_EQ(r.TotalLabel, c.totalLabel);
        EXPECT_EQ(static_cast<double>(r.Rate), c.bar);
    }
}

TEST(Arithmetic, TimeStorageWorkedExamples)
{
    // The figures fit hours = storage × 1024 divided by that rate. For example, 1 TB at bit rate
    // 25 with option 0 is 1024 / 11.25 = 91.02.
    const std::vector<TimeCase> cases{
        {25, 0, 1, "91.02 Hrs ", 91.02222442626953},
        {25, 0, 10, "910.22 Hrs ", 910.2222290039062},
        {17.5, 1, 8, "890.92 Hrs ", 890.9190063476562},
        {12.5, 0, 1, "182.04 Hrs ", 182.04444885253906},
        {100, 2, 24, "515.87 Hrs ", 515.8690185546875},
        {50, 3, 2000, "77399.85 Hrs ", 77399.8515625},
        {35, 4, 100, "4869.23 Hrs ", 4869.234375},
        {1, 0, 1000, "2275555.50 Hrs ", 2275555.5},
        {1, 0, 2000, "4551111.00 Hrs ", 4551111.0},
        {2, 1, 2000, "922522.50 Hrs ", 922522.5},
        {5000, 4, 1, "0.45 Hrs ", 0.4540456235408783},
        {1, 0, 1, "2275.56 Hrs ", 2275.5556640625},
        {18, 1, 8, "869.64 Hrs ", 869.6390380859375},
    };
    for (const TimeCase& c : cases) {
        const TimeResult r = CalculateTime(c.bitRate, c.option, c.storage, ".");
        SCOPED_TRACE(c.hoursLabel);
        EXPECT_EQ(r.HoursLabel, c.hoursLabel);
        EXPECT_EQ(static_cast<double>(r.Hours), c.bar);
    }
}

TEST(Arithmetic, EachStepKeepsItsPrecision)
{
    // 7.875 + the single 1.32 rounded to single; the double sum would give 9.20.
    EXPECT_EQ(static_cast<double>(DataRateGbPerHour(17.5f, 1)), 9.19499969482421875);
    EXPECT_EQ(BitRateToGbPerHour(1.0f), 0.45f);
    // The total is a double product, never narrowed.
    EXPECT_EQ(StorageForHours(2251.320068359375f, 2000.0f), 4502640.13671875);
    // 2000 × 1024 / 0.45 is 4551111.1, which the float result rounds to 4551111.
    EXPECT_EQ(HoursForStorage(2000.0f, 0.45f), 4551111.0f);
}

TEST(Arithmetic, CommaSeparatorReachesEveryText)
{
    // Option 1 at 100 gives 46.32 Gb/Hour, and the separator string replaces the point in all
    // three labels.
    const StorageResult s = CalculateStorage(100, 1, 10, ",");
    EXPECT_EQ(s.RateLabel, "46,32 Gb/Hour ");
    EXPECT_EQ(s.TotalLabel, "463,20 Gb for 10 Hrs");
    EXPECT_EQ(CalculateTime(100, 1, 10, ",").HoursLabel, "221,07 Hrs ");
}
