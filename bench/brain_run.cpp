// The Brain against every player number, answered truthfully, for a few seed
// series: how fast it plays and how many guesses it needs.  Prints figures
// only; it never fails.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <map>
#include <vector>

#include "engine/candidates.h"
#include "engine/number.h"
#include "engine/selfplay.h"

namespace {

// The random source and the Brain's table this program plays with.
engine::Random randomSource;
engine::CandidateTable table;

// Seed series far apart, so that no two games share a seed.
constexpr std::uint64_t SeedSeries[] = {1'000'000, 2'000'000, 3'000'000, 4'000'000, 5'000'000};

// A game that runs this long has gone wrong; it is counted, not played on.
constexpr int GuessLimit = 30;

} // namespace

int main()
{
    table.build();
    const std::vector<engine::Digits> players(table.entries.begin(), table.entries.end());

    std::map<int, long> histogram; // guesses -> games
    std::vector<double> seriesMeans;
    long games = 0, failed = 0, totalGuesses = 0;
    int maxGuesses = 0;

    const auto start = std::chrono::steady_clock::now();
    for (std::uint64_t seed : SeedSeries) {
        randomSource.setFixedSeed(seed);
        long seriesGuesses = 0, seriesGames = 0;
        for (const engine::Digits &player : players) {
            const int guesses = engine::PlayTruthfully(randomSource, table, player, GuessLimit);
            ++games;
            if (guesses == 0) {
                ++failed;
                continue;
            }
            ++seriesGames;
            seriesGuesses += guesses;
            ++histogram[guesses];
            if (guesses > maxGuesses)
                maxGuesses = guesses;
        }
        totalGuesses += seriesGuesses;
        seriesMeans.push_back(seriesGames ? double(seriesGuesses) / double(seriesGames) : 0.0);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    randomSource.clearFixedSeed();

    const long played = games - failed;
    std::printf("Brain vs all %zu numbers, truthful answers, %zu seed series: %ld games\n", players.size(),
                std::size(SeedSeries), games);
    std::printf("time %.3f s wall, %.0f games/s\n", seconds, seconds > 0 ? double(games) / seconds : 0.0);
    std::printf("guesses until found (claim counts): mean %.4f, max %d\n",
                played ? double(totalGuesses) / double(played) : 0.0, maxGuesses);
    std::printf("mean per series:");
    for (double m : seriesMeans)
        std::printf(" %.4f", m);
    std::printf("\n");
    if (failed)
        std::printf("FAULT: %ld games emptied the table or ran past %d guesses\n", failed, GuessLimit);
    std::printf("guesses   games  percent\n");
    for (const auto &[guesses, count] : histogram)
        std::printf("%7d %7ld  %6.2f%%\n", guesses, count, played ? 100.0 * double(count) / double(played) : 0.0);
    return 0;
}
