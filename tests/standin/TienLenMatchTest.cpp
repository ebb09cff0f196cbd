// The Tiến lên match engine of the game-server stand-in alone, with four people whose every
// move the test makes, on a host that records what the engine sends.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <numeric>
#include <random>

#include "GameServerState.h"
#include "ScriptHost.h"

namespace standintest {
namespace {

using standin::Json;

// Player 1 leads with the 3 of spades; player 2 holds the 2 of hearts, player 3 four 4s,
// player 4 four consecutive pairs (8 to J). Nobody holds an instant win.
const std::vector<int> kChopDeck = {0,  14, 8,  22, 45, 39, 13, 49, 43, 1,  41, 42, 10,
                                    51, 44, 23, 18, 15, 26, 16, 17, 37, 38, 47, 2,  34,
                                    4,  5,  6,  7,  11, 40, 46, 36, 9,  31, 27, 30, 19,
                                    20, 21, 24, 25, 28, 29, 32, 33, 35, 3,  50, 12, 48};

class TienLenMatchTest : public ::testing::Test {
  public:
    TienLenMatchTest() {
        host.deck = kChopDeck;
        host.fourAtTheBoard(room);
        match = standin::makeTienLenMatch(host, room);
        match->start({1, 2, 3, 4});
        startTime = host.toOne.at(0).second["st"];  // the deal goes to each player
    }

    void play(int64_t id, std::vector<int> cards) {
        match->onGameCommand(id, {{"cmd", 2}, {"c", cards}, {"pn", id}, {"st", startTime}});
    }
    void pass(int64_t id) { match->onGameCommand(id, {{"cmd", 3}, {"pn", id}, {"st", startTime}}); }
    std::vector<Json> boardOf(int cmd) const { return host.boardOf(cmd); }
    int turn() const { return match->state()["turn"]; }

    ScriptHost host;
    standin::ServerRoom room;
    std::unique_ptr<standin::BoardMatch> match;
    std::string startTime;
};

TEST_F(TienLenMatchTest, ChopsPayAtOnceAndAPlayerOutOfTheRoundTakesTheTurnWithFourPairs) {
    ASSERT_EQ(turn(), 1);
    play(1, {0});
    ASSERT_EQ(turn(), 2);
    play(2, {51});          // the 2 of hearts
    play(3, {4, 5, 6, 7});  // four 4s chop it: one stake from player 2 to player 3
    auto chops = boardOf(8);
    ASSERT_EQ(chops.size(), 1u);
    EXPECT_EQ(chops[0]["cuter"], 3);
    EXPECT_EQ(chops[0]["cutee"], 2);
    EXPECT_EQ(chops[0]["cwi"], 1000);
    EXPECT_EQ(chops[0]["clo"], -1000);
    EXPECT_EQ(host.users[2].coin, 99000);
    EXPECT_EQ(host.users[3].coin, 101000);

    // Player 4 passes and is offered the turn back: its four pairs beat four of a kind.
    ASSERT_EQ(turn(), 4);
    pass(4);
    bool offered = false;
    for (const auto& [id, m] : host.toOne)
        offered = offered || (id == 4 && m["cmd"] == 100 && m["iab"] == true);
    EXPECT_TRUE(offered);
    ASSERT_EQ(turn(), 1);
    match->onGameCommand(4, {{"cmd", 101}});
    ASSERT_EQ(boardOf(101).size(), 1u);
    EXPECT_EQ(turn(), 4);
    // Out of the round, only the run of pairs is legal: a single is refused.
    play(4, {3});
    EXPECT_EQ(host.toOne.back().second.value("em", ""), "Bài đánh không hợp lệ.");
    play(4, {20, 21, 24, 25, 28, 29, 32, 33});
    chops = boardOf(8);
    ASSERT_EQ(chops.size(), 2u);
    EXPECT_EQ(chops[1]["cuter"], 4);
    EXPECT_EQ(chops[1]["cutee"], 3);
    EXPECT_EQ(chops[1]["cwi"], 2000);  // a chop over a chop: two stakes
    EXPECT_EQ(host.users[3].coin, 99000);
    EXPECT_EQ(host.users[4].coin, 102000);
}

TEST_F(TienLenMatchTest, ARoundEndsWhenEveryoneElsePassedAndItsOwnerLeadsAgain) {
    play(1, {0});
    play(2, {51});
    pass(3);
    pass(4);
    EXPECT_EQ(turn(), 1);
    pass(1);  // everybody else has passed: player 2 leads a new round
    const Json last = boardOf(10).back();
    EXPECT_EQ(last["pn"], 2);
    EXPECT_EQ(last["ier"], true);
    EXPECT_EQ(boardOf(3).back()["ier"], true);
    EXPECT_TRUE(match->state()["table"].empty());
    // Passing is no way to lead.
    pass(2);
    EXPECT_EQ(turn(), 2);
}

TEST_F(TienLenMatchTest, APlayerWhoLeavesIsRankedLastAndTheTurnMovesOn) {
    play(1, {0});
    ASSERT_EQ(turn(), 2);
    match->onLeave(2);
    const auto leaves = boardOf(4);
    ASSERT_EQ(leaves.size(), 1u);
    EXPECT_EQ(leaves[0]["pn"], 2);
    EXPECT_EQ(leaves[0]["np"], 3);
    EXPECT_EQ(turn(), 3);
    match->onLeave(3);
    match->onLeave(4);  // one player left: the match ends
    ASSERT_FALSE(host.ended.is_null());
    EXPECT_FALSE(match->running());
    for (const auto& row : host.ended["rd"])
        if (row[0] == 1) {
            EXPECT_GT(row[1].get<double>(), 0);
        }
}

// Seeded deals played out by the engine's own timers, one person who never acts (its clock
// runs out every turn) and three computer players: every match comes to its end, a pending
// timer always drives it there, and coins only move between the players.
TEST(TienLenMatchPlayout, EveryDealEndsWithNoTurnLeftWaitingForeverAndNoCoinMadeOrLost) {
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        ScriptHost host;
        host.deck.resize(52);
        std::iota(host.deck.begin(), host.deck.end(), 0);
        std::shuffle(host.deck.begin(), host.deck.end(), std::mt19937(seed));
        standin::ServerRoom room;
        host.fourAtTheBoard(room, 2);
        auto match = standin::makeTienLenMatch(host, room);
        match->start({1, 2, 3, 4});
        const int fired = host.runTimers(2000, [&] { return match->running(); });
        ASSERT_FALSE(match->running()) << "seed " << seed << ": stalled after " << fired
                                       << " turns in " << match->state().dump();
        ASSERT_FALSE(host.ended.is_null()) << "seed " << seed;
        EXPECT_DOUBLE_EQ(host.coinSum(), 400000) << "seed " << seed;
    }
}

}  // namespace
}  // namespace standintest
