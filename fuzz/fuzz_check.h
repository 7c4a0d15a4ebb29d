#pragma once
// A failed property in a fuzz target: say which and where, then abort so that
// libFuzzer keeps the input that got there. Not assert(), which a release
// build compiles away.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

[[noreturn]] inline void FuzzFailure(const char* condition, const char* file, int line)
{
    std::fprintf(stderr, "%s:%d: property failed: %s\n", file, line, condition);
    std::abort();
}

#define FUZZ_REQUIRE(condition) \
    ((condition) ? static_cast<void>(0) : FuzzFailure(#condition, __FILE__, __LINE__))

// The fuzzer's bytes, taken a value at a time; past the end, values are zero.
struct FuzzBytes {
    const std::uint8_t* data;
    std::size_t size;

    template <class T>
    T Take()
    {
        T value{};
        const std::size_t n = std::min(sizeof value, size);
        std::memcpy(&value, data, n);
        data += n;
        size -= n;
        return value;
    }

    std::string TakeRaw(std::size_t length)
    {
        length = std::min(length, size);
        std::string raw(reinterpret_cast<const char*>(data), length);
        data += length;
        size -= length;
        return raw;
    }
};
