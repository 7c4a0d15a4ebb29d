#include "cli/batch_reader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using storagecalc::BatchReader;
using storagecalc::MaxBatchLineLength;

namespace {

// Every line the reader gives for `input`, a too-long one as "<too long>".
std::vector<std::string> LinesOf(const std::string& input, int* waits = nullptr)
{
    std::stringbuf buffer(input);
    BatchReader reader(buffer, [&] {
        if (waits != nullptr)
            ++*waits;
    });
    std::vector<std::string> lines;
    while (const auto line = reader.Next())
        lines.push_back(line->TooLong ? "<too long>" : std::string(line->Text));
    EXPECT_FALSE(reader.Failed());
    return lines;
}

} // namespace

TEST(BatchReader, SplitsLinesKeepingALastLineWithoutNewline)
{
    using Lines = std::vector<std::string>;
    const std::vector<std::pair<std::string, Lines>> cases{
        {"", {}},
        {"\n", {""}},
        {"a\nb\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\r\n\n\nb", {"a\r", "", "", "b"}},
        {std::string("x\0y\n", 4), {std::string("x\0y", 3)}},
    };
    for (const auto& [input, lines] : cases)
        EXPECT_EQ(LinesOf(input), lines) << input;
}

TEST(BatchReader, SkipsOverLongLinesWithoutStoringThemAndGoesOn)
{
    const std::string limit(MaxBatchLineLength, 'a');
    const std::string over(MaxBatchLineLength + 1, 'b');
    // Far longer than the reader's own buffer, so the line spans many reads.
    const std::string huge(1'000'000, '0');
    // A too-long first line that puts the next line's "\r" on the last byte
    // of the reader's 64 KiB buffer.
    const std::string filler(65536 - (MaxBatchLineLength + 1) - 1, 'f');
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases{
        {limit + "\nnext\n", {limit, "next"}},
        {over + "\nnext\n", {"<too long>", "next"}},
        // A CRLF line is as long as its LF twin: the "\r" does not count, in
        // one buffer, across two, and at the end of the input.
        {limit + "\r\nnext\n", {limit + "\r", "next"}},
        {filler + "\n" + limit + "\r\nnext\n", {"<too long>", limit + "\r", "next"}},
        {limit + "\r", {limit + "\r"}},
        {limit + "\r\r\n", {"<too long>"}},
        {over + "\r\n", {"<too long>"}},
        {"first\n" + huge + "\nnext", {"first", "<too long>", "next"}},
        {huge, {"<too long>"}},
        {huge + "\n" + huge + "\n", {"<too long>", "<too long>"}},
    };
    for (const auto& [input, lines] : cases)
        EXPECT_EQ(LinesOf(input), lines) << input.substr(0, 20) << "... (" << input.size() << " bytes)";
}

TEST(BatchReader, LetsTheCallerFlushBeforeItWaitsForInput)
{
    int waits = 0;
    EXPECT_EQ(LinesOf("a\nb\n", &waits), (std::vector<std::string>{"a", "b"}));
    // A string buffer never has to wait, but the end of the input is a wait too.
    EXPECT_GE(waits, 1);
}
