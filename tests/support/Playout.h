#pragma once

// One random-playout harness for every game's rules. A game plugs in through an adapter:
//
//   struct Adapter {
//       using State = ...;   // the whole match, copyable
//       using Action = ...;  // one move of one player
//       State deal(std::mt19937_64& rng) const;                  // a fresh match
//       std::vector<Action> legal(const State& s) const;         // empty only when over
//       void apply(State& s, const Action& a) const;
//       bool over(const State& s) const;
//       // Invariants after every move; an empty text means all hold.
//       std::string check(const State& before, const Action& a, const State& after) const;
//       std::string describe(const Action& a) const;             // for failure reports
//   };
//
// The harness plays seeded matches with random legal moves (or moves an adapter's own chooser
// picks) and stops at the first broken invariant, reporting the seed and move so the failure
// replays exactly.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace support::playout {

struct Options {
    uint64_t seed = 1;
    int matches = 1000;
    int maxMoves = 10000;  // a match still running after this many moves counts as never ending
};

struct Report {
    int matches = 0;
    long long moves = 0;
    int longestMatch = 0;
    std::string failure;  // empty when every match ended with every invariant holding
    bool ok() const { return failure.empty(); }
};

// The seed of match i: matches are independent, so one can be replayed alone.
inline uint64_t matchSeed(uint64_t seed, int match) {
    return seed * 0x9E3779B97F4A7C15ull + static_cast<uint64_t>(match) * 0xBF58476D1CE4E5B9ull;
}

template <class Adapter>
using Chooser =
    std::function<size_t(const typename Adapter::State&,
                         const std::vector<typename Adapter::Action>&, std::mt19937_64&)>;

template <class Adapter>
Report run(const Adapter& game, const Options& opt, Chooser<Adapter> choose = {}) {
    Report report;
    for (int m = 0; m < opt.matches; ++m) {
        const uint64_t seed = matchSeed(opt.seed, m);
        std::mt19937_64 rng(seed);
        auto state = game.deal(rng);
        int moves = 0;
        auto fail = [&](const std::string& what) {
            std::ostringstream os;
            os << "match " << m << " (seed " << seed << "), move " << moves << ": " << what;
            report.failure = os.str();
        };
        while (!game.over(state)) {
            if (moves >= opt.maxMoves) {
                fail("did not end");
                return report;
            }
            const auto actions = game.legal(state);
            if (actions.empty()) {
                fail("no legal move in a match that is not over");
                return report;
            }
            size_t pick = choose
                              ? choose(state, actions, rng)
                              : std::uniform_int_distribution<size_t>(0, actions.size() - 1)(rng);
            if (pick >= actions.size()) {
                fail("the chooser picked no move");
                return report;
            }
            const auto before = state;
            game.apply(state, actions[pick]);
            ++moves;
            ++report.moves;
            const std::string broken = game.check(before, actions[pick], state);
            if (!broken.empty()) {
                fail(game.describe(actions[pick]) + ": " + broken);
                return report;
            }
        }
        ++report.matches;
        if (moves > report.longestMatch) report.longestMatch = moves;
    }
    return report;
}

// Card conservation: every id of the deck is in exactly one zone. Returns what is wrong.
inline std::string checkCardsConserved(const std::vector<const std::vector<int>*>& zones,
                                       const std::vector<int>& deck) {
    // Counted by id when the ids are small (every deck's are), so that a check on every move of
    // thousands of matches stays cheap; sorted otherwise.
    constexpr int kCounted = 1024;
    int top = -1;
    bool counted = true;
    auto scan = [&](const std::vector<int>& ids) {
        for (int id : ids) {
            if (id < 0 || id >= kCounted) counted = false;
            top = std::max(top, id);
        }
    };
    scan(deck);
    for (const auto* z : zones)
        scan(*z);
    if (counted) {
        std::vector<int> balance(static_cast<size_t>(top + 1), 0), inPlay(balance);
        size_t seen = 0;
        for (const auto* z : zones) {
            for (int id : *z)
                ++balance[id], ++inPlay[id];
            seen += z->size();
        }
        for (int id : deck)
            --balance[id];
        if (std::all_of(balance.begin(), balance.end(), [](int b) { return b == 0; })) return {};
        for (int id = 0; id <= top; ++id)
            if (inPlay[id] > 1) return "card " + std::to_string(id) + " is twice in play";
        return "cards in play: " + std::to_string(seen) + ", deck: " + std::to_string(deck.size()) +
               " (a card was lost or made up)";
    }
    std::vector<int> seen;
    for (const auto* z : zones)
        seen.insert(seen.end(), z->begin(), z->end());
    auto sortedDeck = deck;
    std::sort(seen.begin(), seen.end());
    std::sort(sortedDeck.begin(), sortedDeck.end());
    if (seen == sortedDeck) return {};
    for (size_t i = 1; i < seen.size(); ++i)
        if (seen[i] == seen[i - 1]) return "card " + std::to_string(seen[i]) + " is twice in play";
    return "cards in play: " + std::to_string(seen.size()) +
           ", deck: " + std::to_string(sortedDeck.size()) + " (a card was lost or made up)";
}

}  // namespace support::playout
