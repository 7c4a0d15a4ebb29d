// The companion's parsers on arbitrary bytes. The first byte picks the
// parser: even, the rest is a command line with arguments split at NUL;
// odd, the rest is batch input split into lines at "\n".
#include "cli/arguments.h"
#include "cli/batch_line.h"
#include "cli/batch_reader.h"
#include "cli/storagecalc.h"
#include "cli/writers.h"
#include "core/input_limits.h"
#include "fuzz/fuzz_check.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace storagecalc;

std::vector<std::string_view> Split(std::string_view text, char at)
{
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(at, start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

// User text is cut short in a message, but never inside a character, and
// bytes that are not UTF-8 are escaped: a message is always valid UTF-8.
bool IsValidUtf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return false;
        i += length;
    }
    return true;
}

// A message is printed as one line, and after "error\t" in batch output, so
// no byte of the user's text may break, garble or reorder it: no C0 or C1
// control, no bidirectional formatting, no line separator.
bool IsOneCleanLine(std::string_view text)
{
    constexpr std::array<std::string_view, 13> Hidden{
        "\u061C", "\u200E", "\u200F", "\u2028", "\u2029", "\u202A", "\u202B",
        "\u202C", "\u202D", "\u202E", "\u2066", "\u2067", "\u2068"};
    const bool controls = std::any_of(text.begin(), text.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
    });
    bool c1 = false;
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
        c1 |= static_cast<unsigned char>(text[i]) == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0;
    return !text.empty() && !controls && !c1 && IsValidUtf8(text)
        && std::none_of(Hidden.begin(), Hidden.end(),
                        [&](std::string_view h) { return text.find(h) != text.npos; })
        && text.find("\u2069") == text.npos;
}

bool InRange(const Query& q)
{
    return (q.Kind == QueryKind::Storage || q.Kind == QueryKind::Time)
        && q.BitRate >= static_cast<float>(BitRateLimits.Min) && q.BitRate <= static_cast<float>(BitRateLimits.Max)
        && q.AudioOption >= 0 && q.AudioOption < AudioChannelOptionCount
        && q.Amount >= static_cast<float>(AmountLimits.Min) && q.Amount <= static_cast<float>(AmountLimits.Max)
        && static_cast<float>(static_cast<int>(q.Amount)) == q.Amount;
}

bool Same(const Query& a, const Query& b)
{
    return a.Kind == b.Kind && a.BitRate == b.BitRate && a.AudioOption == b.AudioOption && a.Amount == b.Amount;
}

// The query written back as a batch line in its plainest form.
std::string LineFor(const Query& q)
{
    std::array<char, 64> rate{};
    const auto end = std::to_chars(rate.data(), rate.data() + rate.size(), q.BitRate, std::chars_format::fixed).ptr;
    return std::string(q.Kind == QueryKind::Storage ? "storage," : "time,") + std::string(rate.data(), end) + ","
         + std::to_string(AudioChannelCounts[static_cast<std::size_t>(q.AudioOption)]) + ","
         + std::to_string(static_cast<int>(q.Amount));
}

std::string AnswerFor(const Query& q)
{
    std::string out;
    AppendAnswer(q, OutputStyle::Text, out);
    return out;
}

void CheckAnswer(const std::string& answer)
{
    FUZZ_REQUIRE(!answer.starts_with("error"));
    FUZZ_REQUIRE(answer.ends_with('\n') && std::count(answer.begin(), answer.end(), '\n') == 1);
}

void FuzzArguments(std::string_view bytes)
{
    const std::vector<std::string_view> arguments = bytes.empty() ? std::vector<std::string_view>{} : Split(bytes, '\0');
    const Parsed<Invocation> parsed = ParseArguments(arguments);
    const bool help = std::any_of(arguments.begin(), arguments.end(),
                                  [](std::string_view a) { return a == "--help" || a == "-h"; });
    if (const auto* error = std::get_if<ParseError>(&parsed)) {
        FUZZ_REQUIRE(!help);
        FUZZ_REQUIRE(IsOneCleanLine(error->Message));
        return;
    }
    const Invocation& invocation = std::get<Invocation>(parsed);
    FUZZ_REQUIRE(help == (invocation.Run == Action::Help));
    if (invocation.Run != Action::Answer)
        return;
    const Query& query = invocation.Request;
    FUZZ_REQUIRE(InRange(query));
    CheckAnswer(AnswerFor(query));

    // The batch line with the same values asks the same question.
    const auto bitRate = std::find(arguments.begin(), arguments.end(), "--bitrate");
    const auto channels = std::find(arguments.begin(), arguments.end(), "--channels");
    const auto amount = std::find(arguments.begin(), arguments.end(),
                                  query.Kind == QueryKind::Storage ? "--hours" : "--storage");
    if (bitRate != arguments.end() && channels != arguments.end() && amount != arguments.end()) {
        const std::string line = std::string(arguments.front()) + "," + std::string(bitRate[1]) + ","
                               + std::string(channels[1]) + "," + std::string(amount[1]);
        const Parsed<Query> same = ParseBatchLine(line);
        FUZZ_REQUIRE(std::holds_alternative<Query>(same) && Same(std::get<Query>(same), query));
    }
}

void FuzzBatch(std::string_view bytes)
{
    std::string out;
    std::string errors;
    std::size_t number = 0;
    for (std::string_view line : Split(bytes, '\n')) {
        ++number;
        const std::size_t outBefore = out.size();
        const std::size_t errorsBefore = errors.size();
        const bool good = AnswerBatchLine(line, number, OutputStyle::Text, out, errors);
        const std::string answer = out.substr(outBefore);
        const std::string reported = errors.substr(errorsBefore);
        const Parsed<Query> parsed = ParseBatchLine(line);

        FUZZ_REQUIRE(good == std::holds_alternative<Query>(parsed));
        if (good) {
            const Query& query = std::get<Query>(parsed);
            FUZZ_REQUIRE(InRange(query));
            FUZZ_REQUIRE(reported.empty());
            CheckAnswer(answer);
            FUZZ_REQUIRE(answer == AnswerFor(query));
            // Written back plainly, the line parses to the very same query.
            const Parsed<Query> again = ParseBatchLine(LineFor(query));
            FUZZ_REQUIRE(std::holds_alternative<Query>(again) && Same(std::get<Query>(again), query));
        } else {
            // Nothing of an answer, only the error line and its report.
            const ParseError& error = std::get<ParseError>(parsed);
            FUZZ_REQUIRE(IsOneCleanLine(error.Message));
            FUZZ_REQUIRE(answer == "error\t" + error.Message + "\n");
            FUZZ_REQUIRE(reported == "storagecalc: line " + std::to_string(number) + ": " + error.Message + "\n");
        }
    }

    // The reader gives the same lines, an over-long one as one skipped line.
    std::stringbuf input{std::string(bytes)};
    BatchReader reader(input, {});
    const std::vector<std::string_view> lines = Split(bytes, '\n');
    const std::size_t expected = lines.size() - (lines.back().empty() ? 1 : 0);
    std::size_t read = 0;
    while (const auto line = reader.Next()) {
        FUZZ_REQUIRE(read < expected);
        const std::string_view want = lines[read++];
        // The "\r" of a CRLF line end does not count.
        const std::size_t counted = want.size() - (want.ends_with('\r') ? 1 : 0);
        FUZZ_REQUIRE(line->TooLong == (counted > MaxBatchLineLength));
        FUZZ_REQUIRE(line->TooLong || line->Text == want);
    }
    FUZZ_REQUIRE(read == expected);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    if (data[0] % 2 == 0)
        FuzzArguments(bytes);
    else
        FuzzBatch(bytes);
    return 0;
}
