#include "cli/standard_streams.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace storagecalc {

void UseBinaryStandardStreams()
{
}

std::vector<std::string> ProgramArguments(int argc, char* argv[])
{
    return {argv + (argc > 0 ? 1 : 0), argv + argc};
}

bool StandardInputReady()
{
    pollfd input{STDIN_FILENO, POLLIN, 0};
    return ::poll(&input, 1, 0) > 0;
}

std::ptrdiff_t ReadStandardInput(char* buffer, std::size_t size)
{
    while (true) {
        const ssize_t count = ::read(STDIN_FILENO, buffer, size);
        if (count >= 0 || errno != EINTR)
            return count;
    }
}

} // namespace storagecalc
