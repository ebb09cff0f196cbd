/*
 * Checks the hand rules of the game against independent definitions, on random deals and on hands
 * built to be special. The playout runner drives BinhDeal: it deals, asks for the legal actions,
 * applies one and has the state before and after it checked, until four players have arranged.
 * SpecialHandBuilder supplies hands that random deals would seldom give, and the same hands with
 * one card changed. Both paths end in specialHandsDisagree, which returns an empty text when the
 * rules and the definitions agree.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>

#include "BinhCards.h"
#include "SpecialHands.h"
#include "games/maubinh/rules/ArrangementSearch.h"
#include "games/maubinh/rules/Board.h"
#include "games/maubinh/rules/XapXamUser.h"
#include "support/Playout.h"

namespace {

using binh::ArrangementSearch;
using binh::Board;
using binh::Cards;
using binh::XapXamRule;
using binhtest::show;

// Each of the four special-hand tests against its definition, and the classifier against
// the first definition that holds. Empty when all agree.
std::string specialHandsDisagree(const Cards& hand) {
    const binhtest::Definitions is(hand);
    Cards sorted = hand;
    std::sort(sorted.begin(), sorted.end(), std::greater<int>());
    // The tests that take scratch work on a copy, so whatever they do to the order of the cards
    // cannot reach sorted or hand, which later tests still read.
    Cards scratch = sorted;
    if (XapXamRule::HasSANHFrom2ToA(sorted) != is.oneSuit) return "one suit";
    if (XapXamRule::IsSANH(scratch) != is.aceToTwo) return "ace to two";
    if (Board::KiemTraSauDoi(hand) != is.sixPairs) return "six pairs";
    if (Board::KiemTraBaChiThung(sorted) != is.threeFlushes) return "three flushes";
    scratch = hand;
    if (Board::KiemTraBaChiSanh(scratch) != is.threeStraights) return "three straights";
    if (Board::classify(hand) != is.kind()) return "the classifier's order";
    return {};
}

// Four players are dealt and arrange one after another, by the search or by a random order
// of their cards.
struct BinhDeal {
    // The field next is both the player to move and the count of players done, so the deal is over
    // at 4.
    struct State {
        std::array<Cards, 4> hands;
        std::array<bool, 4> arranged{};
        int next = 0;
    };
    struct Action {
        int player = 0;
        bool bySearch = true;
        // The seed travels in the action, so applying the same action to the same state gives the
        // same order again.
        uint64_t shuffleSeed = 0;
    };

    State deal(std::mt19937_64& rng) const {
        Cards deck = fullDeck();
        std::shuffle(deck.begin(), deck.end(), rng);
        State s;
        for (int p = 0; p < 4; ++p)
            s.hands[p].assign(deck.begin() + 13 * p, deck.begin() + 13 * (p + 1));
        return s;
    }
    std::vector<Action> legal(const State& s) const {
        // This must come first: at the end next is 4, one past the last hand, and the seed below
        // would read outside the array.
        if (over(s)) return {};
        // The seed depends on the hand alone, so a deal can be repeated. With 3 as the first card
        // and 20 as the last it is 3 * 977 + 20 = 2951.
        const uint64_t seed = static_cast<uint64_t>(s.hands[s.next][0]) * 977 + s.hands[s.next][12];
        return {{s.next, true, 0}, {s.next, false, seed}};
    }
    void apply(State& s, const Action& a) const {
        Cards& hand = s.hands[a.player];
        if (a.bySearch) {
            const auto best = ArrangementSearch(hand).best();
            hand.assign(best.begin(), best.end());
        } else {
            std::mt19937_64 rng(a.shuffleSeed);
            std::shuffle(hand.begin(), hand.end(), rng);
        }
        s.arranged[a.player] = true;
        ++s.next;
    }
    bool over(const State& s) const { return s.next == 4; }
    std::string check(const State& before, const Action& a, const State& after) const {
        const std::string lost = support::playout::checkCardsConserved(
            {&after.hands[0], &after.hands[1], &after.hands[2], &after.hands[3]}, fullDeck());
        if (!lost.empty()) return lost;
        const Cards& dealt = before.hands[a.player];
        const Cards& arranged = after.hands[a.player];
        // The deck check above would still pass if two players had exchanged cards, so the moved
        // hand is also compared with its own deal.
        if (!std::is_permutation(dealt.begin(), dealt.end(), arranged.begin(), arranged.end()))
            return "the arrangement is not the dealt hand: " + show(arranged);
        // The search's own arrangement, or the one it finds for the shuffled hand, passes.
        binh::XapXamUser user;
        if (a.bySearch) {
            if (user.CheckCHI(arranged) != 0) return "the search arranged out of order";
        } else {
            // A random order need not pass CheckCHI, so after a shuffle the search is run on the
            // dealt hand and its result is checked instead.
            const auto best = ArrangementSearch(dealt).best();
            if (user.CheckCHI(Cards(best.begin(), best.end())) != 0)
                return "the search's arrangement does not pass: " + show(dealt);
        }
        if (const std::string d = specialHandsDisagree(dealt); !d.empty())
            return d + " disagrees with its definition on " + show(dealt);
        return {};
    }
    std::string describe(const Action& a) const {
        return "player " + std::to_string(a.player) + (a.bySearch ? " by the search" : " shuffled");
    }

    static Cards fullDeck() {
        Cards deck(52);
        for (int i = 0; i < 52; ++i)
            deck[i] = i;
        return deck;
    }
};

TEST(BinhPlayout, DealsArrangedByTheSearchAndAtRandom) {
    const auto report = support::playout::run(BinhDeal{}, {.seed = 28, .matches = 2000});
    EXPECT_TRUE(report.ok()) << report.failure;
    EXPECT_EQ(report.matches, 2000);
    // Four moves for each of the 2000 matches: a lower number would mean that some deals stopped
    // early.
    EXPECT_EQ(report.moves, 8000);
}

// Hands built to be each automatic win, and the same hands with one card changed.
class SpecialHandBuilder {
  public:
    explicit SpecialHandBuilder(uint64_t seed) : rng_(seed) {}

    Cards oneSuit() {
        Cards h;
        const int suit = pick(1, 4);
        for (int v = 1; v <= 13; ++v)
            h.push_back(binhtest::id(v, suit));
        return h;
    }
    Cards aceToTwo() {
        Cards h;
        for (int v = 1; v <= 13; ++v)
            h.push_back(binhtest::id(v, pick(1, 4)));
        return h;
    }
    Cards sixPairs() {
        // Six different values with two different suits each make 12 cards, and fill adds the
        // thirteenth. That card may share a value with one of the pairs.
        Cards values = shuffledValues();
        std::vector<bool> used(52);
        Cards h;
        for (int i = 0; i < 6; ++i) {
            std::array<int, 4> suits{1, 2, 3, 4};
            std::shuffle(suits.begin(), suits.end(), rng_);
            for (int k = 0; k < 2; ++k)
                take(h, used, binhtest::id(values[i], suits[k]));
        }
        fill(h, used);
        return h;
    }
    Cards threeFlushes() {
        // Every shape adds up to 13 and splits into rows of 5, 5 and 3: 8 is 5 + 3 and 10 is 5 +
        // 5. The groups take different suits, so a value may repeat between them without repeating
        // a card.
        static const std::vector<std::vector<int>> shapes = {{13}, {8, 5}, {10, 3}, {5, 5, 3}};
        const auto& shape = shapes[pick(0, 3)];
        std::array<int, 4> suits{1, 2, 3, 4};
        std::shuffle(suits.begin(), suits.end(), rng_);
        Cards h;
        for (size_t g = 0; g < shape.size(); ++g) {
            Cards values = shuffledValues();
            for (int i = 0; i < shape[g]; ++i)
                h.push_back(binhtest::id(values[i], suits[g]));
        }
        return h;
    }
    Cards threeStraights() {
        for (;;) {
            Cards h;
            std::vector<bool> used(52);
            bool ok = true;
            for (int len : {5, 5, 3}) {
                // For five cards low runs from 1 to 10, from A-2-3-4-5 up to 10-J-Q-K-A; for three
                // it runs to 12, which gives Q-K-A. Rank 14 is turned back into value 1, the ace.
                const int low = pick(1, 14 - len + 1);  // 1 is the ace below a two
                for (int k = 0; k < len && ok; ++k) {
                    const int rank = low + k, value = rank == 14 ? 1 : rank;
                    Cards free;
                    // Straights may overlap: 3 to 7 and 5 to 9 share three values. Picking among
                    // the suits still free keeps the same card from being dealt twice.
                    for (int s = 1; s <= 4; ++s)
                        if (!used[binhtest::id(value, s)]) free.push_back(binhtest::id(value, s));
                    if (free.empty()) ok = false;
                    if (ok) take(h, used, free[pick(0, static_cast<int>(free.size()) - 1)]);
                }
            }
            if (ok) return h;
        }
    }
    // One card swapped for one from the rest of the deck.
    Cards changeOne(Cards h) {
        std::vector<bool> used(52);
        for (int id : h)
            used[id] = true;
        int other;
        do {
            // The new card is drawn until it is one the hand does not hold, so the result still
            // has 13 different cards. The hand must have 13 cards with ids from 0 to 51.
            other = pick(0, 51);
        } while (used[other]);
        h[pick(0, 12)] = other;
        return h;
    }

  private:
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    Cards shuffledValues() {
        Cards v;
        for (int i = 1; i <= 13; ++i)
            v.push_back(i);
        std::shuffle(v.begin(), v.end(), rng_);
        return v;
    }
    static void take(Cards& h, std::vector<bool>& used, int id) {
        used[id] = true;
        h.push_back(id);
    }
    void fill(Cards& h, std::vector<bool>& used) {
        while (h.size() < 13) {
            const int id = pick(0, 51);
            if (!used[id]) take(h, used, id);
        }
    }

    // All builders draw from this one engine, so adding or moving a call changes every hand built
    // after it.
    std::mt19937_64 rng_;
};

TEST(BinhPlayout, SpecialHandTestsAgreeWithTheirDefinitionsOnBuiltHands) {
    SpecialHandBuilder build(1028);
    struct Kind {
        const char* name;
        Cards (SpecialHandBuilder::*make)();
        int kind;
    };
    const Kind kinds[] = {
        {"one suit", &SpecialHandBuilder::oneSuit, XapXamRule::_SANHRONG},
        {"ace to two", &SpecialHandBuilder::aceToTwo, XapXamRule::_SANH13},
        {"six pairs", &SpecialHandBuilder::sixPairs, XapXamRule::_6DOI},
        {"three flushes", &SpecialHandBuilder::threeFlushes, XapXamRule::_3CHITHUNG},
        {"three straights", &SpecialHandBuilder::threeStraights, XapXamRule::_3CHISANH},
    };
    for (const Kind& k : kinds) {
        int asBuilt = 0;
        for (int round = 0; round < 200; ++round) {
            const Cards hand = (build.*k.make)();
            ASSERT_EQ(hand.size(), 13u);
            const std::string d = specialHandsDisagree(hand);
            ASSERT_EQ(d, "") << k.name << ": " << show(hand);
            // A hand can fit two definitions: threeFlushes with the shape {13} is also one suit.
            // That shape is picked about once in four, near 50 of 200 rounds, which the limit of
            // 100 leaves room for.
            asBuilt += Board::classify(hand) == k.kind;
            // The changed hand may be of any kind or none, so it is held only to the agreement and
            // not to a kind.
            const Cards changed = build.changeOne(hand);
            ASSERT_EQ(specialHandsDisagree(changed), "")
                << k.name << ", changed: " << show(changed);
        }
        // Most built hands are of their kind (a stronger kind may come first).
        EXPECT_GT(asBuilt, 100) << k.name;
    }
}

}  // namespace
