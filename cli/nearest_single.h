#pragma once
// A decimal text read as the single-precision number nearest to it, the same
// with every C++ standard library and in every locale.

#include <optional>
#include <string_view>

namespace storagecalc {

// `text` must be digits with an optional "." and more digits. Nothing when
// the value lies beyond the range of a float.
std::optional<float> NearestSingle(std::string_view text);

} // namespace storagecalc
