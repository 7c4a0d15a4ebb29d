// The real program, started as a script or another program starts it: exit
// statuses, which stream gets what, and the batch loop's reading and
// chunked writing, on POSIX systems and on Windows alike.

#include "cli/batch_line.h"
#include "cli/batch_reader.h"
#include "cli/storagecalc.h"
#include "tests/cli/program_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <system_error>
#include <vector>

namespace {

using namespace std::chrono_literals;

struct Outcome {
    int Status = -1;
    std::string Out;
    std::string Err;
};

// A file in the temporary folder, gone at the end of its scope. Other test
// runs, in other build folders, may share that folder at the same time.
class TempFile {
public:
    explicit TempFile(const std::string& suffix)
        : path_(std::filesystem::temp_directory_path()
                / ("storagecalc_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())
                   + "_" + std::to_string(std::random_device{}()) + "_" + suffix))
    {
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    ~TempFile()
    {
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }

    const std::filesystem::path& Path() const { return path_; }

    std::string Text() const
    {
        std::ifstream in(path_, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    std::filesystem::path path_;
};

std::vector<std::string> Storagecalc(std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(), STORAGECALC_PATH);
    return arguments;
}

Outcome RunStoragecalc(const std::vector<std::string>& arguments, const std::string& input = "")
{
    const TempFile out("out");
    const TempFile err("err");
    ProgramRun run(Storagecalc(arguments), out.Path(), err.Path());
    EXPECT_TRUE(run.Write(input)) << "it stopped reading its input";
    const ProgramEnd end = run.Wait();
    return {end.Status, out.Text(), err.Text()};
}

// The lines of `text`, each without its "\n"; a last line without one is kept.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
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
}

// The catalogue, one numbered line per format from CUSTOM to the last XDCAM.
TEST(Storagecalc, FormatsListsEveryFormatOnItsOwnNumberedLine)
{
    const Outcome formats = RunStoragecalc({"formats"});
    EXPECT_EQ(formats.Status, 0);
    EXPECT_EQ(formats.Err, "");
    const std::vector<std::string> lines = Lines(formats.Out);
    EXPECT_TRUE(formats.Out.ends_with('\n'));
    ASSERT_EQ(lines.size(), 18u) << formats.Out;
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_TRUE(lines[i].starts_with(std::to_string(i) + "\t")) << lines[i];
    EXPECT_EQ(lines.front(), "0\t0\tCUSTOM\tCUSTOM");
    EXPECT_EQ(lines.back(), "17\t35\tXDCAM EX1280 (4:2:0, 1280x720, 35 Mbit/s VBR)\tXDCAM EX1280 ");
}

// The usage names every command and option, and states each limit as the
// values themselves are checked.
TEST(Storagecalc, HelpNamesEveryCommandOptionAndLimit)
{
    const std::vector<std::string> stated{
        "usage: storagecalc storage (--bitrate B | --format N) --channels C --hours H [--json]\n",
        "       storagecalc time (--bitrate B | --format N) --channels C --storage S [--json]\n",
        "       storagecalc formats [--json]\n",
        "       storagecalc batch [--json] < lines\n",
        "       storagecalc --help | --version\n",
        "  formats   prints the 18 video formats, one per line:\n",
        "  --bitrate B   video bit rate in Mbit/s: a number from 1 to 5000, digits with\n",
        "  --format N    the bit rate of format N of \"storagecalc formats\", from 0 to 17;\n",
        "  --channels C  audio channels: 2, 4, 8, 12 or 16\n",
        "  --hours H     recording time in hours: a whole number from 1 to 2000\n",
        "  --storage S   storage in TB (1 TB = 1024 GB): a whole number from 1 to 2000\n",
        "  --json        JSON instead of tab-separated text (see Output)\n",
        "  -h, --help    this text (wherever it appears on the command line)\n",
        "  --version     the program's name and version\n",
        "  longer than 4096 bytes (its line end not counted, \"\\r\\n\" or \"\\n\") is\n",
    };
    for (const char* help : {"--help", "-h"}) {
        const Outcome usage = RunStoragecalc({"storage", help});
        EXPECT_EQ(usage.Status, 0);
        EXPECT_EQ(usage.Err, "");
        EXPECT_TRUE(usage.Out.starts_with(stated.front())) << usage.Out;
        for (const std::string& line : stated)
            EXPECT_NE(usage.Out.find(line), std::string::npos) << "missing: " << line;
        for (const char* section : {"\n\nCommands\n", "\n\nOptions\n", "\n\nOutput\n",
                                    "\n\nBatch\n", "\n\nExit status\n"})
            EXPECT_NE(usage.Out.find(section), std::string::npos) << "missing: " << section;
        EXPECT_TRUE(usage.Out.ends_with("     and nothing on standard output\n")) << usage.Out;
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
        // An argument is shown as typed, also where no ANSI code page holds it.
        {{"time", "--bitrate", "5\xCE\xA9\xE2\x82\xAC", "--channels", "4", "--storage", "1"},
         "--bitrate: expected a number from 1 to 5000, got \"5\xCE\xA9\xE2\x82\xAC\""},
        // However long an argument, a message shows its first 40 characters; a
        // Windows command line holds at most 32767.
        {{"time", "--format", std::string(30000, '0'), "--channels", "4", "--storage", "1"},
         "bit rate of --format " + std::string(40, '0')
             + "... (CUSTOM): expected a number from 1 to 5000, got 0"},
        {{"time", "--bitrate", std::string(30000, '9'), "--channels", "4", "--storage", "1"},
         "--bitrate: expected a number from 1 to 5000, got \"" + std::string(40, '9') + "...\""},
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
// end in one answer, and the program never holds more than a few buffers
// besides its code (3 MiB on Linux, 20 MiB under Wine).
TEST(Storagecalc, EndlessInputStaysInBoundedMemory)
{
    const TempFile out("out");
    const TempFile err("err");
    ProgramRun run(Storagecalc({"batch"}), out.Path(), err.Path());
    const std::string zeros(std::size_t{1} << 20, '\0');
    for (int i = 0; i < 300; ++i)
        ASSERT_TRUE(run.Write(zeros)) << "it stopped reading after " << i << " MiB";
    const ProgramEnd end = run.Wait();
    EXPECT_EQ(end.Status, 1);
    EXPECT_EQ(out.Text(), "error\tline too long\n");
    EXPECT_EQ(err.Text(), "storagecalc: line 1: line too long\n");
    EXPECT_GT(end.PeakMemoryKiB, 0u) << "no memory figure";
    EXPECT_LT(end.PeakMemoryKiB, 64 * 1024) << "peak memory in KiB";
}

// A reader that goes away only shows as a failed write; the run must end
// there rather than answer an endless input forever.
TEST(Storagecalc, AClosedOutputEndsTheRunWithStatus1)
{
    const TempFile err("err");
    ProgramRun run(Storagecalc({"batch"}), {}, err.Path());
    ASSERT_TRUE(run.Write("storage,100,4,10\n"));
    ASSERT_NE(run.Read(5s), "");
    run.CloseOutput();

    std::string lines;
    for (int i = 0; i < 1000; ++i)
        lines += "storage,100,4,10\n";
    int fed = 0;
    while (fed < 1000 && run.Write(lines))
        ++fed;
    const ProgramEnd end = run.Wait();
    EXPECT_LT(fed, 1000) << "it read a million lines more with nowhere to write their answers";
    EXPECT_EQ(end.Status, 1);
    EXPECT_EQ(err.Text(), "storagecalc: cannot write the output\n");
}

// A program that feeds one line and waits for its answer before the next
// must get it: the batch never waits for more input than it has to.
TEST(Storagecalc, BatchAnswersEachLineBeforeTheNextArrives)
{
    const TempFile err("err");
    ProgramRun run(Storagecalc({"batch"}), {}, err.Path());
    std::string pending;
    // One answer line, or what arrived within five seconds.
    const auto answer = [&] {
        while (pending.find('\n') == std::string::npos) {
            const std::string more = run.Read(5s);
            if (more.empty())
                return "(no answer) " + pending;
            pending += more;
        }
        const std::size_t end = pending.find('\n') + 1;
        std::string line = pending.substr(0, end);
        pending.erase(0, end);
        return line;
    };
    const std::vector<std::pair<std::string, std::string>> exchanges{
        {"time,100,4,10\n", "221.07 Hrs \t221.07081604003906\n"},
        {"time,1,2,2000\r\n", "4551111.00 Hrs \t4551111\n"},
    };
    for (const auto& [line, expected] : exchanges) {
        ASSERT_TRUE(run.Write(line));
        EXPECT_EQ(answer(), expected) << line;
    }
    const ProgramEnd end = run.Wait();
    EXPECT_EQ(end.Status, 0);
    EXPECT_EQ(end.Output, "");
    EXPECT_EQ(err.Text(), "");
}
