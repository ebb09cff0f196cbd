// A viewer's snapshot of a running match: every playing seat gets its fan of backs, its eaten
// groups and its discard lane; a seat that no longer plays and a snapshot without players are
// left alone.
#include <gtest/gtest.h>

#include "TableFixture.h"

namespace {

using namespace chantest;

class ViewerTest : public TableFixture {
  protected:
    ViewerTest() : TableFixture(-1) {}
};

TEST_F(ViewerTest, TheSnapshotFillsEveryPlayingSeat) {
    const json gd = {
        {"rct", 17},
        {"mt",
         {{{"uid", 1002}, {"pn", 1}, {"pos", 1}, {"pst", 0}, {"sc", 14},
           {"ccl", {{0, 1}, {8, 9, 10, 11}}}, {"bct", {40, 52}}, {"b", 2}},
          {{"uid", 1003}, {"pn", 2}, {"pos", 2}, {"pst", 0}, {"sc", 19}, {"bct", {60}}},
          {{"uid", 1004}, {"pn", 3}, {"pos", 3}, {"pst", 0}, {"sc", 20}},
          // Out of the match: nothing is drawn for it.
          {{"uid", 1005}, {"pn", 4}, {"pos", 4}, {"pst", 1}, {"sc", 20}, {"bct", {70}}}}}};
    send(gd, "gd");
    EXPECT_EQ(play().MPlayerNo, 0);
    loop.advance(2000);
    auto& one = *seat(1);
    EXPECT_EQ(one.indexStartFromMe, 1);
    EXPECT_EQ(one.boxCardXoe->backCount(), 14);
    EXPECT_EQ(one.boxCardWin->TotalCard, 2);
    EXPECT_EQ(one.boxCardWin->Cards, (std::vector<int>{1, 0, 8, 9, 10, 11}));
    EXPECT_TRUE(one.boxCardWin->GetCard(11)->visible());
    EXPECT_EQ(one.boxCuaChi->Cards, (std::vector<int>{40, 52}));
    EXPECT_TRUE(one.boxCuaChi->GetCard(52)->visible());
    // No lane card stays highlighted, and no countdown runs on a rebuilt lane.
    EXPECT_FALSE(one.boxCuaChi->GetCard(52)->highlighted());
    EXPECT_FALSE(one.boxCuaChi->GetCard(52)->cardTimer->isRunning);
    EXPECT_EQ(seat(2)->boxCardXoe->backCount(), 19);
    EXPECT_EQ(seat(2)->boxCardWin->TotalCard, 0);
    EXPECT_EQ(seat(3)->boxCuaChi->TotalCard, 0);
    EXPECT_EQ(seat(4)->boxCuaChi, nullptr);
    EXPECT_EQ(play().mainBoard.getPositionByPlayerNo(2), 2);
    EXPECT_EQ(play().getUserSeatByNoPlayer(3), seat(3));
}

TEST_F(ViewerTest, ASnapshotWithoutPlayersChangesNoSeat) {
    send({{"rct", 23}}, "gd");
    for (int p = 1; p <= 4; ++p) EXPECT_EQ(seat(p)->boxCuaChi, nullptr) << p;
}

}  // namespace
