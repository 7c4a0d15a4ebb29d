// One press of "Calculate" on each page: the arithmetic and the result texts,
// exactly as the window and storagecalc run them.

#include "core/calculations.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

namespace {

// The inputs change on every iteration so that nothing can be computed once
// and hoisted out of the loop.
constexpr std::array<float, 8> BitRates{25.0f, 17.5f, 100.0f, 8.75f, 50.0f, 35.0f, 12.5f, 4321.25f};

void StoragePage(benchmark::State& state)
{
    std::uint32_t i = 0;
    for (auto _ : state) {
        StorageResult result = CalculateStorage(BitRates[i % BitRates.size()],
                                                static_cast<std::int32_t>(i % 5),
                                                static_cast<float>(1 + i % 2000), ".");
        benchmark::DoNotOptimize(result);
        ++i;
    }
}
BENCHMARK(StoragePage);

void TimePage(benchmark::State& state)
{
    std::uint32_t i = 0;
    for (auto _ : state) {
        TimeResult result = CalculateTime(BitRates[i % BitRates.size()],
                                          static_cast<std::int32_t>(i % 5),
                                          static_cast<float>(1 + i % 2000), ".");
        benchmark::DoNotOptimize(result);
        ++i;
    }
}
BENCHMARK(TimePage);

} // namespace

BENCHMARK_MAIN();
