// The rules of a match and of the notepad, on the models alone: outcomes,
// claims, refusals, contradictions, the last chance, a new game mid-game,
// the automatic answer, and whole seeded games against the real Brain.
// Links the models and Qt Test only, no windows.
#include <QtTest>

#include <deque>
#include <string>
#include <vector>

#include "engine/candidates.h"
#include "engine/number.h"
#include "engine/selfplay.h"
#include "match/match.h"
#include "match/notepad.h"
#include "match/opponent.h"
#include "tests/oracle.h"

using match::Change;
using match::Entry;
using match::Message;
using match::Next;
using match::Outcome;
using match::Side;
using match::State;

namespace {

// Goes through set() instead of filling fields, because the tests read both views of a number:
// text when comparing a board, digits when scoring a guess.
engine::Number N(const char *text)
{
    engine::Number n;
    n.set(engine::DigitsOf(text));
    return n;
}

// An opponent that plays what the case says: its first guess and number,
// whether an answer leaves any number, and the guesses that follow.
class ScriptedOpponent : public match::Opponent
{
public:
    engine::Number first = N("1234");
    engine::Number hidden = N("5678");
    bool consistent = true;
    std::deque<engine::Number> next;
    bool claims = false; // the next guess is the only number left
    int games = 0;
    int forgotten = 0;
    std::vector<std::string> heard;

    // Each game gets the same pair, so the numbers on the board can't tell a second game from the
    // first. That is what the games counter is for.
    void newGame(engine::Number &firstGuess, engine::Number &secret) override
    {
        ++games;
        firstGuess = first;
        secret = hidden;
    }
    // The answer is recorded before the verdict is returned, so an answer that leads to a
    // contradiction is in the list as well. The verdict is the flag set by the case, with no check
    // of the answer itself.
    bool hear(const engine::Digits &guess, engine::Answer answer) override
    {
        heard.push_back(engine::TextOf(guess) + ":" + std::to_string(answer.bulls) + "-" + std::to_string(answer.cows));
        return consistent;
    }
    // Hands out the scripted guesses front to back. When the script has run out it returns false
    // and leaves the caller's number untouched, so a case has to queue a guess for each pick it
    // expects to succeed.
    bool nextGuess(engine::Number &guess) override
    {
        if (next.empty())
            return false;
        guess = next.front();
        next.pop_front();
        return true;
    }
    bool sure() const override { return claims; }
    void forget() override { ++forgotten; }
};

// Every change a match reports, in order.
class Recorder : public match::Match::Listener
{
public:
    std::vector<Change> changes;
    void matchChanged(Change change) override { changes.push_back(change); }
};

// A match against a scripted opponent, with its notepad and a recorder.
struct Fixture {
    // The declaration order matters: match is built from references to opponent and notepad, and
    // members are constructed in the order they are declared, so both have to stand above it.
    ScriptedOpponent opponent;
    match::Notepad notepad;
    match::Match match{opponent, notepad};
    Recorder recorder;
    Fixture() { match.addListener(&recorder); }

    // Keys "BC" as an answer or four digits as a guess.
    void keys(const char *digits)
    {
        for (const char *c = digits; *c; ++c)
            match.digit(*c - '0');
    }
};

// The state of the Brain's turn on a fresh guess, as startGame leaves it.
State BrainTurn(const char *guess, const char *secret)
{
    // Lets a case start in the middle of a game without calling newGame, so the opponent's games
    // counter is still 0 and the scores and histories are those of a default State.
    State s;
    s.turn = Side::Brain;
    s.brainGuess = N(guess);
    s.brainSecret = N(secret);
    s.shownGuess = guess;
    s.highlighted = Side::Brain;
    // Bulls and cows each lie between 0 and 4, so just these five keys are live while an answer is
    // awaited.
    for (int d = 0; d <= 4; ++d)
        s.digits[static_cast<std::size_t>(d)] = true;
    s.cancel = true;
    s.message = Message::BrainAsks;
    return s;
}

// The state of the player's turn with four digits keyed, ready for OK.
State GuessKeyed(const char *guess, const char *secret, bool lastChance)
{
    // OK is switched on whatever the length of the guess, and the digit keys keep their default.
    // Cases that pass "12" or an empty guess therefore get a board that keying would not produce,
    // and adjust it where that matters.
    State s;
    s.turn = Side::Player;
    s.lastChance = lastChance;
    s.brainGuess = N("9876");
    s.brainSecret = N(secret);
    s.guess = guess;
    s.highlighted = Side::Player;
    s.ok = true;
    s.cancel = true;
    s.message = Message::PlayerGuesses;
    return s;
}

// Both ends are included, and the result is true only if every key in the range has the given
// availability. A mixed range gives false for either value, so Keys(..., false) is not the
// opposite of Keys(..., true).
bool Keys(const State &s, int from, int to, bool available)
{
    for (int d = from; d <= to; ++d)
        if (s.digits[static_cast<std::size_t>(d)] != available)
            return false;
    return true;
}

// The board waits for an answer to a fresh guess.
void VerifyBrainAsks(const State &s, const std::string &guess)
{
    // QCOMPARE and QVERIFY return from the function they stand in. A failure here ends this helper
    // and marks the test as failed, but the calling test carries on with its next line.
    QCOMPARE(s.turn, Side::Brain);
    QCOMPARE(s.lastChance, false);
    QCOMPARE(s.shownGuess, guess);
    QCOMPARE(s.brainGuess.text, guess);
    QCOMPARE(s.highlighted, Side::Brain);
    QVERIFY(Keys(s, 0, 4, true));
    QVERIFY(Keys(s, 5, 9, false));
    QVERIFY(!s.ok);
    QVERIFY(s.cancel);
    QCOMPARE(s.message, Message::BrainAsks);
    QVERIFY(!s.alert);
    QVERIFY(!s.bulls && !s.cows);
}

// The board at the start of the player's move, before any key. Key 0 is off because guesses are
// made of the digits 1 to 9; the last chance differs from an ordinary move in the flag alone.
void VerifyPlayerTurn(const State &s, bool lastChance)
{
    QCOMPARE(s.turn, Side::Player);
    QCOMPARE(s.lastChance, lastChance);
    QVERIFY(s.shownGuess.empty());
    QCOMPARE(s.highlighted, Side::Player);
    QVERIFY(Keys(s, 0, 0, false));
    QVERIFY(Keys(s, 1, 9, true));
    QVERIFY(!s.ok);
    QCOMPARE(s.message, Message::PlayerGuesses);
    QVERIFY(s.guess.empty());
}

QString Print(const std::vector<Entry> &history)
{
    QStringList lines;
    for (const Entry &e : history)
        lines << QStringLiteral("%1:%2-%3").arg(QString::fromStdString(e.guess)).arg(e.bulls).arg(e.cows);
    return lines.join(u' ');
}

QString Print(const std::optional<int> &count)
{
    return count ? QString::number(*count) : QStringLiteral("-");
}

// Every part of a state, one per line, so that a test compares two states
// and a failure shows where they part.  The outcome and the step after it
// are printed like any other part.
QString Print(const State &s)
{
    QString keys;
    for (bool available : s.digits)
        keys += available ? u'1' : u'0';
    return QStringList{
        QStringLiteral("turn %1, last chance %2").arg(int(s.turn)).arg(int(s.lastChance)),
        QStringLiteral("brain guess %1, secret %2, shown %3")
            .arg(QString::fromStdString(s.brainGuess.text), QString::fromStdString(s.brainSecret.text),
                 QString::fromStdString(s.shownGuess)),
        QStringLiteral("entry %1 %2 %3").arg(Print(s.bulls), Print(s.cows), QString::fromStdString(s.guess)),
        QStringLiteral("brain history %1").arg(Print(s.brainHistory)),
        QStringLiteral("player history %1").arg(Print(s.playerHistory)),
        QStringLiteral("score %1:%2, name %3, highlighted %4")
            .arg(s.playerWins)
            .arg(s.brainWins)
            .arg(QString::fromStdString(s.playerName))
            .arg(int(s.highlighted)),
        QStringLiteral("keys %1, ok %2, cancel %3").arg(keys).arg(int(s.ok)).arg(int(s.cancel)),
        QStringLiteral("message %1, alert %2").arg(int(s.message)).arg(int(s.alert)),
        QStringLiteral("outcome %1, next %2").arg(int(s.outcome)).arg(int(s.next)),
    }
        .join(u'\n');
}

} // namespace

Q_DECLARE_METATYPE(Outcome)
Q_DECLARE_METATYPE(Message)
Q_DECLARE_METATYPE(Next)

class TestMatch : public QObject
{
    Q_OBJECT

private slots:
    void beforeFirstGame();
    void newGameStartsWithTheBrain();
    void answerIsKeyedAndConfirmed();
    void playerOutcomes_data();
    void playerOutcomes();
    void brainFindsByAnswer();
    void contradiction_data();
    void contradiction();
    void claimWithoutAsking();
    void refusals_data();
    void refusals();
    void cancel();
    void guessKeysEachDigitOnce();
    void nothingActsWhileAnOutcomeWaits();
    void waitingOutcomeLoads_data();
    void waitingOutcomeLoads();
    void loadedOutcomeIsShownAndAcknowledged();
    void newGameMidGameKeepsScore();
    void changesInTheBoardsOrder();
    void autoAnswer_data();
    void autoAnswer();
    void notepad_data();
    void notepad();
    void notepadMarksAndReset();
    void seededGamesAgainstTheBrain_data();
    void seededGamesAgainstTheBrain();
    void winPicksTheNewGamesGuessAgain();
};

// The check on the recorder is the strict one: a key pressed too early must not even report a
// change, since a report would make a listener redraw.
void TestMatch::beforeFirstGame()
{
    Fixture f;
    const State &s = f.match.state();
    QCOMPARE(s.turn, Side::None);
    QCOMPARE(s.message, Message::Start);
    QVERIFY(Keys(s, 0, 9, false));
    QVERIFY(!s.ok && !s.cancel);
    // Nothing the player keys does anything before the first game.
    f.keys("0123456789");
    f.match.confirm();
    f.match.cancel();
    f.match.autoAnswer();
    QVERIFY(f.recorder.changes.empty());
    QCOMPARE(f.opponent.games, 0);
}

void TestMatch::newGameStartsWithTheBrain()
{
    Fixture f;
    f.notepad.input('7');
    f.match.newGame();
    QCOMPARE(f.opponent.games, 1);
    QCOMPARE(f.opponent.forgotten, 1);
    VerifyBrainAsks(f.match.state(), "1234");
    QCOMPARE(f.match.state().brainSecret.text, std::string("5678"));
    // The notepad's number survives a new board.
    QCOMPARE(f.notepad.number(), std::string("7"));
}

// The first digit keyed is the bulls, the second the cows. The prompt turns into a request to
// confirm, and OK becomes available, only when both are there; the opponent hears nothing before
// that confirmation.
void TestMatch::answerIsKeyedAndConfirmed()
{
    Fixture f;
    f.match.newGame();
    f.keys("1");
    QCOMPARE(f.match.state().bulls, std::optional<int>(1));
    QVERIFY(!f.match.state().cows);
    QCOMPARE(f.match.state().message, Message::BrainAsks);
    // Digits above 4 are no answer.
    f.keys("9");
    QVERIFY(!f.match.state().cows);
    f.keys("2");
    const State &s = f.match.state();
    QCOMPARE(s.cows, std::optional<int>(2));
    QCOMPARE(s.message, Message::Confirm);
    QVERIFY(Keys(s, 0, 9, false));
    QVERIFY(s.ok && s.cancel);
    // A third digit changes nothing.
    f.keys("3");
    QCOMPARE(f.match.state().cows, std::optional<int>(2));
    f.match.confirm();
    QCOMPARE(f.opponent.heard, std::vector<std::string>{"1234:1-2"});
    QCOMPARE(f.match.state().brainHistory, (std::vector<Entry>{{"1234", 1, 2}}));
    QCOMPARE(f.match.outcome(), Outcome::None);
    VerifyPlayerTurn(f.match.state(), false);
}

// clang-format off
void TestMatch::playerOutcomes_data()
{
    QTest::addColumn<QString>("guess");
    QTest::addColumn<bool>("lastChance");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<Message>("message");
    QTest::addColumn<int>("playerWins");
    QTest::addColumn<int>("brainWins");

    QTest::newRow("four bulls win") << "3915" << false << Outcome::PlayerWon << Message::PlayerWon << 1 << 0;
    QTest::newRow("three bulls: the Brain asks again") << "3914" << false << Outcome::None << Message::BrainAsks << 0 << 0;
    QTest::newRow("last chance hit: a draw") << "3915" << true << Outcome::Draw << Message::Draw << 0 << 0;
    QTest::newRow("last chance miss: the Brain wins") << "3951" << true << Outcome::BrainWon << Message::BrainWon << 0 << 1;
}
// clang-format on

void TestMatch::playerOutcomes()
{
    QFETCH(QString, guess);
    QFETCH(bool, lastChance);
    QFETCH(Outcome, outcome);
    QFETCH(Message, message);
    QFETCH(int, playerWins);
    QFETCH(int, brainWins);

    Fixture f;
    State start = GuessKeyed(guess.toLatin1().constData(), "3915", lastChance);
    // Two different scores above zero, so that a reset, a swapped side or a point too many shows
    // up in the totals.
    start.playerWins = 3;
    start.brainWins = 4;
    f.match.load(start);
    // Only the first of these may reach the board. If a step picked twice, 1357 would be shown and
    // the checks for 2468 would fail.
    f.opponent.next = {N("2468"), N("1357")};
    f.match.confirm();

    // A reference, not a copy: the checks after acknowledge() read the new board through the same
    // name.
    const State &s = f.match.state();
    QCOMPARE(f.match.outcome(), outcome);
    QCOMPARE(s.playerWins, 3 + playerWins);
    QCOMPARE(s.brainWins, 4 + brainWins);
    const engine::Answer score = harness::Score(guess, u"3915");
    QCOMPARE(s.playerHistory, (std::vector<Entry>{{guess.toStdString(), score.bulls, score.cows}}));
    if (outcome == Outcome::None) {
        VerifyBrainAsks(s, "2468");
        return;
    }
    // The outcome is on the board while its dialog is open; nothing moves.
    QCOMPARE(s.message, message);
    QCOMPARE(s.highlighted, Side::None);
    QCOMPARE(f.opponent.games, 0);
    f.match.acknowledge();
    // A new game, and the rest of the step: the Brain picks again.
    QCOMPARE(f.match.outcome(), Outcome::None);
    // The game was loaded rather than started, so the counter was 0 until now. The new game itself
    // proposes 1234; the pick that ends the step replaces it with 2468, which is why that guess is
    // expected below.
    QCOMPARE(f.opponent.games, 1);
    QVERIFY(s.playerHistory.empty() && s.brainHistory.empty());
    QCOMPARE(s.playerWins, 3 + playerWins);
    VerifyBrainAsks(s, "2468");
}

// Four bulls stop the step halfway. The entry is in the history at once, but the last chance is
// granted, and the turn passed to the player, only by acknowledge().
void TestMatch::brainFindsByAnswer()
{
    Fixture f;
    f.match.newGame();
    f.keys("40");
    f.match.confirm();
    QCOMPARE(f.match.outcome(), Outcome::BrainFound);
    QCOMPARE(f.match.state().message, Message::BrainFound);
    QCOMPARE(f.match.state().lastChance, false);
    QCOMPARE(f.match.state().brainHistory, (std::vector<Entry>{{"1234", 4, 0}}));
    // The table hears the answer only once the dialog is done.
    QVERIFY(f.opponent.heard.empty());
    f.match.acknowledge();
    QCOMPARE(f.opponent.heard, std::vector<std::string>{"1234:4-0"});
    VerifyPlayerTurn(f.match.state(), true);
}

// clang-format off
void TestMatch::contradiction_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QList<int>>("outcomes");   // Outcome values, in order

    // Both answers add up to 4, so neither is refused for its sum and the opponent's verdict
    // decides. With four bulls the find is reported first, because the opponent hears that answer
    // only after the first acknowledgement.
    QTest::newRow("plain answer") << "13" << QList<int>{int(Outcome::Contradiction)};
    QTest::newRow("four bulls: found, then the contradiction")
        << "40" << QList<int>{int(Outcome::BrainFound), int(Outcome::Contradiction)};
}
// clang-format on

void TestMatch::contradiction()
{
    QFETCH(QString, answer);
    QFETCH(QList<int>, outcomes);

    Fixture f;
    f.match.newGame();
    f.opponent.consistent = false;
    f.keys(answer.toLatin1().constData());
    f.match.confirm();
    // Each acknowledge() carries the interrupted step on to its next stop. For "40" the first one
    // brings up the contradiction and the second starts the new game.
    for (int expected : outcomes) {
        QCOMPARE(int(f.match.outcome()), expected);
        if (expected == int(Outcome::Contradiction))
            QCOMPARE(f.match.state().message, Message::Contradiction);
        f.match.acknowledge();
    }
    // A new game in which the Brain is to move: the turn is not handed over.
    QCOMPARE(f.match.outcome(), Outcome::None);
    // One game from newGame() above and one from the contradiction.
    QCOMPARE(f.opponent.games, 2);
    VerifyBrainAsks(f.match.state(), "1234");
    QVERIFY(f.match.state().brainHistory.empty());
}

// The player's 1234 scores nothing against 5678, so the Brain moves on and takes 4186 from the
// script. As the opponent is sure of it, the match enters it as four bulls and reports the find
// without waiting for an answer.
void TestMatch::claimWithoutAsking()
{
    Fixture f;
    f.match.load(GuessKeyed("1234", "5678", false));
    f.opponent.next = {N("4186")};
    f.opponent.claims = true;
    f.match.confirm();
    const State &s = f.match.state();
    QCOMPARE(f.match.outcome(), Outcome::BrainFound);
    QCOMPARE(s.brainHistory, (std::vector<Entry>{{"4186", 4, 0}}));
    QCOMPARE(s.brainGuess.text, std::string("4186"));
    // The claimed number is never shown as a guess to answer.
    QVERIFY(s.shownGuess.empty());
    f.match.acknowledge();
    VerifyPlayerTurn(s, true);
    // The claim is not heard by the table.
    QVERIFY(f.opponent.heard.empty());
}

void TestMatch::refusals_data()
{
    QTest::addColumn<bool>("brainTurn");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<Message>("refusal");

    // 3 + 2 and 4 + 1 both make 5, more than the four digits of a number allow. Each part is
    // within 0 to 4, so the keys accept them and the refusal has to come from confirm().
    QTest::newRow("bulls and cows above 4") << true << "32" << Message::SumRefusal;
    QTest::newRow("four and one") << true << "41" << Message::SumRefusal;
    QTest::newRow("a repeated digit") << false << "1231" << Message::RepeatRefusal;
}

void TestMatch::refusals()
{
    QFETCH(bool, brainTurn);
    QFETCH(QString, entry);
    QFETCH(Message, refusal);

    Fixture f;
    if (brainTurn) {
        f.match.load(BrainTurn("1234", "5678"));
        f.keys(entry.toLatin1().constData());
    } else {
        // The repeated guess is loaded instead of keyed, because the keys drop a digit that is
        // already in the guess; confirm() is the second barrier.
        f.match.load(GuessKeyed(entry.toLatin1().constData(), "5678", false));
    }
    f.match.confirm();
    const State &s = f.match.state();
    // Discarded as Cancel discards it, the refusal in place of the prompt.
    QCOMPARE(f.match.outcome(), Outcome::None);
    QCOMPARE(s.message, refusal);
    QVERIFY(s.alert);
    QVERIFY(!s.ok);
    // A refused entry costs no move: nothing enters a history, the opponent hears nothing, and the
    // same side may key again.
    QVERIFY(s.brainHistory.empty() && s.playerHistory.empty());
    QVERIFY(f.opponent.heard.empty());
    if (brainTurn) {
        QVERIFY(!s.bulls && !s.cows);
        QVERIFY(Keys(s, 0, 4, true));
    } else {
        QVERIFY(s.guess.empty());
        QVERIFY(Keys(s, 1, 9, true));
    }
    // The next message lowers the alert.
    f.match.cancel();
    QVERIFY(!f.match.state().alert);
}

void TestMatch::cancel()
{
    Fixture f;
    f.match.newGame();
    f.keys("2");
    f.match.cancel();
    VerifyBrainAsks(f.match.state(), "1234");

    f.match.load(GuessKeyed("12", "5678", false));
    f.match.cancel();
    VerifyPlayerTurn(f.match.state(), false);
}

void TestMatch::guessKeysEachDigitOnce()
{
    Fixture f;
    // GuessKeyed leaves OK on and the digit keys at their default, so the state is taken back,
    // given the keys of an empty guess, and loaded again.
    f.match.load(GuessKeyed("", "5678", false));
    State s = f.match.state();
    s.ok = false;
    for (int d = 1; d <= 9; ++d)
        s.digits[static_cast<std::size_t>(d)] = true;
    f.match.load(s);
    // The 0 is not available, the first 5 is taken, the second is dropped because its key is now
    // off, and 7 is taken, which leaves 57. After 1 and 8 the guess is full, all keys go off, and
    // the later 2 has no effect.
    f.keys("0557");
    QCOMPARE(f.match.state().guess, std::string("57"));
    QVERIFY(!f.match.state().digits[5] && !f.match.state().digits[7]);
    QVERIFY(!f.match.state().ok);
    f.keys("18");
    QCOMPARE(f.match.state().guess, std::string("5718"));
    QVERIFY(Keys(f.match.state(), 0, 9, false));
    QVERIFY(f.match.state().ok);
    f.keys("2");
    QCOMPARE(f.match.state().guess, std::string("5718"));
}

// While an outcome waits, only acknowledge() moves the match on. The number of reported changes is
// compared as well as the state, so an action that changes something and puts it back is also
// caught.
void TestMatch::nothingActsWhileAnOutcomeWaits()
{
    Fixture f;
    f.match.newGame();
    f.keys("40");
    f.match.confirm();
    QCOMPARE(f.match.outcome(), Outcome::BrainFound);
    const State before = f.match.state();
    const std::size_t reported = f.recorder.changes.size();
    f.match.newGame();
    f.keys("1");
    f.match.cancel();
    f.match.confirm();
    f.match.autoAnswer();
    QCOMPARE(f.recorder.changes.size(), reported);
    QCOMPARE(f.match.state().message, before.message);
    QCOMPARE(f.opponent.games, 1);
    QCOMPARE(f.match.outcome(), Outcome::BrainFound);
}

// clang-format off
void TestMatch::waitingOutcomeLoads_data()
{
    QTest::addColumn<bool>("brainTurn");      // an answer to 1234, or the player's guess at 5678
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("lastChance");
    QTest::addColumn<bool>("consistent");     // the table keeps a number after the answer
    QTest::addColumn<bool>("claims");         // the Brain's next guess is the one number left
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<Next>("next");

    QTest::newRow("found by an answer") << true << "40" << false << true << false << Outcome::BrainFound
                                        << Next::HearFind;
    QTest::newRow("found by an answer, then a contradiction")
        << true << "40" << false << false << false << Outcome::BrainFound << Next::HearFind;
    QTest::newRow("contradiction") << true << "13" << false << false << false << Outcome::Contradiction
                                   << Next::NewGame;
    QTest::newRow("claim") << false << "1234" << false << true << true << Outcome::BrainFound << Next::HandOver;
    QTest::newRow("win") << false << "5678" << false << true << false << Outcome::PlayerWon
                         << Next::NewGameThenGuess;
    QTest::newRow("draw") << false << "5678" << true << true << false << Outcome::Draw << Next::NewGameThenGuess;
    QTest::newRow("loss") << false << "1234" << true << true << false << Outcome::BrainWon
                          << Next::NewGameThenGuess;
}
// clang-format on

// A match that waits for an outcome's dialog, copied into a new match with
// load(), goes on exactly as the match that played to it: the outcome and
// the rest of its step are all in the state.
void TestMatch::waitingOutcomeLoads()
{
    QFETCH(bool, brainTurn);
    QFETCH(QString, entry);
    QFETCH(bool, lastChance);
    QFETCH(bool, consistent);
    QFETCH(bool, claims);
    QFETCH(Outcome, outcome);
    QFETCH(Next, next);

    Fixture played;
    played.opponent.consistent = consistent;
    played.opponent.claims = claims;
    played.opponent.next = {N("4186"), N("2468")};
    if (brainTurn) {
        played.match.load(BrainTurn("1234", "5678"));
        played.keys(entry.toLatin1().constData());
    } else {
        played.match.load(GuessKeyed(entry.toLatin1().constData(), "5678", lastChance));
    }
    played.match.confirm();
    QCOMPARE(played.match.outcome(), outcome);
    QCOMPARE(played.match.state().outcome, outcome);
    QCOMPARE(played.match.state().next, next);

    Fixture loaded;
    loaded.opponent.consistent = consistent;
    loaded.opponent.claims = claims;
    loaded.opponent.next = played.opponent.next;
    loaded.match.load(played.match.state());
    QCOMPARE(Print(loaded.match.state()), Print(played.match.state()));
    QCOMPARE(loaded.match.outcome(), outcome);

    // Each acknowledgement finishes the step the same way; one that leads to
    // the next outcome leaves that one waiting in both.
    const std::size_t heardBefore = played.opponent.heard.size();
    const int gamesBefore = played.opponent.games;
    while (played.match.outcome() != Outcome::None) {
        played.match.acknowledge();
        loaded.match.acknowledge();
        QCOMPARE(Print(loaded.match.state()), Print(played.match.state()));
    }
    QCOMPARE(loaded.match.outcome(), Outcome::None);
    QCOMPARE(loaded.match.state().next, Next::None);
    QCOMPARE(loaded.opponent.heard,
             std::vector<std::string>(played.opponent.heard.begin() + std::ptrdiff_t(heardBefore),
                                      played.opponent.heard.end()));
    QCOMPARE(loaded.opponent.games, played.opponent.games - gamesBefore);
    QCOMPARE(loaded.opponent.next.size(), played.opponent.next.size());
}

// A state built with an outcome waiting is reported whole and then the
// outcome, as the step that led to it reports it last, so that a board that
// hears it shows the dialog; only acknowledge() acts until then.
void TestMatch::loadedOutcomeIsShownAndAcknowledged()
{
    Fixture f;
    State s = GuessKeyed("", "5678", false);
    s.brainGuess = N("4186");
    s.brainHistory = {{"1234", 0, 1}, {"4186", 4, 0}};
    s.playerHistory = {{"1357", 1, 0}};
    s.ok = false;
    s.message = Message::BrainFound;
    s.outcome = Outcome::BrainFound;
    s.next = Next::HandOver;
    f.match.load(s);
    std::vector<Change> whole(match::WholeState.begin(), match::WholeState.end());
    whole.push_back(Change::Outcome);
    QCOMPARE(f.recorder.changes, whole);
    QCOMPARE(Print(f.match.state()), Print(s));

    f.match.newGame();
    f.match.digit(1);
    QCOMPARE(f.recorder.changes.size(), whole.size());
    f.match.acknowledge();
    VerifyPlayerTurn(f.match.state(), true);
    QCOMPARE(f.match.state().outcome, Outcome::None);
    QCOMPARE(f.match.state().next, Next::None);
    QVERIFY(f.opponent.heard.empty());
    QCOMPARE(f.opponent.games, 0);

    // A state without an outcome reports none.
    f.recorder.changes.clear();
    f.match.load(GuessKeyed("", "5678", false));
    whole.pop_back();
    QCOMPARE(f.recorder.changes, whole);
}

void TestMatch::newGameMidGameKeepsScore()
{
    Fixture f;
    // Every part a new game has to clear is filled here: a half-keyed guess, the last chance, both
    // histories, a raised alert. The scores are filled too, because they must survive.
    State s = GuessKeyed("12", "5678", true);
    s.playerWins = 2;
    s.brainWins = 5;
    s.brainHistory = {{"1234", 1, 1}};
    s.playerHistory = {{"3456", 0, 2}};
    s.alert = true;
    f.match.load(s);
    f.notepad.setTarget(match::Target::Slot2);
    f.notepad.input('5');
    // One step takes the mark from Navy to Grey, so finding Navy again after newGame() proves that
    // the marks were reset.
    f.notepad.cycleMark(3);
    f.match.newGame();
    const State &now = f.match.state();
    VerifyBrainAsks(now, "1234");
    QCOMPARE(now.playerWins, 2);
    QCOMPARE(now.brainWins, 5);
    QVERIFY(now.brainHistory.empty() && now.playerHistory.empty());
    QVERIFY(now.guess.empty());
    QVERIFY(f.notepad.slot(2).empty());
    QCOMPARE(f.notepad.mark(3), match::Mark::Navy);
}

// The board draws each change as it is reported, so the order is the order
// the player sees and a screen reader hears.
void TestMatch::changesInTheBoardsOrder()
{
    Fixture f;
    f.match.newGame();
    const std::vector<Change> newGame{// ResetBoard
                                      Change::ShownGuess, Change::BrainHistory, Change::PlayerHistory, Change::Message,
                                      Change::Bulls, Change::Cows, Change::Guess, Change::Controls, Change::Controls,
                                      // StartGame and ShowBrainTurn
                                      Change::ShownGuess, Change::Highlight, Change::Controls, Change::FocusCancel,
                                      Change::Controls, Change::Message};
    QCOMPARE(f.recorder.changes, newGame);

    f.recorder.changes.clear();
    f.keys("13");
    const std::vector<Change> keyed{Change::Bulls,   Change::Cows,     Change::Controls,
                                    Change::Message, Change::Controls, Change::FocusOk};
    QCOMPARE(f.recorder.changes, keyed);

    f.recorder.changes.clear();
    f.match.confirm();
    const std::vector<Change> handOver{Change::BrainHistory,
                                       // HandOverToHuman
                                       Change::Bulls, Change::Cows, Change::ShownGuess, Change::Highlight,
                                       // ShowHumanTurn
                                       Change::Highlight, Change::Controls, Change::Controls, Change::FocusCancel,
                                       Change::Message};
    QCOMPARE(f.recorder.changes, handOver);

    f.recorder.changes.clear();
    f.match.load(GuessKeyed("5678", "5678", false));
    f.recorder.changes.clear();
    f.match.confirm();
    const std::vector<Change> won{Change::PlayerHistory, Change::Message, Change::Highlight, Change::Score,
                                  Change::Outcome};
    QCOMPARE(f.recorder.changes, won);
}

// clang-format off
void TestMatch::autoAnswer_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("number");
    QTest::addColumn<int>("bulls");   // -1: no answer
    QTest::addColumn<int>("cows");

    // The number comes from the notepad. 4186 against 6814 has all four digits, each in another
    // place: 0 and 4. In "?!*6" the marks still take up places, which puts the 6 fourth and makes
    // it a bull. With 1111 against 1234 the first 1 is a bull and each of the other three counts
    // as a cow.
    QTest::newRow("whole number") << "4186" << "6814" << 0 << 4;
    QTest::newRow("found") << "4186" << "4186" << 4 << 0;
    QTest::newRow("part of the number") << "4186" << "41" << 2 << 0;
    QTest::newRow("marks match nothing") << "4186" << "?!*6" << 1 << 0;
    QTest::newRow("repeated digits count each") << "1234" << "1111" << 1 << 3;
    QTest::newRow("no number") << "4186" << "" << -1 << -1;
    QTest::newRow("no guess on the board") << "" << "6814" << -1 << -1;
}
// clang-format on

void TestMatch::autoAnswer()
{
    QFETCH(QString, shown);
    QFETCH(QString, number);
    QFETCH(int, bulls);
    QFETCH(int, cows);

    Fixture f;
    // The guess under question stays 4186 in each row, and only the shown text varies. The answer
    // is worked out from the shown text but heard for 4186, which is why the last check begins
    // with 4186 even in the row that shows 1234.
    State s = BrainTurn("4186", "5678");
    s.shownGuess = shown.toStdString();
    // A half-keyed answer: it must be overwritten when there is something to work out, and left
    // alone when the number or the shown guess is empty.
    s.bulls = 3;
    s.message = Message::SumRefusal;
    s.alert = true;
    f.match.load(s);
    for (QChar c : number)
        f.notepad.input(c.toLatin1());
    f.recorder.changes.clear();
    f.match.autoAnswer();

    const State &now = f.match.state();
    // The message line is left as it was, alert and all.
    QCOMPARE(now.message, Message::SumRefusal);
    QVERIFY(now.alert);
    if (bulls < 0) {
        QVERIFY(f.recorder.changes.empty());
        QCOMPARE(now.bulls, std::optional<int>(3));
        return;
    }
    QCOMPARE(now.bulls, std::optional<int>(bulls));
    QCOMPARE(now.cows, std::optional<int>(cows));
    QVERIFY(Keys(now, 0, 9, false));
    QVERIFY(now.ok);
    QCOMPARE(f.recorder.changes.back(), Change::FocusOk);
    f.match.confirm();
    // Four bulls are the Brain's find, which the table hears after its dialog.
    QCOMPARE(f.match.outcome(), bulls == 4 ? Outcome::BrainFound : Outcome::None);
    // In the rows without four bulls no outcome is waiting, and this call must not pass the answer
    // on a second time.
    f.match.acknowledge();
    QCOMPARE(f.opponent.heard, std::vector<std::string>{"4186:" + std::to_string(bulls) + "-" + std::to_string(cows)});
}

// clang-format off
void TestMatch::notepad_data()
{
    QTest::addColumn<int>("target");   // 0 the number, 1 to 4 a slot
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("slot");

    // A minus in the input is a sign of this test for clearing the target; it is not passed to the
    // pad. So "12-3" keys 1 and 2, clears them and keys 3. The number ignores input beyond four
    // characters, while a slot replaces what it holds.
    QTest::newRow("number grows to four") << 0 << "123456" << "1234" << "";
    QTest::newRow("number takes marks") << 0 << "?1*" << "?1*" << "";
    QTest::newRow("number cleared") << 0 << "12-3" << "3" << "";
    QTest::newRow("slot keeps the last") << 2 << "58!" << "" << "!";
    QTest::newRow("slot cleared") << 4 << "7-" << "" << "";
}
// clang-format on

void TestMatch::notepad()
{
    QFETCH(int, target);
    QFETCH(QString, input);
    QFETCH(QString, number);
    QFETCH(QString, slot);

    match::Notepad pad;
    pad.setTarget(static_cast<match::Target>(target));
    for (QChar c : input) {
        if (c == u'-')
            pad.clearTarget();
        else
            pad.input(c.toLatin1());
    }
    QCOMPARE(QString::fromStdString(pad.number()), number);
    // The slots that are not the target must stay empty, which catches input that lands in the
    // wrong place.
    for (int s = 1; s <= 4; ++s)
        QCOMPARE(QString::fromStdString(pad.slot(s)), s == target ? slot : QString());
}

// Four steps bring a mark back to Navy, where it starts. A reset clears marks and slots but keeps
// the number and the chosen target, so the player goes on writing in the same place.
void TestMatch::notepadMarksAndReset()
{
    match::Notepad pad;
    const match::Mark cycle[] = {match::Mark::Grey, match::Mark::Lime, match::Mark::Red, match::Mark::Navy};
    for (match::Mark expected : cycle) {
        pad.cycleMark(5);
        QCOMPARE(pad.mark(5), expected);
    }
    pad.cycleMark(2);
    pad.input('4');
    pad.setTarget(match::Target::Slot1);
    pad.input('9');
    pad.reset();
    QCOMPARE(pad.mark(2), match::Mark::Navy);
    QVERIFY(pad.slot(1).empty());
    QCOMPARE(pad.number(), std::string("4"));
    QCOMPARE(pad.target(), match::Target::Slot1);
}

void TestMatch::seededGamesAgainstTheBrain_data()
{
    QTest::addColumn<quint64>("seed");
    QTest::addColumn<QString>("player");
    for (quint64 seed : {1ull, 20261215ull, 777ull})
        for (const char *player : {"5291", "9876", "1234"})
            QTest::addRow("seed %llu, number %s", static_cast<unsigned long long>(seed), player) << seed << player;
}

// A whole game answered truthfully: the Brain's guesses are the engine's own
// self-play from the same seed, and it ends in the find or the claim.
void TestMatch::seededGamesAgainstTheBrain()
{
    QFETCH(quint64, seed);
    QFETCH(QString, player);
    const engine::Digits mine = engine::DigitsOf(player.toStdString());

    engine::Random selfRandom;
    engine::CandidateTable selfTable;
    selfRandom.setFixedSeed(seed);
    std::vector<std::string> expected;
    const int guesses = engine::PlayTruthfully(
        selfRandom, selfTable, mine, 30, [&](const engine::Number &g, engine::Answer) { expected.push_back(g.text); });
    QVERIFY(guesses > 0);

    engine::Random random;
    engine::CandidateTable table;
    random.setFixedSeed(seed);
    match::Brain brain(random, table);
    match::Notepad notepad;
    match::Match m(brain, notepad);
    m.newGame();
    std::vector<std::string> asked;
    for (int move = 0; move < 30 && m.outcome() == Outcome::None; ++move) {
        const State &s = m.state();
        QCOMPARE(s.turn, Side::Brain);
        asked.push_back(s.shownGuess);
        const engine::Answer a = engine::ScoreGuess(s.brainGuess.digits, mine);
        m.digit(a.bulls);
        m.digit(a.cows);
        m.confirm();
        if (m.outcome() != Outcome::None)
            break;
        // The player misses on purpose, so that the Brain moves on.
        for (const QChar c : harness::Other(QString::fromStdString(s.brainSecret.text)))
            m.digit(c.unicode() - u'0');
        m.confirm();
    }
    // The Brain asked about the same guesses, then found the number, by an
    // answer of four bulls or by claiming the last one left.
    QCOMPARE(m.outcome(), Outcome::BrainFound);
    QCOMPARE(asked, expected);
    QCOMPARE(m.state().brainGuess.text, player.toStdString());
    QCOMPARE(int(m.state().brainHistory.size()), guesses);
}

// After a win the new game starts, and the step that won picks the Brain's
// guess once more from the new game's full table: the draws of the next
// game are reseed, first guess, hidden number, and that pick.
void TestMatch::winPicksTheNewGamesGuessAgain()
{
    engine::Random random;
    engine::CandidateTable table;
    random.setFixedSeed(4186);
    match::Brain brain(random, table);
    match::Notepad notepad;
    match::Match m(brain, notepad);
    m.newGame();
    m.digit(0);
    m.digit(0);
    m.confirm();
    const std::string secret = m.state().brainSecret.text;
    for (char c : secret)
        m.digit(c - '0');
    m.confirm();
    QCOMPARE(m.outcome(), Outcome::PlayerWon);
    m.acknowledge();

    engine::Random replay;
    replay.setFixedSeed(4186);
    replay.reseed(); // the first game
    replay.reseed(); // the second
    engine::CandidateTable full;
    full.build();
    engine::DrawNumber(replay);
    const engine::Number hidden = engine::DrawNumber(replay);
    engine::Number picked;
    QVERIFY(full.pick(replay, picked));
    QCOMPARE(m.state().brainSecret.text, hidden.text);
    QCOMPARE(m.state().shownGuess, picked.text);
    QCOMPARE(m.state().playerWins, 1);
    VerifyBrainAsks(m.state(), picked.text);
}

// Creates no application object; the models under test run without an event loop.
QTEST_APPLESS_MAIN(TestMatch)
#include "test_match.moc"
