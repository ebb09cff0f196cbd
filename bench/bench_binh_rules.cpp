// Mậu binh rules: classifying every chi of a hand, the arrangement check and the search over a
// hand's 72,072 splits (the computer players run it once a hand).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "games/maubinh/rules/ArrangementSearch.h"
#include "games/maubinh/rules/Board.h"
#include "games/maubinh/rules/Combinations.h"
#include "games/maubinh/rules/XapXamUser.h"

namespace {

using binh::Cards;

std::vector<Cards> hands(size_t count) {
    std::mt19937_64 rng(28);
    std::vector<Cards> out;
    Cards deck(52);
    for (int i = 0; i < 52; ++i)
        deck[i] = i;
    for (size_t i = 0; i < count; ++i) {
        std::shuffle(deck.begin(), deck.end(), rng);
        out.emplace_back(deck.begin(), deck.begin() + 13);
    }
    return out;
}

// GetType of the 1,287 five-card and 286 three-card chi of one hand.
void ClassifyEveryChiOfAHand(benchmark::State& state) {
    const auto all = hands(64);
    size_t h = 0;
    Cards chi;
    for (auto _ : state) {
        const Cards& hand = all[h++ % all.size()];
        int sum = 0;
        for (int size : {5, 3})
            binh::combinations::forEachSubset(13, size, [&](uint64_t mask) {
                chi.resize(size);
                binh::combinations::pick(mask, hand.data(), chi.data());
                sum += binh::XapXamRule::GetType(chi);
            });
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * (1287 + 286));
}
BENCHMARK(ClassifyEveryChiOfAHand)->Unit(benchmark::kMicrosecond);

void CheckChi(benchmark::State& state) {
    const auto all = hands(64);
    size_t h = 0;
    binh::XapXamUser user;
    for (auto _ : state)
        benchmark::DoNotOptimize(user.CheckCHI(all[h++ % all.size()]));
}
BENCHMARK(CheckChi)->Unit(benchmark::kMicrosecond);

// The computer player's choice: classify the chi, then walk the splits.
void SearchBestArrangement(benchmark::State& state) {
    const auto all = hands(64);
    size_t h = 0;
    for (auto _ : state) {
        const binh::ArrangementSearch search(all[h++ % all.size()]);
        benchmark::DoNotOptimize(search.best());
    }
}
BENCHMARK(SearchBestArrangement)->Unit(benchmark::kMicrosecond);

// Every split that passes the check, all 72,072 judged.
void SearchEveryValidArrangement(benchmark::State& state) {
    const auto all = hands(64);
    size_t h = 0;
    for (auto _ : state) {
        const binh::ArrangementSearch search(all[h++ % all.size()]);
        benchmark::DoNotOptimize(search.valid().size());
    }
}
BENCHMARK(SearchEveryValidArrangement)->Unit(benchmark::kMicrosecond);

void ClassifyAutomaticWins(benchmark::State& state) {
    const auto all = hands(64);
    size_t h = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(binh::Board::classify(all[h++ % all.size()]));
}
BENCHMARK(ClassifyAutomaticWins)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
