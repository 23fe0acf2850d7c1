// The Brain against a player who answers every guess truthfully: one whole
// game of the Brain's side, played as the program plays it, for the tests
// and the benchmarks.
#pragma once

#include "engine/candidates.h"
#include "engine/number.h"

namespace engine {

// Plays one game against the player's number `player`: reseeds `random`,
// builds `table`, draws the Brain's first guess and then its own
// hidden number, and answers each guess truthfully; every answer filters the
// table, and the Brain picks its next guess until its guess is the number
// (4 bulls) or one candidate is left, which it claims.  `onAnswer(guess,
// answer)` runs after each answer has filtered the table.
//
// Returns how many guesses the Brain needed, its claim of the last
// candidate counted as one; 0 if the table emptied, the claim was not the
// player's number, or the game ran past `guessLimit` guesses.
template <typename OnAnswer>
int PlayTruthfully(Random &random, CandidateTable &table, const Digits &player, int guessLimit, OnAnswer &&onAnswer)
{
    random.reseed();
    table.build();
    Number guess = DrawNumber(random);
    DrawNumber(random); // the Brain's own hidden number, drawn next in a real game
    for (int guesses = 1; guesses <= guessLimit; ++guesses) {
        const Answer answer = ScoreGuess(guess.digits, player);
        const bool left = table.filter(guess.digits, answer);
        onAnswer(static_cast<const Number &>(guess), answer);
        if (!left)
            return 0;
        if (answer.bulls == 4)
            return guesses;
        if (table.count == 1)
            return table.entries[0] == player ? guesses + 1 : 0;
        table.pick(random, guess);
    }
    return 0;
}

inline int PlayTruthfully(Random &random, CandidateTable &table, const Digits &player, int guessLimit)
{
    return PlayTruthfully(random, table, player, guessLimit, [](const Number &, Answer) {});
}

} // namespace engine
