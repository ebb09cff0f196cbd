/*
 * Runs support::playout on a toy card game to show that sound matches reach their end and that
 * broken ones are reported with their place. Toy supplies the deal, the legal moves, their effect,
 * the end condition and an invariant, and its two switches break the game in different ways. The
 * last tests call matchSeed and checkCardsConserved directly, without a run.
 */
#include <gtest/gtest.h>

#include "support/Playout.h"

namespace {

// A toy card game: two players take turns putting one card of their hand on the pile; the first
// with an empty hand ends the match. Faults can be switched on to see the harness catch them.
struct Toy {
    struct State {
        std::vector<int> hands[2];
        std::vector<int> pile;
        int turn = 0;
    };
    using Action = int;  // index into the hand; -1 a pass

    bool loseCards = false;
    bool passForever = false;

    // The generator passed in is the sole source of chance, so equal seeds give equal deals.
    State deal(std::mt19937_64& rng) const {
        std::vector<int> deck(10);
        for (int i = 0; i < 10; ++i) deck[i] = i;
        std::shuffle(deck.begin(), deck.end(), rng);
        State s;
        s.hands[0].assign(deck.begin(), deck.begin() + 5);
        s.hands[1].assign(deck.begin() + 5, deck.end());
        return s;
    }
    std::vector<Action> legal(const State& s) const {
        if (passForever) return {-1};
        std::vector<Action> a;
        for (int i = 0; i < static_cast<int>(s.hands[s.turn].size()); ++i) a.push_back(i);
        return a;
    }
    // A non-negative action must be a valid index into the current hand, as legal() gives it. The
    // card is copied to the pile before erase shifts the later ones down.
    void apply(State& s, Action a) const {
        if (a >= 0) {
            auto& h = s.hands[s.turn];
            if (!loseCards) s.pile.push_back(h[a]);
            h.erase(h.begin() + a);
        }
        s.turn = 1 - s.turn;
    }
    bool over(const State& s) const { return s.hands[0].empty() || s.hands[1].empty(); }
    std::string check(const State&, Action, const State& after) const {
        return support::playout::checkCardsConserved(
            {&after.hands[0], &after.hands[1], &after.pile}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    }
    std::string describe(Action a) const { return "play " + std::to_string(a); }
};

TEST(PlayoutHarness, PlaysEveryMatchToItsEnd) {
    auto r = support::playout::run(Toy{}, {.seed = 7, .matches = 200});
    EXPECT_TRUE(r.ok()) << r.failure;
    EXPECT_EQ(r.matches, 200);
    EXPECT_EQ(r.moves, 200 * 9);  // five cards of the first player, four of the second
}

TEST(PlayoutHarness, ReportsTheFirstBrokenInvariantWithItsSeed) {
    Toy faulty;
    faulty.loseCards = true;
    auto r = support::playout::run(faulty, {.seed = 7, .matches = 200});
    // Matches are numbered from 0 and moves from 1. The first card played already goes missing, so
    // the failure names match 0, move 1.
    ASSERT_FALSE(r.ok());
    EXPECT_NE(r.failure.find("match 0 (seed "), std::string::npos) << r.failure;
    EXPECT_NE(r.failure.find("move 1: play "), std::string::npos) << r.failure;
    EXPECT_NE(r.failure.find("lost"), std::string::npos) << r.failure;
}

TEST(PlayoutHarness, AMatchThatNeverEndsFails) {
    Toy stuck;
    stuck.passForever = true;
    auto r = support::playout::run(stuck, {.matches = 3, .maxMoves = 50});
    ASSERT_FALSE(r.ok());
    EXPECT_NE(r.failure.find("did not end"), std::string::npos) << r.failure;
}

TEST(PlayoutHarness, MatchesReplayFromTheirSeed) {
    std::mt19937_64 a(support::playout::matchSeed(7, 3)), b(support::playout::matchSeed(7, 3));
    EXPECT_EQ(Toy{}.deal(a).hands[0], Toy{}.deal(b).hands[0]);
}

TEST(PlayoutHarness, DuplicatedCardIsNamed) {
    // Card 3 is missing as well, but the duplicate is what the message names.
    std::vector<int> h{1, 2, 2};
    EXPECT_EQ(support::playout::checkCardsConserved({&h}, {1, 2, 3}), "card 2 is twice in play");
}

}  // namespace
