// Tiến lên rules: classifying every subset of a hand, one smart-selection tap, and the legal
// plays of a hand (what a server's computer player asks on each turn).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <numeric>
#include <random>
#include <vector>

#include "games/tienlen/rules/SmartSelection.h"
#include "games/tienlen/rules/TienLenBoard.h"
#include "games/tienlen/rules/TienLenMNRule.h"
#include "games/tienlen/rules/TienLenPlays.h"

namespace {

using tlmn::Cards;
using tlmn::SmartSelection;
using tlmn::TienLenPlays;

Cards dealHand(std::mt19937_64& rng, size_t n) {
    Cards deck(52);
    std::iota(deck.begin(), deck.end(), 0);
    std::shuffle(deck.begin(), deck.end(), rng);
    return Cards(deck.begin(), deck.begin() + n);
}

// Hand 0 is random; hand 1 is rich in pairs, runs and fours (the slow shapes to classify).
Cards benchHand(int which) {
    std::mt19937_64 rng(13);
    if (which == 0) return dealHand(rng, 13);
    return {0, 1, 4, 5, 8, 9, 12, 13, 14, 15, 16, 17, 44};
}

void BM_ClassifyEverySubset(benchmark::State& state) {
    const Cards hand = benchHand(static_cast<int>(state.range(0)));
    std::vector<Cards> subsets;
    for (uint32_t mask = 1; mask < (1u << hand.size()); ++mask) {
        Cards s;
        for (size_t i = 0; i < hand.size(); ++i)
            if (mask & (1u << i)) s.push_back(hand[i]);
        subsets.push_back(std::move(s));
    }
    for (auto _ : state) {
        int plays = 0;
        for (const Cards& s : subsets)
            plays += tlmn::TienLenMNRule::getType(s) != 0;
        benchmark::DoNotOptimize(plays);
    }
    state.counters["subsets"] = static_cast<double>(subsets.size());
}
BENCHMARK(BM_ClassifyEverySubset)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Random taps: a hand of 6 to 13 cards, a table that another hand played (or none: a lead with
// two selected cards), the player in or out of the round.
struct Tap {
    tlmn::TienLenBoard board;
    SmartSelection::Tap tap;
};

std::vector<Tap> randomTaps(size_t count) {
    std::mt19937_64 rng(104);
    std::vector<Tap> taps(count);
    for (Tap& t : taps) {
        t.board.user1 = std::make_shared<tlmn::TienLenUser>();
        t.board.user1->isInRound = rng() % 4 != 0;
        t.board.currentPlayer = 1;
        const Cards other = dealHand(rng, 13);
        if (rng() % 3 != 0) {
            const auto plays = TienLenPlays::legalPlays(other, {}, true);
            t.board.currentCards = plays[rng() % plays.size()];
        }
        Cards hand;
        const size_t size = 6 + rng() % 8;
        for (int c : dealHand(rng, 52))
            if (hand.size() < size &&
                std::find(t.board.currentCards.begin(), t.board.currentCards.end(), c) ==
                    t.board.currentCards.end())
                hand.push_back(c);
        t.tap.optionOn = true;
        t.tap.board = &t.board;
        t.tap.playerNo = 1;
        t.tap.cards = hand;
        t.tap.selectedCards = {hand[rng() % hand.size()]};
        if (t.board.currentCards.empty()) t.tap.selectedCards.push_back(hand[rng() % hand.size()]);
    }
    return taps;
}

void BM_SmartSelectionTap(benchmark::State& state) {
    const auto taps = randomTaps(2000);
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SmartSelection::afterSelectCard(taps[i].tap));
        i = (i + 1) % taps.size();
    }
}
BENCHMARK(BM_SmartSelectionTap)->Unit(benchmark::kMicrosecond);

// The slowest of the random taps (each timed as its best of 20 runs), timed alone.
void BM_SmartSelectionWorstTap(benchmark::State& state) {
    const auto taps = randomTaps(2000);
    size_t worst = 0;
    double worstNs = 0;
    for (size_t i = 0; i < taps.size(); ++i) {
        double best = 1e300;
        for (int rep = 0; rep < 20; ++rep) {
            const auto t0 = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(SmartSelection::afterSelectCard(taps[i].tap));
            const auto t1 = std::chrono::steady_clock::now();
            best = std::min(best, std::chrono::duration<double, std::nano>(t1 - t0).count());
        }
        if (best > worstNs) worstNs = best, worst = i;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(SmartSelection::afterSelectCard(taps[worst].tap));
    state.counters["hand"] = static_cast<double>(taps[worst].tap.cards.size());
    state.counters["table"] = static_cast<double>(taps[worst].board.currentCards.size());
}
BENCHMARK(BM_SmartSelectionWorstTap)->Unit(benchmark::kMicrosecond);

void BM_LegalPlays(benchmark::State& state) {
    const Cards hand = benchHand(static_cast<int>(state.range(0)));
    const Cards table = state.range(1) ? Cards{4, 5} : Cards{};  // a pair of 4s, or a lead
    size_t plays = 0;
    for (auto _ : state) {
        const auto all = TienLenPlays::legalPlays(hand, table, true);
        plays = all.size();
        benchmark::DoNotOptimize(all.data());
    }
    state.counters["plays"] = static_cast<double>(plays);
}
BENCHMARK(BM_LegalPlays)->Args({0, 0})->Args({1, 0})->Args({1, 1})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
