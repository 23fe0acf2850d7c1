// The Brain against a player who answers every guess truthfully: one whole
// game of the Brain's side, played as the program plays it, for the tests
// and the benchmarks.
#pragma once

#include "engine/candidates.h"
#include "engine/number.h"

namespace engine {

// Plays one game against the player's number `player`: reseeds the random
// source, builds the table, draws the Brain's first guess and then its own
// hidden number, and answers each guess truthfully; every answer filters the
// table, and the Brain picks its next guess until its guess is the number
// (4 bulls) or one candidate is left, which it claims.  `onAnswer(guess,
// answer)` runs after each answer has filtered the table.
//
// Returns how many guesses the Brain needed, its claim of the last
// candidate counted as one; 0 if the table emptied, the claim was not the
// player's number, or the game ran past `guessLimit` guesses.
template <typename OnAnswer>
int PlayTruthfully(const Digits &player, int guessLimit, OnAnswer &&onAnswer)
{
    ReseedRandom();
    BuildCandidates();
    Number guess = DrawNumber();
    DrawNumber();   // the Brain's own hidden number, drawn next in a real game
    for (int guesses = 1; guesses <= guessLimit; ++guesses) {
        const Answer answer = ScoreGuess(guess.digits, player);
        const bool left = FilterCandidates(guess.digits, answer);
        onAnswer(static_cast<const Number &>(guess), answer);
        if (!left)
            return 0;
        if (answer.bulls == 4)
            return guesses;
        if (CandidateCount == 1)
            return Candidates[0] == player ? guesses + 1 : 0;
        PickCandidate(guess);
    }
    return 0;
}

inline int PlayTruthfully(const Digits &player, int guessLimit)
{
    return PlayTruthfully(player, guessLimit, [](const Number &, Answer) {});
}

} // namespace engine
