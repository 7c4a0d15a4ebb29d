#pragma once
// Standard input as a stream buffer that knows whether its next read would
// wait, which the batch asks before every read so that a program feeding it
// one line at a time gets each answer first. std::cin cannot tell that
// everywhere: libc++'s reads byte by byte through the C library and always
// answers "don't know", and libstdc++'s knows only on POSIX systems.

#include <streambuf>
#include <vector>

namespace storagecalc {

class StandardInputBuffer : public std::streambuf {
public:
    StandardInputBuffer();

protected:
    // 1 when a read would not wait, 0 when it might.
    std::streamsize showmanyc() override;
    // Reads what is there, up to a buffer's worth; throws
    // std::ios_base::failure when reading fails.
    int_type underflow() override;

private:
    std::vector<char> m_buffer;
};

} // namespace storagecalc
