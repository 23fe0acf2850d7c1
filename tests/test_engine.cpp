// Tests of the engine: scoring, the random source and the Brain's table.
// Plain engine code, so no QApplication is needed.
#include <QtTest>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/candidates.h"
#include "engine/number.h"
#include "engine/selfplay.h"
#include "tests/oracle.h"

using engine::Answer;
using engine::Digits;
using harness::AllNumbers;
using harness::Text;

namespace {

// The random source and the Brain's table these cases play with.
engine::Random randomSource;
engine::CandidateTable table;

Digits D(const QString &text)
{
    return harness::DigitsOf(text);
}

// 0 .. 3023 for a valid Number, by its place in ascending order.
int IndexOf(const Digits &d)
{
    const auto &all = AllNumbers();
    const auto it = std::lower_bound(all.begin(), all.end(), d);
    return it != all.end() && *it == d ? int(it - all.begin()) : -1;
}

// The counts of the 14 possible answers, the same for every guess.
const std::map<std::pair<int, int>, int> &AnswerCounts()
{
    static const std::map<std::pair<int, int>, int> counts{
        {{0, 0}, 120}, {{0, 1}, 720}, {{0, 2}, 840}, {{0, 3}, 220}, {{0, 4}, 9}, {{1, 0}, 240}, {{1, 1}, 480},
        {{1, 2}, 180}, {{1, 3}, 8},   {{2, 0}, 120}, {{2, 1}, 60},  {{2, 2}, 6}, {{3, 0}, 20},  {{4, 0}, 1},
    };
    return counts;
}

} // namespace

namespace engine {
// Lets QCOMPARE print answers as bulls-cows.
char *toString(const Answer &a)
{
    return qstrdup(QByteArray::number(a.bulls) + '-' + QByteArray::number(a.cows));
}
} // namespace engine

class TestEngine : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { randomSource.clearFixedSeed(); }

    // --- Scoring ---
    void scoreGuess_data();
    void scoreGuess();
    void scoreAllPairs();
    void answerDistributionForEveryGuess();
    void scoreText_data();
    void scoreText();

    // --- Drawing and seeding ---
    void drawNumberValidAndUniform();
    void fixedSeedReplaysDraws();

    // --- The candidate table ---
    void buildCandidatesEntry_data();
    void buildCandidatesEntry();
    void buildCandidatesIsEveryNumberAscending();
    void firstAnswerLeaves_data();
    void firstAnswerLeaves();
    void filterSeries_data();
    void filterSeries();
    void filterEmptyTableReports();
    void truthfulPlayKeepsNumberForEverySecret();
    void pickWithOneEntry();
    void pickIsUniformOverLiveEntries();
    void pickPinnedForFixedSeeds_data();
    void pickPinnedForFixedSeeds();
    void pickOnEmptyTableDoesNothing();
    void clearCandidatesZeroesAll();
};

// clang-format off
void TestEngine::scoreGuess_data()
{
    QTest::addColumn<QString>("guess");
    QTest::addColumn<QString>("number");
    QTest::addColumn<int>("bulls");
    QTest::addColumn<int>("cows");

    QTest::newRow("same number") << "1234" << "1234" << 4 << 0;
    QTest::newRow("reversed") << "1234" << "4321" << 0 << 4;
    QTest::newRow("disjoint") << "1234" << "5678" << 0 << 0;
    QTest::newRow("last two swapped") << "1234" << "1243" << 2 << 2;
    QTest::newRow("one bull two cows") << "1234" << "2135" << 1 << 2;
    QTest::newRow("three bulls") << "1234" << "1235" << 3 << 0;
}
// clang-format on

void TestEngine::scoreGuess()
{
    QFETCH(QString, guess);
    QFETCH(QString, number);
    QFETCH(int, bulls);
    QFETCH(int, cows);

    const Answer expected{bulls, cows};
    QCOMPARE(engine::ScoreGuess(D(guess), D(number)), expected);
    QCOMPARE(engine::ScoreGuess(D(number), D(guess)), expected);
    QCOMPARE(engine::ScoreText(guess.toStdString(), number.toStdString()), expected);
}

// Every pair of Numbers against an independent count: bulls by position, cows
// as the shared digits less bulls.  Also checks symmetry and that the text
// form scores the same as the digits.
void TestEngine::scoreAllPairs()
{
    const auto &all = AllNumbers();
    std::vector<unsigned> masks;
    std::vector<std::string> texts;
    for (const Digits &d : all) {
        unsigned m = 0;
        for (std::int32_t x : d)
            m |= 1u << x;
        masks.push_back(m);
        texts.push_back(Text(d).toStdString());
    }

    int mismatches = 0;
    QString first;
    for (std::size_t i = 0; i < all.size(); ++i) {
        for (std::size_t j = 0; j < all.size(); ++j) {
            int bulls = 0;
            for (std::size_t p = 0; p < 4; ++p)
                bulls += all[i][p] == all[j][p];
            const Answer expected{bulls, std::popcount(masks[i] & masks[j]) - bulls};
            const Answer ab = engine::ScoreGuess(all[i], all[j]);
            const Answer ba = engine::ScoreGuess(all[j], all[i]);
            const Answer text = engine::ScoreText(texts[i], texts[j]);
            if (ab != expected || ba != expected || text != expected) {
                if (mismatches++ == 0)
                    first = QStringLiteral("%1 vs %2").arg(Text(all[i]), Text(all[j]));
            }
        }
    }
    QVERIFY2(mismatches == 0, qPrintable(QStringLiteral("%1 pairs wrong, first %2").arg(mismatches).arg(first)));
}

void TestEngine::answerDistributionForEveryGuess()
{
    const auto &all = AllNumbers();
    for (const Digits &guess : all) {
        std::map<std::pair<int, int>, int> counts;
        for (const Digits &number : all) {
            const Answer a = engine::ScoreGuess(guess, number);
            ++counts[{a.bulls, a.cows}];
        }
        if (counts != AnswerCounts())
            QFAIL(qPrintable(QStringLiteral("answer counts differ for guess %1").arg(Text(guess))));
    }
}

// clang-format off
void TestEngine::scoreText_data()
{
    QTest::addColumn<QString>("guess");
    QTest::addColumn<QString>("number");
    QTest::addColumn<int>("bulls");
    QTest::addColumn<int>("cows");

    QTest::newRow("all four displaced") << "4186" << "6814" << 0 << 4;
    QTest::newRow("three-character number") << "4186" << "681" << 0 << 3;
    QTest::newRow("marks among digits") << "4186" << "6?1*" << 0 << 2;
    QTest::newRow("repeated digits count per pair") << "1234" << "1122" << 1 << 3;
    QTest::newRow("one digit in place") << "4186" << "4" << 1 << 0;
    QTest::newRow("empty number") << "4186" << "" << 0 << 0;
    QTest::newRow("marks only") << "4186" << "?!*?" << 0 << 0;
}
// clang-format on

void TestEngine::scoreText()
{
    QFETCH(QString, guess);
    QFETCH(QString, number);
    QFETCH(int, bulls);
    QFETCH(int, cows);

    const Answer expected{bulls, cows};
    QCOMPARE(engine::ScoreText(guess.toStdString(), number.toStdString()), expected);
    QCOMPARE(engine::ScoreText(number.toStdString(), guess.toStdString()), expected);
}

// Every draw is a valid Number whose text matches its digits, and all 3024
// come out equally often: chi-square over 100 expected draws per Number.
void TestEngine::drawNumberValidAndUniform()
{
    constexpr int perNumber = 100;
    constexpr int draws = 3024 * perNumber;
    randomSource.setFixedSeed(20240611);
    randomSource.reseed();

    std::vector<int> seen(3024, 0);
    for (int k = 0; k < draws; ++k) {
        const engine::Number n = engine::DrawNumber(randomSource);
        if (!harness::IsNumber(n.digits) || QString::fromStdString(n.text) != Text(n.digits))
            QFAIL(qPrintable(QStringLiteral("draw %1 gave %2 with text '%3'")
                                 .arg(k)
                                 .arg(Text(n.digits), QString::fromStdString(n.text))));
        ++seen[IndexOf(n.digits)];
    }

    double chi2 = 0;
    for (int c : seen) {
        QVERIFY(c > 0);
        chi2 += double(c - perNumber) * double(c - perNumber) / perNumber;
    }
    // 3023 degrees of freedom: mean 3023, deviation about 78.  Six deviations
    // either way: a fair draw never fails, a skew of a few percent does.
    const double mean = 3023, spread = 6 * std::sqrt(2 * mean);
    QVERIFY2(chi2 > mean - spread && chi2 < mean + spread, qPrintable(QStringLiteral("chi-square %1").arg(chi2)));
}

void TestEngine::fixedSeedReplaysDraws()
{
    auto drawSeries = [] {
        std::vector<int> v;
        for (int k = 0; k < 20; ++k) {
            const engine::Number n = engine::DrawNumber(randomSource);
            v.push_back(IndexOf(n.digits));
            v.push_back(randomSource.below(3025));
        }
        return v;
    };

    randomSource.setFixedSeed(77);
    randomSource.reseed();
    const auto first = drawSeries();
    randomSource.reseed();
    const auto second = drawSeries();

    randomSource.setFixedSeed(77);
    randomSource.reseed();
    QVERIFY(drawSeries() == first);
    randomSource.reseed();
    QVERIFY(drawSeries() == second);

    // The n-th reseed of a series starts game n from seed + n, so setting the
    // seed alone already starts the first game.
    randomSource.setFixedSeed(77);
    QVERIFY(drawSeries() == first);
    randomSource.setFixedSeed(78);
    randomSource.reseed();
    QVERIFY(drawSeries() == second);

    // The second game of a series is not a replay of the first, and another
    // seed gives other draws.
    QVERIFY(first != second);
    randomSource.setFixedSeed(78);
    randomSource.reseed();
    QVERIFY(drawSeries() != first);
}

void TestEngine::buildCandidatesEntry_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("number");

    QTest::newRow("entry 1") << 1 << "1234";
    QTest::newRow("entry 2") << 2 << "1235";
    QTest::newRow("entry 6") << 6 << "1239";
    QTest::newRow("entry 7") << 7 << "1243";
    QTest::newRow("entry 3024") << 3024 << "9876";
}

void TestEngine::buildCandidatesEntry()
{
    QFETCH(int, entry);
    QFETCH(QString, number);

    table.build();
    QCOMPARE(Text(table.entries[entry - 1]), number);
}

void TestEngine::buildCandidatesIsEveryNumberAscending()
{
    // Leftovers of an earlier game must not survive a rebuild.
    table.build();
    table.filter(D("1234"), {0, 0});
    table.entries.fill({9, 9, 9, 9});

    table.build();
    QCOMPARE(table.count, 3024);
    QVERIFY(harness::LiveEntries(table) == AllNumbers());
}

void TestEngine::firstAnswerLeaves_data()
{
    QTest::addColumn<QString>("guess");
    QTest::addColumn<int>("bulls");
    QTest::addColumn<int>("cows");
    QTest::addColumn<int>("left");

    for (const char *guess : {"1234", "9876", "5291", "4186", "7315"}) {
        for (const auto &[answer, count] : AnswerCounts())
            QTest::addRow("%s %d-%d", guess, answer.first, answer.second)
                << guess << answer.first << answer.second << count;
        QTest::addRow("%s 3-1", guess) << guess << 3 << 1 << 0;
    }
}

// After the first answer the table holds exactly the Numbers that score that
// answer against the guess, in ascending order.
void TestEngine::firstAnswerLeaves()
{
    QFETCH(QString, guess);
    QFETCH(int, bulls);
    QFETCH(int, cows);
    QFETCH(int, left);

    const Answer answer{bulls, cows};
    table.build();
    QCOMPARE(table.filter(D(guess), answer), left > 0);
    QCOMPARE(table.count, left);

    std::vector<Digits> expected;
    for (const Digits &d : AllNumbers())
        if (harness::Score(Text(d), guess) == answer)
            expected.push_back(d);
    QVERIFY(harness::LiveEntries(table) == expected);
    if (answer == Answer{4, 0})
        QCOMPARE(Text(table.entries[0]), guess);
}

// clang-format off
void TestEngine::filterSeries_data()
{
    QTest::addColumn<QString>("secret");
    QTest::addColumn<QString>("series");

    QTest::newRow("found at the end") << "5291" << "1234 5678 2915 5219 5291";
    QTest::newRow("guesses outside the table") << "8463" << "1234 1235 1236 9876 3468";
    QTest::newRow("repeated guess") << "7142" << "4712 4712 2147 7124";
    QTest::newRow("down to one") << "3958" << "1234 5678 9385 3985 3958";
}
// clang-format on

// Several truthful filters in a row: after each one the table is exactly the
// Numbers consistent with every answer so far, in ascending order, and it
// always holds the secret.
void TestEngine::filterSeries()
{
    QFETCH(QString, secret);
    QFETCH(QString, series);
    const QStringList guesses = series.split(QLatin1Char(' '));

    table.build();
    std::vector<std::pair<Digits, Answer>> history;
    for (const QString &g : guesses) {
        const Answer answer = harness::Score(g, secret);
        history.emplace_back(D(g), answer);
        QVERIFY(table.filter(D(g), answer));

        std::vector<Digits> expected;
        for (const Digits &d : AllNumbers()) {
            bool fits = true;
            for (const auto &[guess, a] : history)
                fits = fits && harness::Score(d, guess) == a;
            if (fits)
                expected.push_back(d);
        }
        QVERIFY2(harness::LiveEntries(table) == expected, qPrintable(QStringLiteral("after guess %1").arg(g)));
        QVERIFY(std::find(expected.begin(), expected.end(), D(secret)) != expected.end());
    }

    // A lie after all that leaves nothing, and says so.
    QVERIFY(!table.filter(D(guesses.last()), {3, 1}));
    QCOMPARE(table.count, 0);
}

void TestEngine::filterEmptyTableReports()
{
    table.clear();
    QVERIFY(!table.filter(D("1234"), {0, 0}));
    QCOMPARE(table.count, 0);

    // Emptied by a contradiction, it stays empty whatever comes next.
    table.build();
    QVERIFY(table.filter(D("1234"), {4, 0}));
    QVERIFY(!table.filter(D("5678"), {1, 0}));
    QVERIFY(!table.filter(D("1234"), {4, 0}));
    QCOMPARE(table.count, 0);
}

// The Brain against each of the 3024 player numbers, answered truthfully
// through the one self-play loop the benchmarks use too (the window's match
// flow is played in the flow tests): the table never empties, always holds the
// player's number, shrinks with every answer, every guess after the first
// is one of the entries left by the answer before, and the Brain ends on
// the player's number.
void TestEngine::truthfulPlayKeepsNumberForEverySecret()
{
    randomSource.setFixedSeed(4186);
    for (const Digits &secret : AllNumbers()) {
        QString fault;
        std::vector<Digits> live = AllNumbers();
        const int guesses =
            engine::PlayTruthfully(randomSource, table, secret, 12, [&](const engine::Number &guess, Answer answer) {
                auto note = [&](const char *what) {
                    if (fault.isEmpty())
                        fault = QStringLiteral("%1, guess %2: %3")
                                    .arg(Text(secret), Text(guess.digits), QLatin1String(what));
                };
                if (QString::fromStdString(guess.text) != Text(guess.digits))
                    note("the guess's text is not its digits");
                if (std::find(live.begin(), live.end(), guess.digits) == live.end())
                    note("the guess was not among the entries left");
                if (answer != harness::Score(guess.digits, secret))
                    note("the answer was not the truth");
                const std::vector<Digits> now = harness::LiveEntries(table);
                if (now.size() >= live.size())
                    note("the table did not shrink");
                if (std::find(now.begin(), now.end(), secret) == now.end())
                    note("the player's number was lost");
                live = now;
            });
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QVERIFY2(guesses > 0, qPrintable(Text(secret)
                                         + QStringLiteral(": no right end within 12 guesses "
                                                          "(a wrong claim, an empty table or too long)")));
        QCOMPARE(table.count, 1);
        QCOMPARE(Text(table.entries[0]), Text(secret));
    }
}

void TestEngine::pickWithOneEntry()
{
    table.build();
    QVERIFY(table.filter(D("5291"), {4, 0}));
    QCOMPARE(table.count, 1);
    // Entries past the live one are never chosen.
    table.entries[1] = D("1234");

    randomSource.setFixedSeed(1);
    randomSource.reseed();
    for (int k = 0; k < 1000; ++k) {
        engine::Number n;
        QVERIFY(table.pick(randomSource, n));
        QCOMPARE(Text(n.digits), QStringLiteral("5291"));
        QCOMPARE(QString::fromStdString(n.text), QStringLiteral("5291"));
    }
}

// Picks from the six Numbers left after 2 bulls 2 cows: only those, each
// about as often as the others.
void TestEngine::pickIsUniformOverLiveEntries()
{
    table.build();
    QVERIFY(table.filter(D("1234"), {2, 2}));
    QCOMPARE(table.count, 6);
    const auto live = harness::LiveEntries(table);
    table.entries[6] = D("9876");

    constexpr int picks = 60000;
    randomSource.setFixedSeed(99);
    randomSource.reseed();
    std::array<int, 6> seen{};
    for (int k = 0; k < picks; ++k) {
        engine::Number n;
        QVERIFY(table.pick(randomSource, n));
        const auto it = std::find(live.begin(), live.end(), n.digits);
        QVERIFY2(it != live.end(), qPrintable(QStringLiteral("picked %1").arg(Text(n.digits))));
        ++seen[std::size_t(it - live.begin())];
    }
    double chi2 = 0;
    for (int c : seen)
        chi2 += double(c - picks / 6) * double(c - picks / 6) / (picks / 6);
    // 5 degrees of freedom; 30 is far out in the tail (p below 0.0001).
    QVERIFY2(chi2 < 30, qPrintable(QStringLiteral("chi-square %1").arg(chi2)));
}

void TestEngine::pickPinnedForFixedSeeds_data()
{
    QTest::addColumn<qulonglong>("seed");
    QTest::addColumn<QString>("picked");

    // The 720 entries left after 1234 is answered 0 bulls 1 cow; each seed
    // picks one of them, the same one every time.
    QTest::newRow("seed 1") << 1ull << "3798";
    QTest::newRow("seed 2") << 2ull << "9518";
    QTest::newRow("seed 3") << 3ull << "7169";
    QTest::newRow("seed 4") << 4ull << "8647";
    QTest::newRow("seed 5") << 5ull << "7892";
    QTest::newRow("seed 42") << 42ull << "8526";
    QTest::newRow("seed 4186") << 4186ull << "5672";
    QTest::newRow("seed 20261215") << 20261215ull << "9178";
}

// The pick replays exactly from a fixed seed.
void TestEngine::pickPinnedForFixedSeeds()
{
    QFETCH(qulonglong, seed);
    QFETCH(QString, picked);

    table.build();
    QVERIFY(table.filter(D(QStringLiteral("1234")), {0, 1}));
    QCOMPARE(table.count, 720);
    const std::vector<Digits> before = harness::LiveEntries(table);
    randomSource.setFixedSeed(seed);
    engine::Number n;
    QVERIFY(table.pick(randomSource, n));
    QCOMPARE(Text(n.digits), picked);
    QCOMPARE(QString::fromStdString(n.text), picked);
    // The table itself is left as it was.
    QVERIFY(harness::LiveEntries(table) == before);
}

void TestEngine::pickOnEmptyTableDoesNothing()
{
    table.clear();
    engine::Number n;
    n.set(D("5291"));

    randomSource.setFixedSeed(5);
    QVERIFY(!table.pick(randomSource, n));
    QCOMPARE(Text(n.digits), QStringLiteral("5291"));
    QCOMPARE(QString::fromStdString(n.text), QStringLiteral("5291"));
    // It consumed no draws either.
    const int next = randomSource.below(1000000);
    randomSource.setFixedSeed(5);
    QCOMPARE(randomSource.below(1000000), next);
}

void TestEngine::clearCandidatesZeroesAll()
{
    table.build();
    table.clear();
    QCOMPARE(table.count, 0);
    for (const Digits &entry : table.entries)
        QVERIFY(entry == (Digits{0, 0, 0, 0}));
}

QTEST_APPLESS_MAIN(TestEngine)
#include "test_engine.moc"
