// storagecalc: moves bytes between the standard streams and the parsers in
// storagecalc.cpp. Output is written with fwrite, never through a formatting
// stream, so no locale can touch a number.

#include "cli/storagecalc.h"

#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace {

void Write(std::FILE* stream, std::string_view bytes)
{
    if (!bytes.empty())
        std::fwrite(bytes.data(), 1, bytes.size(), stream);
}

// Flushes stdout and reports a failed write (a full disk, a closed pipe)
// instead of pretending the answers were delivered.
int Finish(int status)
{
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        Write(stderr, std::string(storagecalc::ProgramName) + ": cannot write the output\n");
        return status == storagecalc::ExitSuccess ? storagecalc::ExitBadBatchLine : status;
    }
    return status;
}

int RunBatch()
{
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);

    // Output is gathered and written in large chunks. It is also written
    // whenever the input has nothing more ready, so that a program feeding
    // lines one at a time through a pipe gets each answer before it sends the
    // next line.
    constexpr std::size_t ChunkSize = std::size_t{1} << 16;
    std::string out;
    std::string errors;
    out.reserve(ChunkSize * 2);
    const auto flush = [&] {
        Write(stdout, out);
        out.clear();
        std::fflush(stdout);
        Write(stderr, errors);
        errors.clear();
    };

    bool allGood = true;
    std::string line;
    std::size_t lineNumber = 0;
    while (std::getline(std::cin, line)) {
        allGood &= storagecalc::AnswerBatchLine(line, ++lineNumber, out, errors);
        if (out.size() >= ChunkSize || std::cin.rdbuf()->in_avail() <= 0)
            flush();
    }
    flush();
    if (std::cin.bad()) {
        Write(stderr, std::string(storagecalc::ProgramName) + ": cannot read standard input\n");
        allGood = false;
    }
    return Finish(allGood ? storagecalc::ExitSuccess : storagecalc::ExitBadBatchLine);
}

} // namespace

int main(int argc, char* argv[])
{
    const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const auto parsed = storagecalc::ParseArguments(arguments);
    if (const auto* error = std::get_if<storagecalc::ParseError>(&parsed)) {
        Write(stderr, std::string(storagecalc::ProgramName) + ": " + error->Message + "\n");
        return storagecalc::ExitUsage;
    }

    const auto& invocation = std::get<storagecalc::Invocation>(parsed);
    switch (invocation.Run) {
    case storagecalc::Action::Help:
        Write(stdout, storagecalc::UsageText());
        break;
    case storagecalc::Action::ListFormats:
        Write(stdout, storagecalc::FormatsListing());
        break;
    case storagecalc::Action::Answer: {
        std::string line;
        storagecalc::AppendAnswer(invocation.Request, line);
        Write(stdout, line);
        break;
    }
    case storagecalc::Action::Batch:
        return RunBatch();
    }
    return Finish(storagecalc::ExitSuccess);
}
