#include "tests/cli/program_run.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <psapi.h>

#include <algorithm>

namespace {

void Close(HANDLE& handle)
{
    if (handle != nullptr && handle != INVALID_HANDLE_VALUE)
        ::CloseHandle(handle);
    handle = nullptr;
}

std::wstring Wide(std::string_view utf8)
{
    const auto size = static_cast<int>(utf8.size());
    std::wstring wide(static_cast<std::size_t>(::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0)), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), static_cast<int>(wide.size()));
    return wide;
}

// `argument` in quotes, written so that the program's C runtime reads it
// back unchanged: backslashes double only before a quote, which gets one.
std::wstring Quoted(std::wstring_view argument)
{
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        quoted.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        quoted += c;
        backslashes = 0;
    }
    quoted.append(backslashes * 2, L'\\');
    return quoted + L'"';
}

// Only the program's ends of pipes and files are inherited: a pipe whose
// read end the program also held would never report its reader gone.
SECURITY_ATTRIBUTES Inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};

HANDLE OpenForWriting(const std::filesystem::path& path)
{
    return ::CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                         &Inherited, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// A pipe whose read end (or else its write end) stays with the test.
bool MakePipe(HANDLE& read, HANDLE& write, bool testReads)
{
    return ::CreatePipe(&read, &write, &Inherited, 0)
        && ::SetHandleInformation(testReads ? read : write, HANDLE_FLAG_INHERIT, 0);
}

// The most memory `process` has held so far, 0 when the system cannot tell.
std::size_t PeakMemoryKiB(HANDLE process)
{
    PROCESS_MEMORY_COUNTERS memory{};
    return ::GetProcessMemoryInfo(process, &memory, sizeof memory) ? memory.PeakWorkingSetSize / 1024 : 0;
}

} // namespace

struct ProgramRun::Process {
    HANDLE Id = nullptr;
    HANDLE Input = nullptr;
    HANDLE Output = nullptr;
};

ProgramRun::ProgramRun(const std::vector<std::string>& command, const std::filesystem::path& outputFile,
                       const std::filesystem::path& errorFile)
    : process_(std::make_unique<Process>())
{
    HANDLE input = nullptr;
    HANDLE output = nullptr;
    HANDLE error = OpenForWriting(errorFile);
    const bool made = MakePipe(input, process_->Input, false)
        && (outputFile.empty() ? MakePipe(process_->Output, output, true)
                               : (output = OpenForWriting(outputFile)) != INVALID_HANDLE_VALUE)
        && error != INVALID_HANDLE_VALUE;
    if (!made) {
        ADD_FAILURE() << "cannot make the pipes and files for " << command.front();
    } else {
        std::wstring line;
        for (const std::string& argument : command)
            line += (line.empty() ? L"" : L" ") + Quoted(Wide(argument));
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = input;
        startup.hStdOutput = output;
        startup.hStdError = error;
        PROCESS_INFORMATION started{};
        if (::CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &started)) {
            ::CloseHandle(started.hThread);
            process_->Id = started.hProcess;
        } else {
            ADD_FAILURE() << "cannot start " << command.front() << " (error " << ::GetLastError() << ")";
        }
    }
    Close(input);
    Close(output);
    Close(error);
}

ProgramRun::~ProgramRun()
{
    if (process_->Id != nullptr) {
        ::TerminateProcess(process_->Id, 1);
        ::WaitForSingleObject(process_->Id, INFINITE);
        Close(process_->Id);
    }
    CloseInput();
    CloseOutput();
}

bool ProgramRun::Write(std::string_view bytes)
{
    while (!bytes.empty()) {
        DWORD written = 0;
        const auto wanted = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1 << 20));
        if (!::WriteFile(process_->Input, bytes.data(), wanted, &written, nullptr))
            return false;
        bytes.remove_prefix(written);
    }
    return true;
}

void ProgramRun::CloseInput()
{
    Close(process_->Input);
}

std::string ProgramRun::Read(std::chrono::milliseconds timeout)
{
    // An anonymous pipe cannot be waited on with a time limit: look into it
    // until something is there.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    DWORD ready = 0;
    while (::PeekNamedPipe(process_->Output, nullptr, 0, nullptr, &ready, nullptr) && ready == 0
           && std::chrono::steady_clock::now() < deadline)
        ::Sleep(5);
    if (ready == 0)
        return {};
    std::string bytes(ready, '\0');
    DWORD count = 0;
    ::ReadFile(process_->Output, bytes.data(), ready, &count, nullptr);
    bytes.resize(count);
    return bytes;
}

void ProgramRun::CloseOutput()
{
    Close(process_->Output);
}

ProgramEnd ProgramRun::Wait()
{
    ProgramEnd end;
    // Wine may no longer know the figure of a program that has ended, so it
    // is also taken while the program still waits for its input to end.
    if (process_->Id != nullptr)
        end.PeakMemoryKiB = PeakMemoryKiB(process_->Id);
    CloseInput();
    char buffer[65536];
    for (DWORD count = 0; process_->Output != nullptr
         && ::ReadFile(process_->Output, buffer, sizeof buffer, &count, nullptr);)
        end.Output.append(buffer, count);
    CloseOutput();
    if (process_->Id == nullptr)
        return end;
    ::WaitForSingleObject(process_->Id, INFINITE);
    DWORD status = 0;
    if (::GetExitCodeProcess(process_->Id, &status))
        end.Status = static_cast<int>(status);
    end.PeakMemoryKiB = std::max(end.PeakMemoryKiB, PeakMemoryKiB(process_->Id));
    Close(process_->Id);
    return end;
}
