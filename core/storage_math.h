#pragma once
// The storage arithmetic. Every step is taken in the precision written here:
// singles where the calculator holds singles, doubles for the intermediate
// steps, narrowed exactly where shown. Changing a type changes result texts.

#include <cstdint>

// Video data rate in GB per hour for a bit rate in Mbit/s: x / 8 * 3.6.
float BitRateToGbPerHour(float bitRate);

// Video data rate plus the audio allowance, rounded to single.
float DataRateGbPerHour(float bitRate, std::int32_t audioOptionIndex);

// GB taken by `hours` hours at `rate` GB per hour; a double, never narrowed.
double StorageForHours(float rate, float hours);

// Hours that fit into `storageTb` TB (1 TB = 1024 GB) at `rate` GB per hour.
float HoursForStorage(float storageTb, float rate);
