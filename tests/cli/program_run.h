#pragma once
// A program started by a test and talked to through pipes, the same way on
// POSIX systems and on Windows (program_run_posix.cpp and
// program_run_windows.cpp), so that the tests of the real storagecalc run
// unchanged on both.

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct ProgramEnd {
    int Status = -1;               // its exit status; -1 when a signal ended it
    std::string Output;            // what its output pipe still held
    std::size_t PeakMemoryKiB = 0; // the most memory it held at one time
};

class ProgramRun {
public:
    // Starts `command`, the program and its arguments in UTF-8. Its standard
    // input is a pipe fed by Write; its standard error goes to `errorFile`,
    // its standard output to `outputFile` or, when that is empty, to a pipe
    // read by Read. On POSIX systems it starts with SIGPIPE ignored, as
    // Windows has none: a reader that goes away shows as a failed write on
    // both. A program that cannot be started fails the test.
    ProgramRun(const std::vector<std::string>& command, const std::filesystem::path& outputFile,
               const std::filesystem::path& errorFile);
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;
    ~ProgramRun(); // ends the program if it still runs

    // False once the program reads no more.
    bool Write(std::string_view bytes);
    void CloseInput();

    // What arrived on the output pipe within `timeout`: empty when nothing
    // did, or when the output ended.
    std::string Read(std::chrono::milliseconds timeout);
    void CloseOutput();

    // Closes the input, reads the output pipe to its end and waits for the
    // program to end.
    ProgramEnd Wait();

private:
    struct Process;
    std::unique_ptr<Process> process_;
};
