#include "cli/standard_input.h"

#include "cli/standard_streams.h"

#include <ios>

namespace storagecalc {

StandardInputBuffer::StandardInputBuffer() : buffer_(std::size_t{1} << 16)
{
}

std::streamsize StandardInputBuffer::showmanyc()
{
    return StandardInputReady() ? 1 : 0;
}

StandardInputBuffer::int_type StandardInputBuffer::underflow()
{
    if (gptr() == egptr()) {
        const std::ptrdiff_t count = ReadStandardInput(buffer_.data(), buffer_.size());
        if (count < 0)
            throw std::ios_base::failure("cannot read standard input");
        if (count == 0)
            return traits_type::eof();
        setg(buffer_.data(), buffer_.data(), buffer_.data() + count);
    }
    return traits_type::to_int_type(*gptr());
}

} // namespace storagecalc
