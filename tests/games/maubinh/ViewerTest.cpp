// A viewer who arrives during a match ("gd"): the seats of the match show their hands face
// down; a player who has left shows none and counts as gone.
#include <gtest/gtest.h>

#include "TableFixture.h"

namespace {

using namespace binhtest;

class ViewerTest : public TableFixture {
  protected:
    ViewerTest() : TableFixture(-1) {}
    static json entry(double uid, int pn, int pos, int st) {
        return {{"uid", uid}, {"pn", pn}, {"pos", pos}, {"st", st}};
    }
    int backs(int position) {
        auto fan = seat(position)->getBoxCards();
        return fan ? fan->TotalCard : -1;
    }
};

TEST_F(ViewerTest, StatusesZeroAndOneShowThirteenBacksAndTwoShowsNone) {
    pm({{"md", {entry(1002, 1, 1, 0), entry(1003, 2, 2, 1), entry(1004, 3, 3, 2)}}}, "gd");
    EXPECT_TRUE(host->global->isPlaying());
    EXPECT_EQ(gui().MPlayerNo, 0);
    EXPECT_EQ(gui().CardOwner, nullptr);
    for (int p : {1, 2}) {
        EXPECT_EQ(backs(p), 13) << p;
        auto box = seat(p)->getBoxCards()->Box;
        EXPECT_TRUE(box->visible()) << p;
        EXPECT_DOUBLE_EQ(box->scaleX(), 0.7);
        EXPECT_FALSE(seat(p)->boBaiSapXep->visible());
        EXPECT_DOUBLE_EQ(seat(p)->boBaiXoChi->scaleX(), binh::layout::CHI_SCALE);
    }
    EXPECT_EQ(backs(3), 0);
    EXPECT_FALSE(gui().mainBoard.getUserByPlayerNo(3)->isAvailable);
    EXPECT_TRUE(gui().mainBoard.getUserByPlayerNo(1)->isAvailable);
    EXPECT_EQ(gui().mainBoard.getUserByPlayerNo(2)->cardList, binh::Cards(13, 53));
    // Position 4 is not in the match: no row at all.
    EXPECT_EQ(seat(4)->getBoxCards(), nullptr);
    // No countdown and no arranging control for a viewer.
    EXPECT_FALSE(game->binhXong_btn()->visible());
    EXPECT_FALSE(game->sapXep_btn()->visible());
}

TEST_F(ViewerTest, WithoutAPlayerListThePlayersStayAndOnlyTheStacksReset) {
    pm({{"md", {entry(1002, 1, 1, 0), entry(1003, 2, 2, 0)}}}, "gd");
    host->global->setIsPlaying(false);
    pm({{"x", 1}}, "gd");
    EXPECT_TRUE(host->global->isPlaying());
    EXPECT_EQ(gui().mainBoard.totalPlayer, 2);
    EXPECT_NE(gui().mainBoard.getUserById(1003), nullptr);
    EXPECT_EQ(backs(1), 0);
    EXPECT_FALSE(seat(1)->boBaiSapXep->visible());
}

TEST_F(ViewerTest, AnEmptySnapshotStillTurnsTheMatchOn) {
    pm({{"md", json::array()}}, "gd");
    EXPECT_TRUE(host->global->isPlaying());
    EXPECT_EQ(gui().mainBoard.totalPlayer, 0);
}

}  // namespace
