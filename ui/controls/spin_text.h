#pragma once
// The text rules of the whole-number spin box, free of any widget so that
// tests and fuzzers can drive them directly.

#include <QString>
#include <QStringView>

#include <optional>

// Keeps only the characters that may stand in a spin box: the ASCII digits
// 0-9, '+' and '-'. Digits of other scripts are dropped too, because the
// commit parser reads ASCII digits only.
QString FilterSpinText(QStringView text);

// The text a spin box shows for `value`: the nearest whole number, halves to
// the even one, with no separators of any kind.
QString SpinTextFor(double value);

// The value a spin box holds after taking `text` over. Text that is not a
// whole decimal number with at most one leading sign (empty, a lone sign,
// "+-5", "5-") leaves `current`. Otherwise the number is clamped to
// [min, max]; numbers too long for a double clamp like any other.
double CommittedSpinValue(QStringView text, double current, double min, double max);

// What an edit put in, when it replaced [selectionStart, selectionEnd) of
// `before` (the caret alone when both are equal) and so gave `after`: typed
// or pasted text, or nothing for a plain deletion. std::nullopt when `after`
// is not such an edit of `before`.
std::optional<QStringView> InsertedText(QStringView before, qsizetype selectionStart, qsizetype selectionEnd,
                                        QStringView after);
