#pragma once
// What "storagecalc formats" prints: the video format catalogue.

#include "cli/storagecalc.h"

#include <string>

namespace storagecalc {

// One line per format of index, bit rate, display text and chart label, or
// one JSON array of objects with the same fields.
std::string FormatsListing(OutputStyle style);

} // namespace storagecalc
