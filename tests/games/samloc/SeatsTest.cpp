// The seats of the Sâm lốc table: turned to the local seat, at most four, empty seats that sit
// or invite, lock and solo, and what a leave and a re-layout take away.
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "games/samloc/view/CompoBaoSam.h"
#include "host/api/PositionState.h"
#include "kit/events/JoinBoardEvent.h"

namespace {

using namespace samloctest;
using host::PositionState;

class SeatsTest : public TableFixture {
  protected:
    explicit SeatsTest(int me = 3, int seats = 4) : TableFixture(me, seats) {}
    // The seat index of the layout point an object stands at.
    int slotOf(const runtime::DisplayObject& o) {
        for (int i = 1; i <= 4; ++i)
            if (o.x() == table().layoutPoint(i).x && o.y() == table().layoutPoint(i).y) return i;
        return 0;
    }
};

TEST_F(SeatsTest, TheLocalSeatIsAtTheBottom) {
    // At seat 3 of four: 4 on the right, 1 at the top, 2 on the left.
    struct Case {
        int position, index;
    } cases[] = {{3, 1}, {4, 2}, {1, 3}, {2, 4}};
    for (const auto& c : cases) {
        ASSERT_TRUE(panel(c.position)) << c.position;
        EXPECT_EQ(panel(c.position)->IndexStartFromMe, c.index) << c.position;
        EXPECT_EQ(slotOf(*panel(c.position)), c.index) << c.position;
        EXPECT_EQ(seat(c.position)->indexStartFromMe, c.index) << c.position;
    }
    EXPECT_EQ(panel(2)->getChildAt(0)->name(), "UserSeat_mc");
    // A viewer sees the table as from seat 1, with every empty seat to sit at.
    room = board(9, "Ban 9", {{"ttp", 2}}, 1002);
    enter(room, ME, -1, {}, true);
    enter(room, 1002, 2, {});
    enter(room, 1003, 4, {});
    host->gameScreen->updatePosition(room, false);
    EXPECT_EQ(panel(2)->IndexStartFromMe, 2);
    EXPECT_EQ(panel(4)->IndexStartFromMe, 4);
    EXPECT_EQ(panel(3), nullptr);
    for (int p : {1, 3}) {
        EXPECT_TRUE(table().positionButton(p)->visible()) << p;
        EXPECT_EQ(table().positionState(p), PositionState::SIT) << p;
    }
    EXPECT_EQ(slotOf(*table().positionButton(1)), 1);
    EXPECT_EQ(slotOf(*table().positionButton(3)), 3);
}

TEST_F(SeatsTest, ALockedBoardShowsLockToAllButTheOwner) {
    room = board(9, "Ban 9", {{"ttp", 2}}, 1002);
    enter(room, ME, -1, {}, true);
    enter(room, 1002, 1, {});
    enter(room, 1003, 2, {});
    host->gameScreen->updatePosition(room, false);
    game->setLockBoard(true);
    for (int p : {3, 4}) EXPECT_EQ(table().positionState(p), PositionState::LOCK) << p;
    std::vector<std::string> asked;
    host->addEventListener(kit::JoinBoardEvent::USER_SIT_TO_PLAY,
                           [&](runtime::Event& e) { asked.push_back(e.type()); });
    click(*table().positionButton(3));
    EXPECT_TRUE(asked.empty());
    // The owner, seated, invites.
    room = board(9, "Ban 9", {{"ttp", 2}}, ME);
    enter(room, ME, 1, {}, true);
    enter(room, 1003, 2, {});
    host->gameScreen->updatePosition(room, false);
    game->setLockBoard(true);
    for (int p : {3, 4}) EXPECT_EQ(table().positionState(p), PositionState::INVITE) << p;
}

TEST_F(SeatsTest, ALeaverLeavesAnInvitationWhereThePanelStood) {
    const auto before = runtime::Point{panel(4)->x(), panel(4)->y()};
    host->gameScreen->userLeaveGame(1004, 4);
    EXPECT_EQ(panel(4), nullptr);
    auto button = table().positionButton(4);
    EXPECT_TRUE(button->visible());
    EXPECT_EQ(table().positionState(4), PositionState::INVITE);
    EXPECT_DOUBLE_EQ(button->x(), before.x);
    EXPECT_DOUBLE_EQ(button->y(), before.y);
    // A user sitting down there while no match runs shows the coin at once.
    enter(room, 1005, 4, {{"c", 12345}});
    host->gameScreen->addUserSit(1005);
    ASSERT_NE(panel(4), nullptr);
    EXPECT_DOUBLE_EQ(panel(4)->Coin(), 12345);
    EXPECT_EQ(panel(4)->IndexStartFromMe, 2);
    EXPECT_FALSE(button->visible());
}

TEST_F(SeatsTest, TheSamQuestionGoesWhenTheLocalSeatEmpties) {
    inMatch({}, 1);
    controls().compoBaoSam()->startCountDown();
    host->gameScreen->userLeaveGame(1002, 1);
    EXPECT_TRUE(controls().compoBaoSam()->visible());
    host->gameScreen->userLeaveGame(ME, 3);
    EXPECT_FALSE(controls().compoBaoSam()->visible());
    EXPECT_FALSE(mainBoard().isPlaying(ME));
}

TEST_F(SeatsTest, AReLayoutTakesTheTableCardsAway) {
    inMatch(samloctest::cards("3s 4c 5d 6h 7s 8c 9d 10h Js Qc"), 1);
    tableCards().addDownCards(samloctest::cards("9s"), {0, 0}, {400, 200});
    host->gameScreen->updatePosition(room, false);
    EXPECT_FALSE(onTable(samloctest::card("9s")));
    // A running match keeps the rows; between matches they go too.
    EXPECT_EQ(hand().cards().size(), 10u);
    host->global->setIsPlaying(false);
    host->gameScreen->updatePosition(room, false);
    EXPECT_TRUE(seat(3)->getBoxCardsOwner()->cards().empty());
    EXPECT_TRUE(seat(1)->getBoxCards()->cards().empty());
}

class NineSeatsTest : public SeatsTest {
  protected:
    NineSeatsTest() : SeatsTest(3, 4) {}
};

TEST_F(NineSeatsTest, FourSeatsAtMostWhateverTheHostHolds) {
    // Until the server sets it the host holds nine seats.
    host->global->maxPlayer = 9;
    host->gameScreen->updatePosition(room, false);
    EXPECT_EQ(table().seatCount(), 4);
    EXPECT_EQ(panel(4)->IndexStartFromMe, 2);
    EXPECT_EQ(panel(2)->IndexStartFromMe, 4);
    EXPECT_EQ(table().getChildByName("position_5"), nullptr);
}

class TwoSeatsTest : public SeatsTest {
  protected:
    TwoSeatsTest() : SeatsTest(1, 2) {}
};

TEST_F(TwoSeatsTest, ASmallBoardShowsOnlyItsSeats) {
    EXPECT_EQ(panel(1)->IndexStartFromMe, 1);
    EXPECT_EQ(panel(2)->IndexStartFromMe, 2);
    host->gameScreen->userLeaveGame(1002, 2);
    EXPECT_TRUE(table().positionButton(2)->visible());
    for (int p : {3, 4}) EXPECT_FALSE(table().positionButton(p)->visible()) << p;
}

class SoloTest : public SeatsTest {
  protected:
    SoloTest() : SeatsTest(1, 4) {}
};

TEST_F(SoloTest, TwoPlayersFaceToFace) {
    // Alone at seat 1 of a solo board: the bottom, and the button of seat 3 at the top.
    room = board(8, "Ban 8", {{"isolo", true}, {"ttp", 1}}, ME);
    enter(room, ME, 1, {}, true);
    host->gameScreen->updatePosition(room, false);
    EXPECT_EQ(panel(1)->IndexStartFromMe, 1);
    EXPECT_EQ(slotOf(*panel(1)), 1);
    for (int p : {2, 4}) EXPECT_FALSE(table().positionButton(p)->visible()) << p;
    EXPECT_TRUE(table().positionButton(3)->visible());
    EXPECT_EQ(slotOf(*table().positionButton(3)), 3);
    // A viewer of a solo board with both players seated: the owner below, no button.
    room = board(8, "Ban 8", {{"isolo", true}, {"ttp", 2}}, 1004);
    enter(room, ME, -1, {}, true);
    enter(room, 1003, 2, {});
    enter(room, 1004, 4, {});
    host->gameScreen->updatePosition(room, false);
    EXPECT_EQ(panel(4)->IndexStartFromMe, 1);
    EXPECT_EQ(slotOf(*panel(4)), 1);
    EXPECT_EQ(panel(2)->IndexStartFromMe, 3);
    for (int p = 1; p <= 4; ++p) EXPECT_FALSE(table().positionButton(p)->visible()) << p;
}

}  // namespace
