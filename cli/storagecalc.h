#pragma once
// storagecalc, the calculator without its window: the words its parts share.
// The parsers (arguments.h, batch_line.h) make Queries and Invocations, the
// writers (writers.h) turn them into text. None
// of them reads or writes a stream, so the tests and fuzz targets drive them
// with arbitrary bytes directly; main.cpp only moves bytes between them and
// the standard streams.

#include <cstdint>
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

} // namespace storagecalc
