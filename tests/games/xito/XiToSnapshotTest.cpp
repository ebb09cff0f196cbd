// A Xì tố match rebuilt from the server's snapshots: after a reconnect, with the own hand and
// the turn, and for a viewer.
#include "XiToFixture.h"
#include "games/shared/bettingview/BoxTo.h"

namespace {

using namespace xitotest;

class XiToSnapshot : public MatchFixture {
  protected:
    // Three players; player 3 folded in round 1 with two cards.
    static json table() {
        json mt = json::array();
        mt.push_back({{"uid", ME},
                      {"pn", 1},
                      {"pos", 1},
                      {"c", 500000},
                      {"cfl", 10000},
                      {"pst", 0},
                      {"dc", {52, 52, 52, 52}}});
        mt.push_back({{"uid", ME + 1},
                      {"pn", 2},
                      {"pos", 2},
                      {"c", 400000},
                      {"cfl", 20000},
                      {"pst", 0},
                      {"dc", {52, 8, 9, 10}}});
        mt.push_back({{"uid", ME + 2},
                      {"pn", 3},
                      {"pos", 3},
                      {"c", 300000},
                      {"cfl", 0},
                      {"pst", 1},
                      {"dc", {52, 11}}});
        return {{"mt", mt},
                {"st", "1700000000999"},
                {"gdt", json::array({{{"gci", 0}, {"c", 60000}, {"lpn", {1, 2, 3}}},
                                     {{"gci", 1}, {"c", 20000}, {"lpn", {1, 2}}}})}};
    }
    static json reconnect(int cp, int nac, bool inMatch = true) {
        return {{"iem", false},
                {"md",
                 {{"dc", {1, 2, 3, 4}}, {"cp", cp}, {"nac", nac}, {"cfl", 10000}, {"ia", inMatch}}},
                {"dau", table()}};
    }
};

TEST_F(XiToSnapshot, AReconnectGivesBackTheTableTheHandAndTheTurn) {
    game->handleUnknownObject("recodt", reconnect(1, 91));
    EXPECT_TRUE(host->global->isPlaying());
    // The round of the largest hand, not of the last entry's.
    EXPECT_EQ(gui().mainBoard.currentRound, 3);
    EXPECT_EQ(gui().MPlayerNo, 1);
    ASSERT_NE(gui().CardOwner, nullptr);
    EXPECT_EQ(gui().CardOwner->cards(), (std::vector<int>{2, 1, 3, 4}));
    EXPECT_FALSE(gui().CardOwner->isOpened);
    EXPECT_EQ(view(2)->getBoxCards()->cards(), (std::vector<int>{520, 8, 9, 10}));
    EXPECT_EQ(panel(2)->Coin(), 400000);
    // The folded player is out and covered.
    EXPECT_FALSE(gui().mainBoard.getUserByPlayerNo(3)->isAvailable);
    ASSERT_NE(view(3)->getBoxCards()->upBo(), nullptr);
    EXPECT_TRUE(view(3)->getBoxCards()->upBo()->visible());
    // The pots, the sharers' markers.
    EXPECT_EQ(gui().mainBoard.currentCoinGroup(), 2);
    EXPECT_EQ(gui().mainBoard.GroupCoin(1), 60000);
    EXPECT_EQ(view(2)->groupCoin_mc->currentFrame(), 3);
    EXPECT_EQ(view(3)->groupCoin_mc->currentFrame(), 2);
    // The turn is the local player's: call or fold for the amount.
    EXPECT_TRUE(game->table().bets.boxTo->isShow());
    EXPECT_EQ(game->table().bets.boxTo->playedCoin(), 10000);
    EXPECT_TRUE(panel(1)->clockRunning());
}

TEST_F(XiToSnapshot, AFoldedLocalPlayerGetsHisHandCovered) {
    game->handleUnknownObject("recodt", reconnect(2, 90, false));
    ASSERT_NE(gui().CardOwner, nullptr);
    ASSERT_NE(gui().CardOwner->upBo(), nullptr);
    EXPECT_TRUE(gui().CardOwner->upBo()->visible());
    EXPECT_FALSE(gui().mainBoard.getUserByPlayerNo(1)->isAvailable);
    EXPECT_FALSE(game->table().bets.boxTo->isShow());
}

TEST_F(XiToSnapshot, AViewerSeesTheTableButNoTurn) {
    auto snapshot = table();
    host->gameScreen->processGameDataForViewer(snapshot);
    EXPECT_EQ(gui().MPlayerNo, 0);
    EXPECT_EQ(gui().CardOwner, nullptr);
    EXPECT_EQ(view(1)->getBoxCards()->cards().size(), 4u);
    EXPECT_FALSE(game->table().bets.boxTo->isShow());
    EXPECT_EQ(gui().mainBoard.currentRound, 3);
}

TEST_F(XiToSnapshot, ASnapshotThatIsNoObjectRebuildsNoTable) {
    for (const json& odd : {json(5), json("dau"), json::array({1, 2}), json()}) {
        SCOPED_TRACE(odd.dump());
        game->handleUnknownObject("recodt", {{"iem", false}, {"dau", odd}});
        host->gameScreen->processGameDataForViewer(odd);
        EXPECT_EQ(gui().CardOwner, nullptr);
    }
    // A good snapshot still rebuilds the table after them.
    game->handleUnknownObject("recodt", reconnect(1, 91));
    EXPECT_EQ(gui().mainBoard.GroupCoin(1), 60000);
}

TEST_F(XiToSnapshot, AReconnectAtTheEndWaitsForTheEndMessage) {
    dealt(3, 1, 2);
    const auto cards = gui().CardOwner->cards();
    game->handleUnknownObject("recodt", {{"iem", true}});
    EXPECT_EQ(gui().CardOwner->cards(), cards);
    EXPECT_TRUE(gui().isReconectedWhenEndMatch);
    // A snapshot without "iem" is no snapshot.
    game->handleUnknownObject("recodt", {{"dau", table()}});
    EXPECT_EQ(gui().CardOwner->cards(), cards);
    const json rd = {json::array({ME, 1000, 0, 0, 0, "an"})};
    host->gameScreen->updateInterfaceWhenEndMatchAndGetResultString(
        rd, std::to_string(static_cast<long long>(ME)) + ",1,1000,0#" +
                std::to_string(static_cast<long long>(ME)) + "#");
    EXPECT_FALSE(gui().isReconectedWhenEndMatch);
    // Rebuilt for the result: fresh rows, no cards of the old deal.
    ASSERT_NE(gui().CardOwner, nullptr);
    EXPECT_TRUE(gui().CardOwner->cards().empty());
}

}  // namespace
