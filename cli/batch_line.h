#pragma once
// One line of "storagecalc batch": read, and answered in its place.

#include "cli/storagecalc.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace storagecalc {

// "storage,B,C,H" or "time,B,C,S", with or without a trailing "\r".
Parsed<Query> ParseBatchLine(std::string_view line);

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

} // namespace storagecalc
