// Phỏm rules on ten-card hands: the best split the own hand computes on every touch during the
// lay-down, the change test behind the change-meld button after every move (a full hand and
// two eaten melds), each as the mean over many seeded hands and as the worst hand's time; and
// one whole four-player match on the match model with random legal moves.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <numeric>
#include <random>
#include <vector>

#include "games/phom/rules/PhomUtils.h"
#include "games/phom/rules/U9LaMatch.h"
#include "games/phom/rules/U9LaRule.h"

namespace {

using u::Cards;
using u::Phom;
using u::PhomUtils;
using u::U9LaMatch;
using u::U9LaRule;

constexpr int kHands = 2000;

Cards shuffledDeck(uint64_t seed) {
    Cards deck(52);
    std::iota(deck.begin(), deck.end(), 0);
    std::mt19937_64 rng(seed);
    std::shuffle(deck.begin(), deck.end(), rng);
    return deck;
}

struct Player {
    Cards hand;
    std::vector<Phom> eaten;
};

// Ten cards in hand, and up to two eaten melds made of other cards of the deck.
std::vector<Player> players() {
    std::vector<Player> out;
    for (int seed = 1; seed <= kHands; ++seed) {
        const Cards deck = shuffledDeck(static_cast<uint64_t>(seed));
        Player p{Cards(deck.begin(), deck.begin() + 10), {}};
        Cards rest(deck.begin() + 10, deck.end());
        for (const auto& meld : PhomUtils::wholePhomsWithin(rest)) {
            if (p.eaten.size() == 2) break;
            if (meld.size() != 3 || !std::all_of(meld.begin(), meld.end(), [&](int id) {
                    return PhomUtils::holds(rest, id);
                }))
                continue;
            p.eaten.emplace_back(-1, meld[0], -1, meld, false, Cards{});
            PhomUtils::removeCards(rest, meld);
        }
        out.push_back(std::move(p));
    }
    return out;
}

template <class F>
void mean(benchmark::State& state, F each) {
    const auto all = players();
    for (auto _ : state)
        for (const auto& p : all)
            each(p);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kHands);
}

// The slowest hand's own time: each hand's fastest of several batches (so that a batch the
// machine interrupted does not count), the slowest of those over all hands.
template <class F>
void worst(benchmark::State& state, F each) {
    const auto all = players();
    double slowest = 0;
    for (auto _ : state) {
        for (const auto& p : all) {
            constexpr int batches = 5, reps = 10;
            double fastest = 1e300;
            for (int b = 0; b < batches; ++b) {
                const auto t0 = std::chrono::steady_clock::now();
                for (int r = 0; r < reps; ++r)
                    each(p);
                const std::chrono::duration<double, std::micro> took =
                    std::chrono::steady_clock::now() - t0;
                fastest = std::min(fastest, took.count() / reps);
            }
            slowest = std::max(slowest, fastest);
        }
    }
    state.counters["worst_us"] = slowest;
}

auto split = [](const Player& p) { benchmark::DoNotOptimize(U9LaRule::GetListPhom(p.hand)); };
auto change = [](bool anLao) {
    return [anLao](const Player& p) {
        std::vector<Phom> melds = p.eaten;
        benchmark::DoNotOptimize(U9LaRule::checkCanChangePhom(p.hand, melds, false, anLao));
    };
};

void GetListPhomMean(benchmark::State& state) {
    mean(state, split);
}
BENCHMARK(GetListPhomMean);

void GetListPhomWorst(benchmark::State& state) {
    worst(state, split);
}
BENCHMARK(GetListPhomWorst)->Iterations(3);

void CheckCanChangePhomMean(benchmark::State& state) {
    mean(state, change(state.range(0) != 0));
}
BENCHMARK(CheckCanChangePhomMean)->Arg(0)->Arg(1);

void CheckCanChangePhomWorst(benchmark::State& state) {
    worst(state, change(state.range(0) != 0));
}
BENCHMARK(CheckCanChangePhomWorst)->Arg(0)->Arg(1)->Iterations(3);

// One match of four from the deal to its end, every move picked at random among the legal ones.
void OnePlayout(benchmark::State& state) {
    uint64_t seed = 1;
    int64_t moves = 0;
    for (auto _ : state) {
        std::mt19937_64 rng(seed);
        U9LaMatch match(shuffledDeck(seed++), 4, 1);
        while (!match.over()) {
            const auto legal = match.legalActions();
            match.apply(legal[std::uniform_int_distribution<size_t>(0, legal.size() - 1)(rng)]);
            ++moves;
        }
    }
    state.counters["moves"] =
        benchmark::Counter(static_cast<double>(moves), benchmark::Counter::kAvgIterations);
}
BENCHMARK(OnePlayout);

}  // namespace

BENCHMARK_MAIN();
