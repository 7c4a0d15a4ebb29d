// The real program, run through the shell: exit statuses, which stream gets
// what, and the batch loop's reading and chunked writing.

#include "cli/batch_reader.h"
#include "cli/storagecalc.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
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
        command.append(" ").append(ShellQuoted(argument));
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
        {{"storage", "--format=5", "--channels=4", "--hours=10", "--json"},
         R"({"kind":"storage","bitrate":100,"channels":4,"hours":10,"rate":46.31999969482422,)"
         R"("total":463.1999969482422,"rate_text":"46.32 Gb/Hour ","total_text":"463.20 Gb for 10 Hrs"})"
         "\n"},
        {{"--version"}, "storagecalc 1.0.0.0\n"},
    };
    for (const auto& [arguments, out] : cases) {
        const Outcome outcome = RunStoragecalc(arguments);
        EXPECT_EQ(outcome.Status, 0) << arguments[0];
        EXPECT_EQ(outcome.Out, out);
        EXPECT_EQ(outcome.Err, "");
    }

    const Outcome formats = RunStoragecalc({"formats"});
    EXPECT_EQ(formats.Status, 0);
    EXPECT_EQ(formats.Out, storagecalc::FormatsListing(storagecalc::OutputStyle::Text));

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

    // The longest line there may be is answered with a CRLF line end too.
    const std::string longest =
        "time," + std::string(storagecalc::MaxBatchLineLength - 13, '0') + "100,4,10";
    const Outcome crlf = RunStoragecalc({"batch"}, longest + "\r\n" + longest + "\n");
    EXPECT_EQ(crlf.Status, 0) << crlf.Err;
    EXPECT_EQ(crlf.Out, "221.07 Hrs \t221.07081604003906\n221.07 Hrs \t221.07081604003906\n");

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
        storagecalc::AnswerBatchLine(line, i + 1, storagecalc::OutputStyle::Text, expectedOut, expectedErr);
    }
    const Outcome outcome = RunStoragecalc({"batch"}, input);
    EXPECT_EQ(outcome.Status, 1);
    EXPECT_TRUE(outcome.Out == expectedOut) << "stdout differs (" << outcome.Out.size()
                                            << " bytes, expected " << expectedOut.size() << ")";
    EXPECT_TRUE(outcome.Err == expectedErr) << "stderr differs";
}

TEST(Storagecalc, OverLongLinesAreAnsweredAndSkipped)
{
    const std::string over(storagecalc::MaxBatchLineLength + 1, '9');
    const Outcome outcome = RunStoragecalc({"batch"}, "time,100,4,10\n" + over + "\ntime,100,4,10\n");
    EXPECT_EQ(outcome.Status, 1);
    EXPECT_EQ(outcome.Out, "221.07 Hrs \t221.07081604003906\n"
                           "error\tline too long\n"
                           "221.07 Hrs \t221.07081604003906\n");
    EXPECT_EQ(outcome.Err, "storagecalc: line 2: line too long\n");
}

// An endless line must not be gathered: 300 MB of zeros without a newline
// end in one answer, and the program never holds more than a few buffers.
TEST(Storagecalc, EndlessInputStaysInBoundedMemory)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer's shadow memory hides the program's own use";
#endif
    const std::string errPath = TempPath("err");
    const std::string command = "head -c 300000000 /dev/zero | " + ShellQuoted(STORAGECALC_PATH)
        + " batch 2>" + ShellQuoted(errPath);
    std::FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        out.append(buffer, n);
    const int status = ::pclose(pipe);
    rusage usage{};
    ::getrusage(RUSAGE_CHILDREN, &usage);
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(out, "error\tline too long\n");
    EXPECT_EQ(ReadFile(errPath), "storagecalc: line 1: line too long\n");
    // The largest child so far: this program, the shell or head.
    EXPECT_LT(usage.ru_maxrss, 32 * 1024) << "peak resident memory in KiB";
    std::remove(errPath.c_str());
}

// With SIGPIPE ignored a closed reader only shows as a failed write; the run
// must end there rather than answer an endless input forever.
TEST(Storagecalc, AClosedOutputEndsTheRunWithStatus1)
{
    const std::string errPath = TempPath("err");
    const std::string script = "trap '' PIPE; yes storage,100,4,10 | timeout 60 "
        + ShellQuoted(STORAGECALC_PATH) + " batch 2>" + ShellQuoted(errPath)
        + " | head -n 1 >/dev/null; echo \"${PIPESTATUS[1]}\"";
    std::FILE* pipe = ::popen(("bash -c " + ShellQuoted(script)).c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char status[16] = {};
    const std::size_t n = std::fread(status, 1, sizeof status - 1, pipe);
    ::pclose(pipe);
    EXPECT_EQ(std::string(status, n), "1\n") << "124 means it ran until the timeout";
    EXPECT_EQ(ReadFile(errPath), "storagecalc: cannot write the output\n");
    std::remove(errPath.c_str());
}

// A program that feeds one line and waits for its answer before the next
// must get it: the batch never waits for more input than it has to.
TEST(Storagecalc, BatchAnswersEachLineBeforeTheNextArrives)
{
    int toChild[2];
    int fromChild[2];
    ASSERT_EQ(::pipe(toChild), 0);
    ASSERT_EQ(::pipe(fromChild), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::dup2(toChild[0], 0);
        ::dup2(fromChild[1], 1);
        for (int fd : {toChild[0], toChild[1], fromChild[0], fromChild[1]})
            ::close(fd);
        ::execl(STORAGECALC_PATH, STORAGECALC_PATH, "batch", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(toChild[0]);
    ::close(fromChild[1]);

    // One answer line, or what arrived within five seconds.
    std::string pending;
    const auto answer = [&] {
        while (pending.find('\n') == std::string::npos) {
            pollfd ready{fromChild[0], POLLIN, 0};
            if (::poll(&ready, 1, 5000) <= 0)
                return std::string("(no answer)");
            char buffer[256];
            const ssize_t n = ::read(fromChild[0], buffer, sizeof buffer);
            if (n <= 0)
                return std::string("(closed)");
            pending.append(buffer, static_cast<std::size_t>(n));
        }
        const std::size_t end = pending.find('\n') + 1;
        std::string line = pending.substr(0, end);
        pending.erase(0, end);
        return line;
    };
    for (const char* line : {"time,100,4,10\n", "time,1,2,2000\n"}) {
        ASSERT_EQ(::write(toChild[1], line, std::strlen(line)), static_cast<ssize_t>(std::strlen(line)));
        EXPECT_NE(answer(), "(no answer)") << line;
    }
    ::close(toChild[1]);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(fromChild[0]);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}
