#pragma once
// What the window's input controls accept, and so everything a calculation is
// ever given: the window's boxes clamp to these limits, and the command-line
// companion refuses what lies outside them.

#include "core/helper_unit.h"

#include <array>

struct WholeRange {
    int Min;
    int Max;
};

// Mbit/s in the bit-rate boxes.
inline constexpr WholeRange BitRateLimits{1, 5000};
// Hours on the "Storage/Time " page and TB on the "Time/Storage" page.
inline constexpr WholeRange AmountLimits{1, 2000};

// The number of channels of each audio option, in list order: "2 Ch ..." to
// "16 Ch ...".
inline constexpr std::array<int, AudioChannelOptionCount> AudioChannelCounts{2, 4, 8, 12, 16};
