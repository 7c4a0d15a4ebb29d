// The companion's parsers on arbitrary bytes. The first byte picks the
// parser: even, the rest is a command line with arguments split at NUL;
// odd, the rest is batch input split into lines at "\n".
#include "fuzz/fuzz_check.h"
#include "cli/storagecalc.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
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

// A message is printed as one line, and after "error\t" in batch output, so
// no byte of the user's text may break or garble it.
bool IsOneCleanLine(std::string_view text)
{
    return !text.empty()
        && std::none_of(text.begin(), text.end(), [](char c) {
               return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
           });
}

// User text is cut short in a message, but never inside a character.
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


bool InRange(const Query& q)
{
    return (q.Kind == QueryKind::Storage || q.Kind == QueryKind::Time) && q.BitRate >= 1.0f
        && q.BitRate <= 5000.0f && q.AudioOption >= 0 && q.AudioOption <= 4 && q.Amount >= 1.0f
        && q.Amount <= 2000.0f && static_cast<float>(static_cast<int>(q.Amount)) == q.Amount;
}

bool Same(const Query& a, const Query& b)
{
    return a.Kind == b.Kind && a.BitRate == b.BitRate && a.AudioOption == b.AudioOption && a.Amount == b.Amount;
}

// The query written back as a batch line in its plainest form.
std::string LineFor(const Query& q)
{
    static constexpr std::array<int, 5> Channels{2, 4, 8, 12, 16};
    std::array<char, 64> rate{};
    const auto end = std::to_chars(rate.data(), rate.data() + rate.size(), q.BitRate, std::chars_format::fixed).ptr;
    return std::string(q.Kind == QueryKind::Storage ? "storage," : "time,") + std::string(rate.data(), end) + ","
         + std::to_string(Channels[static_cast<std::size_t>(q.AudioOption)]) + ","
         + std::to_string(static_cast<int>(q.Amount));
}

std::string AnswerFor(const Query& q)
{
    std::string out;
    AppendAnswer(q, out);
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
        if (std::all_of(arguments.begin(), arguments.end(), IsValidUtf8))
            FUZZ_REQUIRE(IsValidUtf8(error->Message));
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
    if (bitRate != arguments.end()) {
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
        const bool good = AnswerBatchLine(line, number, out, errors);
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
            if (IsValidUtf8(line))
                FUZZ_REQUIRE(IsValidUtf8(error.Message));
            FUZZ_REQUIRE(answer == "error\t" + error.Message + "\n");
            FUZZ_REQUIRE(reported == "storagecalc: line " + std::to_string(number) + ": " + error.Message + "\n");
        }
    }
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
