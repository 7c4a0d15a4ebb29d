#include "core/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace {

// A finite double rounded to a few decimals: its sign and its digits before
// and after the decimal point.
struct RoundedDecimal {
    bool Negative = false;
    std::string Integer;
    std::string Fraction;

    bool IsZero() const
    {
        return std::all_of(Integer.begin(), Integer.end(), [](char c) { return c == '0'; })
            && std::all_of(Fraction.begin(), Fraction.end(), [](char c) { return c == '0'; });
    }
};

constexpr int MaxDecimals = 3;

// Adds one unit in the last place of a string of decimal digits; true when
// the carry runs out of the front.
bool IncrementDigits(std::string& digits)
{
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return false;
        }
        *it = '0';
    }
    return true;
}

// The fraction bits of a double below the binary point, (value mod 1) as
// Bits / 2^Shift with Shift up to 64, turned into decimal digits one at a
// time. Ten times a 64-bit fraction needs 68 bits, so the product is kept in
// two words: standard C++ has no 128-bit integer.
class WideFraction {
public:
    WideFraction(std::uint64_t mantissa, int shift)
        : low_(shift == 64 ? mantissa : mantissa & ((std::uint64_t{1} << shift) - 1)), shift_(shift)
    {
    }

    // Multiplies by ten and takes off the digit that moved above the point.
    int NextDigit()
    {
        constexpr std::uint64_t Low32 = 0xFFFFFFFFu;
        const std::uint64_t lowTimesTen = (low_ & Low32) * 10;
        const std::uint64_t highTimesTen = (low_ >> 32) * 10 + (lowTimesTen >> 32);
        const std::uint64_t carry = highTimesTen >> 32; // the bits above 64, at most 9
        low_ = (highTimesTen << 32) | (lowTimesTen & Low32);
        if (shift_ == 64)
            return static_cast<int>(carry);
        const auto digit = static_cast<int>((carry << (64 - shift_)) | (low_ >> shift_));
        low_ &= (std::uint64_t{1} << shift_) - 1;
        return digit;
    }

private:
    std::uint64_t low_;
    int shift_; // 1 to 64
};

void AppendUnsigned(std::string& text, std::uint64_t value)
{
    std::array<char, 24> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
    text.append(buffer.data(), end);
}

// Rounds a finite value to `decimals` (0 to 3) places on its exact binary
// value: the value is mantissa * 2^exponent, so its fraction digits come out
// of exact integer arithmetic, one per multiplication by ten.
RoundedDecimal RoundToDecimals(double value, int decimals)
{
    RoundedDecimal result;
    result.Negative = std::signbit(value);
    const double magnitude = std::fabs(value);
    result.Fraction.resize(static_cast<std::size_t>(decimals), '0');

    int exponent = 0;
    const double normalised = std::frexp(magnitude, &exponent); // [0.5, 1) or 0
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(normalised, 53));
    const int shift = 53 - exponent; // magnitude == mantissa / 2^shift

    if (shift <= 0) {
        // A whole number; printing with no decimals is exact for it.
        std::array<char, 400> buffer{};
        const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                       std::chars_format::fixed, 0).ptr;
        result.Integer.append(buffer.data(), end);
        return result;
    }
    if (shift > 64) {
        // Below 2^-12 (0.000244...), under half a unit of the third decimal
        // (0.0005): 0 at three decimals or fewer, though the fourth decimal
        // may be a digit other than zero (0.0002).
        result.Integer.push_back('0');
        return result;
    }

    WideFraction fraction{mantissa, shift};
    const std::uint64_t integerPart = shift == 64 ? 0 : mantissa >> shift;
    AppendUnsigned(result.Integer, integerPart);

    for (char& digit : result.Fraction)
        digit = static_cast<char>('0' + fraction.NextDigit());
    // Ties away from zero: the next digit alone decides, as 5 means "at least half".
    if (fraction.NextDigit() >= 5 && IncrementDigits(result.Fraction) && IncrementDigits(result.Integer))
        result.Integer.insert(result.Integer.begin(), '1');
    return result;
}

// The texts for NaN and the infinities, which no calculation within the
// controls' limits produces.
bool NonFiniteText(double value, std::string& text)
{
    if (std::isnan(value))
        text = "NAN";
    else if (std::isinf(value))
        text = value < 0 ? "-INF" : "INF";
    else
        return false;
    return true;
}

std::string SignText(const RoundedDecimal& rounded)
{
    return rounded.Negative && !rounded.IsZero() ? "-" : "";
}

} // namespace

std::string FormatFixed2(double value, std::string_view decimalSeparator)
{
    std::string text;
    if (NonFiniteText(value, text))
        return text;
    const RoundedDecimal rounded = RoundToDecimals(value, 2);
    text = SignText(rounded);
    text += rounded.Integer;
    text += decimalSeparator;
    text += rounded.Fraction;
    return text;
}

std::string FormatGeneral(double value, std::string_view decimalSeparator)
{
    std::string text;
    if (NonFiniteText(value, text))
        return text;
    if (value == 0)
        return "0";

    // "d.dddddddddddddde+XX": fifteen significant digits, correctly rounded.
    std::array<char, 32> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                   std::chars_format::scientific, 14).ptr;
    const std::string_view scientific(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
    const bool negative = scientific.front() == '-';
    const std::size_t ePos = scientific.find('e');
    std::string digits;
    for (char c : scientific.substr(negative ? 1 : 0, ePos - (negative ? 1 : 0)))
        if (c != '.')
            digits += c;
    digits.erase(digits.find_last_not_of('0') + 1);
    int exponent = 0;
    const std::string_view exponentText = scientific.substr(ePos + 1);
    std::from_chars(exponentText.data() + (exponentText.front() == '+' ? 1 : 0),
                    exponentText.data() + exponentText.size(), exponent);

    // The decimal point stands after `pointAt` digits.
    const long pointAt = long{exponent} + 1;
    const long count = static_cast<long>(digits.size());
    if (negative)
        text.push_back('-');
    if (pointAt >= count) {
        text += digits;
        text.append(static_cast<std::size_t>(pointAt - count), '0');
    } else if (pointAt <= 0) {
        text += '0';
        text += decimalSeparator;
        text.append(static_cast<std::size_t>(-pointAt), '0');
        text += digits;
    } else {
        text += digits.substr(0, static_cast<std::size_t>(pointAt));
        text += decimalSeparator;
        text += digits.substr(static_cast<std::size_t>(pointAt));
    }
    return text;
}

std::string FormatValueText(double value, std::string_view decimalSeparator,
                            std::string_view groupSeparator)
{
    std::string text;
    if (NonFiniteText(value, text))
        return text;
    RoundedDecimal rounded = RoundToDecimals(value, MaxDecimals);
    rounded.Fraction.erase(rounded.Fraction.find_last_not_of('0') + 1);

    text = SignText(rounded);
    const std::size_t length = rounded.Integer.size();
    for (std::size_t i = 0; i < length; ++i) {
        if (i > 0 && (length - i) % 3 == 0)
            text += groupSeparator;
        text += rounded.Integer[i];
    }
    if (!rounded.Fraction.empty()) {
        text += decimalSeparator;
        text += rounded.Fraction;
    }
    return text;
}

std::string RateText(float rate, std::string_view decimalSeparator)
{
    return FormatFixed2(static_cast<double>(rate), decimalSeparator) + " Gb/Hour ";
}

std::string TotalText(double total, float hours, std::string_view decimalSeparator)
{
    return FormatFixed2(total, decimalSeparator) + " Gb " + "for "
         + FormatGeneral(static_cast<double>(hours), decimalSeparator) + " Hrs";
}

std::string HoursText(float hours, std::string_view decimalSeparator)
{
    return FormatFixed2(static_cast<double>(hours), decimalSeparator) + " Hrs ";
}
