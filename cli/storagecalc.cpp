#include "cli/storagecalc.h"

#include "cli/batch_reader.h"
#include "cli/nearest_single.h"
#include "cli/text_escape.h"
#include "core/calculations.h"
#include "core/helper_unit.h"
#include "core/input_limits.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <system_error>

namespace storagecalc {
namespace {

// The answers are always written with ".", whatever the machine's locale.
constexpr std::string_view DecimalSeparator = ".";

// "from 1 to 5000" for a range of the window's boxes.
std::string RangeText(WholeRange range)
{
    return "from " + std::to_string(range.Min) + " to " + std::to_string(range.Max);
}

// "2, 4, 8, 12 or 16".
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

const std::string BitRateExpectation = "expected a number " + RangeText(BitRateLimits);
const std::string AmountExpectation = "expected a whole number " + RangeText(AmountLimits);
const std::string ChannelsExpectation = "expected " + ChannelCountsText();
const std::string FormatExpectation =
    "expected a whole number " + RangeText({0, VideoFormatCount - 1});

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

std::string Shortest(double value)
{
    std::array<char, 32> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
    return std::string(buffer.data(), end);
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

std::optional<int> ParseWhole(std::string_view text, int min, int max)
{
    if (!IsDigits(text))
        return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < min || value > max)
        return std::nullopt;
    return value;
}

std::optional<std::int32_t> ParseChannels(std::string_view text)
{
    const std::optional<int> count =
        ParseWhole(text, AudioChannelCounts.front(), AudioChannelCounts.back());
    if (!count)
        return std::nullopt;
    const auto it = std::find(AudioChannelCounts.begin(), AudioChannelCounts.end(), *count);
    if (it == AudioChannelCounts.end())
        return std::nullopt;
    return static_cast<std::int32_t>(it - AudioChannelCounts.begin());
}

// The three values of a query, whichever way they were given.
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
    const std::optional<int> amount = ParseWhole(texts.Amount, AmountLimits.Min, AmountLimits.Max);
    if (!amount)
        return ParseError{ValueError(texts.AmountName, AmountExpectation, texts.Amount)};
    query.Amount = static_cast<float>(*amount);
    return query;
}

std::string_view CommandName(QueryKind kind)
{
    return kind == QueryKind::Storage ? "storage" : "time";
}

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
                          + RangeText({0, VideoFormatCount - 1}) + ")"};
    if (!channels.Value)
        return ParseError{std::string(command) + " needs --channels (" + ChannelCountsText() + ")"};
    if (!amount.Value)
        return ParseError{std::string(command) + " needs " + std::string(amountOption)
                          + " (a whole number " + RangeText(AmountLimits) + ")"};

    QueryTexts texts{"--bitrate", bitRate.Value.value_or(""), "--channels", *channels.Value,
                     amountOption, *amount.Value};
    float formatRate = 0;
    if (format.Value) {
        const std::optional<int> index = ParseWhole(*format.Value, 0, VideoFormatCount - 1);
        if (!index)
            return ParseError{ValueError("--format", FormatExpectation, *format.Value)};
        formatRate = VideoFormatBitRate(*index);
        // "CUSTOM" has no rate of its own; its 0 is refused like a typed one.
        if (!InBitRateLimits(formatRate)) {
            const std::string_view name =
                VideoFormatCatalogue[static_cast<std::size_t>(*index)].DisplayText;
            return ParseError{"bit rate of --format " + std::string(*format.Value) + " ("
                              + std::string(name) + "): " + BitRateExpectation + ", got "
                              + Shortest(formatRate)};
        }
        texts.BitRateName = {};
    }

    const Parsed<Query> query = BuildQuery(kind, texts, formatRate);
    if (const auto* error = std::get_if<ParseError>(&query))
        return *error;
    invocation.Request = std::get<Query>(query);
    return invocation;
}

// Writes one JSON object member by member, in the order given.
class JsonObject {
public:
    explicit JsonObject(std::string& out) : out_(out) { out_ += '{'; }

    JsonObject& Number(std::string_view key, double value)
    {
        Key(key);
        out_ += Shortest(value);
        return *this;
    }

    JsonObject& Text(std::string_view key, std::string_view text)
    {
        Key(key);
        AppendJsonString(out_, text);
        return *this;
    }

    void End() { out_ += '}'; }

private:
    void Key(std::string_view key)
    {
        if (out_.back() != '{')
            out_ += ',';
        AppendJsonString(out_, key);
        out_ += ':';
    }

    std::string& out_;
};

void AppendBatchError(std::string_view message, std::size_t lineNumber, OutputStyle style,
                      std::string& out, std::string& errors)
{
    if (style == OutputStyle::Json) {
        JsonObject(out).Number("line", static_cast<double>(lineNumber)).Text("error", message).End();
        out += '\n';
    } else {
        out += "error\t";
        out += message;
        out += '\n';
    }
    errors += ProgramName;
    errors += ": line ";
    errors += std::to_string(lineNumber);
    errors += ": ";
    errors += message;
    errors += '\n';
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

Parsed<Query> ParseBatchLine(std::string_view line)
{
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    if (line.empty())
        return ParseError{"empty line"};

    // Only the first four fields are kept, but all are counted.
    std::array<std::string_view, 4> fields;
    std::size_t count = 0;
    for (std::size_t start = 0;;) {
        const std::size_t comma = line.find(',', start);
        if (count < fields.size())
            fields[count] = line.substr(start, comma - start);
        ++count;
        if (comma == std::string_view::npos)
            break;
        start = comma + 1;
    }

    QueryKind kind;
    if (fields[0] == "storage")
        kind = QueryKind::Storage;
    else if (fields[0] == "time")
        kind = QueryKind::Time;
    else
        return ParseError{"unknown command " + QuoteForMessage(fields[0]) + " (expected storage or time)"};

    const std::string_view amountName = kind == QueryKind::Storage ? "hours" : "storage";
    if (count != fields.size())
        return ParseError{"expected 4 fields \"" + std::string(CommandName(kind)) + ",B,C,"
                          + (kind == QueryKind::Storage ? "H" : "S") + "\", got "
                          + std::to_string(count)};

    return BuildQuery(kind, {"bit rate", fields[1], "channels", fields[2], amountName, fields[3]},
                      0.0f);
}

void AppendAnswer(const Query& query, OutputStyle style, std::string& out)
{
    const bool json = style == OutputStyle::Json;
    const auto channels = static_cast<double>(AudioChannelCounts[static_cast<std::size_t>(query.AudioOption)]);
    if (query.Kind == QueryKind::Storage) {
        const StorageResult result =
            CalculateStorage(query.BitRate, query.AudioOption, query.Amount, DecimalSeparator);
        if (json) {
            JsonObject(out)
                .Text("kind", "storage")
                .Number("bitrate", static_cast<double>(query.BitRate))
                .Number("channels", channels)
                .Number("hours", static_cast<double>(query.Amount))
                .Number("rate", static_cast<double>(result.Rate))
                .Number("total", result.Total)
                .Text("rate_text", result.RateLabel)
                .Text("total_text", result.TotalLabel)
                .End();
        } else {
            out += result.RateLabel;
            out += '\t';
            out += result.TotalLabel;
            out += '\t';
            out += Shortest(static_cast<double>(result.Rate));
        }
    } else {
        const TimeResult result =
            CalculateTime(query.BitRate, query.AudioOption, query.Amount, DecimalSeparator);
        if (json) {
            JsonObject(out)
                .Text("kind", "time")
                .Number("bitrate", static_cast<double>(query.BitRate))
                .Number("channels", channels)
                .Number("storage", static_cast<double>(query.Amount))
                .Number("hours", static_cast<double>(result.Hours))
                .Text("hours_text", result.HoursLabel)
                .End();
        } else {
            out += result.HoursLabel;
            out += '\t';
            out += Shortest(static_cast<double>(result.Hours));
        }
    }
    out += '\n';
}

bool AnswerBatchLine(std::string_view line, std::size_t lineNumber, OutputStyle style,
                     std::string& out, std::string& errors)
{
    const Parsed<Query> parsed = ParseBatchLine(line);
    if (const auto* query = std::get_if<Query>(&parsed)) {
        AppendAnswer(*query, style, out);
        return true;
    }
    AppendBatchError(std::get<ParseError>(parsed).Message, lineNumber, style, out, errors);
    return false;
}

void AnswerTooLongLine(std::size_t lineNumber, OutputStyle style, std::string& out,
                       std::string& errors)
{
    AppendBatchError("line too long", lineNumber, style, out, errors);
}

std::string FormatsListing(OutputStyle style)
{
    const bool json = style == OutputStyle::Json;
    std::string out = json ? "[\n" : "";
    for (std::size_t i = 0; i < VideoFormatCatalogue.size(); ++i) {
        const VideoFormat& format = VideoFormatCatalogue[i];
        const std::string label = FormatChartLabel(format.DisplayText);
        if (json) {
            JsonObject(out)
                .Number("index", static_cast<double>(i))
                .Number("bitrate", static_cast<double>(format.BitRate))
                .Text("name", format.DisplayText)
                .Text("label", label)
                .End();
            out += i + 1 < VideoFormatCatalogue.size() ? ",\n" : "\n";
        } else {
            out += std::to_string(i);
            out += '\t';
            out += Shortest(static_cast<double>(format.BitRate));
            out += '\t';
            out += format.DisplayText;
            out += '\t';
            out += label;
            out += '\n';
        }
    }
    if (json)
        out += "]\n";
    return out;
}

std::string VersionText()
{
    return std::string(ProgramName) + " " + VELMORA_VERSION + "\n";
}

const std::string& UsageText()
{
    // The ranges come from the window's limits; {name} marks where.
    static const std::string text = [] {
        std::string usage = R"(usage: storagecalc storage (--bitrate B | --format N) --channels C --hours H [--json]
       storagecalc time (--bitrate B | --format N) --channels C --storage S [--json]
       storagecalc formats [--json]
       storagecalc batch [--json] < lines
       storagecalc --help | --version

The video storage calculator on the command line. Every figure is computed
exactly as in the calculator window, always with "." as decimal separator.

Commands
  storage   the data rate and the storage that H hours take; prints one line
              RateText <TAB> TotalText <TAB> R
            e.g. "46.32 Gb/Hour <TAB>463.20 Gb for 10 Hrs<TAB>46.31999969482422"
  time      the hours that S TB hold; prints one line
              HoursText <TAB> H
            e.g. "221.07 Hrs <TAB>221.07081604003906"
  formats   prints the {format count} video formats, one per line:
              index <TAB> bit rate <TAB> display text <TAB> chart label
  batch     reads lines "storage,B,C,H" or "time,B,C,S" from standard input
            and prints for each the line the single command would print

Options
  --bitrate B   video bit rate in Mbit/s: a number {bitrate}, digits with
                an optional "." and decimals (100, 17.5); taken as the nearest
                single-precision value, which must itself lie in the range
  --format N    the bit rate of format N of "storagecalc formats", {formats};
                0 (CUSTOM) has no bit rate and is refused
  --channels C  audio channels: {channels}
  --hours H     recording time in hours: a whole number {amount}
  --storage S   storage in TB (1 TB = 1024 GB): a whole number {amount}
  --json        JSON instead of tab-separated text (see Output)
  -h, --help    this text (wherever it appears on the command line)
  --version     the program's name and version
Give exactly one of --bitrate and --format, and each option once; a value
may also follow its option after "=" (--hours=10).

Output
  The texts keep their blanks exactly: RateText and HoursText end in a blank.
  R (GB per hour) and H (hours) are the chart values, written as the shortest
  decimal text that reads back as the same double.
  With --json, storage and time print one object on one line, e.g.
    {"kind":"storage","bitrate":100,"channels":4,"hours":10,
     "rate":46.31999969482422,"total":463.1999969482422,
     "rate_text":"46.32 Gb/Hour ","total_text":"463.20 Gb for 10 Hrs"}
    {"kind":"time","bitrate":100,"channels":4,"storage":10,
     "hours":221.07081604003906,"hours_text":"221.07 Hrs "}
  (bitrate is the single-precision value computed with); formats prints one
  array of {"index","bitrate","name","label"} objects; batch prints one
  object per input line (JSON Lines), {"line":N,"error":"message"} for a bad
  one.

Batch
  Fields are separated by "," with no blanks; the values follow the rules of
  the options above. A trailing carriage return is ignored, so CRLF input
  works. A bad line, an empty one included, prints "error <TAB> message" in
  its place, so output line N always answers input line N; the message is
  also written to standard error as "storagecalc: line N: message". A line
  longer than {line limit} bytes (its line end not counted, "\r\n" or "\n") is
  answered "error <TAB> line too long" and skipped unread. The remaining
  lines are still answered.

Exit status
  0  success (also for a batch with no input at all)
  1  batch: at least one line was bad; or the output could not be written
     ("storagecalc: cannot write the output"), which ends the run at once
  2  the command line was refused: "storagecalc: message" on standard error
     and nothing on standard output
)";
        const std::pair<std::string_view, std::string> fills[] = {
            {"{format count}", std::to_string(VideoFormatCount)},
            {"{bitrate}", RangeText(BitRateLimits)},
            {"{formats}", RangeText({0, VideoFormatCount - 1})},
            {"{channels}", ChannelCountsText()},
            {"{amount}", RangeText(AmountLimits)},
            {"{line limit}", std::to_string(MaxBatchLineLength)},
        };
        for (const auto& [mark, value] : fills)
            for (std::size_t at = usage.find(mark); at != usage.npos; at = usage.find(mark, at))
                usage.replace(at, mark.size(), value);
        return usage;
    }();
    return text;
}

} // namespace storagecalc
