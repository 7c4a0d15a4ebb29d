#pragma once
// What storagecalc prints: the answer to a query, the format catalogue, the
// usage and the version. Each returns or appends text and writes no stream.

#include "cli/storagecalc.h"

#include <string>

namespace storagecalc {

// Appends the line the single command prints for the query, "\n" included:
// the window's texts and the chart value, tab-separated, or one JSON object
// that also names the query's values. Each good batch line prints the same.
void AppendAnswer(const Query& query, OutputStyle style, std::string& out);

// What "storagecalc formats" prints: one line per format of index, bit
// rate, display text and chart label, or one JSON array of objects with the
// same fields.
std::string FormatsListing(OutputStyle style);

// What "storagecalc --help" prints: the whole usage text, its limits filled
// in from core/ and the batch reader.
const std::string& UsageText();

// "storagecalc 1.0.0.0\n", the program's version.
std::string VersionText();

} // namespace storagecalc
