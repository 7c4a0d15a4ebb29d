#pragma once
// An answer as a list of named fields, each written once and shown two ways:
// as a tab-separated line or as a JSON object. The line shows some of the
// fields in an order of its own; the object shows all of them.

#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace storagecalc {

struct AnswerField {
    std::string_view Key; // its JSON name
    std::variant<double, std::string_view> Value;
    int TextColumn = 0; // its place in the tab-separated line, from 1; 0: JSON only
};

// The fields that have a TextColumn, in column order and separated by tabs;
// numbers as ShortestText writes them, texts as they are. No line end.
void AppendTextLine(std::span<const AnswerField> fields, std::string& out);

// All fields in their order as one JSON object on one line. No line end.
void AppendJsonObject(std::span<const AnswerField> fields, std::string& out);

// The shortest decimal text that reads back as the same double.
std::string ShortestText(double value);

} // namespace storagecalc
