// The side that plays against the player, and the Brain that plays it.
#pragma once

#include "engine/candidates.h"
#include "engine/number.h"

namespace match {

// What the match asks of its opponent.
class Opponent
{
public:
    virtual ~Opponent() = default;

    // A new game: the opponent's first guess, then its own hidden number.
    virtual void newGame(engine::Number &firstGuess, engine::Number &hidden) = 0;
    // The player's answer to `guess`; false when it contradicts the answers
    // before it, so that no number is left.
    virtual bool hear(const engine::Digits &guess, engine::Answer answer) = 0;
    // The next guess; false when the opponent has none.
    virtual bool nextGuess(engine::Number &guess) = 0;
    // Whether the guess just made is the only number left, which the
    // opponent then claims without asking.
    virtual bool sure() const = 0;
    // Between games: forgets everything it knew.
    virtual void forget() = 0;
};

// The Brain: keeps every number still consistent with the player's answers
// and picks each guess uniformly at random from them.  The random source
// and the table belong to the application, which hands them over.
class Brain : public Opponent
{
public:
    Brain(engine::Random &random, engine::CandidateTable &table) : m_random(random), m_table(table) {}

    void newGame(engine::Number &firstGuess, engine::Number &hidden) override
    {
        m_random.reseed();
        m_table.build();
        // The guess is drawn before the hidden number, from the same sequence.
        firstGuess = engine::DrawNumber(m_random);
        hidden = engine::DrawNumber(m_random);
    }
    bool hear(const engine::Digits &guess, engine::Answer answer) override { return m_table.filter(guess, answer); }
    bool nextGuess(engine::Number &guess) override { return m_table.pick(m_random, guess); }
    bool sure() const override { return m_table.count == 1; }
    void forget() override { m_table.clear(); }

private:
    engine::Random &m_random;
    engine::CandidateTable &m_table;
};

} // namespace match
