// Sâm lốc rules on a whole ten-card hand: every one of its 1,023 subsets classified, every one
// checked against a play in force (as the play check does, on copies), and the match state's
// search for every legal play, which a computer player runs on each turn.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

#include "games/samloc/rules/SamLocMatch.h"
#include "games/samloc/rules/SamLocRule.h"

namespace {

using samloc::CardList;
using samloc::SamLocMatch;
using samloc::SamLocRule;

CardList shuffledDeck(uint64_t seed) {
    CardList deck(52);
    std::iota(deck.begin(), deck.end(), 0);
    std::mt19937_64 rng(seed);
    std::shuffle(deck.begin(), deck.end(), rng);
    return deck;
}

// Every subset of the first ten cards of a dealt deck.
std::vector<CardList> subsetsOfAHand(uint64_t seed) {
    const CardList deck = shuffledDeck(seed);
    std::vector<CardList> subsets;
    for (unsigned mask = 1; mask < 1024; ++mask) {
        CardList set;
        for (int i = 0; i < 10; ++i)
            if (mask & (1u << i)) set.push_back(deck[i]);
        subsets.push_back(set);
    }
    return subsets;
}

void ClassifyAllSubsets(benchmark::State& state) {
    const auto subsets = subsetsOfAHand(static_cast<uint64_t>(state.range(0)));
    for (auto _ : state) {
        int valid = 0;
        for (const auto& set : subsets)
            valid += SamLocRule::getType(set) != 0;
        benchmark::DoNotOptimize(valid);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * 1023);
}
BENCHMARK(ClassifyAllSubsets)->Arg(1)->Arg(2)->Arg(3);

// Against a single, a pair and a three-card straight in force.
void CheckAllSubsetsAgainstThePlayInForce(benchmark::State& state) {
    const auto subsets = subsetsOfAHand(static_cast<uint64_t>(state.range(0)));
    const std::vector<CardList> tables = {{20}, {21, 22}, {8, 12, 16}};
    const CardList& inForce = tables[static_cast<size_t>(state.range(1))];
    for (auto _ : state) {
        int beating = 0;
        for (const auto& set : subsets) {
            CardList table = inForce, cards = set;
            beating += SamLocRule::checkToDown(table, cards);
        }
        benchmark::DoNotOptimize(beating);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * 1023);
}
BENCHMARK(CheckAllSubsetsAgainstThePlayInForce)->ArgsProduct({{1, 2, 3}, {0, 1, 2}});

// Every legal play of the player to move: a free round, and after an opening play.
void LegalPlays(benchmark::State& state) {
    SamLocMatch match(shuffledDeck(static_cast<uint64_t>(state.range(0))), 4, 0);
    if (state.range(1) == 1) {
        const auto opening = match.legalPlays();
        match.play(0, opening.front());
    }
    for (auto _ : state) {
        auto plays = match.legalPlays();
        benchmark::DoNotOptimize(plays);
    }
}
BENCHMARK(LegalPlays)->ArgsProduct({{1, 2, 3}, {0, 1}});

}  // namespace

BENCHMARK_MAIN();
