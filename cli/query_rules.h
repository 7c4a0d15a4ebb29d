#pragma once
// The rules every value of a query follows, on the command line and in a
// batch line alike, and the messages that refuse a value, which state the
// limits as the usage text does: made from core/, so that no limit is typed
// twice.

#include "cli/storagecalc.h"
#include "core/helper_unit.h"
#include "core/input_limits.h"

#include <optional>
#include <string>
#include <string_view>

namespace storagecalc {

// --format takes the index of any catalogue entry.
inline constexpr WholeRange FormatIndexLimits{0, VideoFormatCount - 1};

// "from 1 to 5000".
std::string RangeText(WholeRange range);

// "2, 4, 8, 12 or 16".
std::string ChannelCountsText();

// A decimal text read as the single-precision number nearest to it, the same
// with every C++ standard library and in every locale. `text` must be digits
// with an optional "." and more digits. Nothing when the value lies beyond
// the range of a float. (nearest_single.cpp)
std::optional<float> NearestSingle(std::string_view text);

// "storage" or "time", as the command line and a batch line name the kind.
std::string_view CommandName(QueryKind kind);

// The three values of a query, whichever way they were given, each with the
// name a message calls it by.
struct QueryTexts {
    std::string_view BitRateName;
    std::string_view BitRate;
    std::string_view ChannelsName;
    std::string_view Channels;
    std::string_view AmountName;
    std::string_view Amount;
};

// Validates in a fixed order (bit rate, channels, amount) so that the same
// bad input always gets the same message. A query whose bit rate is already
// known (from --format) leaves BitRateName empty.
Parsed<Query> BuildQuery(QueryKind kind, const QueryTexts& texts, float knownBitRate);

// The catalogue bit rate that "--format <text>" stands for. "CUSTOM" has no
// rate of its own: its 0 is refused like a typed one.
Parsed<float> FormatBitRate(std::string_view text);

} // namespace storagecalc
