#pragma once
// The input limits as messages and the usage text state them, made from
// core/ so that no limit is typed twice.

#include "core/helper_unit.h"
#include "core/input_limits.h"

#include <string>

namespace storagecalc {

// --format takes the index of any catalogue entry.
inline constexpr WholeRange FormatIndexLimits{0, VideoFormatCount - 1};

// "from 1 to 5000".
std::string RangeText(WholeRange range);

// "2, 4, 8, 12 or 16".
std::string ChannelCountsText();

} // namespace storagecalc
