#include "engine/number.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <random>

namespace engine {

namespace {

std::mt19937_64 &source()
{
    static std::mt19937_64 generator{0};
    return generator;
}

std::optional<std::uint64_t> fixedSeed;
std::uint64_t gamesSeeded = 0;

} // namespace

void Number::set(const Digits &d)
{
    digits = d;
    text = TextOf(d);
}

void Number::clear()
{
    digits = {0, 0, 0, 0};
    text.clear();
}

namespace {

// Bulls and cows of the first `na` items of `a` against the first `nb` of `b`.
template <typename A, typename B>
Answer Score(const A &a, std::size_t na, const B &b, std::size_t nb)
{
    Answer result;
    for (std::size_t i = 0; i < na; ++i) {
        for (std::size_t j = 0; j < nb; ++j) {
            if (a[i] != b[j])
                continue;
            if (i == j)
                ++result.bulls;
            else
                ++result.cows;
        }
    }
    return result;
}

} // namespace

Answer ScoreGuess(const Digits &a, const Digits &b)
{
    return Score(a, 4, b, 4);
}

Answer ScoreText(const std::string &a, const std::string &b)
{
    return Score(a, std::min<std::size_t>(a.size(), 4), b, std::min<std::size_t>(b.size(), 4));
}

Digits DigitsOf(const std::string &text)
{
    Digits d{0, 0, 0, 0};
    for (std::size_t i = 0; i < 4 && i < text.size(); ++i)
        d[i] = DigitValue(text[i]);
    return d;
}

std::string TextOf(const Digits &d)
{
    std::string text(4, '0');
    for (std::size_t i = 0; i < 4; ++i)
        text[i] = static_cast<char>('0' + d[i]);
    return text;
}

Number DrawNumber()
{
    Digits d{0, 0, 0, 0};
    for (std::size_t pos = 0; pos < 4; ++pos) {
        for (;;) {
            const std::int32_t v = RandomBelow(10);
            bool taken = v == 0;
            for (std::size_t k = 0; k < pos && !taken; ++k)
                taken = d[k] == v;
            if (!taken) {
                d[pos] = v;
                break;
            }
        }
    }
    Number n;
    n.set(d);
    return n;
}

int RandomBelow(int n)
{
    std::uniform_int_distribution<int> pick(0, n - 1);
    return pick(source());
}

void ReseedRandom()
{
    if (fixedSeed) {
        // Replayable: every reseed moves on to the next seed of the series.
        source().seed(*fixedSeed + gamesSeeded++);
        return;
    }
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    source().seed(static_cast<std::uint64_t>(now));
}

void SetFixedSeed(std::uint64_t seed)
{
    fixedSeed = seed;
    gamesSeeded = 0;
    source().seed(seed);
}

void ClearFixedSeed()
{
    fixedSeed.reset();
}

} // namespace engine
