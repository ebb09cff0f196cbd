// Xì tố rules for the game-server stand-in: classifying every five-card hand, and one computer
// player's decision in a running match.
#include <benchmark/benchmark.h>

#include <array>
#include <numeric>
#include <random>
#include <vector>

#include "games/xito/rules/XiToBot.h"
#include "games/xito/rules/XiToHandUtils.h"
#include "games/xito/rules/XiToMatch.h"

namespace {

void BM_ClassifyAllHands(benchmark::State& state) {
    for (auto _ : state) {
        uint64_t sum = 0;
        std::array<int, 5> h{};
        // Each index starts one above the one before, so a hand comes up once, in ascending order,
        // with no card repeated. With h[0] at 48 the last loop would start at 52 and runs no pass.
        for (h[0] = 0; h[0] < 52; ++h[0])
            for (h[1] = h[0] + 1; h[1] < 52; ++h[1])
                for (h[2] = h[1] + 1; h[2] < 52; ++h[2])
                    for (h[3] = h[2] + 1; h[3] < 52; ++h[3])
                        for (h[4] = h[3] + 1; h[4] < 52; ++h[4])
                            sum += xito::XiToHandUtils::classify(h).key;
        // Using the sum keeps the compiler from dropping the classify calls as dead work.
        benchmark::DoNotOptimize(sum);
    }
    // 52 * 51 * 50 * 49 * 48 / 120 = 2598960 hands in each pass, so the reported rate is hands per
    // second.
    state.SetItemsProcessed(state.iterations() * 2598960);
}
BENCHMARK(BM_ClassifyAllHands)->Unit(benchmark::kMillisecond);

void BM_ComputerPlayerDecision(benchmark::State& state) {
    // The fixed seed gives the same deck on each run of a build, so timings can be compared.
    std::mt19937_64 rng(42);
    std::vector<int> deck(52);
    std::iota(deck.begin(), deck.end(), 0);
    std::shuffle(deck.begin(), deck.end(), rng);
    xito::XiToMatch match({200000, 200000, 200000, 200000, 200000}, 10000, {false, true, false},
                          deck);
    for (auto _ : state)
        benchmark::DoNotOptimize(xito::XiToBot::decide(match));
}
BENCHMARK(BM_ComputerPlayerDecision);

}  // namespace

BENCHMARK_MAIN();
