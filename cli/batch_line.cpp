#include "cli/batch_line.h"

#include "cli/answer_fields.h"
#include "cli/query_rules.h"
#include "cli/text_escape.h"
#include "cli/writers.h"

#include <array>

namespace storagecalc {
namespace {

void AppendBatchError(std::string_view message, std::size_t lineNumber, OutputStyle style,
                      std::string& out, std::string& errors)
{
    if (style == OutputStyle::Json) {
        const AnswerField fields[] = {{"line", static_cast<double>(lineNumber)}, {"error", message}};
        AppendJsonObject(fields, out);
    } else {
        out += "error\t";
        out += message;
    }
    out += '\n';
    errors += ProgramName;
    errors += ": line ";
    errors += std::to_string(lineNumber);
    errors += ": ";
    errors += message;
    errors += '\n';
}

} // namespace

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

} // namespace storagecalc
