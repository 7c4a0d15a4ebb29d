#pragma once
// The little that storagecalc needs from the operating system, with one
// implementation for POSIX systems and one for Windows: the standard
// streams as plain bytes, and the command line as UTF-8.

#include <cstddef>
#include <string>
#include <vector>

namespace storagecalc {

// Lets standard input, output and error carry bytes as they are. Windows
// would otherwise write every "\n" as "\r\n", and read "\r\n" as "\n" and a
// Ctrl+Z as the end of the input.
void UseBinaryStandardStreams();

// The arguments after the program name, in UTF-8. Windows hands `argv` over
// in the ANSI code page, which cannot hold every character typed.
std::vector<std::string> ProgramArguments(int argc, char* argv[]);

// True when reading standard input would not wait: bytes are there, or its
// end or an error is.
bool StandardInputReady();

// Reads at most `size` bytes of standard input, waiting only while none is
// there. The count, 0 at the end of the input, -1 on an error.
std::ptrdiff_t ReadStandardInput(char* buffer, std::size_t size);

} // namespace storagecalc
