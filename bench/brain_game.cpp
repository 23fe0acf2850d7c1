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

namespace {

constexpr std::uint64_t Seed = 1'000'000;
constexpr int GuessLimit = 30;

// Returns the Brain's guesses until it had the player's number, 0 if the
// game went wrong.  The player's truthful answer is part of the game.
[[gnu::noinline]] int PlayWholeGame(const engine::Digits &player)
{
    engine::ReseedRandom();
    engine::BuildCandidates();
    engine::Number guess = engine::DrawNumber();
    engine::DrawNumber(); // the Brain's own hidden number
    for (int guesses = 1; guesses <= GuessLimit; ++guesses) {
        const engine::Answer answer = engine::ScoreGuess(guess.digits, player);
        if (answer.bulls == 4)
            return guesses;
        if (!engine::FilterCandidates(guess.digits, answer))
            return 0;
        if (engine::CandidateCount == 1)
            return engine::Candidates[0] == player ? guesses + 1 : 0;
        engine::PickCandidate(guess);
    }
    return 0;
}

} // namespace

int main()
{
    engine::BuildCandidates();
    const std::vector<engine::Digits> players(engine::Candidates.begin(), engine::Candidates.end());
    engine::SetFixedSeed(Seed);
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
