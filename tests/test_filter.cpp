// The Brain's filter against a brute-force count of the scoring rule, for
// guesses and entries of every kind, and whole seeded games pinned to the
// guesses the Brain made before its filter was rewritten for speed.
#include <QtTest>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/candidates.h"
#include "engine/number.h"
#include "tests/oracle.h"

using engine::Digits;

Q_DECLARE_METATYPE(Digits)

namespace {

// The random source and the Brain's table these cases play with.
engine::Random randomSource;
engine::CandidateTable table;


} // namespace

class TestFilter : public QObject
{
    Q_OBJECT

private slots:
    // A seed fixed by a case that failed half-way is not left to the next.
    void cleanup() { randomSource.clearFixedSeed(); }
    void keepsWhatThePairCountKeeps_data();
    void keepsWhatThePairCountKeeps();
    void oddEntries_data();
    void oddEntries();
    void seededGamesUnchanged_data();
    void seededGamesUnchanged();
};

// Guesses that are Numbers and guesses that are not (repeated digits, a
// zero, values beyond 9 and below 0), each with every answer it can get.
// clang-format off
void TestFilter::keepsWhatThePairCountKeeps_data()
{
    QTest::addColumn<Digits>("guess");
    const std::vector<std::pair<const char *, Digits>> guesses = {
        {"1234", {1, 2, 3, 4}},    {"9876", {9, 8, 7, 6}},   {"5291", {5, 2, 9, 1}},
        {"1123", {1, 1, 2, 3}},    {"7777", {7, 7, 7, 7}},   {"0123", {0, 1, 2, 3}},
        {"12,3,4,5", {12, 3, 4, 5}}, {"-3,1,2,9", {-3, 1, 2, 9}}, {"1,2,3,16", {1, 2, 3, 16}},
        {"15,15,1,2", {15, 15, 1, 2}},
    };
    for (const auto &[name, guess] : guesses)
        QTest::newRow(name) << guess;
}
// clang-format on

void TestFilter::keepsWhatThePairCountKeeps()
{
    QFETCH(Digits, guess);
    const std::vector<Digits> &all = harness::AllNumbers();
    for (int bulls = 0; bulls <= 4; ++bulls) {
        for (int cows = 0; cows <= 16; ++cows) {
            std::vector<Digits> expected;
            for (const Digits &d : all)
                if (harness::Score(d, guess) == engine::Answer{bulls, cows})
                    expected.push_back(d);
            if (expected.empty() && cows > 4)
                continue;
            table.build();
            QCOMPARE(table.filter(guess, {bulls, cows}), !expected.empty());
            QVERIFY2(harness::LiveEntries(table) == expected,
                     qPrintable(QStringLiteral("%1 bulls %2 cows").arg(bulls).arg(cows)));

            // A second answer on the compacted table keeps order too.
            if (expected.size() > 1) {
                const Digits next = expected[expected.size() / 2];
                const engine::Answer answer = harness::Score(expected.front(), next);
                std::vector<Digits> again;
                for (const Digits &d : expected)
                    if (harness::Score(d, next) == answer)
                        again.push_back(d);
                QVERIFY(table.filter(next, answer));
                QCOMPARE(harness::LiveEntries(table), again);
            }
        }
    }
}

// Entries that no game makes, written into the table directly, are scored
// by the same rule.
void TestFilter::oddEntries_data()
{
    QTest::addColumn<Digits>("guess");
    QTest::newRow("number") << Digits{1, 2, 3, 4};
    QTest::newRow("repeats") << Digits{2, 2, 4, 4};
    QTest::newRow("beyond 15") << Digits{20, 2, 3, 4};
}

void TestFilter::oddEntries()
{
    QFETCH(Digits, guess);
    const std::vector<Digits> entries = {
        {1, 2, 3, 4}, {1, 1, 2, 2}, {0, 0, 0, 0},     {20, 2, 3, 4},    {-1, 2, 3, 4},
        {4, 3, 2, 1}, {2, 2, 4, 4}, {16, 17, 18, 20}, {15, 14, 13, 12}, {2, 4, 20, 3},
    };
    for (const Digits &answerFrom : entries) {
        const engine::Answer answer = harness::Score(answerFrom, guess);
        std::vector<Digits> expected;
        for (const Digits &d : entries)
            if (harness::Score(d, guess) == answer)
                expected.push_back(d);
        std::copy(entries.begin(), entries.end(), table.entries.begin());
        table.count = std::int32_t(entries.size());
        QVERIFY(table.filter(guess, answer));
        QCOMPARE(harness::LiveEntries(table), expected);
    }
}

// Whole games, the player answering truthfully: the Brain's hidden number,
// its guesses and the candidates left after each answer, for fixed seeds.
// clang-format off
void TestFilter::seededGamesUnchanged_data()
{
    QTest::addColumn<quint64>("seed");
    QTest::addColumn<QStringList>("games");   // "player hidden: guesses | counts"
    QTest::newRow("4186") << quint64(4186)
                          << QStringList{
                                 "5291 8513: 3264 9285 8257 1298 5291 | 240 24 5 1",
                                 "1234 5984: 2834 2538 2394 7234 1234 | 60 24 5 2",
                                 "9876 7492: 8643 3479 4176 4578 5376 9876 | 840 148 9 3 1",
                                 "4186 4296: 4521 9534 5827 3261 4176 4186 | 480 102 17 4 1",
                                 "7352 2168: 7432 7426 2439 7382 7352 | 60 24 3 2",
                             };
    QTest::newRow("1000000") << quint64(1'000'000)
                             << QStringList{
                                    "5291 5241: 3621 3275 1825 5291 | 480 80 7",
                                    "1234 3429: 2675 1423 3412 1234 | 720 6 2",
                                    "9876 4721: 6137 3419 7325 9876 | 840 177 28",
                                    "4186 3268: 6981 5918 8621 3186 4186 | 180 64 9 2",
                                    "7352 6875: 7635 5732 2537 3725 7352 | 180 3 2 1",
                                };
    QTest::newRow("77") << quint64(77)
                        << QStringList{
                               "5291 5437: 2419 1934 9246 5291 | 220 64 18",
                               "1234 5972: 7125 1642 2631 1234 | 840 52 2",
                               "9876 3416: 1753 4126 3986 7896 9876 | 720 40 7 1",
                               "4186 5829: 1625 4231 3571 2936 4186 | 840 148 28 2",
                               "7352 6413: 8194 6753 6275 5732 7352 | 120 36 12 1",
                           };
}
// clang-format on

void TestFilter::seededGamesUnchanged()
{
    QFETCH(quint64, seed);
    QFETCH(QStringList, games);
    randomSource.setFixedSeed(seed);
    for (const QString &game : games) {
        const Digits player = harness::DigitsOf(QStringView(game).left(4));
        randomSource.reseed();
        table.build();
        engine::Number guess = engine::DrawNumber(randomSource);
        const engine::Number hidden = engine::DrawNumber(randomSource);
        QStringList guesses{harness::Text(guess.digits)};
        QStringList counts;
        for (int turn = 0; turn < 30; ++turn) {
            const engine::Answer answer = harness::Score(guess.digits, player);
            if (answer.bulls == 4)
                break;
            QVERIFY(table.filter(guess.digits, answer));
            counts << QString::number(table.count);
            if (table.count == 1) {
                guesses << harness::Text(table.entries[0]);
                break;
            }
            QVERIFY(table.pick(randomSource, guess));
            guesses << harness::Text(guess.digits);
        }
        QCOMPARE(QStringLiteral("%1 %2: %3 | %4")
                     .arg(game.left(4), harness::Text(hidden.digits), guesses.join(u' '), counts.join(u' ')),
                 game);
    }
    randomSource.clearFixedSeed();
}

QTEST_APPLESS_MAIN(TestFilter)
#include "test_filter.moc"
