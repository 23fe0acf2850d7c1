// The Brain's table of every Number still consistent with the player's answers.
#pragma once

#include "engine/number.h"

namespace engine {

inline constexpr int CandidateCapacity = 3024;

// Entries 1 .. count (indices 0 .. count-1) are live, in ascending order;
// the entries after them are never read.  One fixed block for the whole
// run: nothing is allocated during play.  The application owns one table
// and hands it to the Brain; a test makes its own.
class CandidateTable
{
public:
    std::array<Digits, CandidateCapacity> entries{};
    std::int32_t count = 0;

    // Fills all 3024 entries in ascending order; count becomes 3024.
    void build();

    // Keeps, in place and in order, the entries that would score `answer`
    // against `guess`.  Returns false when no entry is left: the answers
    // contradict each other and the caller must end the game.
    bool filter(const Digits &guess, Answer answer);

    // A live entry chosen uniformly at random.  Draws random.below(count + 1)
    // until it is not 0, so entry r (1-based) is picked.  Returns false and
    // leaves `out` alone when the table is empty.
    bool pick(Random &random, Number &out) const;

    // Zeroes every entry and the count.
    void clear();
};

} // namespace engine
