// Speed of the engine's hot paths: scoring, one filter over the full table,
// and a whole game of the Brain.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <vector>

#include "engine/candidates.h"
#include "engine/number.h"
#include "engine/selfplay.h"

namespace {

// The random source and the Brain's table this program plays with.
engine::Random randomSource;
engine::CandidateTable table;

// All 3024 Numbers, taken from a freshly built table.
const std::vector<engine::Digits> &AllNumbers()
{
    static const std::vector<engine::Digits> all = [] {
        table.build();
        return std::vector<engine::Digits>(table.entries.begin(), table.entries.end());
    }();
    return all;
}

// One score per iteration, walking through varied pairs so that nothing is
// folded at compile time or predicted from a fixed pair.
void BM_ScoreGuess(benchmark::State &state)
{
    const auto &all = AllNumbers();
    std::size_t i = 0, j = 1511;
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::ScoreGuess(all[i], all[j]));
        if (++i == all.size())
            i = 0;
        j = j + 7 < all.size() ? j + 7 : j + 7 - all.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ScoreGuess);

// One filter over all 3024 entries, the first answer of a game.  The argument
// is the answer's bulls * 10 + cows, which sets how many entries are copied.
// Each iteration first puts the full table back; that copy is not timed: the
// clock runs around the filter alone (manual time), since pausing the
// benchmark's own timer costs more than a filter of a few microseconds.
void BM_FilterFullTable(benchmark::State &state)
{
    const engine::Answer answer{int(state.range(0) / 10), int(state.range(0) % 10)};
    const engine::Digits guess{5, 2, 9, 1};
    table.build();
    const auto full = table.entries;
    for (auto _ : state) {
        table.entries = full;
        table.count = engine::CandidateCapacity;
        benchmark::ClobberMemory();
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(table.filter(guess, answer));
        benchmark::ClobberMemory();
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    state.counters["kept"] = table.count;
    state.SetItemsProcessed(state.iterations() * engine::CandidateCapacity);
}
BENCHMARK(BM_FilterFullTable)->ArgName("bc")->Arg(0)->Arg(2)->Arg(11)->Arg(40)->UseManualTime();

// A whole game against one player number, answered truthfully, as
// engine::PlayTruthfully plays it.  Each iteration plays the next seed of a
// fixed series, so the figure is an average over many different games.
void BM_BrainGame(benchmark::State &state)
{
    const engine::Digits secret{5, 2, 9, 1};
    randomSource.setFixedSeed(1);
    std::int64_t guesses = 0;
    for (auto _ : state) {
        guesses += engine::PlayTruthfully(randomSource, table, secret, engine::CandidateCapacity);
        benchmark::ClobberMemory();
    }
    randomSource.clearFixedSeed();
    state.counters["guesses"] = benchmark::Counter(double(guesses) / double(state.iterations()));
}
BENCHMARK(BM_BrainGame);

} // namespace

BENCHMARK_MAIN();
