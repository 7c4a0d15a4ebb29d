#include "cli/arguments.h"
#include "cli/batch_line.h"
#include "cli/storagecalc.h"
#include "cli/text_escape.h"
#include "cli/writers.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

using namespace storagecalc;

namespace {

Parsed<Invocation> Parse(std::vector<std::string_view> arguments)
{
    return ParseArguments(arguments);
}

std::string ErrorOf(const Parsed<Invocation>& parsed)
{
    const auto* error = std::get_if<ParseError>(&parsed);
    return error ? error->Message : "(accepted)";
}

std::string ErrorOf(const Parsed<Query>& parsed)
{
    const auto* error = std::get_if<ParseError>(&parsed);
    return error ? error->Message : "(accepted)";
}

// The quoted form of a text cut short after `shown`. Built by appending:
// GCC 12 at -O3 reports a false -Wrestrict on "literal" + std::string.
std::string CutShort(const std::string& shown)
{
    std::string quoted = "\"";
    quoted.append(shown).append("...\"");
    return quoted;
}

std::string Joined(const std::vector<std::string_view>& arguments)
{
    std::string text;
    for (std::string_view a : arguments)
        text.append("[").append(a).append("]");
    return text;
}

} // namespace

TEST(CliArguments, AcceptQueriesInAnyOptionOrder)
{
    struct Case {
        std::vector<std::string_view> Arguments;
        QueryKind Kind;
        float BitRate;
        std::int32_t AudioOption;
        float Amount;
    };
    const std::vector<Case> cases{
        {{"storage", "--bitrate", "100", "--channels", "4", "--hours", "10"}, QueryKind::Storage, 100.0f, 1, 10.0f},
        {{"time", "--storage", "2000", "--channels", "16", "--format", "7"}, QueryKind::Time, 17.5f, 4, 2000.0f},
        {{"storage", "--format", "10", "--channels", "2", "--hours", "1"}, QueryKind::Storage, 8.75f, 0, 1.0f},
        {{"time", "--bitrate", "1", "--channels", "8", "--storage", "0002000"}, QueryKind::Time, 1.0f, 2, 2000.0f},
        {{"storage", "--bitrate", "5000", "--channels", "12", "--hours", "7"}, QueryKind::Storage, 5000.0f, 3, 7.0f},
        // The nearest single is what gets computed with, and what is range-checked.
        {{"storage", "--bitrate", "17.3", "--channels", "2", "--hours", "1"}, QueryKind::Storage, 17.3f, 0, 1.0f},
        {{"storage", "--bitrate", "5000.0001", "--channels", "2", "--hours", "1"}, QueryKind::Storage, 5000.0f, 0, 1.0f},
        {{"storage", "--bitrate", "0.99999999", "--channels", "2", "--hours", "1"}, QueryKind::Storage, 1.0f, 0, 1.0f},
        {{"storage", "--bitrate", "0100.50", "--channels", "2", "--hours", "1"}, QueryKind::Storage, 100.5f, 0, 1.0f},
        // Just past the midway point between the singles 1 and 1 + 2^-23. Read
        // through a double it would land on the midway point, then round to even (1).
        {{"storage", "--bitrate", "1.0000000596046447753906251", "--channels", "2", "--hours", "1"},
         QueryKind::Storage, 1.00000011920928955078125f, 0, 1.0f},
        {{"storage", "--bitrate", "1.000000059604644775390625", "--channels", "2", "--hours", "1"},
         QueryKind::Storage, 1.0f, 0, 1.0f},
    };
    for (const Case& c : cases) {
        const auto parsed = Parse(c.Arguments);
        const auto* invocation = std::get_if<Invocation>(&parsed);
        ASSERT_NE(invocation, nullptr) << Joined(c.Arguments) << ": " << ErrorOf(parsed);
        EXPECT_EQ(invocation->Run, Action::Answer) << Joined(c.Arguments);
        EXPECT_EQ(invocation->Request.Kind, c.Kind) << Joined(c.Arguments);
        EXPECT_EQ(invocation->Request.BitRate, c.BitRate) << Joined(c.Arguments);
        EXPECT_EQ(invocation->Request.AudioOption, c.AudioOption) << Joined(c.Arguments);
        EXPECT_EQ(invocation->Request.Amount, c.Amount) << Joined(c.Arguments);
    }
}

TEST(CliArguments, TakeValuesAfterAnEqualsSignAndTheJsonFlag)
{
    const std::vector<std::pair<std::vector<std::string_view>, OutputStyle>> cases{
        {{"storage", "--bitrate=17.5", "--channels=16", "--hours=2000"}, OutputStyle::Text},
        {{"storage", "--json", "--bitrate", "17.5", "--channels=16", "--hours", "2000"}, OutputStyle::Json},
        {{"storage", "--bitrate=17.5", "--channels", "16", "--hours=2000", "--json"}, OutputStyle::Json},
    };
    for (const auto& [arguments, style] : cases) {
        const auto parsed = Parse(arguments);
        const auto* invocation = std::get_if<Invocation>(&parsed);
        ASSERT_NE(invocation, nullptr) << Joined(arguments) << ": " << ErrorOf(parsed);
        EXPECT_EQ(invocation->Style, style) << Joined(arguments);
        EXPECT_EQ(invocation->Request.BitRate, 17.5f) << Joined(arguments);
        EXPECT_EQ(invocation->Request.AudioOption, 4) << Joined(arguments);
        EXPECT_EQ(invocation->Request.Amount, 2000.0f) << Joined(arguments);
    }
    for (const std::string_view command : {"formats", "batch"}) {
        const auto parsed = Parse({command, "--json"});
        const auto* invocation = std::get_if<Invocation>(&parsed);
        ASSERT_NE(invocation, nullptr) << command << ": " << ErrorOf(parsed);
        EXPECT_EQ(invocation->Style, OutputStyle::Json) << command;
    }
}

TEST(CliArguments, RecogniseTheOtherCommandsAndHelpAnywhere)
{
    const std::vector<std::pair<std::vector<std::string_view>, Action>> cases{
        {{"formats"}, Action::ListFormats},
        {{"batch"}, Action::Batch},
        {{"--help"}, Action::Help},
        {{"-h"}, Action::Help},
        {{"storage", "--bitrate", "100", "--help"}, Action::Help},
        {{"nonsense", "-h"}, Action::Help},
        {{"formats", "extra", "--help"}, Action::Help},
        {{"--version"}, Action::Version},
        {{"storage", "--version", "--bitrate"}, Action::Version},
        {{"--version", "--help"}, Action::Help},
    };
    for (const auto& [arguments, action] : cases) {
        const auto parsed = Parse(arguments);
        const auto* invocation = std::get_if<Invocation>(&parsed);
        ASSERT_NE(invocation, nullptr) << Joined(arguments) << ": " << ErrorOf(parsed);
        EXPECT_EQ(invocation->Run, action) << Joined(arguments);
    }
}

TEST(CliArguments, RefuseMalformedCommandLines)
{
    // However long a value, a message shows its first 40 characters.
    const std::string zeros(100000, '0');
    const std::string nines(100000, '9');
    const std::string longOption = "--" + nines;
    const std::vector<std::pair<std::vector<std::string_view>, std::string>> cases{
        {{}, "missing command (storage, time, formats or batch; see --help)"},
        {{"Storage"}, "unknown command \"Storage\" (expected storage, time, formats or batch; see --help)"},
        {{"storage", "--bitrate", "100", "--channels", "4", "--hours", "10", "--speed", "3"},
         "unknown option \"--speed\" for storage"},
        {{"time", "--bitrate", "100", "--channels", "4", "--hours", "10"}, "unknown option \"--hours\" for time"},
        {{"storage", "--bitrate", "100", "--channels", "4", "--hours", "10", "20"},
         "unexpected argument \"20\" for storage"},
        {{"storage", "--channels", "4", "--hours", "10", "--bitrate"}, "--bitrate: missing value"},
        {{"storage", "--bitrate", "--channels", "4", "--hours", "10"}, "--bitrate: missing value"},
        {{"storage", "--bitrate", "100", "--channels", "4", "--hours", "10", "--hours", "10"},
         "--hours: given more than once"},
        {{"storage", "--bitrate", "100", "--format", "5", "--channels", "4", "--hours", "10"},
         "--bitrate and --format: give one of them, not both"},
        {{"storage", "--channels", "4", "--hours", "10"},
         "storage needs --bitrate (a number from 1 to 5000) or --format (a whole number from 0 to 17)"},
        {{"time", "--bitrate", "100", "--storage", "10"}, "time needs --channels (2, 4, 8, 12 or 16)"},
        {{"time", "--bitrate", "100", "--channels", "4"}, "time needs --storage (a whole number from 1 to 2000)"},
        {{"formats", "--all"}, "unknown option \"--all\" for formats"},
        {{"batch", "input.csv"}, "batch takes no arguments, got \"input.csv\""},
        {{"batch", "--json", "--json"}, "--json: given more than once"},
        {{"formats", "--json=yes"}, "--json takes no value"},
        {{"storage", "--bitrate=", "--channels", "4", "--hours", "10"},
         "--bitrate: expected a number from 1 to 5000, got \"\""},
        {{"storage", "--bitrate=100", "--bitrate", "100", "--channels", "4", "--hours", "10"},
         "--bitrate: given more than once"},
        {{"storage", "--speed=3"}, "unknown option \"--speed\" for storage"},
        // Values are only looked at once the shape of the line is right.
        {{"storage", "--bitrate", "abc", "--hours", "10"}, "storage needs --channels (2, 4, 8, 12 or 16)"},
        {{"storage", "--format", "18", "--channels", "4", "--hours", "10"},
         "--format: expected a whole number from 0 to 17, got \"18\""},
        {{"storage", "--format", "1.0", "--channels", "4", "--hours", "10"},
         "--format: expected a whole number from 0 to 17, got \"1.0\""},
        {{"storage", "--format", "-1", "--channels", "4", "--hours", "10"},
         "--format: expected a whole number from 0 to 17, got \"-1\""},
        {{"time", "--format", "0", "--channels", "4", "--storage", "10"},
         "bit rate of --format 0 (CUSTOM): expected a number from 1 to 5000, got 0"},
        {{"time", "--format", zeros, "--channels", "4", "--storage", "10"},
         "bit rate of --format " + std::string(40, '0')
             + "... (CUSTOM): expected a number from 1 to 5000, got 0"},
        {{"time", "--format", nines, "--channels", "4", "--storage", "10"},
         "--format: expected a whole number from 0 to 17, got " + CutShort(std::string(40, '9'))},
        {{"storage", "--bitrate", "100", "--channels", "4", "--hours", "10", nines},
         "unexpected argument " + CutShort(std::string(40, '9')) + " for storage"},
        {{"storage", longOption}, "unknown option " + CutShort("--" + std::string(38, '9')) + " for storage"},
    };
    for (const auto& [arguments, message] : cases)
        EXPECT_EQ(ErrorOf(Parse(arguments)), message) << Joined(arguments);
}

// Every value rule, applied both to a command-line option and to the same
// field of a batch line: both must refuse it, each naming its own argument.
TEST(CliValues, BadValuesAreRefusedAlikeOnTheCommandLineAndInBatchLines)
{
    enum Field { BitRate, Channels, Hours, Storage };
    struct Case {
        Field Where;
        std::string_view Text;
    };
    const std::vector<Case> cases{
        // not a number at all
        {BitRate, "12abc"}, {BitRate, ""}, {BitRate, "1e999"}, {BitRate, "1e3"}, {BitRate, "nan"},
        {BitRate, "inf"}, {BitRate, " 5"}, {BitRate, "5 "}, {BitRate, "+5"}, {BitRate, "-5"},
        {BitRate, "0x10"}, {BitRate, "1."}, {BitRate, ".5"}, {BitRate, "."}, {BitRate, "1.2.3"},
        // out of range, judged on the single actually used
        {BitRate, "0"}, {BitRate, "0.5"}, {BitRate, "0.9999999"}, {BitRate, "5001"},
        {BitRate, "5000.001"}, {BitRate, "1000000000000000000000000000000000000000"},
        {Channels, "3"}, {Channels, "0"}, {Channels, "32"}, {Channels, "2.0"}, {Channels, "four"},
        {Channels, ""},
        {Hours, "1.5"}, {Hours, "0"}, {Hours, "2001"}, {Hours, "-1"}, {Hours, "+1"},
        {Hours, "99999999999999999999"}, {Hours, "1e3"}, {Hours, ""},
        {Storage, "1.5"}, {Storage, "0"}, {Storage, "2001"}, {Storage, "10 "},
    };
    for (const Case& c : cases) {
        std::string_view bitRate = "100", channels = "4", amount = "10";
        std::string_view expectation;
        std::string_view option, field;
        switch (c.Where) {
        case BitRate:
            bitRate = c.Text;
            option = "--bitrate";
            field = "bit rate";
            expectation = "expected a number from 1 to 5000";
            break;
        case Channels:
            channels = c.Text;
            option = "--channels";
            field = "channels";
            expectation = "expected 2, 4, 8, 12 or 16";
            break;
        case Hours:
        case Storage:
            amount = c.Text;
            option = c.Where == Hours ? "--hours" : "--storage";
            field = c.Where == Hours ? "hours" : "storage";
            expectation = "expected a whole number from 1 to 2000";
            break;
        }
        const std::string command = c.Where == Storage ? "time" : "storage";
        const std::string amountOption = c.Where == Storage ? "--storage" : "--hours";
        const std::string tail =
            std::string(expectation) + ", got \"" + std::string(c.Text) + "\"";

        const auto fromArguments = Parse({command, "--bitrate", bitRate, "--channels", channels,
                                          amountOption, amount});
        EXPECT_EQ(ErrorOf(fromArguments), std::string(option) + ": " + tail) << c.Text;

        const std::string line = command + "," + std::string(bitRate) + "," + std::string(channels)
            + "," + std::string(amount);
        EXPECT_EQ(ErrorOf(ParseBatchLine(line)), std::string(field) + ": " + tail) << line;
    }
}

TEST(CliValues, ReportedTextStaysOnOneLineAndShort)
{
    const std::vector<std::pair<std::string, std::string>> cases{
        {std::string("1\t2"), "\"1\\x092\""},
        {std::string("1\0" "2", 3), "\"1\\x002\""},
        {"say \"hi\" \\o/", "\"say \\\"hi\\\" \\\\o/\""},
        {std::string(100, '7'), CutShort(std::string(40, '7'))},
        // The cut counts characters, so a two-byte one is never split.
        {std::string(39, 'x') + "\u00e9" + "yyy", CutShort(std::string(39, 'x') + "\u00e9")},
        {std::string(40, 'x') + "\u00e9", CutShort(std::string(40, 'x'))},
        // Nothing that a terminal acts on or that reorders the line gets through raw:
        // DEL, C1 controls (CSI), bidirectional overrides, isolates and marks.
        {"1\x7f", "\"1\\x7f\""},
        {"1\u009b31m", "\"1\\u{009b}31m\""},
        {"\u202e01", "\"\\u{202e}01\""},
        {"\u2066" "5\u2069", "\"\\u{2066}5\\u{2069}\""},
        {"\u200f" "5\u2028", "\"\\u{200f}5\\u{2028}\""},
        // Bytes that are not UTF-8: lone continuation, overlong, surrogate, cut short.
        {"\x80\xff", "\"\\x80\\xff\""},
        {"\xc0\xaf", "\"\\xc0\\xaf\""},
        {"\xed\xa0\x80", "\"\\xed\\xa0\\x80\""},
        {"5\xe2\x80", "\"5\\xe2\\x80\""},
        // Printable text from other scripts stays readable.
        {"\u00fcber \u6587", "\"\u00fcber \u6587\""},
    };
    for (const auto& [text, quoted] : cases)
        EXPECT_EQ(ErrorOf(ParseBatchLine("storage," + text + ",4,10")),
                  "bit rate: expected a number from 1 to 5000, got " + quoted);
}

TEST(CliBatchLine, AcceptsBothKindsWithOrWithoutCarriageReturn)
{
    struct Case {
        std::string_view Line;
        QueryKind Kind;
        float BitRate;
        std::int32_t AudioOption;
        float Amount;
    };
    const std::vector<Case> cases{
        {"storage,100,4,10", QueryKind::Storage, 100.0f, 1, 10.0f},
        {"storage,17.5,16,2000\r", QueryKind::Storage, 17.5f, 4, 2000.0f},
        {"time,8.75,12,1", QueryKind::Time, 8.75f, 3, 1.0f},
        {"time,5000,8,3\r", QueryKind::Time, 5000.0f, 2, 3.0f},
    };
    for (const Case& c : cases) {
        const auto parsed = ParseBatchLine(c.Line);
        const auto* query = std::get_if<Query>(&parsed);
        ASSERT_NE(query, nullptr) << c.Line << ": " << ErrorOf(parsed);
        EXPECT_EQ(query->Kind, c.Kind) << c.Line;
        EXPECT_EQ(query->BitRate, c.BitRate) << c.Line;
        EXPECT_EQ(query->AudioOption, c.AudioOption) << c.Line;
        EXPECT_EQ(query->Amount, c.Amount) << c.Line;
    }
}

TEST(CliBatchLine, RefusesMalformedLines)
{
    const std::vector<std::pair<std::string_view, std::string>> cases{
        {"", "empty line"},
        {"\r", "empty line"},
        {"storage,100,4,10\r\r", "hours: expected a whole number from 1 to 2000, got \"10\\x0d\""},
        {"storage", "expected 4 fields \"storage,B,C,H\", got 1"},
        {"storage,100,4", "expected 4 fields \"storage,B,C,H\", got 3"},
        {"time,100,4,10,", "expected 4 fields \"time,B,C,S\", got 5"},
        {"time,100,4,10,x,y,z", "expected 4 fields \"time,B,C,S\", got 7"},
        {",,,", "unknown command \"\" (expected storage or time)"},
        {"STORAGE,100,4,10", "unknown command \"STORAGE\" (expected storage or time)"},
        {" storage,100,4,10", "unknown command \" storage\" (expected storage or time)"},
        {"formats", "unknown command \"formats\" (expected storage or time)"},
        {"storage;100;4;10", "unknown command \"storage;100;4;10\" (expected storage or time)"},
        {"time,100,4,1.5", "storage: expected a whole number from 1 to 2000, got \"1.5\""},
        // Fields are checked in order: the first bad one is reported.
        {"storage,0,3,0", "bit rate: expected a number from 1 to 5000, got \"0\""},
        {"storage,1,3,0", "channels: expected 2, 4, 8, 12 or 16, got \"3\""},
    };
    for (const auto& [line, message] : cases)
        EXPECT_EQ(ErrorOf(ParseBatchLine(line)), message) << line;
}

TEST(CliAnswers, AreTheWindowTextsAndShortestChartValues)
{
    const std::vector<std::pair<Query, std::string>> cases{
        {{QueryKind::Storage, 100.0f, 1, 10.0f}, "46.32 Gb/Hour \t463.20 Gb for 10 Hrs\t46.31999969482422\n"},
        {{QueryKind::Time, 100.0f, 1, 10.0f}, "221.07 Hrs \t221.07081604003906\n"},
        {{QueryKind::Storage, 5000.0f, 4, 2000.0f},
         "2255.28 Gb/Hour \t4510560.06 Gb for 2000 Hrs\t2255.280029296875\n"},
        {{QueryKind::Time, 1.0f, 0, 2000.0f}, "4551111.00 Hrs \t4551111\n"},
    };
    for (const auto& [query, line] : cases) {
        std::string out = "kept|";
        AppendAnswer(query, OutputStyle::Text, out);
        EXPECT_EQ(out, "kept|" + line);
    }
}

TEST(CliAnswers, BatchLinesAnswerOrReportWithTheirNumber)
{
    std::string out, errors;
    EXPECT_TRUE(AnswerBatchLine("time,100,4,10\r", 1, OutputStyle::Text, out, errors));
    EXPECT_EQ(out, "221.07 Hrs \t221.07081604003906\n");
    EXPECT_EQ(errors, "");

    EXPECT_FALSE(AnswerBatchLine("time,100,5,10", 123456, OutputStyle::Text, out, errors));
    EXPECT_EQ(out, "221.07 Hrs \t221.07081604003906\n"
                   "error\tchannels: expected 2, 4, 8, 12 or 16, got \"5\"\n");
    EXPECT_EQ(errors, "storagecalc: line 123456: channels: expected 2, 4, 8, 12 or 16, got \"5\"\n");
}

TEST(CliAnswers, FormatsListTheCatalogueWithShortestRatesAndChartLabels)
{
    const std::string listing = FormatsListing(OutputStyle::Text);
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < listing.size();) {
        const std::size_t end = listing.find('\n', start);
        ASSERT_NE(end, std::string::npos) << "last line lacks its newline";
        lines.push_back(listing.substr(start, end - start));
        start = end + 1;
    }
    ASSERT_EQ(lines.size(), 18u);
    EXPECT_EQ(lines[0], "0\t0\tCUSTOM\tCUSTOM");
    EXPECT_EQ(lines[5], "5\t100\tDVCPRO HD\tDVCPRO HD");
    EXPECT_EQ(lines[7], "7\t17.5\tXDCAM 1080 VBR 17.5 (1440x1080, 17.5 Mbit/s VBR)\tXDCAM 1080 VBR 17.5 ");
    EXPECT_EQ(lines[10], "10\t8.75\tXDCAM 540 VBR 8.75 (1440x540, 8.75 Mbit/s VBR)\tXDCAM 540 VBR 8.75 ");
    EXPECT_EQ(lines[17], "17\t35\tXDCAM EX1280 (4:2:0, 1280x720, 35 Mbit/s VBR)\tXDCAM EX1280 ");
}

TEST(CliAnswers, JsonKeepsTheTextsAndTheExactNumbers)
{
    const std::vector<std::pair<Query, std::string>> cases{
        {{QueryKind::Storage, 100.0f, 1, 10.0f},
         R"({"kind":"storage","bitrate":100,"channels":4,"hours":10,"rate":46.31999969482422,)"
         R"("total":463.1999969482422,"rate_text":"46.32 Gb/Hour ","total_text":"463.20 Gb for 10 Hrs"})"},
        {{QueryKind::Time, 100.0f, 1, 10.0f},
         R"({"kind":"time","bitrate":100,"channels":4,"storage":10,"hours":221.07081604003906,)"
         R"("hours_text":"221.07 Hrs "})"},
        // The single computed with, not the text typed: 17.3 is 17.299999237060547.
        {{QueryKind::Time, 17.3f, 4, 2000.0f},
         R"({"kind":"time","bitrate":17.299999237060547,"channels":16,"storage":2000,)"
         R"("hours":156754.6875,"hours_text":"156754.69 Hrs "})"},
    };
    for (const auto& [query, line] : cases) {
        std::string out;
        AppendAnswer(query, OutputStyle::Json, out);
        EXPECT_EQ(out, line + "\n");
    }

    std::string out, errors;
    EXPECT_FALSE(AnswerBatchLine("time,\"5\",4,10", 7, OutputStyle::Json, out, errors));
    EXPECT_EQ(out, R"({"line":7,"error":"bit rate: expected a number from 1 to 5000, got \"\\\"5\\\"\""})"
                   "\n");
    EXPECT_EQ(errors, "storagecalc: line 7: bit rate: expected a number from 1 to 5000, got \"\\\"5\\\"\"\n");
}

TEST(CliAnswers, JsonStringsEscapeWhatJsonAndTerminalsNeed)
{
    const std::vector<std::pair<std::string, std::string>> cases{
        {"XDCAM 1080 CBR 25 ", R"("XDCAM 1080 CBR 25 ")"},
        {"a\"b\\c", R"("a\"b\\c")"},
        {"\n\t\r\x01\x1f\x7f", R"("\n\t\r\u0001\u001f\u007f")"},
        {"\u00fcber \u6587 \U0001F3A5", "\"\u00fcber \u6587 \U0001F3A5\""},
        {"\u009b\u202e\u2069\u2028", R"("\u009b\u202e\u2069\u2028")"},
        {"\xff" "a\xc3", R"("\ufffda\ufffd")"},
        {"", R"("")"},
    };
    for (const auto& [text, json] : cases) {
        std::string out;
        AppendJsonString(out, text);
        EXPECT_EQ(out, json) << text;
    }
}
