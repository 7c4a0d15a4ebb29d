#pragma once
// Number texts of the calculator. Nothing here reads the process locale: the
// separators are parameters, captured once by the window at start-up, and the
// digits come from exact integer arithmetic on the double or from
// std::to_chars, neither of which a locale can change.

#include <string>
#include <string_view>

// The user's decimal and thousands separators, as UTF-8.
struct NumberSeparators {
    std::string Decimal = ".";
    std::string Group = ",";
};

// Two decimals, rounded on the exact decimal expansion with ties away from
// zero (5.625 -> "5.63"), no thousands separator: "112.50", "0.45".
std::string FormatFixed2(double value, std::string_view decimalSeparator);

// Shortest plain notation of the value rounded to 15 significant digits,
// trailing zeros and a bare separator dropped: "1", "24", "2.5".
std::string FormatGeneral(double value, std::string_view decimalSeparator);

// The charts' "#,##0.###": thousands grouped, at most three decimals rounded
// on the exact value with ties away from zero, trailing zeros dropped:
// "77,399.852", "2,275,555.5", "4,551,111".
std::string FormatValueText(double value, std::string_view decimalSeparator,
                            std::string_view groupSeparator);

// "46.32 Gb/Hour " (ends in a blank).
std::string RateText(float rate, std::string_view decimalSeparator);
// "463.20 Gb for 10 Hrs" (no blank at either end).
std::string TotalText(double total, float hours, std::string_view decimalSeparator);
// "221.07 Hrs " (ends in a blank).
std::string HoursText(float hours, std::string_view decimalSeparator);
