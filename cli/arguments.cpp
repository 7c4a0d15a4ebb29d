#include "cli/arguments.h"

#include "cli/query_rules.h"
#include "cli/text_escape.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

namespace storagecalc {
namespace {

struct Option {
    std::string_view Name;
    std::optional<std::string_view> Value;
};

// Reads "--name value", "--name=value" and the flag "--json" into `slots`
// and `style`; anything else is refused.
std::optional<ParseError> ReadOptions(std::string_view command,
                                      std::span<const std::string_view> options,
                                      std::span<Option> slots, OutputStyle& style)
{
    bool json = false;
    for (std::size_t i = 0; i < options.size(); ++i) {
        const std::string_view argument = options[i];
        const std::size_t equals = argument.starts_with("--") ? argument.find('=') : argument.npos;
        const std::string_view name = argument.substr(0, equals);
        if (name == "--json") {
            if (equals != argument.npos)
                return ParseError{"--json takes no value"};
            if (json)
                return ParseError{"--json: given more than once"};
            json = true;
            continue;
        }
        const auto slot = std::find_if(slots.begin(), slots.end(),
                                       [&](const Option& o) { return o.Name == name; });
        if (slot == slots.end()) {
            if (argument.starts_with('-'))
                return ParseError{"unknown option " + QuoteForMessage(name) + " for "
                                  + std::string(command)};
            if (slots.empty())
                return ParseError{std::string(command) + " takes no arguments, got "
                                  + QuoteForMessage(argument)};
            return ParseError{"unexpected argument " + QuoteForMessage(argument) + " for "
                              + std::string(command)};
        }
        if (slot->Value)
            return ParseError{std::string(slot->Name) + ": given more than once"};
        if (equals != argument.npos) {
            slot->Value = argument.substr(equals + 1);
            continue;
        }
        // No number starts with "--", so that is the next option, not a value:
        // "--bitrate --channels 4" lacks a bit rate rather than having a bad one.
        if (i + 1 == options.size() || options[i + 1].starts_with("--"))
            return ParseError{std::string(slot->Name) + ": missing value"};
        slot->Value = options[++i];
    }
    style = json ? OutputStyle::Json : OutputStyle::Text;
    return std::nullopt;
}

Parsed<Invocation> ParseQueryOptions(QueryKind kind, std::span<const std::string_view> options)
{
    const std::string_view command = CommandName(kind);
    const std::string_view amountOption = kind == QueryKind::Storage ? "--hours" : "--storage";

    std::array<Option, 4> slots{{{"--bitrate", {}}, {"--format", {}}, {"--channels", {}},
                                 {amountOption, {}}}};
    const Option& bitRate = slots[0];
    const Option& format = slots[1];
    const Option& channels = slots[2];
    const Option& amount = slots[3];
    Invocation invocation{Action::Answer, {}, OutputStyle::Text};
    if (auto error = ReadOptions(command, options, slots, invocation.Style))
        return *error;

    if (bitRate.Value && format.Value)
        return ParseError{"--bitrate and --format: give one of them, not both"};
    if (!bitRate.Value && !format.Value)
        return ParseError{std::string(command) + " needs --bitrate (a number "
                          + RangeText(BitRateLimits) + ") or --format (a whole number "
                          + RangeText(FormatIndexLimits) + ")"};
    if (!channels.Value)
        return ParseError{std::string(command) + " needs --channels (" + ChannelCountsText() + ")"};
    if (!amount.Value)
        return ParseError{std::string(command) + " needs " + std::string(amountOption)
                          + " (a whole number " + RangeText(AmountLimits) + ")"};

    QueryTexts texts{"--bitrate", bitRate.Value.value_or(""), "--channels", *channels.Value,
                     amountOption, *amount.Value};
    float formatRate = 0;
    if (format.Value) {
        const Parsed<float> rate = FormatBitRate(*format.Value);
        if (const auto* error = std::get_if<ParseError>(&rate))
            return *error;
        formatRate = std::get<float>(rate);
        texts.BitRateName = {};
    }

    const Parsed<Query> query = BuildQuery(kind, texts, formatRate);
    if (const auto* error = std::get_if<ParseError>(&query))
        return *error;
    invocation.Request = std::get<Query>(query);
    return invocation;
}

} // namespace

Parsed<Invocation> ParseArguments(std::span<const std::string_view> arguments)
{
    const auto anywhere = [&](auto... names) {
        return std::any_of(arguments.begin(), arguments.end(),
                           [&](std::string_view a) { return ((a == names) || ...); });
    };
    if (anywhere("--help", "-h"))
        return Invocation{Action::Help, {}};
    if (anywhere("--version"))
        return Invocation{Action::Version, {}};
    if (arguments.empty())
        return ParseError{"missing command (storage, time, formats or batch; see --help)"};

    const std::string_view command = arguments.front();
    const std::span<const std::string_view> rest = arguments.subspan(1);
    if (command == "storage")
        return ParseQueryOptions(QueryKind::Storage, rest);
    if (command == "time")
        return ParseQueryOptions(QueryKind::Time, rest);
    if (command == "formats" || command == "batch") {
        Invocation invocation{command == "formats" ? Action::ListFormats : Action::Batch, {}};
        if (auto error = ReadOptions(command, rest, {}, invocation.Style))
            return *error;
        return invocation;
    }
    return ParseError{"unknown command " + QuoteForMessage(command)
                      + " (expected storage, time, formats or batch; see --help)"};
}

} // namespace storagecalc
