#include "cli/limit_texts.h"

namespace storagecalc {

std::string RangeText(WholeRange range)
{
    return "from " + std::to_string(range.Min) + " to " + std::to_string(range.Max);
}

std::string ChannelCountsText()
{
    std::string text;
    for (std::size_t i = 0; i < AudioChannelCounts.size(); ++i) {
        if (i > 0)
            text += i + 1 == AudioChannelCounts.size() ? " or " : ", ";
        text += std::to_string(AudioChannelCounts[i]);
    }
    return text;
}

} // namespace storagecalc
