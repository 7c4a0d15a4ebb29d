#pragma once
// What "storagecalc --help" and "storagecalc --version" print.

#include <string>

namespace storagecalc {

// The whole usage text, its limits filled in from core/ and the batch reader.
const std::string& UsageText();

// "storagecalc 1.0.0.0\n", the program's version.
std::string VersionText();

} // namespace storagecalc
