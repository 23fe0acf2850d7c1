// Speed of the engine's hot paths: scoring, one filter over the full table,
// and a whole game of the Brain.
#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "engine/candidates.h"
#include "engine/number.h"

namespace {

// All 3024 Numbers, taken from a freshly built table.
const std::vector<engine::Digits> &AllNumbers()
{
    static const std::vector<engine::Digits> all = [] {
        engine::BuildCandidates();
        return std::vector<engine::Digits>(engine::Candidates.begin(), engine::Candidates.end());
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
void BM_FilterFullTable(benchmark::State &state)
{
    const engine::Answer answer{int(state.range(0) / 10), int(state.range(0) % 10)};
    const engine::Digits guess{5, 2, 9, 1};
    engine::BuildCandidates();
    const auto full = engine::Candidates;
    for (auto _ : state) {
        state.PauseTiming();
        engine::Candidates = full;
        engine::CandidateCount = engine::CandidateCapacity;
        state.ResumeTiming();
        benchmark::DoNotOptimize(engine::FilterCandidates(guess, answer));
        benchmark::ClobberMemory();
    }
    state.counters["kept"] = engine::CandidateCount;
    state.SetItemsProcessed(state.iterations() * engine::CandidateCapacity);
}
BENCHMARK(BM_FilterFullTable)->ArgName("bc")->Arg(0)->Arg(2)->Arg(11)->Arg(40);

// A whole game against one player number, answered truthfully: build, draw
// the first guess and the hidden number, then answer, filter and pick until
// the Brain has the number.  Each iteration plays the next seed of a fixed
// series, so the figure is an average over many different games.
void BM_BrainGame(benchmark::State &state)
{
    const engine::Digits secret{5, 2, 9, 1};
    engine::SetFixedSeed(1);
    std::int64_t guesses = 0;
    for (auto _ : state) {
        engine::ReseedRandom();
        engine::BuildCandidates();
        engine::Number guess = engine::DrawNumber();
        benchmark::DoNotOptimize(engine::DrawNumber());
        for (;;) {
            ++guesses;
            const engine::Answer answer = engine::ScoreGuess(guess.digits, secret);
            if (answer.bulls == 4)
                break;
            engine::FilterCandidates(guess.digits, answer);
            if (engine::CandidateCount == 1) {
                ++guesses; // the Brain claims the last candidate
                break;
            }
            engine::PickCandidate(guess);
        }
        benchmark::ClobberMemory();
    }
    engine::ClearFixedSeed();
    state.counters["guesses"] = benchmark::Counter(double(guesses) / double(state.iterations()));
}
BENCHMARK(BM_BrainGame);

} // namespace

BENCHMARK_MAIN();
