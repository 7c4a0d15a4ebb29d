#include "cli/standard_streams.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace storagecalc {

void UseBinaryStandardStreams()
{
    for (std::FILE* stream : {stdin, stdout, stderr})
        ::_setmode(::_fileno(stream), _O_BINARY);
}

std::vector<std::string> ProgramArguments(int, char*[])
{
    int count = 0;
    const std::unique_ptr<LPWSTR, decltype(&::LocalFree)> wide(
        ::CommandLineToArgvW(::GetCommandLineW(), &count), &::LocalFree);
    std::vector<std::string> arguments;
    for (int i = 1; wide && i < count; ++i) {
        const wchar_t* const argument = wide.get()[i];
        // Unpaired surrogates, which UTF-8 cannot hold, become U+FFFD.
        const int size = ::WideCharToMultiByte(CP_UTF8, 0, argument, -1, nullptr, 0, nullptr, nullptr);
        std::string text(static_cast<std::size_t>(std::max(size, 1)), '\0');
        ::WideCharToMultiByte(CP_UTF8, 0, argument, -1, text.data(), size, nullptr, nullptr);
        text.pop_back(); // the terminating zero
        arguments.push_back(std::move(text));
    }
    return arguments;
}

bool StandardInputReady()
{
    const HANDLE input = ::GetStdHandle(STD_INPUT_HANDLE);
    switch (::GetFileType(input)) {
    case FILE_TYPE_DISK:
        return true;
    case FILE_TYPE_PIPE: {
        DWORD ready = 0;
        // A pipe whose writer has gone fails here; its end is ready too.
        return !::PeekNamedPipe(input, nullptr, 0, nullptr, &ready, nullptr) || ready > 0;
    }
    default:
        // A console, which waits for a whole line, or no input at all.
        return false;
    }
}

std::ptrdiff_t ReadStandardInput(char* buffer, std::size_t size)
{
    DWORD count = 0;
    const auto wanted = static_cast<DWORD>(std::min<std::size_t>(size, MAXDWORD));
    if (::ReadFile(::GetStdHandle(STD_INPUT_HANDLE), buffer, wanted, &count, nullptr))
        return static_cast<std::ptrdiff_t>(count);
    // The writer of a pipe closing it is how a pipe ends.
    return ::GetLastError() == ERROR_BROKEN_PIPE ? 0 : -1;
}

} // namespace storagecalc
