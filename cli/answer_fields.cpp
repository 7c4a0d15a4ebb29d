#include "cli/answer_fields.h"

#include "cli/text_escape.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace storagecalc {

std::string ShortestText(double value)
{
    std::array<char, 32> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
    return std::string(buffer.data(), end);
}

void AppendTextLine(std::span<const AnswerField> fields, std::string& out)
{
    for (int column = 1;; ++column) {
        const auto field = std::find_if(fields.begin(), fields.end(),
                                        [&](const AnswerField& f) { return f.TextColumn == column; });
        if (field == fields.end())
            return;
        if (column > 1)
            out += '\t';
        if (const auto* number = std::get_if<double>(&field->Value))
            out += ShortestText(*number);
        else
            out += std::get<std::string_view>(field->Value);
    }
}

void AppendJsonObject(std::span<const AnswerField> fields, std::string& out)
{
    out += '{';
    for (const AnswerField& field : fields) {
        if (&field != fields.data())
            out += ',';
        AppendJsonString(out, field.Key);
        out += ':';
        if (const auto* number = std::get_if<double>(&field.Value))
            out += ShortestText(*number);
        else
            AppendJsonString(out, std::get<std::string_view>(field.Value));
    }
    out += '}';
}

} // namespace storagecalc
