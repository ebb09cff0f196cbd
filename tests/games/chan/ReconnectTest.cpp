// A player coming back to a match: the table rebuilt from the server's snapshot (rows, pile,
// pot, the own hand, the card in play and the turn), the bao lock of his own record, and a
// snapshot that cannot be used changing nothing.
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "games/chan/view/ActionButtonsController.h"
#include "games/chan/view/BocNoc.h"

namespace {

using namespace chantest;

class ReconnectTest : public TableFixture {
  protected:
    ReconnectTest() { room->setVariables(vars({{"rules", "1,2,3,"}, {"rti", 3}})); }
    static json snapshot(int ownBao = 0) {
        json mt = json::array();
        mt.push_back({{"uid", ME}, {"pn", 1}, {"pos", 1}, {"pst", 0}, {"sc", 17}, {"b", ownBao},
                      {"ccl", {{40, 41}}}, {"bct", {12}}});
        mt.push_back({{"uid", 1002}, {"pn", 2}, {"pos", 2}, {"pst", 0}, {"sc", 18}, {"bct", {44}}});
        mt.push_back({{"uid", 1003}, {"pn", 3}, {"pos", 3}, {"pst", 0}, {"sc", 19}});
        mt.push_back({{"uid", 1004}, {"pn", 4}, {"pos", 4}, {"pst", 1}, {"sc", 19}});
        return {{"mt", mt}, {"rct", 30}, {"gc", 5000}, {"c", 44}, {"np", 1}, {"na", 90}, {"to", 12},
                {"lc", {0, 1, 3, 9, 36, 68, 70, 72, 80, 84, 88, 92, 96, 97, 98, 99, 101}}};
    }
};

TEST_F(ReconnectTest, MidTurnTheTableAndTheTurnAreRebuilt) {
    send(snapshot(), "recodt");
    loop.advance(200);
    EXPECT_TRUE(host->global->isPlaying());
    EXPECT_EQ(play().MPlayerNo, 1);
    ASSERT_NE(play().CardOwner, nullptr);
    // The own hand, the back (101) left out, every card shown.
    EXPECT_EQ(play().CardOwner->TotalCard, 16);
    EXPECT_TRUE(play().CardOwner->GetCard(0)->visible());
    EXPECT_EQ(seat(1)->boxCardWin->Cards, (std::vector<int>{41, 40}));  // the eaten card first
    EXPECT_EQ(seat(1)->boxCuaChi->Cards, std::vector<int>{12});
    EXPECT_EQ(seat(1)->boxCardXoe->backCount(), 0);
    EXPECT_EQ(seat(2)->boxCuaChi->Cards, std::vector<int>{44});
    loop.advance(2000);
    EXPECT_EQ(seat(2)->boxCardXoe->backCount(), 18);
    EXPECT_EQ(table().BocNoc_mc()->numRemainCard(), 30);
    EXPECT_EQ(play().totalCoinGa, 5000);
    // The turn: the card in play can be drawn past, eaten or claimed, the clock runs.
    EXPECT_EQ(play().mainBoard.previousCard, 44);
    EXPECT_EQ(play().mainBoard.currentPlayer, 1);
    EXPECT_EQ(play().mainBoard.currentAction(), 90);
    EXPECT_TRUE(table().BocNoc_mc()->enableBocnoc());
    EXPECT_EQ(table().actionButtonsBaiXoe()->uLook(), 2);
    EXPECT_TRUE(panel(1)->clockRunning());
    EXPECT_FALSE(play().isBao);
    // A draw then goes on as in any match.
    send({{"cmd", 4}, {"pn", 1}, {"c", 50}, {"np", 2}, {"na", 92}, {"rct", 29}});
    EXPECT_EQ(table().BocNoc_mc()->numRemainCard(), 29);
    EXPECT_EQ(play().mainBoard.currentPlayer, 2);
}

TEST_F(ReconnectTest, ASnapshotOfThousandsOfCardsRebuildsATableAMatchCanHold) {
    json many = json::array(), groups = json::array();
    for (int i = 0; i < 8000; ++i) {
        many.push_back(i % 100);
        groups.push_back({i % 100, (i + 1) % 100});
    }
    json gd = snapshot();
    gd["lc"] = many;
    gd["mt"][0]["bct"] = many;
    gd["mt"][0]["ccl"] = groups;
    gd["mt"][1]["sc"] = 2147483647;
    send(gd, "recodt");
    loop.advance(2000);
    ASSERT_NE(play().CardOwner, nullptr);
    EXPECT_EQ(play().CardOwner->TotalCard, 20);
    EXPECT_EQ(play().CardOwner->Box->numChildren(), 20);
    EXPECT_EQ(seat(1)->boxCuaChi->TotalCard, 100);
    EXPECT_EQ(seat(1)->boxCardWin->TotalCard, 20);
    EXPECT_EQ(seat(2)->boxCardXoe->backCount(), 20);
}

TEST_F(ReconnectTest, AnOwnBaoLocksTheUAndChiu) {
    send(snapshot(2), "recodt");
    EXPECT_TRUE(play().isBao);
    EXPECT_EQ(table().actionButtonsBaiXoe()->uLook(), 1);
}

TEST_F(ReconnectTest, ASnapshotWithAnErrorOrWithoutPlayersChangesNothing) {
    auto refused = snapshot();
    refused["em"] = "";
    send(refused, "recodt");
    auto empty = snapshot();
    empty.erase("mt");
    send(empty, "recodt");
    EXPECT_FALSE(host->global->isPlaying());
    EXPECT_EQ(play().CardOwner, nullptr);
    EXPECT_TRUE(seat(2)->boxCuaChi == nullptr || seat(2)->boxCuaChi->Cards.empty());
}

}  // namespace
