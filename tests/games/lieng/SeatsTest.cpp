// The seats: rotated round the local player, empty seats that sit, invite or stay locked, the
// two-player layout, players who come and go.
#include "LiengFixture.h"
#include "host/api/PositionState.h"
#include "kit/events/CompoFriendEvent.h"
#include "kit/events/IconUserFullEvent.h"
#include "kit/events/JoinBoardEvent.h"

namespace {

using namespace liengtest;
using host::PositionState;

// The display index of the design place an object stands at; 0 for none.
int placeIndex(const lieng::Lieng& game, const runtime::DisplayObject& o) {
    for (int k = 1; k <= 6; ++k) {
        const auto at = game.table().placeOf(k);
        if (o.x() == at.x && o.y() == at.y) return k;
    }
    return 0;
}

class SeatsAt : public TableFixture, public ::testing::WithParamInterface<int> {
  protected:
    SeatsAt() : TableFixture(GetParam()) {}
};

TEST_P(SeatsAt, TheSeatsTurnSoThatTheLocalUserSitsAtTheBottom) {
    const int mine = GetParam();
    // A viewer sees seat 1 at the bottom.
    const int first = mine > 0 ? mine : 1;
    for (int k = 1; k <= 6; ++k) {
        const int seatNo = (first - 1 + k - 1) % 6 + 1;
        auto p = panel(seatNo);
        if (!p) continue;  // a viewer leaves one seat free
        EXPECT_EQ(p->IndexStartFromMe, k) << "seat " << seatNo;
        EXPECT_EQ(placeIndex(*game, *p), k) << "seat " << seatNo;
        // The widget stands at its panel's place, in its own layer.
        ASSERT_NE(seat(seatNo), nullptr);
        EXPECT_EQ(seat(seatNo)->x(), p->x());
        EXPECT_EQ(seat(seatNo)->parent(), game->table().layerUserSeat().get());
    }
}

INSTANTIATE_TEST_SUITE_P(Lieng, SeatsAt, ::testing::Values(1, 4, -1));

class LiengSeats : public TableFixture {
  protected:
    LiengSeats() : TableFixture(1, 4) {
        closeTopUp();
        for (const char* type : {kit::JoinBoardEvent::USER_SIT_TO_PLAY,
                                 kit::CompoFriendEvent::SHOW_BOX_FRIEND_TO_INVITE})
            host->addEventListener(type, [this](runtime::Event& e) { events.push_back(e.type()); });
    }
    void relayout() { host->gameScreen->updatePosition(room, false); }
    std::vector<std::string> events;
};

TEST_F(LiengSeats, EmptySeatsSitInviteOrStayLocked) {
    struct Case {
        const char* what;
        int mySeat;  // -1 a viewer
        bool locked;
        bool owner;
        int state;
        const char* click;  // the event a press raises, "" none
    };
    const Case cases[] = {
        {"a viewer sits", -1, false, false, PositionState::SIT,
         kit::JoinBoardEvent::USER_SIT_TO_PLAY},
        {"a player invites", 1, false, false, PositionState::INVITE,
         kit::CompoFriendEvent::SHOW_BOX_FRIEND_TO_INVITE},
        {"locked for a player", 1, true, false, PositionState::LOCK, ""},
        {"locked for a viewer", -1, true, false, PositionState::LOCK, ""},
        {"the owner of a locked board invites", 1, true, true, PositionState::INVITE,
         kit::CompoFriendEvent::SHOW_BOX_FRIEND_TO_INVITE},
    };
    for (const auto& c : cases) {
        events.clear();
        sorv::SorvClient::getInstance().getME()->setPlayerId(c.mySeat);
        room->setOwnerId(c.owner ? ME : 1002);
        host->global->isLocked = c.locked;
        relayout();
        game->setLockBoard(c.locked);
        // Seats 5 and 6 are free.
        auto button = game->table().positionButton(6);
        ASSERT_TRUE(button->visible()) << c.what;
        EXPECT_EQ(game->table().positionState(6), c.state) << c.what;
        EXPECT_EQ(button->currentFrame(), c.state) << c.what;
        closeTopUp();
        click(*button);
        EXPECT_EQ(events,
                  c.click[0] ? std::vector<std::string>{c.click} : std::vector<std::string>{})
            << c.what;
    }
}

TEST_F(LiengSeats, AUserWhoSitsDuringAMatchWaitsForTheNext) {
    pm(start(4));
    loop.advance(1000);
    enter(room, 1005, 5, {{"c", 9000}});
    host->gameScreen->addUserSit(1005);
    auto late = panel(5);
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(late->NoPlayer(), 0);
    EXPECT_EQ(late->main_movie->alpha(), 0.5);
    EXPECT_FALSE(game->table().positionButton(5)->visible());
    // Sitting again changes nothing; the next match's list gives him a number.
    host->gameScreen->addUserSit(1005);
    EXPECT_EQ(game->table().layerCompoUserInfoPlay()->getChildByName("compoUserInfoPlay_5"), late);
}

TEST_F(LiengSeats, AUserWhoLeavesFreesHisSeatInHisPlace) {
    pm(start(4));
    const int index = panel(3)->IndexStartFromMe;
    room->removeUser(*room->getUserById(1003));
    host->gameScreen->userLeaveGame(1003, 3);
    EXPECT_EQ(panel(3), nullptr);
    EXPECT_EQ(seat(3), nullptr);
    auto button = game->table().positionButton(3);
    EXPECT_TRUE(button->visible());
    EXPECT_EQ(placeIndex(*game, *button), index);
    EXPECT_EQ(game->table().positionState(3), PositionState::INVITE);
    EXPECT_FALSE(game->match().mainBoard.isPlaying(1003));
}

TEST_F(LiengSeats, ASoloBoardShowsTwoPlaces) {
    room->setVariables(hosttest::HostFixture::vars({{"bc", 1000}, {"isolo", true}, {"ttp", 1}}));
    for (double id : {1002.0, 1003.0, 1004.0})
        room->removeUser(*room->getUserById(id));
    relayout();
    // Alone: his panel at the bottom, the seat three further at the top, nothing else.
    EXPECT_EQ(placeIndex(*game, *panel(1)), 1);
    for (int s = 2; s <= 6; ++s)
        EXPECT_EQ(game->table().positionButton(s)->visible(), s == 4) << s;
    EXPECT_EQ(placeIndex(*game, *game->table().positionButton(4)), 4);

    // Watched by a viewer: the owner's panel at the bottom, the other at the top.
    enter(room, 1002, 5, {{"c", 9000}});
    enter(room, 1003, 3, {{"c", 9000}});
    room->setOwnerId(1003);
    sorv::SorvClient::getInstance().getME()->setPlayerId(-1);
    relayout();
    EXPECT_EQ(panel(1), nullptr);
    EXPECT_EQ(placeIndex(*game, *panel(3)), 1);
    EXPECT_EQ(placeIndex(*game, *panel(5)), 4);
}

TEST_F(LiengSeats, TheOwnPanelAsksForTheTopUpOnceWhenItAppears) {
    int asked = 0;
    game->addEventListener(kit::IconUserFullEvent::CAST_MONEY, [&](runtime::Event&) { ++asked; });
    game->clearUI();
    relayout();
    EXPECT_EQ(asked, 1);
    relayout();  // the panel is there already
    EXPECT_EQ(asked, 1);
}

}  // namespace
