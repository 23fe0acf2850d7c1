// One match of the player against the Brain, as a model: its typed state,
// the player's acts, and a report of every change in the order the board
// shows them.  An outcome (the Brain has found the number, a win, a loss, a
// draw, contradictory answers) suspends the match until the board
// acknowledges it, so that no step of the match runs while a dialog is open.
// The outcome and the step that follows it are part of the state: a match
// that waits for a dialog loads, prints and goes on like any other.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/number.h"
#include "match/notepad.h"
#include "match/opponent.h"

namespace match {

// Whose move it is (the board's Turn: "computer", "human", or empty before
// the first game), and which name is highlighted.
enum class Side { None, Brain, Player };

// What the message line says (LabelTalker); None is an empty line.
enum class Message {
    None,
    Start,         // how to begin a game
    BrainAsks,     // the Brain asks for the answer to its guess
    Confirm,       // an answer is keyed: confirm or cancel
    SumRefusal,    // bulls and cows add up to more than 4
    PlayerGuesses, // the player's turn to guess
    RepeatRefusal, // a guess repeats a digit
    BrainFound,    // the Brain has found the player's number
    PlayerWon,
    BrainWon,
    Draw,
    Contradiction, // the answers contradict each other
};

// An outcome that waits for the board's acknowledgement, each with its dialog.
enum class Outcome { None, BrainFound, PlayerWon, BrainWon, Draw, Contradiction };

// What acknowledge() does once the outcome's dialog is answered: the rest of
// the step that led to the outcome.
enum class Next {
    None,
    HearFind,         // the Brain's find by an answer of four bulls: the last
                      // move is the player's once the table has heard the
                      // answer, or the answers contradict each other
    HandOver,         // the Brain's claim of the one number left: the last
                      // move is the player's
    NewGame,          // after a contradiction: a new game, the Brain to move
    NewGameThenGuess, // after a win, a loss or a draw: a new game, then the
                      // rest of the player's move: the Brain picks its guess
};

// One line of a history: a guess and the answer it got.
struct Entry {
    std::string guess;
    int bulls = 0;
    int cows = 0;
    friend bool operator==(const Entry &, const Entry &) = default;
};

// Everything the board shows of a match.  A test may build a state and
// load it into a match.
struct State {
    Side turn = Side::None;     // Turn
    bool lastChance = false;    // LastChance: the player's last move after the Brain's find
    engine::Number brainGuess;  // the Brain's current guess
    engine::Number brainSecret; // the Brain's hidden number
    std::string shownGuess;     // the Brain's guess as the board shows it, or empty
    std::optional<int> bulls;   // the answer being keyed
    std::optional<int> cows;
    std::string guess;                // the player's guess being keyed
    std::vector<Entry> brainHistory;  // the player's answers to the Brain's guesses (LabelC1)
    std::vector<Entry> playerHistory; // the Brain's answers to the player's guesses (LabelH1)
    int playerWins = 0;
    int brainWins = 0;
    std::string playerName;
    Side highlighted = Side::None; // the name that marks whose move it is
    std::array<bool, 10> digits{}; // the keypad's digits the move can take
    bool ok = false;               // OK can confirm
    bool cancel = false;           // Cancel can discard
    Message message = Message::Start;
    bool alert = false;              // the message refuses the player's input
    Outcome outcome = Outcome::None; // the outcome whose dialog waits
    Next next = Next::None;          // what acknowledge() does after it
};

// A change the board draws, reported as it happens.
enum class Change {
    ShownGuess,
    Highlight,
    Controls,    // digits, OK or Cancel available or not
    FocusOk,     // the entry is complete: OK takes the keys
    FocusCancel, // the move waits for an entry: Cancel takes the keys
    Message,     // the message or its alert
    Bulls,
    Cows,
    Guess,
    BrainHistory,
    PlayerHistory,
    Score,
    PlayerName,
    Outcome, // the match waits for acknowledge()
};

// The changes that together draw a whole state, in the order the board
// draws them: a board that starts, or a state that is loaded.
inline constexpr std::array<Change, 11> WholeState{
    Change::PlayerName, Change::Score,        Change::ShownGuess,    Change::Highlight, Change::Bulls,    Change::Cows,
    Change::Guess,      Change::BrainHistory, Change::PlayerHistory, Change::Message,   Change::Controls,
};

class Match
{
public:
    class Listener
    {
    public:
        virtual ~Listener() = default;
        virtual void matchChanged(Change change) = 0;
    };

    // The opponent and the notepad, whose slots and marks every new board
    // clears, stay the application's.
    Match(Opponent &opponent, Notepad &notepad) : m_opponent(opponent), m_notepad(notepad) {}

    void addListener(Listener *listener) { m_listeners.push_back(listener); }
    void removeListener(Listener *listener);

    const State &state() const { return m_state; }
    // The notepad whose number the automatic answer reads.
    const Notepad &notepad() const { return m_notepad; }
    Outcome outcome() const { return m_state.outcome; }

    // The player's acts.  While an outcome waits, only acknowledge() acts.
    void setPlayerName(const std::string &name);
    void newGame();        // MenuNewClick: ResetBoard, StartGame
    void digit(int digit); // a digit keyed or its button pressed
    void confirm();        // BitBtnOKClick
    void cancel();         // BitBtnNoClick
    // The notepad's automatic answer (BitBtnAutoClick): the answer for the
    // notepad's number is keyed as a whole, ready to be confirmed.
    void autoAnswer();
    // The board has shown the outcome's dialog and the player answered it.
    // No ends the program, which is the board's part; the match still
    // finishes the step it was in, as after Yes.
    void acknowledge();

    // Replaces the whole state, as a test builds it; every part is reported,
    // and an outcome that waits in it is reported last, as a step reports it.
    void load(const State &state);

private:
    // The answer worked out from `number` (the notepad's) to the guess on
    // the board: characters compared exactly, a position beyond either text
    // matching nothing.  None without a guess or with no number of 1 to 4
    // characters.
    std::optional<engine::Answer> answerFor(const std::string &number) const;

    void changed(Change change);
    void setMessage(Message message, bool alert);
    void setHighlight(Side side);
    void setKeys(int from, int to, bool available);
    void clearEntries(bool bulls, bool cows, bool guess);
    // Suspends the match with `outcome`; `next` runs on acknowledge.
    void suspend(Outcome outcome, Next next);

    // The steps of the flow, as the board runs them.
    void resetBoard();
    void startGame();
    void showBrainTurn();
    void submitAnswer();
    void hearAnswer(engine::Answer answer);
    void handOverToPlayer();
    void showPlayerTurn();
    void evaluateGuess();
    void passToBrain();
    void brainNextGuess();
    void brainFoundNumber(Next next);
    void endGame(Outcome outcome);
    void answerComplete();
    void guessEntryCheck();

    Opponent &m_opponent;
    Notepad &m_notepad;
    State m_state;
    std::vector<Listener *> m_listeners;
};

} // namespace match
