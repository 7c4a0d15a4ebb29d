#pragma once
// The rules every value of a query follows, on the command line and in a
// batch line alike, and the messages that refuse a value.

#include "cli/storagecalc.h"

#include <string_view>

namespace storagecalc {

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
