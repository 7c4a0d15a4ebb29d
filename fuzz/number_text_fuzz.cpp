// The number texts on any double or single, with any separators. Each text is
// compared with digits worked out independently: the C library's exact
// decimal expansion of the binary value, rounded here on the digit string.
// Input: a double, two singles, then the separator choices.
#include "core/number_text.h"
#include "fuzz/fuzz_check.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

namespace {

// The separators a regional setting really gives, most of the time;
// otherwise a few arbitrary bytes.
std::string TakeSeparator(FuzzBytes& in)
{
    static constexpr std::array<std::string_view, 8> Known{
        ".", ",", "\xC2\xA0", "\xE2\x80\xAF", "'", " ", "", "\xD9\xAB"};
    const auto choice = in.Take<std::uint8_t>();
    if (choice < 0xC0)
        return std::string(Known[choice % Known.size()]);
    return in.TakeRaw(choice % 5);
}

bool IsDigits(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Digits of a non-negative value rounded to `decimals` places, ties away
// from zero, from glibc's exact expansion (it prints every digit asked for).
struct Rounded {
    std::string Integer;
    std::string Fraction;
    bool IsZero() const
    {
        return Integer.find_first_not_of('0') == std::string::npos
            && Fraction.find_first_not_of('0') == std::string::npos;
    }
};

Rounded RoundExact(double magnitude, std::size_t decimals)
{
    // 1074 fraction digits hold the smallest subnormal exactly.
    static char buffer[1600];
    const int length = std::snprintf(buffer, sizeof buffer, "%.1080f", magnitude);
    FUZZ_REQUIRE(length > 0 && static_cast<std::size_t>(length) < sizeof buffer);
    const std::string_view exact(buffer, static_cast<std::size_t>(length));
    const std::size_t point = exact.find('.');
    Rounded r{std::string(exact.substr(0, point)), std::string(exact.substr(point + 1, decimals))};
    if (exact[point + 1 + decimals] >= '5') {
        std::string all = r.Integer + r.Fraction;
        auto it = all.rbegin();
        for (; it != all.rend() && *it == '9'; ++it)
            *it = '0';
        if (it == all.rend())
            all.insert(all.begin(), '1');
        else
            ++*it;
        r.Integer = all.substr(0, all.size() - decimals);
        r.Fraction = all.substr(all.size() - decimals);
    }
    return r;
}

std::string ExpectedFixed2(double value)
{
    const Rounded r = RoundExact(std::fabs(value), 2);
    return (std::signbit(value) && !r.IsZero() ? "-" : "") + r.Integer + "." + r.Fraction;
}

std::string ExpectedValueText(double value)
{
    Rounded r = RoundExact(std::fabs(value), 3);
    std::string text = std::signbit(value) && !r.IsZero() ? "-" : "";
    for (std::size_t i = 0; i < r.Integer.size(); ++i) {
        if (i > 0 && (r.Integer.size() - i) % 3 == 0)
            text += ',';
        text += r.Integer[i];
    }
    r.Fraction.erase(r.Fraction.find_last_not_of('0') + 1);
    if (!r.Fraction.empty())
        text += "." + r.Fraction;
    return text;
}

// The text with "." and "," as written by the canonical call, put into the
// user's separators: they are the only characters a separator changes.
std::string WithSeparators(std::string_view canonical, std::string_view decimal, std::string_view group)
{
    std::string text;
    for (char c : canonical) {
        if (c == '.')
            text += decimal;
        else if (c == ',')
            text += group;
        else
            text += c;
    }
    return text;
}

// A "." text of FormatGeneral: plain notation, no needless zeros, at most
// fifteen significant digits, and within those digits of the value.
void CheckGeneral(std::string_view text, double value)
{
    if (!std::isfinite(value))
        return;
    std::string_view digits = text;
    if (digits.starts_with('-'))
        digits.remove_prefix(1);
    const std::size_t point = digits.find('.');
    const std::string_view integer = digits.substr(0, point);
    FUZZ_REQUIRE(IsDigits(integer) && (integer.size() == 1 || integer[0] != '0'));
    if (point != std::string_view::npos) {
        const std::string_view fraction = digits.substr(point + 1);
        FUZZ_REQUIRE(IsDigits(fraction) && fraction.back() != '0');
    }
    std::string significant(integer);
    if (point != std::string_view::npos)
        significant += digits.substr(point + 1);
    significant.erase(0, std::min(significant.find_first_not_of('0'), significant.size()));
    significant.erase(significant.find_last_not_of('0') + 1);
    FUZZ_REQUIRE(significant.size() <= 15);
    FUZZ_REQUIRE((text.starts_with('-')) == (value < 0));

    // Read back in extended precision: fifteen digits of the largest doubles
    // ("179769313486232" and 294 zeros) lie beyond the double range.
    long double read = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), read);
    FUZZ_REQUIRE(result.ec == std::errc{} && result.ptr == text.data() + text.size());
    // Rounding to fifteen digits moves the value by at most half a unit in
    // the fifteenth digit, that is 5e-15 of it; reading adds next to nothing.
    const long double magnitude = std::fabs(static_cast<long double>(value));
    FUZZ_REQUIRE(std::fabs(read - static_cast<long double>(value)) <= 5.0001e-15L * magnitude);

    // A value whose shortest exact text has fifteen digits or fewer comes back whole.
    std::array<char, 32> shortest{};
    const auto end = std::to_chars(shortest.data(), shortest.data() + shortest.size(), std::fabs(value),
                                   std::chars_format::scientific).ptr;
    const std::string_view mantissa(shortest.data(),
                                    static_cast<std::size_t>(std::find(shortest.data(), end, 'e') - shortest.data()));
    const auto shortestDigits = std::count_if(mantissa.begin(), mantissa.end(), [](char c) { return c != '.'; });
    if (shortestDigits <= 15) {
        double exact = 0;
        std::from_chars(text.data(), text.data() + text.size(), exact);
        FUZZ_REQUIRE(exact == value);
    }
}

void CheckFixed2Shape(std::string_view text, std::string_view decimal)
{
    FUZZ_REQUIRE(text.size() >= decimal.size() + 3);
    const std::string_view fraction = text.substr(text.size() - 2);
    const std::string_view separator = text.substr(text.size() - 2 - decimal.size(), decimal.size());
    std::string_view integer = text.substr(0, text.size() - 2 - decimal.size());
    if (integer.starts_with('-'))
        integer.remove_prefix(1);
    FUZZ_REQUIRE(IsDigits(fraction) && separator == decimal && IsDigits(integer));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzBytes in{data, size};
    const auto value = in.Take<double>();
    const auto single = in.Take<float>();
    const auto hours = in.Take<float>();
    const std::string decimal = TakeSeparator(in);
    const std::string group = TakeSeparator(in);

    const std::string fixed = FormatFixed2(value, ".");
    const std::string general = FormatGeneral(value, ".");
    const std::string grouped = FormatValueText(value, ".", ",");
    if (std::isfinite(value)) {
        FUZZ_REQUIRE(fixed == ExpectedFixed2(value));
        FUZZ_REQUIRE(grouped == ExpectedValueText(value));
        CheckGeneral(general, value);
        CheckFixed2Shape(FormatFixed2(value, decimal), decimal);
    } else {
        for (const std::string& text : {fixed, general, grouped})
            FUZZ_REQUIRE(text == (std::isnan(value) ? "NAN" : value < 0 ? "-INF" : "INF"));
    }
    FUZZ_REQUIRE(FormatFixed2(value, decimal) == WithSeparators(fixed, decimal, ""));
    FUZZ_REQUIRE(FormatGeneral(value, decimal) == WithSeparators(general, decimal, ""));
    FUZZ_REQUIRE(FormatValueText(value, decimal, group) == WithSeparators(grouped, decimal, group));

    // The result sentences: the figures in them follow the same rules.
    const std::string rate = RateText(single, ".");
    const std::string total = TotalText(value, hours, ".");
    const std::string hoursText = HoursText(single, ".");
    FUZZ_REQUIRE(rate.ends_with(" Gb/Hour ") && hoursText.ends_with(" Hrs "));
    FUZZ_REQUIRE(total.ends_with(" Hrs"));
    if (std::isfinite(single)) {
        FUZZ_REQUIRE(rate.starts_with(ExpectedFixed2(single) + " Gb/Hour"));
        FUZZ_REQUIRE(hoursText.starts_with(ExpectedFixed2(single) + " Hrs"));
    }
    if (std::isfinite(value)) {
        const std::string lead = ExpectedFixed2(value) + " Gb for ";
        FUZZ_REQUIRE(total.starts_with(lead));
        CheckGeneral(std::string_view(total).substr(lead.size(), total.size() - lead.size() - 4),
                     static_cast<double>(hours));
    }
    (void)RateText(single, decimal);
    (void)TotalText(value, hours, decimal);
    (void)HoursText(hours, decimal);
    return 0;
}
