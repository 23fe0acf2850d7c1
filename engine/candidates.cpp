#include "engine/candidates.h"

namespace engine {

namespace {

// Every Number in ascending order: the first digit the outermost loop, each
// later digit from 1 to 9 skipping those already taken.  Made once by the
// compiler, so that building the table at every game start is one copy.
constexpr std::array<Digits, CandidateCapacity> AllNumbers = [] {
    std::array<Digits, CandidateCapacity> table{};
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
                    table[next++] = {a, b, c, d};
                }
            }
        }
    return table;
}();

static_assert(AllNumbers.front() == Digits{1, 2, 3, 4} && AllNumbers.back() == Digits{9, 8, 7, 6});

} // namespace

void CandidateTable::build()
{
    entries = AllNumbers;
    count = CandidateCapacity;
}

bool CandidateTable::filter(const Digits &guess, Answer answer)
{
    // The scoring rule unrolled for one guess against many entries.  held[v]
    // is how many positions of the guess hold the value v, so the pairs
    // (i, j) with entry[i] == guess[j] number held[entry[0]] + ... +
    // held[entry[3]]; the bulls are the pairs with i == j and the cows the
    // rest.  Values outside 0 .. 15 (never in a game) take ScoreGuess itself.
    constexpr std::int32_t Small = ~std::int32_t{15};
    std::array<std::int32_t, 16> held{};
    const bool smallGuess = ((guess[0] | guess[1] | guess[2] | guess[3]) & Small) == 0;
    if (smallGuess)
        for (std::int32_t v : guess)
            ++held[static_cast<std::size_t>(v)];
    const std::int32_t wantBulls = answer.bulls;
    const std::int32_t wantPairs = answer.bulls + answer.cows;

    std::int32_t kept = 0;
    for (std::int32_t e = 0; e < count; ++e) {
        const Digits entry = entries[static_cast<std::size_t>(e)];
        bool match;
        if (smallGuess && ((entry[0] | entry[1] | entry[2] | entry[3]) & Small) == 0) {
            const std::int32_t bulls = std::int32_t(entry[0] == guess[0]) + std::int32_t(entry[1] == guess[1])
                                       + std::int32_t(entry[2] == guess[2]) + std::int32_t(entry[3] == guess[3]);
            const std::int32_t pairs =
                held[static_cast<std::size_t>(entry[0])] + held[static_cast<std::size_t>(entry[1])]
                + held[static_cast<std::size_t>(entry[2])] + held[static_cast<std::size_t>(entry[3])];
            match = bulls == wantBulls && pairs == wantPairs;
        } else {
            match = ScoreGuess(entry, guess) == answer;
        }
        if (match)
            entries[static_cast<std::size_t>(kept++)] = entry; // kept <= e: never overwrites an unread entry
    }
    count = kept;
    return count > 0;
}

bool CandidateTable::pick(Random &random, Number &out) const
{
    if (count == 0)
        return false;
    int r = 0;
    while (r == 0)
        r = random.below(count + 1);
    out.set(entries[static_cast<std::size_t>(r - 1)]);
    return true;
}

void CandidateTable::clear()
{
    for (auto &entry : entries)
        entry = {0, 0, 0, 0};
    count = 0;
}

} // namespace engine
