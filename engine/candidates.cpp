#include "engine/candidates.h"

namespace engine {

std::array<Digits, CandidateCapacity> Candidates{};
std::int32_t CandidateCount = 0;

void BuildCandidates()
{
    CandidateCount = CandidateCapacity;
    std::size_t next = 0;
    for (std::int32_t a = 1; a <= 9; ++a)
        for (std::int32_t b = 1; b <= 9; ++b) {
            if (b == a)
                continue;
            for (std::int32_t c = 1; c <= 9; ++c) {
                if (c == a || c == b)
                    continue;
                for (std::int32_t d = 1; d <= 9; ++d) {
                    if (d == a || d == b || d == c)
                        continue;
                    Candidates[next++] = {a, b, c, d};
                }
            }
        }
}

bool FilterCandidates(const Digits &guess, Answer answer)
{
    std::int32_t kept = 0;
    for (std::int32_t e = 0; e < CandidateCount; ++e) {
        if (ScoreGuess(Candidates[e], guess) == answer)
            Candidates[kept++] = Candidates[e]; // kept <= e: never overwrites an unread entry
    }
    CandidateCount = kept;
    return CandidateCount > 0;
}

bool PickCandidate(Number &out)
{
    if (CandidateCount == 0)
        return false;
    int r = 0;
    while (r == 0)
        r = RandomBelow(CandidateCount + 1);
    out.set(Candidates[r - 1]);
    return true;
}

void ClearCandidates()
{
    for (auto &entry : Candidates)
        entry = {0, 0, 0, 0};
    CandidateCount = 0;
}

} // namespace engine
