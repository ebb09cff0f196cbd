// The seats of the Phỏm table: the anchors turned from the local seat, the empty-seat buttons,
// the lock and solo layouts, and the seat view a leaver leaves behind.
#include <gtest/gtest.h>

#include <algorithm>

#include "TableFixture.h"
#include "host/api/PositionState.h"

namespace {

using namespace phomtest;
using PS = host::PositionState;

// The design anchors by seat index (1 bottom, 2 right, 3 top, 4 left).
constexpr double ANCHOR_X[5] = {0, 377, 1128, 377, 5};
constexpr double ANCHOR_Y[5] = {0, 533, 218, 8, 218};

struct Rotation {
    int myPosition;     // -1: a viewer
    int positionAt[5];  // the seat position shown at index 1 to 4
    int freePosition;   // the one seat nobody takes
};

class RotationTest : public TableFixture, public ::testing::WithParamInterface<Rotation> {
  protected:
    RotationTest() : TableFixture(GetParam().myPosition, 0) {}
};

TEST_P(RotationTest, TheLocalSeatIsAtTheBottomAndTheOthersGoRound) {
    const auto r = GetParam();
    room = board(8, "Ban 8", {{"ttp", 3}}, ME);
    enter(room, ME, r.myPosition, {{"nn", "an"}}, true);
    double id = 1002;
    for (int p = 1; p <= 4; ++p)
        if (p != r.myPosition && p != r.freePosition) enter(room, id++, p);
    host->gameScreen->updatePosition(room, false);
    for (int k = 1; k <= 4; ++k) {
        const int p = r.positionAt[k];
        if (p == r.freePosition) {
            ASSERT_EQ(game->table().panelAt(p), nullptr);
            auto button = game->table().positionButton(p);
            EXPECT_TRUE(button->visible());
            EXPECT_EQ(button->x(), ANCHOR_X[k]) << "free seat at index " << k;
            EXPECT_EQ(button->y(), ANCHOR_Y[k]);
            EXPECT_EQ(game->table().positionState(p), r.myPosition > 0 ? PS::INVITE : PS::SIT);
            continue;
        }
        auto panel = game->table().panelAt(p);
        ASSERT_NE(panel, nullptr) << p;
        EXPECT_EQ(panel->IndexStartFromMe, k) << "position " << p;
        EXPECT_FALSE(game->table().positionButton(p)->visible());
        ASSERT_NE(seat(p), nullptr);
        // The seat view lies under the panel's own parts.
        EXPECT_EQ(panel->getChildAt(0), seat(p));
        if (k == 1 && r.myPosition > 0) {
            // The own panel: x 141, its turn frame's foot (6 below the body's) on the
            // stage's bottom.
            EXPECT_EQ(panel->x(), 141);
            EXPECT_DOUBLE_EQ(panel->y(), 720 - panel->bodyHeight() - 6);
        } else if (k == 2) {
            // The right seat moves in so that its panel stays on the stage.
            EXPECT_LE(panel->x(), ANCHOR_X[k]);
            EXPECT_LE(panel->x() + panel->backgroundWidth(), 1280);
            EXPECT_GE(panel->x() + panel->backgroundWidth(), 1270);
            EXPECT_EQ(panel->y(), ANCHOR_Y[k]);
        } else {
            EXPECT_EQ(panel->x(), ANCHOR_X[k]) << "position " << p;
            EXPECT_EQ(panel->y(), std::min(ANCHOR_Y[k], 720 - panel->bodyHeight() - 6));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seats, RotationTest,
                         ::testing::Values(Rotation{-1, {0, 1, 2, 3, 4}, 4},
                                           Rotation{3, {0, 3, 4, 1, 2}, 2},
                                           Rotation{1, {0, 1, 2, 3, 4}, 3}));

class SeatsTest : public TableFixture {
  protected:
    SeatsTest() : TableFixture(1, 2) {}
};

TEST_F(SeatsTest, ALockedBoardLocksTheFreeSeatsForAllButTheOwner) {
    game->setLockBoard(true);
    EXPECT_EQ(game->table().positionState(3), PS::INVITE);  // the local user owns the board
    room = board(7, "Ban 7", {{"ttp", 2}}, 1002);
    enter(room, ME, 1, {}, true);
    enter(room, 1002, 2);
    host->gameScreen->updatePosition(room, false);
    game->setLockBoard(true);
    for (int p : {3, 4}) {
        EXPECT_TRUE(game->table().positionButton(p)->visible());
        EXPECT_EQ(game->table().positionState(p), PS::LOCK) << p;
    }
    game->setLockBoard(false);
    EXPECT_EQ(game->table().positionState(3), PS::INVITE);
}

TEST_F(SeatsTest, ASoloBoardWithTheLocalUserAloneShowsOneButtonAtTheTop) {
    room = board(7, "Ban 7", {{"ttp", 1}, {"isolo", true}}, ME);
    enter(room, ME, 1, {}, true);
    host->gameScreen->updatePosition(room, false);
    game->setLockBoard(false);
    auto own = panel(1);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->IndexStartFromMe, 1);
    EXPECT_EQ(own->x(), 141);
    // Two seats after the own one, at the top.
    auto top = game->table().positionButton(3);
    EXPECT_TRUE(top->visible());
    EXPECT_EQ(top->x(), ANCHOR_X[3]);
    EXPECT_EQ(top->y(), ANCHOR_Y[3]);
    for (int p : {2, 4})
        EXPECT_FALSE(game->table().positionButton(p)->visible()) << p;
}

TEST_F(SeatsTest, NoSeatBeyondFourWhateverTheHostsCount) {
    host->global->maxPlayer = 9;
    auto fresh = std::make_shared<u::U9La>(host->gameServices());
    fresh->initialise();
    for (int p = 1; p <= 4; ++p)
        EXPECT_NE(fresh->table().positionButton(p), nullptr) << p;
    EXPECT_EQ(fresh->table().getChildByName("position_5"), nullptr);
    EXPECT_EQ(fresh->table().seatCount(), 4);
    // A player entry placed outside the four seats leaves no seat view behind.
    game->initialise();
    state().updatePlayerInfo(json::array({{{"uid", 1009}, {"pn", 3}, {"pos", 7}, {"ul", true}}}));
    for (int p = 5; p <= 9; ++p)
        EXPECT_EQ(game->table().getChildByName("CardOut_" + std::to_string(p)), nullptr);
    EXPECT_EQ(game->table().addCardOut(5, 0, 0, 2), nullptr);
}

// The one who sits down where the right seat's player left gets a panel on the stage too.
TEST_F(SeatsTest, ANewcomerAtTheRightSeatStaysOnTheStage) {
    seatBoard(1, 4);
    const double before = panel(2)->x();
    game->userLeaveGame(1002, 2);
    room->removeUser(*room->getUserById(1002));
    enter(room, 1006, 2, {{"c", 40000}, {"nn", "u1006"}});
    game->addUserSit(1006);
    ASSERT_NE(panel(2), nullptr);
    EXPECT_EQ(panel(2)->x(), before);
    EXPECT_LE(panel(2)->x() + panel(2)->backgroundWidth(), 1280);
}

TEST_F(SeatsTest, ALeaverDuringAMatchLeavesTheDiscardsOnTheTable) {
    seatBoard(1, 4);
    host->global->setIsPlaying(true);
    state().updatePlayerInfo(players());
    game->table().initBoxCards(false);
    ASSERT_EQ(game->table().MPlayerNo, 1);
    auto leaving = seat(3);
    ASSERT_NE(leaving, nullptr);
    leaving->getBoxCardsDown()->AddDownCard(card("7H"));
    leaving->getBoxCards()->AddCardsForMobile({52, 52});
    const auto at = runtime::Point{panel(3)->x(), panel(3)->y()};
    game->userLeaveGame(1003, 3);
    EXPECT_EQ(panel(3), nullptr);
    auto out = game->table().cardOut(3);
    ASSERT_EQ(out, leaving);
    EXPECT_EQ(out->parent(), &game->table());
    EXPECT_EQ(out->x(), at.x);
    EXPECT_EQ(out->y(), at.y);
    EXPECT_EQ(out->indexStartFromMe, 3);
    EXPECT_EQ(shown(*out->boxCardsDown_mc()), (u::Cards{card("7H")}));
    EXPECT_FALSE(out->boxCards_mc()->visible());
    EXPECT_EQ(out->getBoxCards()->TotalCard, 0);
    EXPECT_FALSE(out->NumberMovie()->visible());
    EXPECT_FALSE(state().getUserById(1003)->isAvailable);
    EXPECT_TRUE(game->table().positionButton(3)->visible());
    EXPECT_EQ(game->table().positionState(3), PS::INVITE);
    // Found by its position only: a new match takes it away.
    EXPECT_EQ(game->table().getterFunctionsHandler().getBoxCardsDown(3), nullptr);
    game->match().clearUIForNewMatch();
    EXPECT_EQ(game->table().cardOut(3), nullptr);
}

TEST_F(SeatsTest, TheLocalPlayerLeavingWithdrawsEveryControl) {
    seatBoard(1, 4);
    host->global->setIsPlaying(true);
    state().updatePlayerInfo(players());
    game->table().initBoxCards(false);
    auto& c = controls();
    for (auto* b : {c.haphom_btn().get(), c.guiNoi_btn().get(), c.play_btn().get(),
                    c.anphom_btn().get(), c.sort_btn().get()})
        b->setVisible(true);
    game->userLeaveGame(ME, 1);
    for (auto* b : {c.haphom_btn().get(), c.guiNoi_btn().get(), c.play_btn().get(),
                    c.anphom_btn().get(), c.sort_btn().get(), c.doiphom_btn().get()})
        EXPECT_FALSE(b->visible()) << b->name();
    // The own hand's container goes with the own seat view; none stays behind for it.
    EXPECT_EQ(game->table().cardOut(1), nullptr);
}

}  // namespace
