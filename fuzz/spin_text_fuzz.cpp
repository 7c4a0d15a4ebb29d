// The spin box's commit rules under anything a user can type or paste, and
// under any limits a box could be given. Input: one mode byte, three limits
// (current, min, max), then the text.
//   mode bit 0: limits as raw doubles (NaN, infinities, fractions) rather
//               than whole int32 values like the real boxes have
//   mode bit 1: the text as UTF-16 code units rather than Latin-1 bytes
#include "fuzz/fuzz_check.h"
#include "ui/controls/spin_text.h"

#include <QString>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

bool IsSpinChar(QChar ch)
{
    return (ch >= u'0' && ch <= u'9') || ch == u'+' || ch == u'-';
}

// At most one leading sign, then at least one ASCII digit, nothing else.
bool IsNumberText(QStringView text)
{
    qsizetype pos = !text.isEmpty() && (text[0] == u'+' || text[0] == u'-') ? 1 : 0;
    if (pos == text.size())
        return false;
    return std::all_of(text.begin() + pos, text.end(), [](QChar ch) { return ch >= u'0' && ch <= u'9'; });
}

// The correctly rounded value of a number text, by the standard library
// rather than by the loop under test; infinite past the double range.
double ReadNumber(QStringView text, int* significantDigits)
{
    std::string ascii = text.toString().toStdString();
    const bool negative = ascii.front() == '-';
    if (ascii.front() == '+' || ascii.front() == '-')
        ascii.erase(0, 1);
    ascii.erase(0, std::min(ascii.find_first_not_of('0'), ascii.size()));
    *significantDigits = static_cast<int>(ascii.size());
    double value = 0;
    if (!ascii.empty()) {
        const auto result = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
        if (result.ec == std::errc::result_out_of_range)
            value = INFINITY;
    }
    return negative ? -value : value;
}

bool SameBits(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

bool IsWhole(double value)
{
    return std::isfinite(value) && std::trunc(value) == value;
}

double Clamp(double value, double min, double max)
{
    return value < min ? min : value > max ? max : value;
}

void CheckCommit(QStringView text, double current, double min, double max)
{
    const double committed = CommittedSpinValue(text, current, min, max);
    if (!IsNumberText(text)) {
        FUZZ_REQUIRE(SameBits(committed, current));
        return;
    }
    if (!(min <= max))
        return;
    FUZZ_REQUIRE(committed >= min && committed <= max);
    // A limit that is not whole is the only way to a value that is not.
    FUZZ_REQUIRE(IsWhole(committed) || committed == min || committed == max);

    int digits = 0;
    const double expected = Clamp(ReadNumber(text, &digits), min, max);
    if (digits <= 15) {
        FUZZ_REQUIRE(committed == expected);
    } else if (std::fabs(expected) < 1e300) {
        // Past 2^53 the loop may lose the last digits, never the magnitude.
        FUZZ_REQUIRE(std::fabs(committed - expected) <= 1e-12 * std::fabs(expected));
    }
}

// What a box shows for a value must read back as that value: the text is the
// only thing a later commit sees.
void CheckShownText(double value, double current, double min, double max)
{
    const QString shown = SpinTextFor(value);
    if (!std::isfinite(value))
        return;
    FUZZ_REQUIRE(IsNumberText(shown) && shown[0] != u'+');
    FUZZ_REQUIRE(FilterSpinText(shown) == shown);
    FUZZ_REQUIRE(shown != QStringLiteral("-0"));
    const qsizetype firstDigit = shown[0] == u'-' ? 1 : 0;
    FUZZ_REQUIRE(shown.size() == firstDigit + 1 || shown[firstDigit] != u'0');

    int digits = 0;
    const double read = ReadNumber(shown, &digits);
    FUZZ_REQUIRE(std::fabs(read - value) <= 0.5);
    // Halves go to the even neighbour: 12.5 shows as "12", 13.5 as "14".
    if (std::fabs(read - value) == 0.5)
        FUZZ_REQUIRE(std::fmod(read, 2.0) == 0);

    if (IsWhole(value) && std::fabs(value) <= 0x1p53 && min <= value && value <= max)
        FUZZ_REQUIRE(CommittedSpinValue(shown, current, min, max) == value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzBytes in{data, size};
    const auto mode = in.Take<std::uint8_t>();
    double current = 0, min = 0, max = 0;
    if (mode & 1) {
        current = in.Take<double>();
        min = in.Take<double>();
        max = in.Take<double>();
    } else {
        current = in.Take<std::int32_t>();
        min = in.Take<std::int32_t>();
        max = in.Take<std::int32_t>();
    }
    QString text;
    if (mode & 2) {
        text.resize(static_cast<qsizetype>(in.size / 2));
        std::memcpy(text.data(), in.data, static_cast<std::size_t>(text.size()) * 2);
    } else {
        text = QString::fromLatin1(reinterpret_cast<const char*>(in.data), static_cast<qsizetype>(in.size));
    }

    const QString filtered = FilterSpinText(text);
    FUZZ_REQUIRE(std::all_of(filtered.begin(), filtered.end(), IsSpinChar));
    FUZZ_REQUIRE(filtered.size() == std::count_if(text.begin(), text.end(), IsSpinChar));
    FUZZ_REQUIRE(FilterSpinText(filtered) == filtered);

    // The box filters as the user types, but a commit may also meet raw text.
    CheckCommit(text, current, min, max);
    CheckCommit(filtered, current, min, max);

    const double committed = CommittedSpinValue(filtered, current, min, max);
    CheckShownText(committed, current, min, max);
    CheckShownText(current, current, min, max);
    return 0;
}
