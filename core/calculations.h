#pragma once
// One press of "Calculate" on either page, as numbers and texts. The window's
// handlers, the command-line companion and the benchmarks all go through these.

#include <cstdint>
#include <string>
#include <string_view>

struct StorageResult {
    float Rate = 0;        // GB per hour; the bar value, widened to double
    double Total = 0;      // GB for the hours
    std::string RateLabel; // RateText(Rate)
    std::string TotalLabel;
};

struct TimeResult {
    float Hours = 0;        // the bar value, widened to double
    std::string HoursLabel; // HoursText(Hours)
};

// "Storage/Time ": data rate and the storage that `hours` hours take.
StorageResult CalculateStorage(float bitRate, std::int32_t audioOption, float hours,
                               std::string_view decimalSeparator);

// "Time/Storage": hours that fit into `storageTb` TB.
TimeResult CalculateTime(float bitRate, std::int32_t audioOption, float storageTb,
                         std::string_view decimalSeparator);
