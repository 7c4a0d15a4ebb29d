// The real program, run through the shell: exit statuses, which stream gets
// what, and the batch loop's reading and chunked writing.

#include "cli/storagecalc.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

struct Outcome {
    int Status = -1;
    std::string Out;
    std::string Err;
};

std::string ShellQuoted(const std::string& text)
{
    std::string quoted = "'";
    for (const char c : text) {
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    return quoted + "'";
}

std::string TempPath(const std::string& suffix)
{
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    return ::testing::TempDir() + "storagecalc_" + test->name() + "_"
        + std::to_string(::getpid()) + "_" + suffix;
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Outcome RunStoragecalc(const std::vector<std::string>& arguments, const std::string& input = "")
{
    const std::string inPath = TempPath("in");
    const std::string errPath = TempPath("err");
    std::ofstream(inPath, std::ios::binary) << input;

    std::string command = ShellQuoted(STORAGECALC_PATH);
    for (const std::string& argument : arguments)
        command += " " + ShellQuoted(argument);
    command += " <" + ShellQuoted(inPath) + " 2>" + ShellQuoted(errPath);

    Outcome outcome;
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        ADD_FAILURE() << "cannot start " << command;
        return outcome;
    }
    char buffer[65536];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        outcome.Out.append(buffer, n);
    const int status = ::pclose(pipe);
    outcome.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    outcome.Err = ReadFile(errPath);
    std::remove(inPath.c_str());
    std::remove(errPath.c_str());
    return outcome;
}

} // namespace

TEST(Storagecalc, AnswersOnStandardOutput)
{
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
        {{"storage", "--bitrate", "100", "--channels", "4", "--hours", "10"},
         "46.32 Gb/Hour \t463.20 Gb for 10 Hrs\t46.31999969482422\n"},
        {{"time", "--bitrate", "100", "--channels", "4", "--storage", "10"},
         "221.07 Hrs \t221.07081604003906\n"},
        {{"storage", "--format", "5", "--channels", "4", "--hours", "10"},
         "46.32 Gb/Hour \t463.20 Gb for 10 Hrs\t46.31999969482422\n"},
    };
    for (const auto& [arguments, out] : cases) {
        const Outcome outcome = RunStoragecalc(arguments);
        EXPECT_EQ(outcome.Status, 0) << arguments[0];
        EXPECT_EQ(outcome.Out, out);
        EXPECT_EQ(outcome.Err, "");
    }

    const Outcome formats = RunStoragecalc({"formats"});
    EXPECT_EQ(formats.Status, 0);
    EXPECT_EQ(formats.Out, storagecalc::FormatsListing());

    for (const char* help : {"--help", "-h"}) {
        const Outcome usage = RunStoragecalc({"storage", help});
        EXPECT_EQ(usage.Status, 0);
        EXPECT_EQ(usage.Out, storagecalc::UsageText());
        EXPECT_EQ(usage.Err, "");
    }
}

TEST(Storagecalc, RefusedCommandLinesExitWith2AndPrintNothing)
{
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
        {{}, "missing command (storage, time, formats or batch; see --help)"},
        {{"size"}, "unknown command \"size\" (expected storage, time, formats or batch; see --help)"},
        {{"storage", "--bitrate", "100", "--channels", "4", "--hours", "10", "--fast"},
         "unknown option \"--fast\" for storage"},
        {{"storage", "--bitrate", "100", "--channels", "4", "--hours"}, "--hours: missing value"},
        {{"storage", "--bitrate", "1", "--bitrate", "2", "--channels", "4", "--hours", "1"},
         "--bitrate: given more than once"},
        {{"time", "--bitrate", "100", "--format", "3", "--channels", "4", "--storage", "1"},
         "--bitrate and --format: give one of them, not both"},
        {{"time", "--bitrate", "", "--channels", "4", "--storage", "1"},
         "--bitrate: expected a number from 1 to 5000, got \"\""},
        {{"time", "--bitrate", "5001", "--channels", "4", "--storage", "1"},
         "--bitrate: expected a number from 1 to 5000, got \"5001\""},
        {{"storage", "--bitrate", "100", "--channels", "4", "--hours", "1.5"},
         "--hours: expected a whole number from 1 to 2000, got \"1.5\""},
        {{"storage", "--format", "0", "--channels", "4", "--hours", "1"},
         "bit rate of --format 0 (CUSTOM): expected a number from 1 to 5000, got 0"},
    };
    for (const auto& [arguments, message] : cases) {
        const Outcome outcome = RunStoragecalc(arguments);
        EXPECT_EQ(outcome.Status, 2) << message;
        EXPECT_EQ(outcome.Out, "") << message;
        EXPECT_EQ(outcome.Err, "storagecalc: " + message + "\n");
    }
}

TEST(Storagecalc, BatchAnswersEachLineInPlaceAndFlagsBadOnes)
{
    const Outcome outcome = RunStoragecalc({"batch"}, "storage,100,4,10\r\n"
                                           "time,100,4,10\r\n"
                                           "time,100,4,1.5\n"
                                           "\n"
                                           "storage,5000,16,2000"); // no final newline
    EXPECT_EQ(outcome.Status, 1);
    EXPECT_EQ(outcome.Out,
              "46.32 Gb/Hour \t463.20 Gb for 10 Hrs\t46.31999969482422\n"
              "221.07 Hrs \t221.07081604003906\n"
              "error\tstorage: expected a whole number from 1 to 2000, got \"1.5\"\n"
              "error\tempty line\n"
              "2255.28 Gb/Hour \t4510560.06 Gb for 2000 Hrs\t2255.280029296875\n");
    EXPECT_EQ(outcome.Err,
              "storagecalc: line 3: storage: expected a whole number from 1 to 2000, got \"1.5\"\n"
              "storagecalc: line 4: empty line\n");

    const Outcome good = RunStoragecalc({"batch"}, "time,100,4,10\n");
    EXPECT_EQ(good.Status, 0);
    EXPECT_EQ(good.Out, "221.07 Hrs \t221.07081604003906\n");
    EXPECT_EQ(good.Err, "");

    const Outcome empty = RunStoragecalc({"batch"}, "");
    EXPECT_EQ(empty.Status, 0);
    EXPECT_EQ(empty.Out, "");
    EXPECT_EQ(empty.Err, "");
}

// Far more output than one write chunk, with bad lines scattered through it:
// every answer must still land on its own line number.
TEST(Storagecalc, LargeBatchStaysAligned)
{
    const std::vector<std::string> samples{"storage,100,4,10", "time,17.5,16,2000\r",
                                           "storage,8.75,2,1", "time,abc,4,1",
                                           "time,5000,12,7",   "storage,25,8,2001"};
    std::string input, expectedOut, expectedErr;
    constexpr std::size_t Lines = 30000;
    for (std::size_t i = 0; i < Lines; ++i) {
        const std::string& line = samples[i % samples.size()];
        input += line + "\n";
        storagecalc::AnswerBatchLine(line, i + 1, expectedOut, expectedErr);
    }
    const Outcome outcome = RunStoragecalc({"batch"}, input);
    EXPECT_EQ(outcome.Status, 1);
    EXPECT_TRUE(outcome.Out == expectedOut) << "stdout differs (" << outcome.Out.size()
                                            << " bytes, expected " << expectedOut.size() << ")";
    EXPECT_TRUE(outcome.Err == expectedErr) << "stderr differs";
}
