// storagecalc: moves bytes between the standard streams and the parsers and
// writers that storagecalc.h names. Output is written with fwrite, never
// through a formatting stream, so no locale can touch a number.

#include "cli/arguments.h"
#include "cli/batch_line.h"
#include "cli/batch_reader.h"
#include "cli/standard_input.h"
#include "cli/standard_streams.h"
#include "cli/storagecalc.h"
#include "cli/writers.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace {

bool Write(std::FILE* stream, std::string_view bytes)
{
    return bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size();
}

// A write that failed (a full disk, a reader that went away while SIGPIPE is
// ignored) ends the run at once: nobody reads what would follow, and going on
// would turn an endless input into an endless loop.
[[noreturn]] void CannotWrite()
{
    Write(stderr, std::string(storagecalc::ProgramName) + ": cannot write the output\n");
    std::_Exit(storagecalc::ExitCannotWrite);
}

void WriteOut(std::string_view bytes)
{
    if (!Write(stdout, bytes) || std::fflush(stdout) != 0)
        CannotWrite();
}

int RunBatch(storagecalc::OutputStyle style)
{
    // Output is gathered and written in large chunks. It is also written
    // whenever the input has nothing more ready, so that a program feeding
    // lines one at a time through a pipe gets each answer before it sends the
    // next line.
    constexpr std::size_t ChunkSize = std::size_t{1} << 16;
    std::string out;
    std::string errors;
    out.reserve(ChunkSize * 2);
    const auto flush = [&] {
        WriteOut(out);
        out.clear();
        Write(stderr, errors);
        errors.clear();
    };

    storagecalc::StandardInputBuffer input;
    storagecalc::BatchReader reader(input, flush);
    bool allGood = true;
    std::size_t lineNumber = 0;
    while (const auto line = reader.Next()) {
        ++lineNumber;
        if (line->TooLong) {
            storagecalc::AnswerTooLongLine(lineNumber, style, out, errors);
            allGood = false;
        } else {
            allGood &= storagecalc::AnswerBatchLine(line->Text, lineNumber, style, out, errors);
        }
        if (out.size() >= ChunkSize)
            flush();
    }
    flush();
    if (reader.Failed()) {
        Write(stderr, std::string(storagecalc::ProgramName) + ": cannot read standard input\n");
        allGood = false;
    }
    return allGood ? storagecalc::ExitSuccess : storagecalc::ExitBadBatchLine;
}

} // namespace

int main(int argc, char* argv[])
{
    storagecalc::UseBinaryStandardStreams();
    const std::vector<std::string> given = storagecalc::ProgramArguments(argc, argv);
    const std::vector<std::string_view> arguments(given.begin(), given.end());
    const auto parsed = storagecalc::ParseArguments(arguments);
    if (const auto* error = std::get_if<storagecalc::ParseError>(&parsed)) {
        Write(stderr, std::string(storagecalc::ProgramName) + ": " + error->Message + "\n");
        return storagecalc::ExitUsage;
    }

    const auto& invocation = std::get<storagecalc::Invocation>(parsed);
    switch (invocation.Run) {
    case storagecalc::Action::Help:
        WriteOut(storagecalc::UsageText());
        break;
    case storagecalc::Action::Version:
        WriteOut(storagecalc::VersionText());
        break;
    case storagecalc::Action::ListFormats:
        WriteOut(storagecalc::FormatsListing(invocation.Style));
        break;
    case storagecalc::Action::Answer: {
        std::string line;
        storagecalc::AppendAnswer(invocation.Request, invocation.Style, line);
        WriteOut(line);
        break;
    }
    case storagecalc::Action::Batch:
        return RunBatch(invocation.Style);
    }
    return storagecalc::ExitSuccess;
}
