#include "cli/batch_reader.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace storagecalc {
namespace {
constexpr std::size_t BufferSize = std::size_t{1} << 16;

// Whether a line of `size` bytes ending in `last` is within the limit. The
// "\r" of a CRLF line end is not counted, so that a line reads the same
// from CRLF input as from LF input.
bool Fits(std::size_t size, char last)
{
    return size <= MaxBatchLineLength || (size == MaxBatchLineLength + 1 && last == '\r');
}
} // namespace

BatchReader::BatchReader(std::streambuf& input, std::function<void()> beforeWait)
    : m_input(input), m_beforeWait(std::move(beforeWait)), m_buffer(BufferSize)
{
    m_pending.reserve(MaxBatchLineLength + 1);
}

bool BatchReader::Refill()
{
    m_begin = m_end = 0;
    std::streamsize ready = 0;
    try {
        ready = m_input.in_avail();
        if (ready <= 0) {
            if (m_beforeWait)
                m_beforeWait();
            if (ready < 0 || std::streambuf::traits_type::eq_int_type(
                                 m_input.sgetc(), std::streambuf::traits_type::eof()))
                return false;
            ready = std::max<std::streamsize>(m_input.in_avail(), 1);
        }
        // Never ask for more than is ready: a stream buffer waits until it has
        // all it was asked for.
        const auto wanted = std::min<std::streamsize>(ready, static_cast<std::streamsize>(m_buffer.size()));
        m_end = static_cast<std::size_t>(m_input.sgetn(m_buffer.data(), wanted));
    } catch (...) {
        m_failed = true;
        return false;
    }
    return m_end > 0;
}

BatchReader::Line BatchReader::Finish(std::string_view tail)
{
    Line line;
    const char last = !tail.empty() ? tail.back() : !m_pending.empty() ? m_pending.back() : '\0';
    if (m_pendingTooLong || !Fits(m_pending.size() + tail.size(), last)) {
        line.TooLong = true;
    } else if (m_pending.empty()) {
        line.Text = tail;
    } else {
        m_pending.append(tail);
        line.Text = m_pending;
    }
    return line;
}

std::optional<BatchReader::Line> BatchReader::Next()
{
    // What the previous call returned from m_pending has been used by now.
    if (m_pendingTooLong || !m_pending.empty()) {
        m_pending.clear();
        m_pendingTooLong = false;
    }
    while (true) {
        if (m_begin == m_end) {
            if (m_atEnd || !Refill()) {
                m_atEnd = true;
                if (m_pending.empty() && !m_pendingTooLong)
                    return std::nullopt;
                return Finish({});
            }
        }
        const char* const start = m_buffer.data() + m_begin;
        const std::size_t available = m_end - m_begin;
        const auto* const newline = static_cast<const char*>(std::memchr(start, '\n', available));
        if (newline != nullptr) {
            const auto length = static_cast<std::size_t>(newline - start);
            m_begin += length + 1;
            return Finish({start, length});
        }
        // The line goes on in the next buffer: keep its start, or only the
        // fact that it is already too long.
        m_begin = m_end;
        if (m_pendingTooLong || !Fits(m_pending.size() + available, start[available - 1])) {
            m_pending.clear();
            m_pendingTooLong = true;
        } else {
            m_pending.append(start, available);
        }
    }
}

} // namespace storagecalc
