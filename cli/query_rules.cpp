#include "cli/query_rules.h"

#include "cli/answer_fields.h"
#include "cli/text_escape.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <system_error>

namespace storagecalc {
namespace {

const std::string BitRateExpectation = "expected a number " + RangeText(BitRateLimits);
const std::string AmountExpectation = "expected a whole number " + RangeText(AmountLimits);
const std::string ChannelsExpectation = "expected " + ChannelCountsText();
const std::string FormatExpectation = "expected a whole number " + RangeText(FormatIndexLimits);

std::string ValueError(std::string_view name, std::string_view expectation,
                       std::string_view text)
{
    std::string message(name);
    message += ": ";
    message += expectation;
    message += ", got ";
    message += QuoteForMessage(text);
    return message;
}

bool IsDigits(std::string_view text)
{
    return !text.empty()
        && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Digits, optionally followed by "." and more digits. A number reader would
// also take "inf", "nan" and a leading "-", and would stop silently before an
// exponent, so the shape is settled here first.
bool IsPlainDecimal(std::string_view text)
{
    const std::size_t point = text.find('.');
    if (point == std::string_view::npos)
        return IsDigits(text);
    return IsDigits(text.substr(0, point)) && IsDigits(text.substr(point + 1));
}

bool InBitRateLimits(float rate)
{
    return rate >= static_cast<float>(BitRateLimits.Min) && rate <= static_cast<float>(BitRateLimits.Max);
}

std::optional<float> ParseBitRate(std::string_view text)
{
    if (!IsPlainDecimal(text))
        return std::nullopt;
    // The range holds for the single that is computed with, not for the text:
    // "5000.0001" rounds to 5000 and is fine, "0.9999999" stays below 1.
    const std::optional<float> value = NearestSingle(text);
    if (!value || !InBitRateLimits(*value))
        return std::nullopt;
    return value;
}

std::optional<int> ParseWhole(std::string_view text, WholeRange limits)
{
    if (!IsDigits(text))
        return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < limits.Min
        || value > limits.Max)
        return std::nullopt;
    return value;
}

std::optional<std::int32_t> ParseChannels(std::string_view text)
{
    const std::optional<int> count =
        ParseWhole(text, {AudioChannelCounts.front(), AudioChannelCounts.back()});
    if (!count)
        return std::nullopt;
    const auto it = std::find(AudioChannelCounts.begin(), AudioChannelCounts.end(), *count);
    if (it == AudioChannelCounts.end())
        return std::nullopt;
    return static_cast<std::int32_t>(it - AudioChannelCounts.begin());
}

} // namespace

std::string_view CommandName(QueryKind kind)
{
    return kind == QueryKind::Storage ? "storage" : "time";
}

Parsed<Query> BuildQuery(QueryKind kind, const QueryTexts& texts, float knownBitRate)
{
    Query query;
    query.Kind = kind;
    if (texts.BitRateName.empty()) {
        query.BitRate = knownBitRate;
    } else {
        const std::optional<float> rate = ParseBitRate(texts.BitRate);
        if (!rate)
            return ParseError{ValueError(texts.BitRateName, BitRateExpectation, texts.BitRate)};
        query.BitRate = *rate;
    }
    const std::optional<std::int32_t> option = ParseChannels(texts.Channels);
    if (!option)
        return ParseError{ValueError(texts.ChannelsName, ChannelsExpectation, texts.Channels)};
    query.AudioOption = *option;
    const std::optional<int> amount = ParseWhole(texts.Amount, AmountLimits);
    if (!amount)
        return ParseError{ValueError(texts.AmountName, AmountExpectation, texts.Amount)};
    query.Amount = static_cast<float>(*amount);
    return query;
}

Parsed<float> FormatBitRate(std::string_view text)
{
    const std::optional<int> index = ParseWhole(text, FormatIndexLimits);
    if (!index)
        return ParseError{ValueError("--format", FormatExpectation, text)};
    const float rate = VideoFormatBitRate(*index);
    if (InBitRateLimits(rate))
        return rate;
    // The text is digits only by now, but may still be any number of zeros.
    const std::string_view name = VideoFormatCatalogue[static_cast<std::size_t>(*index)].DisplayText;
    return ParseError{"bit rate of --format " + ShowInMessage(text) + " (" + std::string(name)
                      + "): " + BitRateExpectation + ", got " + ShortestText(rate)};
}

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
