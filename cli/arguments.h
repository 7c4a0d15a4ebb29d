#pragma once
// The command line after the program name.

#include "cli/storagecalc.h"

#include <span>
#include <string_view>

namespace storagecalc {

// "--help" or "-h" anywhere wins over everything else, so a user can always
// get the usage; "--version" anywhere wins over the rest. Options take their
// value as the next argument or after "=" ("--hours=10").
Parsed<Invocation> ParseArguments(std::span<const std::string_view> arguments);

} // namespace storagecalc
