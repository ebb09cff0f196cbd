// A viewer joining a running match: the table rebuilt from "gd", and the picture of it with
// the check that what a player sees and touches stays inside the stage, uncovered.
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "TablePieces.h"

namespace {

using namespace phomtest;
using u::Cards;

class ViewerTest : public TableFixture {
  protected:
    ViewerTest() : TableFixture(-1, 4) {}
};

TEST_F(ViewerTest, GameDataRebuildsTheRunningMatch) {
    pm(runningMatch(), "gd");
    EXPECT_TRUE(host->global->isPlaying());
    EXPECT_EQ(game->table().MPlayerNo, 0);
    EXPECT_EQ(game->table().CardOwner(), nullptr);
    for (int p = 1; p <= 4; ++p) EXPECT_EQ(panel(p)->NoPlayer(), p);
    // Face-down hands: three backs at most and the count.
    EXPECT_EQ(seat(1)->getBoxCards()->TotalCard, 9);
    EXPECT_EQ(seat(1)->getBoxCards()->Box->numChildren(), 3);
    EXPECT_EQ(seat(2)->getBoxCards()->TotalCard, 6);
    // Discards in order, the meld laid down.
    EXPECT_EQ(seat(1)->getBoxCardsDown()->Cards_, cards("2S 9D"));
    EXPECT_EQ(shown(*seat(3)->boxCardsDown_mc()), cards("4D 5C"));
    ASSERT_EQ(state().getUserByPlayerNo(2)->listPhoms.size(), 1u);
    EXPECT_EQ(state().getUserByPlayerNo(2)->listCardsDown, cards("KC"));
    EXPECT_EQ(state().getUserByPlayerNo(3)->listCardPlay.size(), 9u);
    // The star on 3 only, the pile's count, and no draw for a viewer.
    for (int p = 1; p <= 4; ++p) EXPECT_EQ(seat(p)->star_mc()->visible(), p == 3) << p;
    EXPECT_TRUE(controls().cardRemain_btn()->visible());
    EXPECT_FALSE(controls().nhanBai_btn()->visible());
}

TEST_F(ViewerTest, ASecondGameDataWaitsForTheTableToBeCleared) {
    pm(runningMatch(), "gd");
    auto again = runningMatch();
    again["nch"] = 1;
    again["upi"][0]["csd"] = cards("2S 9D 3H");
    pm(again, "gd");
    EXPECT_EQ(seat(1)->getBoxCardsDown()->Cards_, cards("2S 9D"));
    EXPECT_TRUE(seat(3)->star_mc()->visible());
    game->clearUI();
    host->global->setIsPlaying(false);
    host->gameScreen->updatePosition(room, false);
    pm(again, "gd");
    EXPECT_EQ(seat(1)->getBoxCardsDown()->Cards_, cards("2S 9D 3H"));
    EXPECT_TRUE(seat(1)->star_mc()->visible());
}

TEST_F(ViewerTest, ALeaverInTheGameDataKeepsItsDiscardsOnTheTable) {
    seatBoard(-1, 3);  // the leaver's seat is free again
    ASSERT_EQ(panel(4), nullptr);
    auto data = runningMatch();
    data["upi"][3]["ul"] = true;
    pm(data, "gd");
    auto out = game->table().cardOut(4);
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->indexStartFromMe, 4);
    EXPECT_EQ(shown(*out->boxCardsDown_mc()), cards("JS"));
    // The star may move to a left-behind view.
    state().MoveStarUI(4);
    EXPECT_TRUE(out->star_mc()->visible());
    EXPECT_FALSE(seat(3)->star_mc()->visible());
}

TEST_F(ViewerTest, APictureOfAFourSeatTable) {
    pm(runningMatch(), "gd");
    frames(40);
    snapshot("phom-table-viewer");
    expectReadable(*game, *host->gameScreen, 1280, 720);
}

class OpenTableTest : public TableFixture {
  protected:
    OpenTableTest() : TableFixture(1, 2) {}
};

TEST_F(OpenTableTest, APictureOfTwoPlayersAndTwoFreeSeats) {
    game->setDisplayDealerButton(ME);
    frames(40);
    snapshot("phom-table-two-seats");
    expectReadable(*game, *host->gameScreen, 1280, 720);
    EXPECT_TRUE(game->table().positionButton(3)->visible());
    EXPECT_TRUE(game->table().positionButton(4)->visible());
}

}  // namespace
