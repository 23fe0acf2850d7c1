// STUB
#include <benchmark/benchmark.h>
static void BM_None(benchmark::State &state) { for (auto _ : state) {} }
BENCHMARK(BM_None);
BENCHMARK_MAIN();
