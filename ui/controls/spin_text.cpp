#include "ui/controls/spin_text.h"

#include <cmath>

namespace {

bool IsSpinChar(QChar ch)
{
    // Explicit ranges, not QChar::isDigit(): that accepts every script's
    // digits, and the parser below would then reject the text on commit.
    return (ch >= u'0' && ch <= u'9') || ch == u'+' || ch == u'-';
}

} // namespace

QString FilterSpinText(QStringView text)
{
    QString kept;
    kept.reserve(text.size());
    for (QChar ch : text) {
        if (IsSpinChar(ch))
            kept.append(ch);
    }
    return kept;
}

QString SpinTextFor(double value)
{
    // nearbyint in the default rounding mode sends halves to the even
    // neighbour; qRound and std::round would show 12.5 as "13".
    double whole = std::nearbyint(value);
    if (whole == 0)
        whole = 0; // -0.4 rounds to -0, which must not show as "-0"
    // The number is whole already, so 'f' with no decimals only spells it
    // out; QString::number ignores the locale and never groups digits.
    return QString::number(whole, 'f', 0);
}

double CommittedSpinValue(QStringView text, double current, double min, double max)
{
    qsizetype pos = 0;
    bool negative = false;
    if (!text.isEmpty() && (text[0] == u'+' || text[0] == u'-')) {
        negative = text[0] == u'-';
        pos = 1;
    }
    if (pos == text.size())
        return current;

    // Our own digit loop rather than strtod: the C library follows the
    // process locale, which QApplication takes from the environment. Every
    // step is exact up to 2^53, far beyond any limit a box is given; longer
    // numbers only lose digits that clamping throws away, and past ~309
    // digits the sum saturates at infinity instead of overflowing.
    double magnitude = 0;
    for (; pos < text.size(); ++pos) {
        const QChar ch = text[pos];
        if (ch < u'0' || ch > u'9')
            return current;
        magnitude = magnitude * 10 + (ch.unicode() - u'0');
    }

    // Whole already, so there is nothing left to round. "-0" reads as 0.
    double value = negative && magnitude != 0 ? -magnitude : magnitude;
    if (value < min)
        value = min;
    if (value > max)
        value = max;
    return value;
}

std::optional<QStringView> InsertedText(QStringView before, qsizetype selectionStart, qsizetype selectionEnd,
                                        QStringView after)
{
    if (selectionStart < 0 || selectionStart > selectionEnd || selectionEnd > before.size())
        return std::nullopt;
    const QStringView head = before.left(selectionStart);
    const QStringView tail = before.mid(selectionEnd);
    if (after.size() < head.size() + tail.size() || !after.startsWith(head) || !after.endsWith(tail))
        return std::nullopt;
    return after.mid(head.size(), after.size() - head.size() - tail.size());
}
