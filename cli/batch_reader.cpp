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
    : input_(input), beforeWait_(std::move(beforeWait)), buffer_(BufferSize)
{
    pending_.reserve(MaxBatchLineLength + 1);
}

bool BatchReader::Refill()
{
    begin_ = end_ = 0;
    std::streamsize ready = 0;
    try {
        ready = input_.in_avail();
        if (ready <= 0) {
            if (beforeWait_)
                beforeWait_();
            if (ready < 0 || std::streambuf::traits_type::eq_int_type(
                                 input_.sgetc(), std::streambuf::traits_type::eof()))
                return false;
            ready = std::max<std::streamsize>(input_.in_avail(), 1);
        }
        // Never ask for more than is ready: a stream buffer waits until it has
        // all it was asked for.
        const auto wanted = std::min<std::streamsize>(ready, static_cast<std::streamsize>(buffer_.size()));
        end_ = static_cast<std::size_t>(input_.sgetn(buffer_.data(), wanted));
    } catch (...) {
        failed_ = true;
        return false;
    }
    return end_ > 0;
}

BatchReader::Line BatchReader::Finish(std::string_view tail)
{
    Line line;
    const char last = !tail.empty() ? tail.back() : !pending_.empty() ? pending_.back() : '\0';
    if (pendingTooLong_ || !Fits(pending_.size() + tail.size(), last)) {
        line.TooLong = true;
    } else if (pending_.empty()) {
        line.Text = tail;
    } else {
        pending_.append(tail);
        line.Text = pending_;
    }
    return line;
}

std::optional<BatchReader::Line> BatchReader::Next()
{
    // What the previous call returned from pending_ has been used by now.
    if (pendingTooLong_ || !pending_.empty()) {
        pending_.clear();
        pendingTooLong_ = false;
    }
    while (true) {
        if (begin_ == end_) {
            if (atEnd_ || !Refill()) {
                atEnd_ = true;
                if (pending_.empty() && !pendingTooLong_)
                    return std::nullopt;
                return Finish({});
            }
        }
        const char* const start = buffer_.data() + begin_;
        const std::size_t available = end_ - begin_;
        const auto* const newline = static_cast<const char*>(std::memchr(start, '\n', available));
        if (newline != nullptr) {
            const auto length = static_cast<std::size_t>(newline - start);
            begin_ += length + 1;
            return Finish({start, length});
        }
        // The line goes on in the next buffer: keep its start, or only the
        // fact that it is already too long.
        begin_ = end_;
        if (pendingTooLong_ || !Fits(pending_.size() + available, start[available - 1])) {
            pending_.clear();
            pendingTooLong_ = true;
        } else {
            pending_.append(start, available);
        }
    }
}

} // namespace storagecalc
