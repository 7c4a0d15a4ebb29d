#pragma once
// The answer to one query, as the storage and time commands and each good
// batch line print it.

#include "cli/storagecalc.h"

#include <string>

namespace storagecalc {

// Appends the line the single command prints for the query, "\n" included:
// the window's texts and the chart value, tab-separated, or one JSON object
// that also names the query's values.
void AppendAnswer(const Query& query, OutputStyle style, std::string& out);

} // namespace storagecalc
