/*
 * Scores guesses, converts numbers between digits and text, and supplies the random draws behind
 * them. Both scoring functions share one pair-counting template, so integers and characters follow
 * the same rule. DrawNumber takes its digits from Random::below, whose draws come from one
 * generator that reseed and setFixedSeed restart. Adding, dropping or reordering a draw therefore
 * changes what a replay with a fixed seed yields.
 */
#include "engine/number.h"

#include <algorithm>
#include <chrono>

namespace engine {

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
            // For 1234 against 1325 the 1s meet at the same index, one bull, while 2 and 3 each
            // meet across indices, two cows.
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

Number DrawNumber(Random &random)
{
    Digits d{0, 0, 0, 0};
    for (std::size_t pos = 0; pos < 4; ++pos) {
        for (;;) {
            // A 0 or a digit already placed is drawn again, not adjusted, which keeps the
            // remaining digits equally likely but makes the number of draws vary.
            const std::int32_t v = random.below(10);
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

int Random::below(int n)
{
    std::uniform_int_distribution<int> pick(0, n - 1);
    return pick(m_generator);
}

void Random::reseed()
{
    if (m_fixedSeed) {
        // Replayable: every reseed moves on to the next seed of the series.
        m_generator.seed(*m_fixedSeed + m_gamesSeeded++);
        return;
    }
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    m_generator.seed(static_cast<std::uint64_t>(now));
}

void Random::setFixedSeed(std::uint64_t seed)
{
    m_fixedSeed = seed;
    m_gamesSeeded = 0;
    m_generator.seed(seed);
}

void Random::clearFixedSeed()
{
    // The generator keeps its present state until the next reseed, which then uses the clock.
    m_fixedSeed.reset();
}

} // namespace engine
