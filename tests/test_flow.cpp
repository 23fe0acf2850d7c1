// Tests of a game on the board: the match flow with its outcomes and score,
// and move entry by keypad and keyboard.  The real windows are driven with
// key clicks; outcome dialogs are answered from a timer while they run.
#include <QtTest>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

#include "engine/candidates.h"
#include "match/match.h"
#include "forms/main.h"
#include "forms/startup.h"
#include "look/controls.h"
#include "tests/harness.h"

using match::Side;
using harness::BrainAsks;
using harness::Confirm;
using harness::HumanPrompt;
using harness::RepeatRefusal;
using harness::SumRefusal;
using harness::Text;

namespace {

// The match the board draws, and the Brain's table.
const match::State &S()
{
    return harness::Game().match.state();
}

const engine::CandidateTable &Table()
{
    return harness::Game().table;
}

// The board's controls, found by their object names.
QLabel *Label(const char *name)
{
    return harness::Find<QLabel>(harness::Board(), name);
}

QPushButton *Ok()
{
    return harness::Find<QPushButton>(harness::Board(), "BitBtnOK");
}

QPushButton *Cancel()
{
    return harness::Find<QPushButton>(harness::Board(), "BitBtnNo");
}

// The keypad's button of digit `d` (Button0 .. Button9).
QPushButton *Digit(int d)
{
    return harness::Find<QPushButton>(harness::Board(), QStringLiteral("Button%1").arg(d));
}

// One outcome or find dialog as it stood while open.
struct Shown {
    QString dialog;
    QString talker;
    QString shownNumber; // LabelYourNumber or LabelNumber where the dialog has one
    QString lastH1;      // the player's history while the dialog was open
    QString score;
};

// Answers every modal dialog that the flow opens, and remembers it.
class DialogAnswerer : public harness::DialogAnswerer
{
public:
    QList<Shown> shown;

    DialogAnswerer()
    {
        seen = [this](QDialog *dialog) {
            Shown s{dialog->objectName(), Label("LabelTalker")->text(), QString(), Label("LabelH1")->text(),
                    Label("LabelScore")->text()};
            for (const char *number : {"LabelYourNumber", "LabelNumber"})
                if (auto *label = dialog->findChild<QLabel *>(QString::fromLatin1(number)))
                    s.shownNumber = label->text();
            shown << s;
        };
    }

    QStringList names() const
    {
        QStringList list;
        for (const Shown &s : shown)
            list << s.dialog;
        return list;
    }
};

// The main window's focused control, or the window itself when none has it.
QWidget *Focused()
{
    return harness::Board()->focusWidget() ? harness::Board()->focusWidget() : harness::Board();
}

// Types on the main window where its keyboard focus is, as a player would.
void Key(QChar c)
{
    harness::TypeCharacters(Focused(), QString(c));
    harness::Settle();
}

void Keys(const QString &keys)
{
    for (QChar c : keys)
        Key(c);
}

void Press(Qt::Key key)
{
    QTest::keyClick(Focused(), key);
    harness::Settle();
}

// The truthful answer of a player whose number is `mine` to the Brain's
// guess on the board.
QString TruthFor(const QString &mine)
{
    const engine::Answer a = harness::Score(Label("LabelComputerNumberValue")->text(), mine);
    return QString::number(a.bulls) + QString::number(a.cows);
}

// Some number that is not the Brain's hidden one.
QString AMiss()
{
    return harness::Other(QString::fromStdString(S().brainSecret.text));
}

QStringList Entries(const QString &history)
{
    return history.split(QRegularExpression(QStringLiteral("(?<=к\\. )")), Qt::SkipEmptyParts);
}

bool Enabled(int from, int to)
{
    for (int d = from; d <= to; ++d)
        if (!Digit(d)->isEnabled())
            return false;
    return true;
}

bool Disabled(int from, int to)
{
    for (int d = from; d <= to; ++d)
        if (Digit(d)->isEnabled())
            return false;
    return true;
}

// The board as it must be whenever the Brain waits for an answer to a fresh guess.
void VerifyBrainAsks()
{
    QCOMPARE(S().turn, Side::Brain);
    QVERIFY(!S().lastChance);
    QCOMPARE(Label("LabelComputerNumberValue")->text(), QString::fromStdString(S().brainGuess.text));
    QVERIFY(look::IsOpaque(Label("LabelComputer")));
    QVERIFY(!look::IsOpaque(Label("LabelHuman")));
    QVERIFY(Enabled(0, 4));
    QVERIFY(Disabled(5, 9));
    QVERIFY(!Ok()->isEnabled());
    QVERIFY(Cancel()->isEnabled());
    QCOMPARE(harness::Board()->focusWidget(), Cancel());
    QCOMPARE(Label("LabelTalker")->text(), BrainAsks);
    QVERIFY(!look::IsOpaque(Label("LabelTalker")));
    QVERIFY(Label("LabelEditComputer1")->text().isEmpty());
    QVERIFY(Label("LabelEditComputer2")->text().isEmpty());
}

void VerifyHumanTurn(bool lastChance)
{
    QCOMPARE(S().turn, Side::Player);
    QCOMPARE(S().lastChance, lastChance);
    QVERIFY(Label("LabelComputerNumberValue")->text().isEmpty());
    QVERIFY(look::IsOpaque(Label("LabelHuman")));
    QVERIFY(!look::IsOpaque(Label("LabelComputer")));
    QVERIFY(!Digit(0)->isEnabled());
    QVERIFY(Enabled(1, 9));
    QVERIFY(!Ok()->isEnabled());
    QCOMPARE(harness::Board()->focusWidget(), Cancel());
    QCOMPARE(Label("LabelTalker")->text(), HumanPrompt);
}

} // namespace

class TestFlow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void beforeFirstGame();
    void outcomes_data();
    void outcomes();
    void claimWithoutAsking();
    void wholeGamesByKeyboard();
    void wholeGameByMouse();
    void keyRouter_data();
    void keyRouter();
    void sumRefusedAndCancelled();
    void repeatedDigitRefused();
    void cancelOnPlayersTurn();
    void newGameMidGameKeepsScore();
    void noEndsTheProgram_data();
    void noEndsTheProgram();
    void dialogAfterTheAct_data();
    void dialogAfterTheAct();
};

void TestFlow::initTestCase()
{
    harness::SetUpProgram();
}

// Every test starts in a world of its own, whatever ran before: the board
// as start-up leaves it, shown and active, before the first game, the
// score 0 : 0, the random source on a fixed seed.
void TestFlow::init()
{
    QVERIFY(harness::FreshBoard());
    harness::Game().random.setFixedSeed(20261215);
}

// The windows go while the application that shows them still exists.
void TestFlow::cleanupTestCase()
{
    harness::EndWorld();
}

void TestFlow::beforeFirstGame()
{
    QCOMPARE(S().turn, Side::None);
    for (int d = 0; d <= 9; ++d)
        QVERIFY(!Digit(d)->isEnabled());
    // Nothing on the board responds before the first game.
    harness::Board()->activateWindow();
    for (Qt::Key key : {Qt::Key_1, Qt::Key_0, Qt::Key_5, Qt::Key_Escape, Qt::Key_Backspace})
        QTest::keyClick(harness::Board(), key);
    for (int d = 0; d <= 9; ++d)
        harness::Board()->ButtonClick(d);
    harness::Board()->BitBtnOKClick();
    harness::Board()->BitBtnNoClick();
    QVERIFY(Label("LabelEditComputer1")->text().isEmpty());
    QVERIFY(Label("LabelEditHuman")->text().isEmpty());
    QCOMPARE(Label("LabelTalker")->text(), harness::StartMessage);
    QCOMPARE(Label("LabelScore")->text(), QStringLiteral("0 : 0"));
}

// Each row is a game: answers "aBC" to the Brain, guesses "hit" (the
// Brain's number) or "miss", from a board before its first game with the
// score the row gives; the score after it shows what the game added.
// clang-format off
void TestFlow::outcomes_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("dialogs");
    QTest::addColumn<int>("humanWinsBefore");
    QTest::addColumn<int>("brainWinsBefore");
    QTest::addColumn<int>("humanWins");
    QTest::addColumn<int>("brainWins");
    QTest::addColumn<QString>("talker");
    QTest::addColumn<QString>("brainNumber");   // the Brain's hidden number a loss shows

    const QString won = harness::WonMessage;
    const QString lost = harness::LostMessage;
    const QString drawn = harness::DrawMessage;
    const QString contradicted = harness::ErrorMessage;
    QTest::newRow("first win of the match")
        << "a00 hit" << QStringList{"FormWin"} << 0 << 0 << 1 << 0 << won << "";
    // Every row's first game is the first of the seed series set by init().
    QTest::newRow("found at once, last move missed")
        << "a40 miss" << QStringList{"FormYourNumber", "FormOver"} << 1 << 0 << 1 << 1 << lost << "6584";
    QTest::newRow("found at once, last move hit is a draw only")
        << "a40 hit" << QStringList{"FormYourNumber", "FormCompromis"} << 1 << 1 << 1 << 1 << drawn << "";
    QTest::newRow("three bulls one cow contradicts at once")
        << "a31" << QStringList{"FormYourError"} << 1 << 1 << 1 << 1 << contradicted << "";
    // Two guesses without a common digit, both answered 0 0, leave one digit for four places.
    QTest::newRow("contradiction on a later answer")
        << "a00 miss a00" << QStringList{"FormYourError"} << 1 << 1 << 1 << 1 << contradicted << "";
}
// clang-format on

void TestFlow::outcomes()
{
    QFETCH(QString, script);
    QFETCH(QStringList, dialogs);
    QFETCH(int, humanWinsBefore);
    QFETCH(int, brainWinsBefore);
    QFETCH(int, humanWins);
    QFETCH(int, brainWins);
    QFETCH(QString, talker);
    QFETCH(QString, brainNumber);

    // The match before its first game, with the score the row starts from.
    match::State start = S();
    start.playerWins = humanWinsBefore;
    start.brainWins = brainWinsBefore;
    harness::Game().match.load(start);
    QCOMPARE(Label("LabelScore")->text(), QStringLiteral("%1 : %2").arg(humanWinsBefore).arg(brainWinsBefore));

    harness::Board()->MenuNewClick();
    DialogAnswerer answerer;
    QString lastGuess;
    QString lastHumanGuess;
    for (const QString &step : script.split(u' ')) {
        if (step.startsWith(u'a')) {
            QCOMPARE(S().turn, Side::Brain);
            lastGuess = QString::fromStdString(S().brainGuess.text);
            const QString before = Label("LabelC1")->text();
            Keys(step.mid(1));
            QCOMPARE(harness::Board()->focusWidget(), Ok());
            Press(Qt::Key_Return);
            // The entry stands in the history, unless a contradiction reset the board.
            if (!answerer.names().contains(QStringLiteral("FormYourError")))
                QCOMPARE(Label("LabelC1")->text(), before + lastGuess + QStringLiteral("   ") + step.at(1)
                                                       + QStringLiteral("б.") + step.at(2) + QStringLiteral("к. "));
        } else {
            QCOMPARE(S().turn, Side::Player);
            lastHumanGuess = step == QStringLiteral("hit") ? QString::fromStdString(S().brainSecret.text) : AMiss();
            Keys(lastHumanGuess);
            Press(Qt::Key_Return);
        }
    }

    QCOMPARE(answerer.names(), dialogs);
    const Shown &last = answerer.shown.last();
    QCOMPARE(last.talker, talker);
    if (dialogs.first() == QStringLiteral("FormYourNumber"))
        QCOMPARE(answerer.shown.first().shownNumber, lastGuess);
    if (last.dialog == QStringLiteral("FormWin") || last.dialog == QStringLiteral("FormCompromis"))
        QVERIFY(last.lastH1.endsWith(lastHumanGuess + QStringLiteral("  4б.0к. ")));
    if (last.dialog == QStringLiteral("FormOver")) {
        // The Brain's hidden number of the game just lost, the very number
        // that the player's last guess was scored against.
        QCOMPARE(last.shownNumber, brainNumber);
        const engine::Answer a = harness::Score(lastHumanGuess, brainNumber);
        QVERIFY(last.lastH1.endsWith(QStringLiteral("%1  %2б.%3к. ").arg(lastHumanGuess).arg(a.bulls).arg(a.cows)));
    }
    QCOMPARE(S().playerWins, humanWins);
    QCOMPARE(S().brainWins, brainWins);
    QCOMPARE(Label("LabelScore")->text(), QStringLiteral("%1 : %2").arg(humanWins).arg(brainWins));
    QCOMPARE(last.score, Label("LabelScore")->text());

    // The next game is already on the board, the Brain to move.
    QVERIFY(Label("LabelC1")->text().isEmpty());
    QVERIFY(Label("LabelH1")->text().isEmpty());
    QCOMPARE(harness::Game().match.outcome(), match::Outcome::None);
    QCOMPARE(Table().count, engine::CandidateCapacity);
    VerifyBrainAsks();
}

// A miss that leaves the Brain a single candidate makes it claim that
// number without asking; the player then has the last move.
void TestFlow::claimWithoutAsking()
{
    const QString mine = QStringLiteral("5291");
    DialogAnswerer answerer;
    bool claimed = false;
    for (int seed = 1; seed < 400 && !claimed; ++seed) {
        harness::Game().random.setFixedSeed(static_cast<std::uint64_t>(seed));
        harness::Board()->MenuNewClick();
        answerer.shown.clear();
        for (int move = 0; move < 20 && answerer.shown.isEmpty(); ++move) {
            Keys(TruthFor(mine));
            Press(Qt::Key_Return);
            if (!answerer.shown.isEmpty())
                break; // answered 4 0: not this case
            const bool single = Table().count == 1;
            const QString left = Text(Table().entries[0]);
            Keys(AMiss());
            Press(Qt::Key_Return);
            if (!single)
                continue;
            claimed = true;
            QCOMPARE(answerer.names(), QStringList{QStringLiteral("FormYourNumber")});
            QCOMPARE(answerer.shown.first().shownNumber, left);
            QCOMPARE(answerer.shown.first().talker, harness::FoundMessage);
            QVERIFY(Label("LabelC1")->text().endsWith(left + QStringLiteral("   4б.0к. ")));
            VerifyHumanTurn(true);
            // A hit in the last move is a draw; the score stays.
            const int humans = S().playerWins;
            const int brains = S().brainWins;
            Keys(QString::fromStdString(S().brainSecret.text));
            Press(Qt::Key_Return);
            QCOMPARE(answerer.names().last(), QStringLiteral("FormCompromis"));
            QCOMPARE(S().playerWins, humans);
            QCOMPARE(S().brainWins, brains);
        }
        // Finish an unfinished game so that the next seed starts clean.
        if (S().turn == Side::Player)
            harness::Board()->MenuNewClick();
    }
    QVERIFY2(claimed, "no seed led to a claim");
}

// Truthful games played from the keyboard alone: the histories keep their
// formats, the Brain's guesses fit every earlier answer and never repeat,
// and every game ends in an outcome.
void TestFlow::wholeGamesByKeyboard()
{
    const QRegularExpression brainEntry(QStringLiteral("^[1-9]{4}   [0-4]б\\.[0-4]к\\. $"));
    const QRegularExpression humanEntry(QStringLiteral("^[1-9]{4}  [0-4]б\\.[0-4]к\\. $"));
    const QStringList numbers{QStringLiteral("5291"), QStringLiteral("1234"), QStringLiteral("9876"),
                              QStringLiteral("4186")};
    DialogAnswerer answerer;
    for (const QString &mine : numbers) {
        harness::Board()->MenuNewClick();
        answerer.shown.clear();
        int humanGuess = 0;
        for (int move = 0;
             move < 40
             && (answerer.shown.isEmpty() || answerer.shown.last().dialog == QStringLiteral("FormYourNumber"));
             ++move) {
            const int outcomesBefore = int(answerer.shown.size());
            if (S().turn == Side::Brain) {
                const QString guess = QString::fromStdString(S().brainGuess.text);
                QVERIFY2(!Label("LabelC1")->text().contains(guess), "the Brain repeated a guess");
                Keys(TruthFor(mine));
                QCOMPARE(Label("LabelTalker")->text(), Confirm);
                Press(Qt::Key_Return);
            } else {
                // The player tries numbers in order, hitting at the sixth try.
                const QString guess = ++humanGuess >= 6 ? QString::fromStdString(S().brainSecret.text)
                                                        : QString::number(1234 + 1111 * (humanGuess % 5 + 1) % 8642);
                QString clean;
                for (QChar c : guess)
                    if (c != u'0' && !clean.contains(c))
                        clean += c;
                for (QChar c : QStringLiteral("123456789"))
                    if (clean.size() < 4 && !clean.contains(c))
                        clean += c;
                Keys(clean);
                QCOMPARE(Label("LabelEditHuman")->text(), clean);
                Press(Qt::Key_Return);
            }
            if (int(answerer.shown.size()) > outcomesBefore
                && answerer.shown.last().dialog != QStringLiteral("FormYourNumber"))
                break;
            for (const QString &entry : Entries(Label("LabelC1")->text()))
                QVERIFY2(brainEntry.match(entry).hasMatch(), qPrintable(entry));
            for (const QString &entry : Entries(Label("LabelH1")->text()))
                QVERIFY2(humanEntry.match(entry).hasMatch(), qPrintable(entry));
            // Every live candidate scores each earlier answer against its guess.
            for (const QString &entry : Entries(Label("LabelC1")->text())) {
                const engine::Digits g = harness::DigitsOf(QStringView(entry).left(4));
                const engine::Answer a{entry.at(7).digitValue(), entry.at(10).digitValue()};
                for (const engine::Digits &candidate : harness::LiveEntries(Table()))
                    QCOMPARE(harness::Score(candidate, g), a);
            }
        }
        const QString outcome = answerer.shown.last().dialog;
        QVERIFY2(QStringList({"FormWin", "FormOver", "FormCompromis"}).contains(outcome), qPrintable(outcome));
        VerifyBrainAsks();
    }
}

// The same with the mouse alone: keypad, OK and the dialog's Yes.
void TestFlow::wholeGameByMouse()
{
    const QString mine = QStringLiteral("3817");
    auto click = [](QPushButton *button) {
        QVERIFY(button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
        harness::Settle();
    };
    DialogAnswerer answerer;
    harness::Board()->MenuNewClick();
    for (int move = 0; move < 30 && !answerer.names().contains(QStringLiteral("FormWin")); ++move) {
        if (S().turn == Side::Brain) {
            for (QChar c : TruthFor(mine))
                click(Digit(c.digitValue()));
        } else {
            // Every third guess hits the Brain's number.
            const QString guess = move % 3 == 2 ? QString::fromStdString(S().brainSecret.text) : AMiss();
            for (QChar c : guess)
                click(Digit(c.digitValue()));
        }
        click(Ok());
    }
    QVERIFY(!answerer.shown.isEmpty());
    VerifyBrainAsks();
}

// clang-format off
void TestFlow::keyRouter_data()
{
    QTest::addColumn<QString>("turn");     // "computer" or "human" (after answering 0 0)
    QTest::addColumn<QString>("keys");     // typed in order; E = Esc, B = Backspace
    QTest::addColumn<QString>("bulls");
    QTest::addColumn<QString>("cows");
    QTest::addColumn<QString>("guess");

    QTest::newRow("bulls then cows") << "computer" << "32" << "3" << "2" << "";
    QTest::newRow("keys 5 to 9 never answer") << "computer" << "56789" << "" << "" << "";
    QTest::newRow("a digit after both fields does nothing") << "computer" << "401" << "4" << "0" << "";
    QTest::newRow("Esc discards the answer") << "computer" << "3E" << "" << "" << "";
    QTest::newRow("Backspace discards the answer") << "computer" << "21B" << "" << "" << "";
    QTest::newRow("0 does nothing in a guess") << "human" << "0" << "" << "" << "";
    QTest::newRow("a used digit is refused") << "human" << "11" << "" << "" << "1";
    QTest::newRow("four digits") << "human" << "9182" << "" << "" << "9182";
    QTest::newRow("a fifth digit does nothing") << "human" << "91827" << "" << "" << "9182";
    QTest::newRow("Backspace clears the whole guess") << "human" << "12B" << "" << "" << "";
    QTest::newRow("Esc clears the whole guess") << "human" << "123E" << "" << "" << "";
    // An Arabic or a Persian keyboard types digits of its own; they are the
    // digits they stand for, and the entry shows them as the keypad does.
    QTest::newRow("Arabic-Indic bulls then cows") << "computer" << "\u0663\u0662" << "3" << "2" << "";
    QTest::newRow("Persian bulls then cows") << "computer" << "\u06F0\u06F4" << "0" << "4" << "";
    QTest::newRow("Arabic-Indic 5 to 9 never answer") << "computer" << "\u0665\u0669" << "" << "" << "";
    QTest::newRow("Persian four digits") << "human" << "\u06F9\u06F1\u06F8\u06F2" << "" << "" << "9182";
    QTest::newRow("Arabic-Indic 0 does nothing in a guess") << "human" << "\u0660" << "" << "" << "";
    QTest::newRow("a digit used from another keyboard is refused")
        << "human" << "1\u0661\u06F1" << "" << "" << "1";
    QTest::newRow("three keyboards in one guess") << "human" << "\u06697\u0668\u06F6" << "" << "" << "9786";
    QTest::newRow("Persian Backspace after two digits") << "human" << "\u06F1\u06F2B" << "" << "" << "";
    // Digits of other scripts, full-width and raised digits are no key.
    QTest::newRow("no answer from other digits") << "computer" << "\u0967\uFF12\u00B2" << "" << "" << "";
    QTest::newRow("no guess from other digits") << "human" << "\u0969\uFF15\u00B3\u09EA" << "" << "" << "";
}
// clang-format on

void TestFlow::keyRouter()
{
    QFETCH(QString, turn);
    QFETCH(QString, keys);
    QFETCH(QString, bulls);
    QFETCH(QString, cows);
    QFETCH(QString, guess);

    harness::Board()->MenuNewClick();
    const bool brainTurn = turn == QStringLiteral("computer");
    if (!brainTurn) {
        Keys(QStringLiteral("00"));
        Press(Qt::Key_Return);
    }
    QCOMPARE(S().turn, brainTurn ? Side::Brain : Side::Player);
    for (QChar c : keys) {
        if (c == u'E')
            Press(Qt::Key_Escape);
        else if (c == u'B')
            Press(Qt::Key_Backspace);
        else
            Key(c);
    }
    QCOMPARE(Label("LabelEditComputer1")->text(), bulls);
    QCOMPARE(Label("LabelEditComputer2")->text(), cows);
    QCOMPARE(Label("LabelEditHuman")->text(), guess);

    // The keypad follows the entry; OK takes the focus once it is complete.
    const bool complete = brainTurn ? !cows.isEmpty() : guess.size() == 4;
    QCOMPARE(Ok()->isEnabled(), complete);
    QCOMPARE(harness::Board()->focusWidget(), complete ? Ok() : Cancel());
    if (brainTurn) {
        QCOMPARE(Enabled(0, 4), !complete);
        QVERIFY(Disabled(5, 9));
    } else {
        QVERIFY(!Digit(0)->isEnabled());
        for (int d = 1; d <= 9; ++d)
            QCOMPARE(Digit(d)->isEnabled(), !complete && !guess.contains(QChar(u'0' + d)));
    }
}

void TestFlow::sumRefusedAndCancelled()
{
    harness::Board()->MenuNewClick();
    const QString c1 = Label("LabelC1")->text();
    Keys(QStringLiteral("32"));
    QCOMPARE(Label("LabelTalker")->text(), Confirm);
    Press(Qt::Key_Return);
    QCOMPARE(Label("LabelTalker")->text(), SumRefusal);
    QVERIFY(look::IsOpaque(Label("LabelTalker")));
    QVERIFY(Label("LabelEditComputer1")->text().isEmpty());
    QVERIFY(Label("LabelEditComputer2")->text().isEmpty());
    QVERIFY(Enabled(0, 4));
    QVERIFY(!Ok()->isEnabled());
    QCOMPARE(harness::Board()->focusWidget(), Cancel());
    QCOMPARE(Label("LabelC1")->text(), c1);
    QCOMPARE(S().turn, Side::Brain);
    QVERIFY(look::IsOpaque(Label("LabelComputer")));

    // The alert stays through a new entry until the confirm prompt lowers it.
    Key(u'1');
    QVERIFY(look::IsOpaque(Label("LabelTalker")));
    Key(u'2');
    QCOMPARE(Label("LabelTalker")->text(), Confirm);
    QVERIFY(!look::IsOpaque(Label("LabelTalker")));

    // Cancel on the Brain's turn brings the prompt back.
    Cancel()->click();
    VerifyBrainAsks();
}

void TestFlow::repeatedDigitRefused()
{
    harness::Board()->MenuNewClick();
    Keys(QStringLiteral("00"));
    Press(Qt::Key_Return);
    const QString h1 = Label("LabelH1")->text();
    // The keypad never builds such a guess; the match is given one as if it had.
    match::State keyed = S();
    keyed.guess = "1231";
    keyed.ok = true;
    harness::Game().match.load(keyed);
    QCOMPARE(Label("LabelEditHuman")->text(), QStringLiteral("1231"));
    QVERIFY(Ok()->isEnabled());
    Ok()->click();
    QVERIFY(Label("LabelEditHuman")->text().isEmpty());
    QCOMPARE(Label("LabelH1")->text(), h1);
    QCOMPARE(Label("LabelTalker")->text(), RepeatRefusal);
    QVERIFY(look::IsOpaque(Label("LabelTalker")));
    QCOMPARE(S().turn, Side::Player);
    QVERIFY(Enabled(1, 9));
    QVERIFY(!Digit(0)->isEnabled());
    QVERIFY(!Ok()->isEnabled());
    QCOMPARE(harness::Board()->focusWidget(), Cancel());
}

void TestFlow::cancelOnPlayersTurn()
{
    harness::Board()->MenuNewClick();
    Keys(QStringLiteral("00"));
    Press(Qt::Key_Return);
    Keys(QStringLiteral("1234"));
    Cancel()->click();
    QVERIFY(Label("LabelEditHuman")->text().isEmpty());
    VerifyHumanTurn(false);
}

void TestFlow::newGameMidGameKeepsScore()
{
    // A match with a score of its own, so that a new game clearing it shows.
    match::State scored = S();
    scored.playerWins = 2;
    scored.brainWins = 3;
    harness::Game().match.load(scored);
    DialogAnswerer answerer;
    harness::Board()->MenuNewClick();
    Keys(QStringLiteral("40"));
    Press(Qt::Key_Return); // the Brain has found the number: the last move
    QVERIFY(S().lastChance);
    Keys(QStringLiteral("12"));
    const QString score = Label("LabelScore")->text();
    QCOMPARE(score, QStringLiteral("2 : 3"));
    // Ctrl+N acts from the board at any moment and asks nothing.
    QTest::keyClick(harness::Board(), Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(Label("LabelScore")->text(), score);
    QVERIFY(Label("LabelC1")->text().isEmpty());
    QVERIFY(Label("LabelH1")->text().isEmpty());
    QVERIFY(Label("LabelEditHuman")->text().isEmpty());
    QCOMPARE(answerer.names(), QStringList{QStringLiteral("FormYourNumber")});
    VerifyBrainAsks();
}

// No in each outcome dialog that asks it: the board closes, the running
// operation finishes (a new game is set up), nothing more is shown, and the
// event loop ends with status 0.  The script is as in outcomes_data; the
// Brain's find is answered OK, its only button.
void TestFlow::noEndsTheProgram_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("dialogs");
    QTest::newRow("a win") << "a00 hit" << QStringList{"FormWin"};
    QTest::newRow("a loss") << "a40 miss" << QStringList{"FormYourNumber", "FormOver"};
    QTest::newRow("a draw") << "a40 hit" << QStringList{"FormYourNumber", "FormCompromis"};
    QTest::newRow("a contradiction") << "a31" << QStringList{"FormYourError"};
}

void TestFlow::noEndsTheProgram()
{
    QFETCH(QString, script);
    QFETCH(QStringList, dialogs);
    DialogAnswerer answerer;
    answerer.reply = harness::DialogAnswerer::Reply::No;
    harness::Board()->MenuNewClick();
    QTimer::singleShot(0, harness::Board(), [script] {
        for (const QString &step : script.split(u' ')) {
            if (step.startsWith(u'a'))
                Keys(step.mid(1));
            else
                Keys(step == QStringLiteral("hit") ? QString::fromStdString(S().brainSecret.text) : AMiss());
            Press(Qt::Key_Return);
        }
    });
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(99); });
    QCOMPARE(QApplication::exec(), 0);
    QCOMPARE(answerer.names(), dialogs);
    QVERIFY(!harness::Board()->isVisible());
    QCOMPARE(S().turn, Side::Brain);
    QCOMPARE(Table().count, engine::CandidateCapacity);
}

namespace {

// Another view of the match, listening after the board: whether it heard
// each outcome, and whether a dialog was open while it heard a change.
class LaterView : public match::Match::Listener
{
public:
    int outcomes = 0;
    bool heardUnderDialog = false;

    void matchChanged(match::Change change) override
    {
        if (change == match::Change::Outcome)
            ++outcomes;
        if (QApplication::activeModalWidget())
            heardUnderDialog = true;
    }
};

} // namespace

// An act that leads to an outcome returns before its dialog opens, whoever
// acted (here a call on the match itself): every view has heard the
// outcome by then, and the dialog opens from the event loop, with no step
// of the match under it.
void TestFlow::dialogAfterTheAct_data()
{
    QTest::addColumn<int>("bulls");
    QTest::addColumn<int>("cows");
    QTest::addColumn<QStringList>("dialogs");
    QTest::newRow("the Brain's find") << 4 << 0 << QStringList{"FormYourNumber"};
    QTest::newRow("a contradiction") << 3 << 1 << QStringList{"FormYourError"};
}

void TestFlow::dialogAfterTheAct()
{
    QFETCH(int, bulls);
    QFETCH(int, cows);
    QFETCH(QStringList, dialogs);
    match::Match &match = harness::Game().match;
    harness::Board()->MenuNewClick();
    LaterView view;
    match.addListener(&view);
    DialogAnswerer answerer;
    int outcomesHeardAtDialog = -1;
    const auto note = answerer.seen;
    answerer.seen = [&](QDialog *dialog) {
        if (outcomesHeardAtDialog < 0)
            outcomesHeardAtDialog = view.outcomes;
        note(dialog);
    };

    match.digit(bulls);
    match.digit(cows);
    match.confirm();
    QCOMPARE(view.outcomes, 1);
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(answerer.shown.isEmpty());
    QCOMPARE(match.outcome() == match::Outcome::None, false);

    harness::Settle();
    QCOMPARE(answerer.names(), dialogs);
    QCOMPARE(outcomesHeardAtDialog, 1);
    QVERIFY(!view.heardUnderDialog);
    QCOMPARE(match.outcome(), match::Outcome::None);
    match.removeListener(&view);
}

QTEST_MAIN(TestFlow)
#include "test_flow.moc"
