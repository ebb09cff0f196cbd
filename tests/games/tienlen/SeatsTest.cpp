// The seats: the local player at the bottom, empty seats that sit or invite, solo boards.
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "games/tienlen/view/TableLayout.h"
#include "host/api/PositionState.h"
#include "kit/events/CompoFriendEvent.h"
#include "kit/events/JoinBoardEvent.h"

namespace {

using namespace tlmntest;
using host::PositionState;

class SeatsTest : public TableFixture {
  protected:
    SeatsTest() : TableFixture(3) {}
    // Where a panel or a button stands, as the seat index of its slot.
    int slotOf(const runtime::DisplayObject& o) {
        for (int i = 1; i <= 4; ++i)
            if (o.y() == table().slotModern[i].y) return i;
        return 0;
    }
    std::vector<std::string> events;
};

TEST_F(SeatsTest, TheLocalSeatIsAtTheBottom) {
    // Local user at position 3: right 4, top 1, left 2.
    EXPECT_EQ(panel(3)->IndexStartFromMe, 1);
    EXPECT_DOUBLE_EQ(panel(3)->x(), tlmn::layout::OWN_PANEL_X);
    EXPECT_EQ(panel(4)->IndexStartFromMe, 2);
    EXPECT_EQ(panel(1)->IndexStartFromMe, 3);
    EXPECT_EQ(panel(2)->IndexStartFromMe, 4);
    EXPECT_DOUBLE_EQ(panel(1)->y(), tlmn::layout::SEAT[3].y);
    // Every panel holds its seat view as its lowest child.
    EXPECT_EQ(panel(2)->getChildAt(0)->name(), "UserSeat_mc");
    EXPECT_EQ(game->getChildObjectbyName("compoUserInfoPlay_Owner"), nullptr);
    EXPECT_EQ(game->getChildObjectbyName("compoUserInfoPlay_2"), panel(2));
}

TEST_F(SeatsTest, AFreedSeatOffersAnInvitation) {
    host->gameScreen->userLeaveGame(1004, 4);
    EXPECT_EQ(panel(4), nullptr);
    auto button = table().positionButton(4);
    EXPECT_TRUE(button->visible());
    EXPECT_EQ(table().positionState(4), PositionState::INVITE);
    EXPECT_EQ(slotOf(*button), 2);
    host->addEventListener(kit::CompoFriendEvent::SHOW_BOX_FRIEND_TO_INVITE,
                           [&](runtime::Event& e) { events.push_back(e.type()); });
    click(*button);
    EXPECT_EQ(events, std::vector<std::string>{"SHOW_BOX_FRIEND_TO_INVITE"});
    // A user sitting down there gets a panel in that place again.
    enter(room, 1005, 4, {{"c", 1}});
    host->gameScreen->addUserSit(1005);
    ASSERT_NE(panel(4), nullptr);
    EXPECT_EQ(panel(4)->IndexStartFromMe, 2);
    EXPECT_FALSE(button->visible());
    // A second call for the same user changes nothing but the buttons.
    host->gameScreen->addUserSit(1005);
    EXPECT_EQ(table().getChildByName("compoUserInfoPlay_4"), panel(4));
}

TEST_F(SeatsTest, ALockedBoardLocksItsEmptySeatsForAllButTheOwner) {
    room = board(9, "Ban 9", {{"ttp", 3}}, 1002);
    enter(room, ME, 3, {}, true);
    enter(room, 1002, 1, {});
    enter(room, 1003, 2, {});
    host->gameScreen->updatePosition(room, false);
    game->setLockBoard(true);
    EXPECT_EQ(table().positionState(4), PositionState::LOCK);
    host->addEventListener(kit::CompoFriendEvent::SHOW_BOX_FRIEND_TO_INVITE,
                           [&](runtime::Event& e) { events.push_back(e.type()); });
    click(*table().positionButton(4));
    EXPECT_TRUE(events.empty());
}

class SoloTest : public TableFixture {
  protected:
    SoloTest() : TableFixture(2) {}
};

TEST_F(SoloTest, TwoPlayersFaceToFace) {
    room = board(8, "Ban 8", {{"isolo", true}, {"ttp", 2}}, ME);
    enter(room, ME, 2, {}, true);
    enter(room, 1003, 4, {});
    host->gameScreen->updatePosition(room, false);
    EXPECT_EQ(panel(2)->IndexStartFromMe, 1);
    EXPECT_DOUBLE_EQ(panel(2)->x(), tlmn::layout::OWN_PANEL_X);
    EXPECT_EQ(panel(4)->IndexStartFromMe, 3);
    EXPECT_DOUBLE_EQ(panel(4)->y(), tlmn::layout::SEAT[3].y);
    for (int p = 1; p <= 4; ++p) EXPECT_FALSE(table().positionButton(p)->visible()) << p;
    // Alone at position 2: only the seat opposite, position 4, shows its button, at the top.
    host->gameScreen->userLeaveGame(1003, 4);
    for (int p : {1, 2, 3}) EXPECT_FALSE(table().positionButton(p)->visible()) << p;
    EXPECT_TRUE(table().positionButton(4)->visible());
    EXPECT_DOUBLE_EQ(table().positionButton(4)->y(), tlmn::layout::SEAT[3].y);
}

TEST_F(SoloTest, NobodySeated) {
    room = board(8, "Ban 8", {{"isolo", true}}, 7);
    enter(room, ME, -1, {}, true);
    host->gameScreen->updatePosition(room, false);
    for (int p : {1, 3, 4}) EXPECT_FALSE(table().positionButton(p)->visible()) << p;
    EXPECT_TRUE(table().positionButton(2)->visible());
    EXPECT_DOUBLE_EQ(table().positionButton(2)->y(), tlmn::layout::SEAT[3].y);
    EXPECT_EQ(table().positionState(2), PositionState::SIT);
    std::vector<json> asked;
    host->addEventListener<kit::JoinBoardEvent>(kit::JoinBoardEvent::USER_SIT_TO_PLAY,
                                                [&](kit::JoinBoardEvent& e) { asked.push_back(e.data()); });
    click(*table().positionButton(2));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0]["position"], 2);
}

}  // namespace
