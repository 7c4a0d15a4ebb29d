#include "cli/query_rules.h"

#include <charconv>
#include <system_error>

#if !defined(__cpp_lib_to_chars)
#include <locale>
#include <sstream>
#include <string>
#endif

namespace storagecalc {

std::optional<float> NearestSingle(std::string_view text)
{
    float value = 0;
#if defined(__cpp_lib_to_chars)
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
#else
    // libc++ (macOS's included) has no floating-point from_chars. Its number
    // reading hands the whole text to the C library's strtof in the classic
    // locale, which rounds correctly once, straight to a float: going
    // through a double would round twice and miss the nearest single.
    std::istringstream in{std::string(text)};
    in.imbue(std::locale::classic());
    in >> value;
    if (in.fail() || in.peek() != std::istringstream::traits_type::eof())
        return std::nullopt;
#endif
    return value;
}

} // namespace storagecalc
