#include "cli/standard_input.h"

#include "cli/standard_streams.h"

#include <ios>

namespace storagecalc {

StandardInputBuffer::StandardInputBuffer() : m_buffer(std::size_t{1} << 16)
{
}

std::streamsize StandardInputBuffer::showmanyc()
{
    return StandardInputReady() ? 1 : 0;
}

StandardInputBuffer::int_type StandardInputBuffer::underflow()
{
    if (gptr() == egptr()) {
        const std::ptrdiff_t count = ReadStandardInput(m_buffer.data(), m_buffer.size());
        if (count < 0)
            throw std::ios_base::failure("cannot read standard input");
        if (count == 0)
            return traits_type::eof();
        setg(m_buffer.data(), m_buffer.data(), m_buffer.data() + count);
    }
    return traits_type::to_int_type(*gptr());
}

} // namespace storagecalc
