#include "core/calculations.h"

#include "core/number_text.h"
#include "core/storage_math.h"

StorageResult CalculateStorage(float bitRate, std::int32_t audioOption, float hours,
                               std::string_view decimalSeparator)
{
    StorageResult result;
    result.Rate = DataRateGbPerHour(bitRate, audioOption);
    result.RateLabel = RateText(result.Rate, decimalSeparator);
    result.Total = StorageForHours(result.Rate, hours);
    result.TotalLabel = TotalText(result.Total, hours, decimalSeparator);
    return result;
}

TimeResult CalculateTime(float bitRate, std::int32_t audioOption, float storageTb,
                         std::string_view decimalSeparator)
{
    TimeResult result;
    result.Hours = HoursForStorage(storageTb, DataRateGbPerHour(bitRate, audioOption));
    result.HoursLabel = HoursText(result.Hours, decimalSeparator);
    return result;
}
