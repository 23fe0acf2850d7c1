// What one whole game costs the Brain, for counting under callgrind: plays
// one game against every player number, seeded, as the program plays it
// (reseed, build the table, draw the first guess and the hidden number, then
// filter and pick until the Brain has the number), each game inside
// PlayWholeGame.  `make bench` runs it as
//     valgrind --tool=callgrind --toggle-collect='*PlayWholeGame*' brain_game
// and divides the instructions collected by the games printed.
#include <cstdint>
#include <cstdio>
#include <vector>

#include "engine/candidates.h"
#include "engine/number.h"
#include "engine/selfplay.h"

namespace {

// The random source and the Brain's table this program plays with.
engine::Random randomSource;
engine::CandidateTable table;

constexpr std::uint64_t Seed = 1'000'000;
constexpr int GuessLimit = 30;

// The game the tests and the other benchmarks play, kept out of line so
// that callgrind counts it, and only it.  Returns the Brain's guesses until
// it had the player's number, 0 if the game went wrong.
[[gnu::noinline]] int PlayWholeGame(const engine::Digits &player)
{
    return engine::PlayTruthfully(randomSource, table, player, GuessLimit);
}

} // namespace

int main()
{
    table.build();
    const std::vector<engine::Digits> players(table.entries.begin(), table.entries.end());
    randomSource.setFixedSeed(Seed);
    long guesses = 0;
    int failed = 0;
    for (const engine::Digits &player : players) {
        const int played = PlayWholeGame(player);
        guesses += played;
        failed += played == 0;
    }
    std::printf("games %zu\nguesses %ld\nfailed %d\n", players.size(), guesses, failed);
    return failed == 0 ? 0 : 1;
}
