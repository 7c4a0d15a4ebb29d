#pragma once
// A failed property in a fuzz target: say which and where, then abort so that
// libFuzzer keeps the input that got there. Not assert(), which a release
// build compiles away.

#include <cstdio>
#include <cstdlib>

[[noreturn]] inline void FuzzFailure(const char* condition, const char* file, int line)
{
    std::fprintf(stderr, "%s:%d: property failed: %s\n", file, line, condition);
    std::abort();
}

#define FUZZ_REQUIRE(condition) \
    ((condition) ? static_cast<void>(0) : FuzzFailure(#condition, __FILE__, __LINE__))
