// Discards, draws, passes and give-backs on every client: the lane card hidden until its
// flight lands, the own card flying out of the hand, the local player's black lists, the bao
// effect and lock, the pile's count and its last card, the receiver of a give-back, the rows
// of a player who left, two moves within one flight, and where a flight ends.
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "games/chan/view/ActionButtonsController.h"
#include "games/chan/view/BocNoc.h"
#include "games/chan/view/NoticeQueue.h"
#include "games/chan/view/SoundController.h"
#include "runtime/text/TextField.h"

namespace {

using namespace chantest;

class MovesTest : public TableFixture {
  protected:
    MovesTest() {
        room->setVariables(vars({{"rules", "1,2,3,"}, {"rti", 3}}));
        play().clearForStartMatch();
        playMatchOf({{ME, 1, 1}, {1002, 2, 2}, {1003, 3, 3}, {1004, 4, 4}});
        play().initBoxCards();
        play().initBoxCardOwner();
        play().CardOwner->AddCards({0, 1, 8, 9, 36, 40, 68, 24});
        play().CardOwner->SortManually();
        play().CardOwner->Defragment();
        for (int id : play().CardOwner->Cards) play().CardOwner->GetCard(id)->setVisible(true);
    }
    danhchan::BoxCard& lane(int position) { return *seat(position)->boxCuaChi; }
    int flights() { return table().effectLayer()->numChildren(); }
    danhchan::DanhChanUser& me() { return *play().mainBoard.getUserByPlayerNo(1); }
};

TEST_F(MovesTest, AnotherPlayersDiscardFliesFromHisFanIntoHisLane) {
    send({{"cmd", 2}, {"pn", 3}, {"c", 44}, {"np", 4}, {"na", 90}, {"b", 3}, {"to", 12}});
    ASSERT_EQ(lane(3).Cards, std::vector<int>{44});
    EXPECT_FALSE(lane(3).GetCard(44)->visible());
    EXPECT_TRUE(lane(3).GetCard(44)->highlighted());
    EXPECT_EQ(flights(), 1);
    EXPECT_EQ(play().mainBoard.previousCard, 44);
    EXPECT_EQ(play().mainBoard.currentPlayer, 4);
    EXPECT_TRUE(panel(4)->clockRunning());
    EXPECT_TRUE(seat(3)->baoMessageShown());
    loop.advance(320);
    EXPECT_TRUE(lane(3).GetCard(44)->visible());
    EXPECT_EQ(flights(), 0);
    // The next discard takes the highlight.
    send({{"cmd", 2}, {"pn", 4}, {"c", 45}, {"np", 1}, {"na", 92}});
    EXPECT_FALSE(lane(3).GetCard(44)->highlighted());
    EXPECT_TRUE(lane(4).GetCard(45)->highlighted());
}

TEST_F(MovesTest, AnOwnDiscardLeavesTheHandIntoTheListsAndMayLockTheBao) {
    play().mainBoard.currentPlayer = 1;
    send({{"cmd", 2}, {"pn", 1}, {"c", 24}, {"np", 2}, {"na", 90}, {"b", 2}});
    EXPECT_EQ(play().CardOwner->GetCard(24), nullptr);
    EXPECT_EQ(play().CardOwner->TotalCard, 7);
    ASSERT_EQ(flights(), 1);
    // The first red discard of the match announces it.
    EXPECT_EQ(table().soundController().actionSound.played().back().id, 101);
    EXPECT_TRUE(play().isBao);
    loop.advance(320);
    EXPECT_TRUE(lane(1).GetCard(24)->visible());
    // Discarding 8 with its chắn 9 in the hand: 9 may no longer be discarded or eaten.
    send({{"cmd", 2}, {"pn", 1}, {"c", 8}, {"np", 2}, {"na", 90}});
    EXPECT_NE(std::find(me().ListCardsCantDown.begin(), me().ListCardsCantDown.end(), 9),
              me().ListCardsCantDown.end());
    EXPECT_NE(std::find(me().ListCardsCantEat.begin(), me().ListCardsCantEat.end(), 9),
              me().ListCardsCantEat.end());
}

TEST_F(MovesTest, ADrawIsMaskedAndTheLastCardOfThePileIsAnnounced) {
    play().mainBoard.previousCard = 3;
    send({{"cmd", 4}, {"pn", 1}, {"c", 50}, {"np", 1}, {"na", 92}, {"rct", 9}, {"to", 10}});
    ASSERT_EQ(lane(1).Cards, std::vector<int>{50});
    EXPECT_TRUE(lane(1).GetCard(50)->isShowMask);
    EXPECT_EQ(table().BocNoc_mc()->countText(), "9");
    // The card in play the local player let go: its chắn copies 0 and 1 are black-listed.
    EXPECT_NE(std::find(me().ListCardsCantEat.begin(), me().ListCardsCantEat.end(), 0),
              me().ListCardsCantEat.end());
    EXPECT_EQ(play().mainBoard.previousCard, 50);
    loop.advance(220);
    EXPECT_EQ(flights(), 0);
    EXPECT_TRUE(lane(1).GetCard(50)->visible());
    // One card left under bỏ ù: the banner, and the pile goes.
    send({{"cmd", 4}, {"pn", 2}, {"c", 51}, {"np", 2}, {"na", 2}, {"rct", 1}, {"end", true}});
    EXPECT_FALSE(table().BocNoc_mc()->visible());
    ASSERT_FALSE(table().showThongBaoKhiVaoGa().items().empty());
    EXPECT_EQ(table().showThongBaoKhiVaoGa().items().back()->txtThongBao->text(),
              "Hết nọc. Chờ vài giây xem có ai ù không.");
    // The end of play: no clock runs after the next action.
    for (int p = 1; p <= 4; ++p) EXPECT_FALSE(panel(p)->clockRunning()) << p;
}

TEST_F(MovesTest, APassMovesNothing) {
    send({{"cmd", 2}, {"pn", 4}, {"c", 44}, {"np", 1}, {"na", 92}});
    loop.advance(600);
    send({{"cmd", 5}, {"pn", 1}, {"c", 44}, {"np", 2}, {"na", 90}});
    EXPECT_EQ(lane(4).Cards, std::vector<int>{44});
    EXPECT_TRUE(lane(4).GetCard(44)->highlighted());
    EXPECT_EQ(play().mainBoard.currentPlayer, 2);
    EXPECT_EQ(table().soundController().actionSound.played().back().id, 97);
    EXPECT_EQ(flights(), 0);
}

TEST_F(MovesTest, AGiveBackLandsInTheReceiversLaneWhoBecomesThePreviousPlayer) {
    send({{"cmd", 6}, {"pn", 2}, {"c", 70}, {"crv", 4}, {"np", 3}, {"na", 2}, {"end", true}});
    ASSERT_EQ(lane(4).Cards, std::vector<int>{70});
    EXPECT_EQ(play().mainBoard.previousPlayer, 4);
    EXPECT_EQ(play().mainBoard.currentPlayer, 3);
    // The end of play comes after the next action: no clock is left running.
    for (int p = 1; p <= 4; ++p) EXPECT_FALSE(panel(p)->clockRunning()) << p;
    loop.advance(320);
    EXPECT_TRUE(lane(4).GetCard(70)->visible());
}

TEST_F(MovesTest, TheMovesOfAPlayerWhoLeftReachHisRows) {
    game->userLeaveGame(1003, 3);
    auto left = table().getUserseatByPosition(3);
    ASSERT_NE(left, nullptr);
    send({{"cmd", 2}, {"pn", 3}, {"c", 44}, {"np", 4}, {"na", 90}});
    EXPECT_EQ(left->boxCuaChi->Cards, std::vector<int>{44});
    loop.advance(320);
    EXPECT_TRUE(left->boxCuaChi->GetCard(44)->visible());
}

TEST_F(MovesTest, ARefusedMoveShowsItsTextAndGivesTheButtonsBack) {
    auto& bar = *table().actionButtonsBaiXoe();
    play().processNextAction(1, 2);
    play().CardOwner->SelectCard(play().CardOwner->GetCard(36));
    ASSERT_TRUE(bar.isOn(danhchan::ActionButtonsController::DANH));
    pointer.tap(*bar.baiXoeButtons->btnDanh);
    ASSERT_EQ(movesOf(2).size(), 1u);
    EXPECT_FALSE(bar.isOn(danhchan::ActionButtonsController::DANH));
    send({{"cmd", 2}, {"pn", 1}, {"c", 36}, {"em", "<i>Không</i> được đánh"}});
    auto notice = table().getChildByName<runtime::TextField>("TextNotice");
    EXPECT_EQ(notice->text(), "<i>Không</i> được đánh");
    EXPECT_EQ(notice->alpha(), 1);
    EXPECT_TRUE(bar.isOn(danhchan::ActionButtonsController::DANH));
    EXPECT_EQ(play().CardOwner->GetCard(36)->parent(), play().CardOwner->Box.get());
    EXPECT_TRUE(lane(1).Cards.empty());
    // A refusal that answers no request of ours changes nothing.
    play().ShowPlayingNotice("");
    send({{"cmd", 5}, {"pn", 2}, {"c", 3}, {"em", "x"}});
    EXPECT_EQ(notice->alpha(), 0);
}

TEST_F(MovesTest, TwoDiscardsWithinOneFlightEachLandInTheirOwnLane) {
    send({{"cmd", 2}, {"pn", 2}, {"c", 44}, {"np", 3}, {"na", 90}});
    loop.advance(100);
    send({{"cmd", 2}, {"pn", 3}, {"c", 48}, {"np", 4}, {"na", 90}});
    EXPECT_EQ(flights(), 2);
    loop.advance(220);
    // The first flight ended on its own lane; the second is still on its way.
    EXPECT_TRUE(lane(2).GetCard(44)->visible());
    EXPECT_FALSE(lane(3).GetCard(48)->visible());
    EXPECT_EQ(flights(), 1);
    loop.advance(100);
    EXPECT_TRUE(lane(3).GetCard(48)->visible());
    EXPECT_EQ(flights(), 0);
}

// A flight into a lane ends where the lane then shows the card, at the lane's size: the card
// does not jump, nor lie at full size over a panel or the own fan for the last part of its way.
TEST_F(MovesTest, AFlightEndsOnTheLaneCardItBecomes) {
    struct Case {
        const char* what;
        json move;
        int position, card;
    };
    const Case cases[] = {
        {"own discard", {{"cmd", 2}, {"pn", 1}, {"c", 36}, {"np", 2}, {"na", 90}}, 1, 36},
        {"another's discard", {{"cmd", 2}, {"pn", 3}, {"c", 44}, {"np", 4}, {"na", 90}}, 3, 44},
        {"a draw", {{"cmd", 4}, {"pn", 4}, {"c", 50}, {"np", 4}, {"na", 92}, {"rct", 9}}, 4, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        send(c.move);
        const auto ends = flightEnds();
        ASSERT_EQ(ends.size(), 1u);
        loop.advance(600);
        expectLandedOn(ends.begin()->second, lane(c.position).GetCard(c.card).get());
    }
}

}  // namespace
