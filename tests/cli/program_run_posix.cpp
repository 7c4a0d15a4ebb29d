#include "tests/cli/program_run.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace {

void Close(int& fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

// Every descriptor made here stays out of the program: it gets its own
// copies as 0, 1 and 2, and a pipe whose read end a program still held
// would never report its reader gone.
int KeptFromPrograms(int fd)
{
    if (fd >= 0)
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    return fd;
}

int OpenForWriting(const std::filesystem::path& path)
{
    return KeptFromPrograms(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600));
}

bool MakePipe(int ends[2])
{
    if (::pipe(ends) != 0)
        return false;
    KeptFromPrograms(ends[0]);
    KeptFromPrograms(ends[1]);
    return true;
}

// ru_maxrss counts KiB on Linux and the BSDs, bytes on macOS.
#if defined(__APPLE__)
constexpr long MaxRssUnit = 1024;
#else
constexpr long MaxRssUnit = 1;
#endif

} // namespace

struct ProgramRun::Process {
    pid_t Id = -1;
    int Input = -1;
    int Output = -1;
};

ProgramRun::ProgramRun(const std::vector<std::string>& command, const std::filesystem::path& outputFile,
                       const std::filesystem::path& errorFile)
    : process_(std::make_unique<Process>())
{
    // Ignored here, and so in the program, which inherits it; the test also
    // needs it to see a write to a program that has ended fail.
    std::signal(SIGPIPE, SIG_IGN);

    int input[2] = {-1, -1};
    int output[2] = {-1, -1};
    int error = OpenForWriting(errorFile);
    const bool made = MakePipe(input)
        && (outputFile.empty() ? MakePipe(output) : (output[1] = OpenForWriting(outputFile)) >= 0)
        && error >= 0;
    if (!made) {
        ADD_FAILURE() << "cannot make the pipes and files for " << command.front();
    } else {
        std::vector<char*> arguments;
        for (const std::string& argument : command)
            arguments.push_back(const_cast<char*>(argument.c_str()));
        arguments.push_back(nullptr);
        process_->Id = ::fork();
        if (process_->Id == 0) {
            ::dup2(input[0], STDIN_FILENO);
            ::dup2(output[1], STDOUT_FILENO);
            ::dup2(error, STDERR_FILENO);
            ::execv(arguments[0], arguments.data());
            ::_exit(127);
        }
        if (process_->Id < 0)
            ADD_FAILURE() << "cannot start " << command.front();
    }
    Close(input[0]);
    Close(output[1]);
    Close(error);
    process_->Input = input[1];
    process_->Output = output[0];
}

ProgramRun::~ProgramRun()
{
    if (process_->Id > 0) {
        ::kill(process_->Id, SIGKILL);
        ::waitpid(process_->Id, nullptr, 0);
    }
    CloseInput();
    CloseOutput();
}

bool ProgramRun::Write(std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(process_->Input, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR)
            return false;
        if (written > 0)
            bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

void ProgramRun::CloseInput()
{
    Close(process_->Input);
}

std::string ProgramRun::Read(std::chrono::milliseconds timeout)
{
    pollfd ready{process_->Output, POLLIN, 0};
    if (::poll(&ready, 1, static_cast<int>(timeout.count())) <= 0)
        return {};
    char buffer[65536];
    const ssize_t count = ::read(process_->Output, buffer, sizeof buffer);
    return count > 0 ? std::string(buffer, static_cast<std::size_t>(count)) : std::string();
}

void ProgramRun::CloseOutput()
{
    Close(process_->Output);
}

ProgramEnd ProgramRun::Wait()
{
    CloseInput();
    ProgramEnd end;
    char buffer[65536];
    for (ssize_t count; process_->Output >= 0 && (count = ::read(process_->Output, buffer, sizeof buffer)) != 0;) {
        if (count > 0)
            end.Output.append(buffer, static_cast<std::size_t>(count));
        else if (errno != EINTR)
            break;
    }
    CloseOutput();
    if (process_->Id <= 0)
        return end;
    int status = 0;
    rusage usage{};
    while (::wait4(process_->Id, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    process_->Id = -1;
    end.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    end.PeakMemoryKiB = static_cast<std::size_t>(usage.ru_maxrss / MaxRssUnit);
    return end;
}
