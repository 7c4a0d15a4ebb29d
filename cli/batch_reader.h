#pragma once
// Splits the batch input into lines with a fixed limit, so that no input, a
// stream of zeros without a newline included, can make the program hold more
// of it than one read buffer (64 KiB) and one line (4 KiB).

#include <cstddef>
#include <functional>
#include <optional>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

namespace storagecalc {

// No valid batch line is longer than a few dozen bytes. The "\r" of a line
// ending in "\r\n" does not count.
inline constexpr std::size_t MaxBatchLineLength = 4096;

class BatchReader {
public:
    struct Line {
        std::string_view Text; // without its "\n"; empty when TooLong
        bool TooLong = false;  // longer than MaxBatchLineLength: skipped, not stored
    };

    // `beforeWait` runs whenever no input is ready and the next read would
    // wait, so that answers reach a program that feeds one line at a time.
    BatchReader(std::streambuf& input, std::function<void()> beforeWait);

    // The next line (valid until the next call), or nothing at the end of the
    // input. A last line without a "\n" counts; an empty input has no lines.
    std::optional<Line> Next();

    // True when reading stopped on an error rather than at the end.
    bool Failed() const { return m_failed; }

private:
    bool Refill();
    Line Finish(std::string_view tail);

    std::streambuf& m_input;
    std::function<void()> m_beforeWait;
    std::vector<char> m_buffer;
    std::size_t m_begin = 0;
    std::size_t m_end = 0;
    std::string m_pending; // a line's start that ended a buffer
    bool m_pendingTooLong = false;
    bool m_atEnd = false;
    bool m_failed = false;
};

} // namespace storagecalc
