#include "cli/storagecalc.h"

#include "core/calculations.h"
#include "core/helper_unit.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <system_error>

namespace storagecalc {
namespace {

// The window's bit-rate box and its hours/storage boxes allow these ranges;
// the companion accepts exactly what the window would.
constexpr float MinBitRate = 1.0f;
constexpr float MaxBitRate = 5000.0f;
constexpr int MinAmount = 1;
constexpr int MaxAmount = 2000;
constexpr std::array<int, AudioChannelOptionCount> ChannelCounts{2, 4, 8, 12, 16};

// The answers are always written with ".", whatever the machine's locale.
constexpr std::string_view DecimalSeparator = ".";

constexpr std::string_view BitRateExpectation = "expected a number from 1 to 5000";
constexpr std::string_view AmountExpectation = "expected a whole number from 1 to 2000";
constexpr std::string_view ChannelsExpectation = "expected 2, 4, 8, 12 or 16";
constexpr std::string_view FormatExpectation = "expected a whole number from 0 to 17";

// User text inside a message: quoted, with control bytes escaped so that a
// batch "error" line can never be split or garbled by the text it reports,
// and cut short so that a megabyte of junk gives a readable message.
std::string Quoted(std::string_view text)
{
    constexpr std::size_t MaxShown = 40;
    std::size_t shown = std::min(text.size(), MaxShown);
    // Never cut inside a UTF-8 sequence.
    while (shown < text.size() && shown > 0
           && (static_cast<unsigned char>(text[shown]) & 0xC0) == 0x80)
        --shown;

    std::string out = "\"";
    for (const char c : text.substr(0, shown)) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte == 0x7F) {
            constexpr std::string_view Hex = "0123456789abcdef";
            out += "\\x";
            out += Hex[byte >> 4];
            out += Hex[byte & 0xF];
        } else {
            out += c;
        }
    }
    if (shown < text.size())
        out += "...";
    out += '"';
    return out;
}

std::string ValueError(std::string_view name, std::string_view expectation,
                       std::string_view text)
{
    std::string message(name);
    message += ": ";
    message += expectation;
    message += ", got ";
    message += Quoted(text);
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

// Digits, optionally followed by "." and more digits. from_chars alone would
// also take "inf", "nan" and a leading "-", and would stop silently before an
// exponent, so the shape is settled here first.
bool IsPlainDecimal(std::string_view text)
{
    const std::size_t point = text.find('.');
    if (point == std::string_view::npos)
        return IsDigits(text);
    return IsDigits(text.substr(0, point)) && IsDigits(text.substr(point + 1));
}

std::optional<float> ParseBitRate(std::string_view text)
{
    if (!IsPlainDecimal(text))
        return std::nullopt;
    float value = 0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    // The range holds for the single that is computed with, not for the text:
    // "5000.0001" rounds to 5000 and is fine, "0.9999999" stays below 1.
    if (!(value >= MinBitRate && value <= MaxBitRate))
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
    const std::optional<int> count = ParseWhole(text, ChannelCounts.front(), ChannelCounts.back());
    if (!count)
        return std::nullopt;
    const auto it = std::find(ChannelCounts.begin(), ChannelCounts.end(), *count);
    if (it == ChannelCounts.end())
        return std::nullopt;
    return static_cast<std::int32_t>(it - ChannelCounts.begin());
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
    const std::optional<int> amount = ParseWhole(texts.Amount, MinAmount, MaxAmount);
    if (!amount)
        return ParseError{ValueError(texts.AmountName, AmountExpectation, texts.Amount)};
    query.Amount = static_cast<float>(*amount);
    return query;
}

std::string_view CommandName(QueryKind kind)
{
    return kind == QueryKind::Storage ? "storage" : "time";
}

Parsed<Invocation> ParseQueryOptions(QueryKind kind, std::span<const std::string_view> options)
{
    const std::string_view command = CommandName(kind);
    const std::string_view amountOption = kind == QueryKind::Storage ? "--hours" : "--storage";

    struct Option {
        std::string_view Name;
        std::optional<std::string_view> Value;
    };
    std::array<Option, 4> slots{{{"--bitrate", {}}, {"--format", {}}, {"--channels", {}},
                                 {amountOption, {}}}};
    Option& bitRate = slots[0];
    Option& format = slots[1];
    Option& channels = slots[2];
    Option& amount = slots[3];

    for (std::size_t i = 0; i < options.size(); ++i) {
        const std::string_view argument = options[i];
        const auto slot = std::find_if(slots.begin(), slots.end(),
                                       [&](const Option& o) { return o.Name == argument; });
        if (slot == slots.end()) {
            if (argument.starts_with('-'))
                return ParseError{"unknown option " + Quoted(argument) + " for "
                                  + std::string(command)};
            return ParseError{"unexpected argument " + Quoted(argument) + " for "
                              + std::string(command)};
        }
        if (slot->Value)
            return ParseError{std::string(slot->Name) + ": given more than once"};
        // No number starts with "--", so that is the next option, not a value:
        // "--bitrate --channels 4" lacks a bit rate rather than having a bad one.
        if (i + 1 == options.size() || options[i + 1].starts_with("--"))
            return ParseError{std::string(slot->Name) + ": missing value"};
        slot->Value = options[++i];
    }

    if (bitRate.Value && format.Value)
        return ParseError{"--bitrate and --format: give one of them, not both"};
    if (!bitRate.Value && !format.Value)
        return ParseError{std::string(command)
                          + " needs --bitrate (a number from 1 to 5000)"
                            " or --format (a whole number from 0 to 17)"};
    if (!channels.Value)
        return ParseError{std::string(command) + " needs --channels (2, 4, 8, 12 or 16)"};
    if (!amount.Value)
        return ParseError{std::string(command) + " needs " + std::string(amountOption)
                          + " (a whole number from 1 to 2000)"};

    QueryTexts texts{"--bitrate", bitRate.Value.value_or(""), "--channels", *channels.Value,
                     amountOption, *amount.Value};
    float formatRate = 0;
    if (format.Value) {
        const std::optional<int> index = ParseWhole(*format.Value, 0, VideoFormatCount - 1);
        if (!index)
            return ParseError{ValueError("--format", FormatExpectation, *format.Value)};
        formatRate = VideoFormatBitRate(*index);
        // "CUSTOM" has no rate of its own; its 0 is refused like a typed one.
        if (!(formatRate >= MinBitRate && formatRate <= MaxBitRate)) {
            const std::string_view name =
                VideoFormatCatalogue[static_cast<std::size_t>(*index)].DisplayText;
            return ParseError{"bit rate of --format " + std::string(*format.Value) + " ("
                              + std::string(name) + "): " + std::string(BitRateExpectation)
                              + ", got " + Shortest(formatRate)};
        }
        texts.BitRateName = {};
    }

    const Parsed<Query> query = BuildQuery(kind, texts, formatRate);
    if (const auto* error = std::get_if<ParseError>(&query))
        return *error;
    return Invocation{Action::Answer, std::get<Query>(query)};
}

} // namespace

Parsed<Invocation> ParseArguments(std::span<const std::string_view> arguments)
{
    const bool wantsHelp = std::any_of(arguments.begin(), arguments.end(), [](std::string_view a) {
        return a == "--help" || a == "-h";
    });
    if (wantsHelp)
        return Invocation{Action::Help, {}};
    if (arguments.empty())
        return ParseError{"missing command (storage, time, formats or batch; see --help)"};

    const std::string_view command = arguments.front();
    const std::span<const std::string_view> rest = arguments.subspan(1);
    if (command == "storage")
        return ParseQueryOptions(QueryKind::Storage, rest);
    if (command == "time")
        return ParseQueryOptions(QueryKind::Time, rest);
    if (command == "formats" || command == "batch") {
        if (!rest.empty())
            return ParseError{std::string(command) + " takes no arguments, got "
                              + Quoted(rest.front())};
        return Invocation{command == "formats" ? Action::ListFormats : Action::Batch, {}};
    }
    return ParseError{"unknown command " + Quoted(command)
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
        return ParseError{"unknown command " + Quoted(fields[0]) + " (expected storage or time)"};

    const std::string_view amountName = kind == QueryKind::Storage ? "hours" : "storage";
    if (count != fields.size())
        return ParseError{"expected 4 fields \"" + std::string(CommandName(kind)) + ",B,C,"
                          + (kind == QueryKind::Storage ? "H" : "S") + "\", got "
                          + std::to_string(count)};

    return BuildQuery(kind, {"bit rate", fields[1], "channels", fields[2], amountName, fields[3]},
                      0.0f);
}

void AppendAnswer(const Query& query, std::string& out)
{
    if (query.Kind == QueryKind::Storage) {
        const StorageResult result =
            CalculateStorage(query.BitRate, query.AudioOption, query.Amount, DecimalSeparator);
        out += result.RateLabel;
        out += '\t';
        out += result.TotalLabel;
        out += '\t';
        out += Shortest(static_cast<double>(result.Rate));
    } else {
        const TimeResult result =
            CalculateTime(query.BitRate, query.AudioOption, query.Amount, DecimalSeparator);
        out += result.HoursLabel;
        out += '\t';
        out += Shortest(static_cast<double>(result.Hours));
    }
    out += '\n';
}

bool AnswerBatchLine(std::string_view line, std::size_t lineNumber, std::string& out,
                     std::string& errors)
{
    const Parsed<Query> parsed = ParseBatchLine(line);
    if (const auto* query = std::get_if<Query>(&parsed)) {
        AppendAnswer(*query, out);
        return true;
    }
    const std::string& message = std::get<ParseError>(parsed).Message;
    out += "error\t";
    out += message;
    out += '\n';
    errors += ProgramName;
    errors += ": line ";
    errors += std::to_string(lineNumber);
    errors += ": ";
    errors += message;
    errors += '\n';
    return false;
}

std::string FormatsListing()
{
    std::string out;
    for (std::size_t i = 0; i < VideoFormatCatalogue.size(); ++i) {
        const VideoFormat& format = VideoFormatCatalogue[i];
        out += std::to_string(i);
        out += '\t';
        out += Shortest(static_cast<double>(format.BitRate));
        out += '\t';
        out += format.DisplayText;
        out += '\t';
        out += FormatChartLabel(format.DisplayText);
        out += '\n';
    }
    return out;
}

std::string_view UsageText()
{
    return R"(usage: storagecalc storage (--bitrate B | --format N) --channels C --hours H
       storagecalc time (--bitrate B | --format N) --channels C --storage S
       storagecalc formats
       storagecalc batch < lines
       storagecalc --help

The video storage calculator on the command line. Every figure is computed
exactly as in the calculator window, always with "." as decimal separator.

Commands
  storage   the data rate and the storage that H hours take; prints one line
              RateText <TAB> TotalText <TAB> R
            e.g. "46.32 Gb/Hour <TAB>463.20 Gb for 10 Hrs<TAB>46.31999969482422"
  time      the hours that S TB hold; prints one line
              HoursText <TAB> H
            e.g. "221.07 Hrs <TAB>221.07081604003906"
  formats   prints the eighteen video formats, one per line:
              index <TAB> bit rate <TAB> display text <TAB> chart label
  batch     reads lines "storage,B,C,H" or "time,B,C,S" from standard input
            and prints for each the line the single command would print

Options
  --bitrate B   video bit rate in Mbit/s: a number from 1 to 5000, digits with
                an optional "." and decimals (100, 17.5); taken as the nearest
                single-precision value, which must itself lie in the range
  --format N    the bit rate of format N of "storagecalc formats", 0 to 17;
                0 (CUSTOM) has no bit rate and is refused
  --channels C  audio channels: 2, 4, 8, 12 or 16
  --hours H     recording time in hours: a whole number from 1 to 2000
  --storage S   storage in TB (1 TB = 1024 GB): a whole number from 1 to 2000
  -h, --help    this text (wherever it appears on the command line)
Give exactly one of --bitrate and --format, and each option once.

Output
  The texts keep their blanks exactly: RateText and HoursText end in a blank.
  R (GB per hour) and H (hours) are the chart values, written as the shortest
  decimal text that reads back as the same double.

Batch
  Fields are separated by "," with no blanks; the values follow the rules of
  the options above. A trailing carriage return is ignored, so CRLF input
  works. A bad line, an empty one included, prints "error <TAB> message" in
  its place, so output line N always answers input line N; the message is
  also written to standard error as "storagecalc: line N: message". The
  remaining lines are still answered.

Exit status
  0  success (also for a batch with no input at all)
  1  batch: at least one line was bad; or the output could not be written
  2  the command line was refused: "storagecalc: message" on standard error
     and nothing on standard output
)";
}

} // namespace storagecalc
