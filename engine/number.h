// Numbers, answers and the random source the game draws them from.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <string>

namespace engine {

// Four digits, positions 1 to 4 stored at indices 0 to 3.
using Digits = std::array<std::int32_t, 4>;

// A hidden number or a guess: four different digits 1 to 9, held both as
// integers and as the four-character text of those digits.
struct Number {
    Digits digits{};
    std::string text;

    // Stores the digits and rebuilds the text from them.
    void set(const Digits &d);
    // All four digits 0 and an empty text, the state before a game.
    void clear();
};

// Bulls and cows of one guess against one hidden number.
struct Answer {
    int bulls = 0;
    int cows = 0;
    friend bool operator==(const Answer &, const Answer &) = default;
};

// Bulls: equal digits at equal positions. Cows: ordered pairs of different
// positions (i, j) with a[i] == b[j]. Symmetric in its two arguments.
Answer ScoreGuess(const Digits &a, const Digits &b);

// The same rule on characters: a position beyond the end of either text
// matches nothing.  Used where both sides are held as text.
Answer ScoreText(const std::string &a, const std::string &b);

// The digit value of a digit character, as the text form is read back.
inline std::int32_t DigitValue(char c)
{
    return c - '0';
}
Digits DigitsOf(const std::string &text);
std::string TextOf(const Digits &d);

// The source of every random draw of a game.  The application owns one and
// hands it to the match; a test or a benchmark makes its own, seeded.
class Random
{
public:
    // Uniform over 0 .. n-1, for n >= 1.
    int below(int n);

    // Seeds from the system clock; done at every game start.
    void reseed();

    // Seeds with a fixed value, so that a test or a benchmark can replay
    // exact draws.  Once set, the n-th reseed after it seeds with seed + n
    // (n from 0), until clearFixedSeed.
    void setFixedSeed(std::uint64_t seed);
    void clearFixedSeed();

private:
    std::mt19937_64 m_generator{0};
    std::optional<std::uint64_t> m_fixedSeed;
    std::uint64_t m_gamesSeeded = 0;
};

// A Number drawn uniformly from all 3024, position by position.
Number DrawNumber(Random &random);

} // namespace engine
