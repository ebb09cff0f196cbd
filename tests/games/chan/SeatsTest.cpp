// The seats: rotation about the local seat, the empty-seat buttons and their clicks, the lock,
// the solo board, owners, newcomers, players who leave a match and a fault in one seat.
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "host/api/PositionState.h"
#include "kit/events/CompoFriendEvent.h"
#include "kit/events/JoinBoardEvent.h"
#include "support/LogCapture.h"

namespace {

using namespace chantest;
using PS = host::PositionState;

// The seat anchors of the 1280 x 720 table (bottom, right, top, left), moved in from the
// design's so that the seats stay on the stage.
constexpr runtime::Point SLOT[5] = {{0, 0}, {575, 524}, {978, 278}, {540, 62}, {84, 275}};

int slotOf(const runtime::DisplayObject& object) {
    for (int k = 1; k <= 4; ++k)
        if (object.x() == SLOT[k].x && object.y() == SLOT[k].y) return k;
    return 0;
}

struct Rotation {
    int myPosition;     // -1: a viewer
    int positionAt[5];  // the position shown in slots 1 to 4
};

class RotationTest : public TableFixture, public ::testing::WithParamInterface<Rotation> {};

TEST_P(RotationTest, TheLocalSeatIsAtTheBottomAndTheOthersGoRound) {
    const auto r = GetParam();
    // Two other players; the position shown on the left stays free.
    std::vector<int> others;
    for (int p = 1; p <= 4; ++p)
        if (p != r.myPosition && p != r.positionAt[4] && others.size() < 2) others.push_back(p);
    seatBoard(r.myPosition, others);
    for (int k = 1; k <= 4; ++k) {
        const int p = r.positionAt[k];
        auto shownPanel = panel(p);
        const runtime::DisplayObject* shown =
            shownPanel ? static_cast<runtime::DisplayObject*>(shownPanel.get())
                       : static_cast<runtime::DisplayObject*>(table().getPosition(p).get());
        ASSERT_NE(shown, nullptr) << p;
        EXPECT_EQ(slotOf(*shown), k) << "position " << p;
        EXPECT_EQ(play().listDisplayObjects[static_cast<size_t>(k - 1)].get(), shown) << k;
        if (shownPanel) {
            EXPECT_EQ(shownPanel->IndexStartFromMe, k);
            EXPECT_EQ(seat(p)->indexStartFromMe, k);
            EXPECT_EQ(seat(p)->name(), "UserSeat_mc");
            EXPECT_EQ(shownPanel->getChildIndex(seat(p).get()), 0);
        }
    }
    const int free = r.positionAt[4];
    EXPECT_EQ(panel(free), nullptr);
    EXPECT_TRUE(table().getPosition(free)->visible());
    EXPECT_EQ(table().positionState(free), r.myPosition > 0 ? PS::INVITE : PS::SIT);
    EXPECT_EQ(play().MPlayerNo == 0, r.myPosition < 0);
}

INSTANTIATE_TEST_SUITE_P(Seats, RotationTest,
                         ::testing::Values(Rotation{1, {0, 1, 2, 3, 4}},
                                           Rotation{2, {0, 2, 3, 4, 1}},
                                           Rotation{3, {0, 3, 4, 1, 2}},
                                           Rotation{4, {0, 4, 1, 2, 3}},
                                           Rotation{-1, {0, 1, 2, 3, 4}}));

class SeatsTest : public TableFixture {
  protected:
    SeatsTest() : TableFixture(2) {}
};

TEST_F(SeatsTest, FourSeatsWhateverTheHostsSeatCount) {
    // The host still says 9 seats: four panels, four buttons, no fifth.
    EXPECT_EQ(host->global->maxPlayer, 9);
    for (int p = 1; p <= 4; ++p)
        EXPECT_NE(panel(p), nullptr) << p;
    EXPECT_EQ(table().getChildByName("position_5"), nullptr);
    EXPECT_EQ(play().listDisplayObjects.size(), 4u);
    EXPECT_EQ(game->getChildObjectbyName("compoUserInfoPlay_2"), panel(2));
    EXPECT_NE(game->getChildObjectbyName("chiaBaiTest"), nullptr);
}

TEST_F(SeatsTest, EmptySeatClicksByStateAndByWhoClicks) {
    std::vector<std::pair<std::string, json>> events;
    for (const char* type :
         {kit::JoinBoardEvent::USER_SIT_TO_PLAY, kit::CompoFriendEvent::SHOW_BOX_FRIEND_TO_INVITE})
        host->addEventListener<kit::DataEvent>(
            type, [&, type](kit::DataEvent& e) { events.emplace_back(type, e.data()); });
    seatBoard(2, {1});
    ASSERT_EQ(table().positionState(3), PS::INVITE);
    pointer.tap(*table().getPosition(3));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].first, kit::CompoFriendEvent::SHOW_BOX_FRIEND_TO_INVITE);
    EXPECT_EQ(events[0].second, json({{"position", 3}}));
    // A locked board: the owner keeps inviting, the others see a lock that does nothing.
    game->setLockBoard(true);
    EXPECT_EQ(table().positionState(3), PS::INVITE);
    seatBoard(-1, {1}, {{"ttp", 1}}, 1002);
    ASSERT_EQ(table().positionState(4), PS::SIT);
    game->setLockBoard(true);
    EXPECT_EQ(table().positionState(4), PS::LOCK);
    pointer.tap(*table().getPosition(4));
    EXPECT_EQ(events.size(), 1u);
    game->setLockBoard(false);
    pointer.tap(*table().getPosition(4));
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].first, kit::JoinBoardEvent::USER_SIT_TO_PLAY);
    EXPECT_EQ(events[1].second, json({{"position", 4}}));
}

TEST_F(SeatsTest, ASoloBoardShowsTwoSeatsFacingEachOther) {
    seatBoard(2, {0}, {{"isolo", true}, {"ttp", 1}});
    EXPECT_EQ(slotOf(*panel(2)), 1);
    EXPECT_EQ(panel(2)->IndexStartFromMe, 1);
    // The seat two further on waits at the top.
    EXPECT_TRUE(table().getPosition(4)->visible());
    EXPECT_EQ(slotOf(*table().getPosition(4)), 3);
    EXPECT_FALSE(table().getPosition(1)->visible());
    EXPECT_FALSE(table().getPosition(3)->visible());
    // A viewer sees the owner at the bottom.
    seatBoard(-1, {1, 3}, {{"isolo", true}, {"ttp", 2}}, 1003);
    EXPECT_EQ(slotOf(*panel(3)), 1);
    EXPECT_EQ(slotOf(*panel(1)), 3);
    EXPECT_EQ(seat(1)->indexStartFromMe, 3);
}

TEST_F(SeatsTest, ANewcomerGetsASeatAndTheOwnerTheDealButton) {
    seatBoard(2, {0}, {{"ttp", 1}});
    ASSERT_FALSE(table().dealCards_btn()->visible());
    enter(room, 1009, 4, {{"nn", "moi"}, {"c", 123}});
    game->addUserSit(1009);
    ASSERT_NE(panel(4), nullptr);
    EXPECT_EQ(panel(4)->NickName(), "moi");
    EXPECT_EQ(panel(4)->IndexStartFromMe, 3);
    EXPECT_EQ(seat(4)->indexStartFromMe, 3);
    EXPECT_FALSE(table().getPosition(4)->visible());
    // No dealer known yet: the room's owner (the local user) may deal at once.
    EXPECT_TRUE(table().dealCards_btn()->visible());
    // An unknown user or a viewer changes nothing.
    game->addUserSit(5555);
    enter(room, 1010, -1);
    game->addUserSit(1010);
    EXPECT_EQ(panel(1), nullptr);
}

TEST_F(SeatsTest, TheOwnerMarkFollowsTheOwner) {
    ASSERT_TRUE(panel(2)->IsOwner());
    game->updateBoardOwner(ME, 1003);
    EXPECT_FALSE(panel(2)->IsOwner());
    EXPECT_TRUE(panel(3)->IsOwner() || panel(4)->IsOwner() || panel(1)->IsOwner());
    EXPECT_TRUE(table().getCompoUserInfoPlayByUserId(1003)->IsOwner());
}

TEST_F(SeatsTest, APlayerWhoLeavesAMatchLeavesHisRowsOnTheTable) {
    // Positions 2 (me), 1, 3, 4 with player numbers 1..4 in turn order.
    playMatchOf({{ME, 1, 2}, {1002, 4, 1}, {1003, 2, 3}, {1004, 3, 4}});
    play().initBoxCards();
    seat(3)->boxCuaChi->AddCardCuaChi(40, 0, false, 2);
    game->userLeaveGame(1003, 3);
    EXPECT_EQ(panel(3), nullptr);
    auto left = table().getUserseatByPosition(3);
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->parent(), &table());
    EXPECT_EQ(left->playerNo, 2);
    EXPECT_EQ(left->indexStartFromMe, 2);
    EXPECT_EQ(left->boxCuaChi->Cards, std::vector<int>{40});
    // Moves that name his player number still reach his rows.
    EXPECT_EQ(play().getUserSeatByNoPlayer(2), left);
    EXPECT_EQ(play().getUserSeatByNoPlayer(3), seat(4));
    EXPECT_TRUE(table().getPosition(3)->visible());
    EXPECT_EQ(table().positionState(3), PS::INVITE);
    // The local user sits elsewhere: the rows follow their position's new slot.
    room->removeUser(*room->getUserById(1003));
    room->removeUser(*room->getUserById(ME));
    enter(room, ME, 4, {{"nn", "an"}}, true);
    room->removeUser(*room->getUserById(1004));
    host->gameScreen->updatePosition(room, false);
    ASSERT_EQ(table().getUserseatByPosition(3), left);
    EXPECT_EQ(left->indexStartFromMe, 4);
    EXPECT_EQ(left->x(), table().getPosition(3)->x());
    // Someone takes the seat: the rows go.
    enter(room, 1020, 3, {{"nn", "khach"}});
    host->gameScreen->updatePosition(room, false);
    EXPECT_EQ(table().getUserseatByPosition(3), nullptr);
}

TEST_F(SeatsTest, LeavingOutsideAMatchLeavesNothingAndTheOwnHandGoesWithTheOwnSeat) {
    game->userLeaveGame(1003, 3);
    EXPECT_EQ(table().getUserseatByPosition(3), nullptr);
    // In a match, the local player's leaving drops the hand.
    playMatchOf({{ME, 1, 2}, {1002, 2, 1}, {1004, 3, 4}});
    play().initBoxCards();
    play().initBoxCardOwner();
    ASSERT_NE(play().CardOwner, nullptr);
    play().CardOwner->AddCards({1, 2, 3});
    const auto box = play().CardOwner->Box;
    game->userLeaveGame(ME, 2);
    EXPECT_EQ(play().CardOwner, nullptr);
    ASSERT_NE(table().getUserseatByPosition(2), nullptr);
    EXPECT_EQ(box->numChildren(), 0);
}

// A table whose seat view fails for the seat shown on the right.
class FailingRightSeat : public danhchan::DisplayController {
  public:
    using DisplayController::DisplayController;

  protected:
    void alignSeatView(host::SeatPanel& panel, int index) override {
        if (index == 2) throw std::runtime_error("no art");
        DisplayController::alignSeatView(panel, index);
    }
};

class FaultySeatTest : public TableFixture {
  protected:
    FaultySeatTest()
        : TableFixture(1, 1280, 720, [](const host::GameServices& s) {
              return std::make_shared<danhchan::DanhChan>(
                  s, std::make_shared<FailingRightSeat>(s));
          }) {}
};

TEST_F(FaultySeatTest, AFaultInOneSeatIsLoggedAndTheOthersArePlaced) {
    support::LogCapture log;
    seatBoard(1);
    EXPECT_TRUE(log.contains("seat arrangement: position 2: no art"));
    for (int p = 1; p <= 4; ++p)
        EXPECT_EQ(slotOf(*panel(p)), p) << p;
    EXPECT_EQ(seat(3)->indexStartFromMe, 3);
    EXPECT_EQ(seat(4)->indexStartFromMe, 4);
}

}  // namespace
