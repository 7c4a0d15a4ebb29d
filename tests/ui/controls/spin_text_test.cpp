#include "ui/controls/spin_text.h"

#include "tests/ui/controls/qt_test_support.h"

#include <cmath>

namespace {

TEST(FilterSpinText, KeepsOnlyAsciiDigitsAndSigns)
{
    struct Case {
        const char16_t* input;
        const char16_t* kept;
    };
    const Case cases[] = {
        {u"1a2.3,b -+", u"123-+"},
        {u"x9 y8", u"98"},
        {u"", u""},
        {u"\u0661\u0662\u0663", u""},             // Arabic-Indic digits
        {u"\u06F4\u0AE6\uFF11", u""},             // Persian, Gujarati, fullwidth
        {u"1\u00A0000\u202F000", u"1000000"},     // grouping spaces of other locales
        {u"\u22125\uFF0B", u"5"},                 // minus sign and fullwidth plus
        {u"7\U0001F600 8", u"78"},                // both halves of a surrogate pair
    };
    for (const Case& c : cases)
        EXPECT_EQ(FilterSpinText(c.input), QStringView(c.kept).toString()) << QStringView(c.input).toString().toStdString();
}

TEST(SpinTextFor, RoundsHalvesToEvenWithoutSeparators)
{
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {17.5, "18"}, {12.5, "12"}, {8.75, "9"}, {0.5, "0"}, {1.5, "2"}, {2.5, "2"},
        {-2.5, "-2"}, {-0.4, "0"}, {1, "1"}, {5000, "5000"}, {1234567, "1234567"},
        {4999.5, "5000"}, {1e20, "100000000000000000000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SpinTextFor(c.value), QString::fromLatin1(c.text)) << c.value;
}

QString Repeated(char ch, int count)
{
    return QString(count, QLatin1Char(ch));
}

TEST(CommittedSpinValue, ParsesClampsOrKeepsCurrent)
{
    struct Case {
        QString text;
        double value;
    };
    constexpr double Current = 25.5;
    const Case cases[] = {
        {"9999", 5000}, {"0", 1}, {"-7", 1}, {"17", 17}, {"+42", 42}, {"0007", 7},
        {"5000", 5000}, {"5001", 5000}, {"1", 1},
        // Not a number: the value stays, fraction and all.
        {"", Current}, {"+", Current}, {"-", Current}, {"+-5", Current}, {"--5", Current},
        {"5-", Current}, {"1-2", Current}, {"12a", Current}, {"1.5", Current},
        // Far too long for any integer type, let alone a double.
        {Repeated('9', 1000), 5000},
        {"-" + Repeated('9', 1000), 1},
        {"1" + Repeated('0', 400), 5000},
        {Repeated('0', 999) + "7", 7},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CommittedSpinValue(c.text, Current, 1, 5000), c.value) << c.text.left(40).toStdString();
}

TEST(CommittedSpinValue, SignedRangeKeepsSignsRightAndNoNegativeZero)
{
    EXPECT_EQ(CommittedSpinValue(u"-3", 0, -10, 10), -3);
    EXPECT_EQ(CommittedSpinValue(u"-30", 0, -10, 10), -10);
    const double zero = CommittedSpinValue(u"-0", 5, -10, 10);
    EXPECT_EQ(zero, 0);
    EXPECT_FALSE(std::signbit(zero));
}

// Every short text the filter lets through either keeps the value or gives
// a whole number inside the limits; a sign that is not leading never reads
// as a number.
TEST(CommittedSpinValue, EveryShortFilteredTextStaysInRange)
{
    const QString alphabet = QStringLiteral("0123456789+-");
    constexpr double Current = 7.25;
    QString text;
    for (qsizetype a = -1; a < alphabet.size(); ++a)
        for (qsizetype b = -1; b < alphabet.size(); ++b)
            for (qsizetype c = 0; c < alphabet.size(); ++c) {
                text.clear();
                for (qsizetype i : {a, b, c})
                    if (i >= 0)
                        text.append(alphabet[i]);
                const double value = CommittedSpinValue(text, Current, 1, 5000);
                if (value == Current)
                    continue;
                EXPECT_GE(value, 1) << text.toStdString();
                EXPECT_LE(value, 5000) << text.toStdString();
                EXPECT_EQ(value, std::nearbyint(value)) << text.toStdString();
                EXPECT_EQ(text.lastIndexOf(u'-'), text.startsWith(u'-') ? 0 : -1) << text.toStdString();
                EXPECT_EQ(text.lastIndexOf(u'+'), text.startsWith(u'+') ? 0 : -1) << text.toStdString();
            }
}

TEST(InsertedText, FindsWhatAnEditPutInOrRefusesToGuess)
{
    struct Case {
        const char16_t* before;
        qsizetype start;
        qsizetype end;
        const char16_t* after;
        std::optional<const char16_t*> inserted;
    };
    const Case cases[] = {
        {u"250", 0, 3, u"a", u"a"},          // typed over everything
        {u"250", 1, 1, u"2x50", u"x"},       // typed at the caret
        {u"250", 3, 3, u"250.5", u".5"},     // pasted at the end
        {u"250", 1, 2, u"2ab0", u"ab"},      // pasted over the middle
        {u"250", 0, 3, u"", u""},            // a plain deletion
        {u"", 0, 0, u"abc", u"abc"},         // into an empty field
        {u"250", 0, 0, u"x250", u"x"},
        {u"250", 0, 3, u"250", u"250"},      // the same text pasted over itself
        {u"250", 1, 1, u"x", std::nullopt},  // not an edit at the caret
        {u"250", 0, 1, u"2", std::nullopt},  // the kept tail is gone
        {u"250", 2, 1, u"250", std::nullopt}, // a selection that cannot be
        {u"250", 0, 4, u"250", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringView(c.after).toString().toStdString());
        const std::optional<QStringView> inserted = InsertedText(c.before, c.start, c.end, c.after);
        ASSERT_EQ(inserted.has_value(), c.inserted.has_value());
        if (inserted) {
            EXPECT_EQ(inserted->toString(), QStringView(*c.inserted).toString());
        }
    }
}

} // namespace
