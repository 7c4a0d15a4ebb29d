#include "core/storage_math.h"

#include "core/helper_unit.h"

float BitRateToGbPerHour(float bitRate)
{
    // Divide first, then multiply: one multiplication by 0.45 rounds differently.
    return static_cast<float>(static_cast<double>(bitRate) / 8.0 * 3.6);
}

float DataRateGbPerHour(float bitRate, std::int32_t audioOptionIndex)
{
    const float video = BitRateToGbPerHour(bitRate);
    const float audio = AudioAllowance(audioOptionIndex);
    return static_cast<float>(static_cast<double>(video) + static_cast<double>(audio));
}

double StorageForHours(float rate, float hours)
{
    return static_cast<double>(rate) * static_cast<double>(hours);
}

float HoursForStorage(float storageTb, float rate)
{
    return static_cast<float>(static_cast<double>(storageTb) * 1024.0 / static_cast<double>(rate));
}
