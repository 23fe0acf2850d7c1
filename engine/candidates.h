// The Brain's table of every Number still consistent with the player's answers.
#pragma once

#include "engine/number.h"

namespace engine {

inline constexpr int CandidateCapacity = 3024;

// Entries 1 .. CandidateCount (indices 0 .. CandidateCount-1) are live, in
// ascending order; the entries after them are never read.  One fixed block
// for the whole run: nothing is allocated during play.
extern std::array<Digits, CandidateCapacity> Candidates;
extern std::int32_t CandidateCount;

// Fills all 3024 entries in ascending order; CandidateCount becomes 3024.
void BuildCandidates();

// Keeps, in place and in order, the entries that would score `answer`
// against `guess`.  Returns false when no entry is left: the answers
// contradict each other and the caller must end the game.
bool FilterCandidates(const Digits &guess, Answer answer);

// A live entry chosen uniformly at random.  Draws RandomBelow(count + 1)
// until it is not 0, so entry r (1-based) is picked.  Returns false and
// leaves `out` alone when the table is empty.
bool PickCandidate(Number &out);

// Zeroes every entry and CandidateCount.
void ClearCandidates();

} // namespace engine
