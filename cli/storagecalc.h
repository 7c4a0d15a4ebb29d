#pragma once
// storagecalc, the calculator without its window: argument and batch-line
// parsing, and the answer lines. Nothing here reads or writes a stream, so the
// tests and fuzz targets drive the parsers with arbitrary bytes directly;
// main.cpp only moves bytes between these functions and the standard streams.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace storagecalc {

inline constexpr std::string_view ProgramName = "storagecalc";

// Exit statuses: 1 when some batch line was bad (or the output could not be
// written), 2 when the command line itself was refused.
inline constexpr int ExitSuccess = 0;
inline constexpr int ExitBadBatchLine = 1;
inline constexpr int ExitCannotWrite = 1;
inline constexpr int ExitUsage = 2;

enum class QueryKind { Storage, Time };

// One validated question for either page.
struct Query {
    QueryKind Kind = QueryKind::Storage;
    float BitRate = 0;            // Mbit/s, 1 to 5000, as the single the user's text rounds to
    std::int32_t AudioOption = 0; // 0 to 4 for 2, 4, 8, 12, 16 channels
    float Amount = 0;             // hours (Storage) or TB (Time): a whole number, 1 to 2000
};

enum class Action { Help, Version, ListFormats, Batch, Answer };

// Tab-separated lines, or JSON (--json): one object per answer.
enum class OutputStyle { Text, Json };

struct Invocation {
    Action Run = Action::Help;
    Query Request; // only for Action::Answer
    OutputStyle Style = OutputStyle::Text;
};

struct ParseError {
    std::string Message; // one line, without the "storagecalc: " prefix
};

template <class T>
using Parsed = std::variant<T, ParseError>;

// The command line after the program name. "--help" or "-h" anywhere wins
// over everything else, so a user can always get the usage; "--version"
// anywhere wins over the rest. Options take their value as the next argument
// or after "=" ("--hours=10").
Parsed<Invocation> ParseArguments(std::span<const std::string_view> arguments);

// One batch line, "storage,B,C,H" or "time,B,C,S", with or without a
// trailing "\r".
Parsed<Query> ParseBatchLine(std::string_view line);

// Appends the line the single command prints for the query, "\n" included.
void AppendAnswer(const Query& query, OutputStyle style, std::string& out);

// Answers one batch line: its answer line, or "error\t<message>" (JSON:
// {"line":N,"error":"<message>"}) on `out` and "storagecalc: line N:
// <message>" on `errors`, so that output line N always belongs to input line
// N. False when the line was bad.
bool AnswerBatchLine(std::string_view line, std::size_t lineNumber, OutputStyle style,
                     std::string& out, std::string& errors);

// The answer to a batch line that could not be read: one over
// MaxBatchLineLength bytes, which is skipped without being stored.
void AnswerTooLongLine(std::size_t lineNumber, OutputStyle style, std::string& out,
                       std::string& errors);

// The eighteen formats: lines of index, bit rate, display text and chart
// label, or one JSON array of objects.
std::string FormatsListing(OutputStyle style);

const std::string& UsageText();

// "storagecalc 1.0.0.0\n", the program's version.
std::string VersionText();

} // namespace storagecalc
