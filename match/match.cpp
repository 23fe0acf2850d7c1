#include "match/match.h"

#include <algorithm>

namespace match {

namespace {

bool HasRepeatedDigit(const std::string &guess)
{
    for (std::size_t i = 0; i < guess.size(); ++i)
        for (std::size_t j = i + 1; j < guess.size(); ++j)
            if (guess[i] == guess[j])
                return true;
    return false;
}

} // namespace

void Match::removeListener(Listener *listener)
{
    m_listeners.erase(std::remove(m_listeners.begin(), m_listeners.end(), listener), m_listeners.end());
}

void Match::changed(Change change)
{
    // Listeners may come and go while a change is heard (a window made or
    // destroyed as it draws): the list is read afresh at every step.  No
    // listener acts on the match while it hears a change; the board shows an
    // outcome's dialog once the act that reported it is done.
    for (std::size_t i = 0; i < m_listeners.size(); ++i)
        m_listeners[i]->matchChanged(change);
}

void Match::setMessage(Message message, bool alert)
{
    m_state.message = message;
    m_state.alert = alert;
    changed(Change::Message);
}

// The move highlight; reported only when it moves.
void Match::setHighlight(Side side)
{
    if (m_state.highlighted == side)
        return;
    m_state.highlighted = side;
    changed(Change::Highlight);
}

void Match::setKeys(int from, int to, bool available)
{
    for (int d = from; d <= to; ++d)
        m_state.digits[static_cast<std::size_t>(d)] = available;
    changed(Change::Controls);
}

void Match::suspend(Outcome outcome, Next next)
{
    m_state.outcome = outcome;
    m_state.next = next;
    changed(Change::Outcome);
}

std::optional<engine::Answer> Match::answerFor(const std::string &number) const
{
    const std::string &guess = m_state.shownGuess;
    if (guess.empty() || guess.size() > 4 || number.empty() || number.size() > 4)
        return std::nullopt;
    return engine::ScoreText(guess, number);
}

void Match::setPlayerName(const std::string &name)
{
    m_state.playerName = name;
    changed(Change::PlayerName);
}

void Match::newGame()
{
    if (m_state.outcome != Outcome::None)
        return;
    resetBoard();
    startGame();
}

void Match::digit(int digit)
{
    if (m_state.outcome != Outcome::None || digit < 0 || digit > 9)
        return;
    if (m_state.turn == Side::Brain && digit <= 4) {
        // An answer takes 0 to 4 until both counts are keyed.
        if (!m_state.bulls) {
            m_state.bulls = digit;
            changed(Change::Bulls);
        } else if (!m_state.cows) {
            m_state.cows = digit;
            changed(Change::Cows);
            answerComplete();
        }
    } else if (m_state.turn == Side::Player && digit >= 1 && m_state.digits[static_cast<std::size_t>(digit)]) {
        // A guess takes each digit once: a keyed digit is no longer offered.
        m_state.guess += static_cast<char>('0' + digit);
        changed(Change::Guess);
        m_state.digits[static_cast<std::size_t>(digit)] = false;
        changed(Change::Controls);
        guessEntryCheck();
    }
}

// AnswerComplete: both counts keyed, OK confirms.
void Match::answerComplete()
{
    setKeys(0, 4, false);
    setMessage(Message::Confirm, false);
    m_state.ok = true;
    m_state.cancel = true;
    changed(Change::Controls);
    changed(Change::FocusOk);
}

// GuessEntryCheck: four digits keyed, OK confirms.
void Match::guessEntryCheck()
{
    if (m_state.guess.size() != 4)
        return;
    setKeys(1, 9, false);
    m_state.ok = true;
    changed(Change::Controls);
    changed(Change::FocusOk);
}

void Match::confirm()
{
    if (m_state.outcome != Outcome::None || !m_state.ok)
        return;
    Message refusal;
    if (m_state.turn == Side::Brain) {
        if (m_state.bulls.value_or(0) + m_state.cows.value_or(0) <= 4) {
            submitAnswer();
            return;
        }
        refusal = Message::SumRefusal;
    } else if (m_state.turn == Side::Player) {
        if (!HasRepeatedDigit(m_state.guess)) {
            evaluateGuess();
            return;
        }
        refusal = Message::RepeatRefusal;
    } else {
        return;
    }
    // A refused entry is discarded as Cancel discards it, and the refusal
    // takes the place of the turn's prompt, with the alert raised.
    cancel();
    setMessage(refusal, true);
}

void Match::cancel()
{
    if (m_state.outcome != Outcome::None)
        return;
    if (m_state.turn == Side::Brain) {
        setMessage(Message::BrainAsks, false);
        m_state.ok = false;
        changed(Change::Controls);
        changed(Change::FocusCancel);
        clearEntries(true, true, false);
        setKeys(0, 4, true);
    } else if (m_state.turn == Side::Player) {
        clearEntries(false, false, true);
        showPlayerTurn();
    }
}

void Match::clearEntries(bool bulls, bool cows, bool guess)
{
    if (bulls) {
        m_state.bulls.reset();
        changed(Change::Bulls);
    }
    if (cows) {
        m_state.cows.reset();
        changed(Change::Cows);
    }
    if (guess) {
        m_state.guess.clear();
        changed(Change::Guess);
    }
}

void Match::autoAnswer()
{
    if (m_state.outcome != Outcome::None)
        return;
    const std::optional<engine::Answer> answer = answerFor(m_notepad.number());
    if (!answer)
        return;
    m_state.bulls = answer->bulls;
    changed(Change::Bulls);
    m_state.cows = answer->cows;
    changed(Change::Cows);
    setKeys(0, 9, false);
    m_state.ok = true;
    changed(Change::Controls);
    changed(Change::FocusOk);
}

// The outcome is answered before the rest of its step runs, so that the
// step may lead to the next outcome (answers found contradictory once the
// Brain's find is answered).
void Match::acknowledge()
{
    if (m_state.outcome == Outcome::None)
        return;
    const Next next = m_state.next;
    m_state.outcome = Outcome::None;
    m_state.next = Next::None;
    switch (next) {
    case Next::None:
        break;
    case Next::HearFind:
        // A find waits only after an answer of four bulls.
        m_state.lastChance = true;
        hearAnswer({4, 0});
        break;
    case Next::HandOver:
        m_state.lastChance = true;
        handOverToPlayer();
        break;
    case Next::NewGame:
        resetBoard();
        startGame();
        break;
    case Next::NewGameThenGuess:
        resetBoard();
        startGame();
        passToBrain();
        break;
    }
}

void Match::load(const State &state)
{
    m_state = state;
    for (Change change : WholeState)
        changed(change);
    if (m_state.outcome != Outcome::None)
        changed(Change::Outcome);
}

// ResetBoard: an empty board, a cleared notepad, no keys until the game starts.
void Match::resetBoard()
{
    setHighlight(Side::None);
    m_state.shownGuess.clear();
    changed(Change::ShownGuess);
    m_state.brainHistory.clear();
    changed(Change::BrainHistory);
    m_state.playerHistory.clear();
    changed(Change::PlayerHistory);
    // The line is emptied; its alert stays until the next message.
    m_state.message = Message::None;
    changed(Change::Message);
    clearEntries(true, true, true);
    m_state.cancel = true;
    changed(Change::Controls);
    m_state.lastChance = false;
    m_state.turn = Side::Brain;
    m_state.brainGuess.clear();
    m_state.brainSecret.clear();
    m_opponent.forget();
    m_notepad.reset();
    m_state.ok = false;
    setKeys(0, 9, false);
}

// StartGame: the Brain's first guess and hidden number, and its turn.
void Match::startGame()
{
    m_opponent.newGame(m_state.brainGuess, m_state.brainSecret);
    m_state.shownGuess = m_state.brainGuess.text;
    changed(Change::ShownGuess);
    m_state.turn = Side::Brain;
    showBrainTurn();
}

// ShowBrainTurn: the answer uses only the digits 0 to 4.
void Match::showBrainTurn()
{
    setHighlight(Side::Brain);
    m_state.ok = false;
    changed(Change::Controls);
    changed(Change::FocusCancel);
    setKeys(0, 4, true);
    setMessage(Message::BrainAsks, false);
}

// SubmitAnswer: the answer goes into the Brain's history and its table; a
// find and a contradiction each wait for their dialog.
void Match::submitAnswer()
{
    const engine::Answer answer{m_state.bulls.value_or(0), m_state.cows.value_or(0)};
    m_state.brainHistory.push_back({m_state.brainGuess.text, answer.bulls, answer.cows});
    changed(Change::BrainHistory);
    if (answer.bulls == 4 && answer.cows == 0) {
        brainFoundNumber(Next::HearFind);
        return;
    }
    hearAnswer(answer);
}

// The table hears the answer to the Brain's guess: the player's move, or,
// when no number is left, DeclareInconsistent: a new game after its dialog,
// and the Brain is to move.
void Match::hearAnswer(engine::Answer answer)
{
    if (!m_opponent.hear(m_state.brainGuess.digits, answer)) {
        setMessage(Message::Contradiction, false);
        suspend(Outcome::Contradiction, Next::NewGame);
        return;
    }
    handOverToPlayer();
}

// HandOverToHuman.
void Match::handOverToPlayer()
{
    clearEntries(true, true, false);
    m_state.shownGuess.clear();
    changed(Change::ShownGuess);
    m_state.turn = Side::Player;
    if (m_state.highlighted == Side::Brain)
        setHighlight(Side::None);
    showPlayerTurn();
}

// ShowHumanTurn: a guess uses only the digits 1 to 9.
void Match::showPlayerTurn()
{
    setHighlight(Side::Player);
    setKeys(1, 9, true);
    m_state.ok = false;
    changed(Change::Controls);
    changed(Change::FocusCancel);
    setMessage(Message::PlayerGuesses, false);
}

// EvaluateHumanGuess.  After an outcome and its new game, the rest of the
// step still runs: the Brain picks the new game's guess a second time, from
// its full table, as the game has always done (the series of draws keeps it).
void Match::evaluateGuess()
{
    const std::string guess = m_state.guess;
    const engine::Answer score = engine::ScoreGuess(engine::DigitsOf(guess), m_state.brainSecret.digits);
    m_state.playerHistory.push_back({guess, score.bulls, score.cows});
    changed(Change::PlayerHistory);
    if (m_state.lastChance) {
        // The last move never also counts as a win of the player.
        endGame(score.bulls == 4 ? Outcome::Draw : Outcome::BrainWon);
        return;
    }
    if (score.bulls == 4) {
        endGame(Outcome::PlayerWon);
        return;
    }
    passToBrain();
}

// The rest of the player's move: the entry goes, and the Brain guesses.
void Match::passToBrain()
{
    clearEntries(false, false, true);
    m_state.turn = Side::Brain;
    if (m_state.highlighted == Side::Player)
        setHighlight(Side::None);
    brainNextGuess();
}

// BrainNextGuess: with one number left the Brain claims it without asking.
void Match::brainNextGuess()
{
    if (!m_opponent.nextGuess(m_state.brainGuess))
        return;
    if (m_opponent.sure()) {
        m_state.brainHistory.push_back({m_state.brainGuess.text, 4, 0});
        changed(Change::BrainHistory);
        brainFoundNumber(Next::HandOver);
        return;
    }
    m_state.shownGuess = m_state.brainGuess.text;
    changed(Change::ShownGuess);
    showBrainTurn();
}

// BrainFoundNumber: after its dialog the player has the last move.
void Match::brainFoundNumber(Next next)
{
    setMessage(Message::BrainFound, false);
    suspend(Outcome::BrainFound, next);
}

// DeclareHumanWin, DeclareBrainWin, DeclareDraw: the message, the score,
// the dialog, then a new game before the rest of the step.
void Match::endGame(Outcome outcome)
{
    setMessage(outcome == Outcome::PlayerWon  ? Message::PlayerWon
               : outcome == Outcome::BrainWon ? Message::BrainWon
                                              : Message::Draw,
               false);
    setHighlight(Side::None);
    if (outcome == Outcome::PlayerWon) {
        ++m_state.playerWins;
        changed(Change::Score);
    } else if (outcome == Outcome::BrainWon) {
        ++m_state.brainWins;
        changed(Change::Score);
    }
    suspend(outcome, Next::NewGameThenGuess);
}

} // namespace match
