// The seat layout: rotation from the local seat, the empty-seat buttons and their clicks, the
// solo board, players who leave, seats the table has no slot for.
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "host/api/PositionState.h"
#include "kit/events/CompoFriendEvent.h"
#include "kit/events/JoinBoardEvent.h"
#include "runtime/display/MovieClip.h"
#include "support/LogCapture.h"

namespace {

using namespace binhtest;
using PS = host::PositionState;

// The design's slots; the right one moves in so that a seat panel stays on the stage.
constexpr runtime::Point SLOT[5] = {{0, 0}, {45, 525}, {980, 200}, {430, 6}, {61, 269}};

// The slot (1 bottom, 2 right, 3 top, 4 left) an object stands in, 0 for none.
int slotOf(const runtime::DisplayObject& object) {
    // The other slots need the exact x and y. The right slot also accepts an object moved left, as
    // long as its right edge ends between 1270 and 1281: one drawn 310 wide from x 970 ends at
    // 1280 and counts as slot 2, although its x is not 980.
    for (int k = 1; k <= 4; ++k) {
        const auto b = object.getBounds(nullptr);
        const bool right =
            k == 2 && object.x() <= SLOT[2].x && b.x + b.width <= 1281 && b.x + b.width >= 1270;
        if ((object.x() == SLOT[k].x || right) && object.y() == SLOT[k].y) return k;
    }
    // An object still sliding between slots ends here too, which the move effect test relies on.
    return 0;
}

// Index 0 of positionAt is a filler so that slots count from 1. With the local player at position
// 2, {0, 2, 3, 4, 1} puts 2 at the bottom, 3 on the right, 4 at the top and 1 on the left.
struct Rotation {
    int myPosition;     // -1: a viewer
    int positionAt[5];  // the position shown in slots 1 to 4
};

class RotationTest : public ModuleFixture, public ::testing::WithParamInterface<Rotation> {};

TEST_P(RotationTest, TheLocalSeatIsAtTheBottomAndTheOthersGoRound) {
    const auto r = GetParam();
    host->global->gameID = 34;
    host->global->maxPlayer = 4;
    host->goToGameScreen();
    game->initialise();
    auto room = board(7, "Ban 7", {{"ttp", 3}}, 1001);
    enter(room, 1001, r.myPosition, {{"nn", "an"}}, true);
    // Two other players; one position stays free.
    int others = 0;
    double id = 1002;
    // The position meant for slot 4 is skipped, so its button can be checked at the end. With the
    // local player at 2 that is position 1, and the others take 3 and 4. For a viewer they take 1
    // and 2, and the loop stops before 3.
    for (int p = 1; p <= 4 && others < 2; ++p)
        if (p != r.myPosition && p != r.positionAt[4]) {
            enter(room, id++, p);
            ++others;
        }
    host->gameScreen->updatePosition(room, false);
    for (int k = 1; k <= 4; ++k) {
        const int p = r.positionAt[k];
        auto panel = game->panelAt(p);
        // A slot is filled by the panel of a seated player or by the button of a free position,
        // and both must follow the same rotation.
        const runtime::DisplayObject* shown =
            panel ? static_cast<runtime::DisplayObject*>(panel.get())
                  : game->positionButton(p).get();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(slotOf(*shown), k) << "position " << p;
        if (panel) {
            EXPECT_EQ(panel->IndexStartFromMe, k);
        }
    }
    // The free position's button shows in its slot: SIT for a viewer, INVITE for a player.
    const int free = r.positionAt[4];
    ASSERT_EQ(game->panelAt(free), nullptr);
    EXPECT_TRUE(game->positionButton(free)->visible());
    EXPECT_EQ(game->positionState(free), r.myPosition > 0 ? PS::INVITE : PS::SIT);
    // The button shows the drawn clip on the frame of its state.
    auto face =
        std::dynamic_pointer_cast<runtime::MovieClip>(game->positionButton(free)->upState());
    ASSERT_NE(face, nullptr);
    // The position state doubles as the frame number of the clip, so the values of PositionState
    // and the order of the drawn frames have to change together.
    EXPECT_EQ(face->currentFrame(), game->positionState(free));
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

TEST_F(SeatsTest, ALockedBoardLocksTheFreeSeatsForAllButTheOwner) {
    // User 1002 owns this board, so the local player finds the free seats locked. Below, the same
    // board is owned by ME and the lock leaves them at INVITE.
    seatBoard(2, {1}, {{"ttp", 2}}, 1002);
    game->setLockBoard(true);
    EXPECT_EQ(game->positionState(3), PS::LOCK);
    EXPECT_EQ(game->positionState(4), PS::LOCK);
    // Position 2 is taken by the local player, so locking must not bring its button up.
    EXPECT_FALSE(game->positionButton(2)->visible());
    seatBoard(2, {1}, {{"ttp", 2}}, ME);
    game->setLockBoard(true);
    EXPECT_EQ(game->positionState(3), PS::INVITE);
}

TEST_F(SeatsTest, SeatButtonClicksByStateAndByWhoClicks) {
    std::vector<std::pair<std::string, json>> events;
    for (const char* type :
         {kit::JoinBoardEvent::USER_SIT_TO_PLAY, kit::CompoFriendEvent::SHOW_BOX_FRIEND_TO_INVITE})
        host->addEventListener<kit::DataEvent>(
            type, [&, type](kit::DataEvent& e) { events.emplace_back(type, e.data()); });
    seatBoard(2, {1});
    // A seated player: INVITE invites, SIT and LOCK do nothing.
    ASSERT_EQ(game->positionState(3), PS::INVITE);
    pointer.tap(*game->positionButton(3));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].first, kit::CompoFriendEvent::SHOW_BOX_FRIEND_TO_INVITE);
    EXPECT_EQ(events[0].second, json({{"position", 3}}));
    // The state is forced by hand, since the layout gave this seat INVITE. The count staying at 1
    // after both taps shows that neither SIT nor LOCK sent an event.
    game->setPositionState(3, PS::SIT);
    pointer.tap(*game->positionButton(3));
    game->setPositionState(3, PS::LOCK);
    pointer.tap(*game->positionButton(3));
    EXPECT_EQ(events.size(), 1u);
    // A viewer: SIT sits, INVITE does nothing.
    seatBoard(-1, {1});
    ASSERT_EQ(game->positionState(4), PS::SIT);
    pointer.tap(*game->positionButton(4));
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].first, kit::JoinBoardEvent::USER_SIT_TO_PLAY);
    EXPECT_EQ(events[1].second, json({{"position", 4}}));
    // The reverse case, forced in the same way: the viewer was given SIT, and INVITE must not
    // answer to a viewer.
    game->setPositionState(4, PS::INVITE);
    pointer.tap(*game->positionButton(4));
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(SeatsTest, ASoloBoardShowsTwoSeatsFacingEachOther) {
    // Only the local player (position 2): the button of position 4 stands in the top slot.
    seatBoard(2, {}, {{"isolo", true}, {"ttp", 1}});
    // The list now holds position 0, which is none of the four seats, so the layout must come out
    // the same.
    seatBoard(2, {0}, {{"isolo", true}, {"ttp", 1}});
    for (int p : {1, 3, 4})
        ASSERT_EQ(game->panelAt(p), nullptr);
    // On a solo board the opposite position goes to the top: 2 faces 4, and 1 faces 3. The buttons
    // of the two positions at the sides are hidden.
    EXPECT_EQ(slotOf(*game->panelAt(2)), 1);
    EXPECT_TRUE(game->positionButton(4)->visible());
    EXPECT_EQ(slotOf(*game->positionButton(4)), 3);
    EXPECT_FALSE(game->positionButton(1)->visible());
    EXPECT_FALSE(game->positionButton(3)->visible());
    // A viewer sees the owner at the bottom.
    seatBoard(-1, {1, 3}, {{"isolo", true}, {"ttp", 2}}, 1003);
    // The owner, 1003, sits at position 3. Without the solo rule a viewer would have position 1 at
    // the bottom and 3 at the top, so the two are swapped here.
    EXPECT_EQ(slotOf(*game->panelAt(3)), 1);
    EXPECT_EQ(slotOf(*game->panelAt(1)), 3);
}

TEST_F(SeatsTest, TwoPassesKeepThePanelsAndRewriteThem) {
    auto first = panel(3);
    room->getUserById(1003)->setVariables(vars({{"c", 777}, {"nn", "new"}}));
    host->gameScreen->updatePosition(room, false);
    // The same object has to come back, not an equal one, so a panel pointer held from before the
    // pass stays current.
    EXPECT_EQ(panel(3), first);
    EXPECT_EQ(panel(3)->Coin(), 777);
    EXPECT_EQ(panel(3)->NickName(), "new");
    int panels = 0;
    // Searching backwards from index 0 can match only at the start of the name, so this is a test
    // for the prefix. Four panels in all means that the second pass left no duplicates behind.
    for (int i = 0; i < game->numChildren(); ++i)
        if (game->getChildAt(i)->name().rfind("compoUserInfoPlay_", 0) == 0) ++panels;
    EXPECT_EQ(panels, 4);
}

TEST_F(SeatsTest, AMoveEffectSlidesTheSeatsInHalfASecond) {
    seatBoard(3);
    auto p4 = panel(4);
    host->gameScreen->updatePosition(room, true);
    seatBoard(2);
    // Seen from position 2, position 4 belongs in slot 3; seen from position 3 it belongs in slot
    // 2. Moving the local player therefore makes the panel of position 4 travel.
    room->removeUser(*room->getUserById(ME));
    enter(room, ME, 3, {{"nn", "an"}}, true);
    host->gameScreen->updatePosition(room, true);
    EXPECT_NE(slotOf(*panel(4)), 2);
    loop.advance(250);
    EXPECT_NE(slotOf(*panel(4)), 2);
    // 250 + 300 = 550 ms, just past the half second of the slide.
    loop.advance(300);
    EXPECT_EQ(slotOf(*panel(4)), 2);
}

TEST_F(SeatsTest, TwoPlayersLeavingOneMatchLeaveTwoWidgetsUntilTheNextPass) {
    // Each entry is a user id, a player number and a position. The players are entered first so
    // that both leave as players of the match.
    gui().mainBoard.updatePlayerInfo(
        std::vector<binh::PlayerInfo>{{ME, 1, 2}, {1002, 2, 1}, {1003, 3, 3}, {1004, 4, 4}}, *game);
    module->userLeaveGame(1003, 3);
    module->userLeaveGame(1004, 4);
    auto left3 = game->getChildByName<binh::UserSeat_mc>("userSeatOut_3");
    auto left4 = game->getChildByName<binh::UserSeat_mc>("userSeatOut_4");
    ASSERT_NE(left3, nullptr);
    ASSERT_NE(left4, nullptr);
    EXPECT_EQ(left3->NoPlayer, 3);
    EXPECT_DOUBLE_EQ(left4->scaleX(), 0.7);
    EXPECT_EQ(panel(3), nullptr);
    // The seat is free at once, although the user is still in the room until removeUser below.
    EXPECT_TRUE(game->positionButton(3)->visible());
    EXPECT_EQ(game->positionState(3), PS::INVITE);
    EXPECT_FALSE(gui().mainBoard.getUserById(1003)->isAvailable);
    // Both users have to be out of the room before the pass, which lays the seats out from the
    // room's users. The pass also clears away the widgets left behind.
    room->removeUser(*room->getUserById(1003));
    room->removeUser(*room->getUserById(1004));
    host->gameScreen->updatePosition(room, false);
    EXPECT_EQ(game->getChildByName("userSeatOut_3"), nullptr);
    EXPECT_EQ(game->getChildByName("userSeatOut_4"), nullptr);
}

TEST_F(SeatsTest, AViewerLeavingIsTracedAndFreesTheSeat) {
    support::LogCapture log;
    // The log switch is static and shared by all tests, so it is on only around this one call.
    sorv::SF::isShowLog = true;
    module->userLeaveGame(1003, 3);
    sorv::SF::isShowLog = false;
    EXPECT_TRUE(log.contains("Extra Error userLeaveGame"));
    EXPECT_EQ(panel(3), nullptr);
    EXPECT_NE(game->getChildByName("userSeatOut_3"), nullptr);
}

TEST_F(SeatsTest, APositionBeyondFourIsNotShownAndTheLastStepsStillRun) {
    // Nine players make position 6 possible in the room, while the table still has only four
    // slots.
    host->global->maxPlayer = 9;
    enter(room, 1009, 6, {{"nn", "six"}});
    support::LogCapture log;
    host->gameScreen->updatePosition(room, false);
    EXPECT_TRUE(log.contains("no seat for position 6"));
    EXPECT_EQ(game->getChildByName("compoUserInfoPlay_6"), nullptr);
    for (int p = 1; p <= 4; ++p)
        EXPECT_NE(panel(p), nullptr);
    // Sitting down later is a second way to a panel, apart from the full pass, and must skip the
    // position as well.
    module->addUserSit(1009);
    EXPECT_EQ(game->getChildByName("compoUserInfoPlay_6"), nullptr);
}

TEST_F(SeatsTest, ASeatTakenLaterGetsItsSlot) {
    seatBoard(2, {1});
    enter(room, 1007, 4, {{"nn", "late"}});
    module->addUserSit(1007);
    ASSERT_NE(panel(4), nullptr);
    // Counted round from the local seat: 2 is slot 1, 3 is slot 2 and 4 is slot 3. The slot is
    // assigned without another updatePosition.
    EXPECT_EQ(panel(4)->IndexStartFromMe, 3);
    EXPECT_FALSE(game->positionButton(4)->visible());
    EXPECT_EQ(panel(4)->NickName(), "late");
}

}  // namespace
