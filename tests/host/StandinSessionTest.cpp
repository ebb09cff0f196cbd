// The host against the game-server stand-in: the session, the lobby, boards, seats and the
// match flow as a player goes through them, with a second player on its own connection.
#include <gtest/gtest.h>

#include "StandinFixture.h"
#include "TestRulePanel.h"
#include "host/board/CompoBetDialogM.h"
#include "host/connection/GameLoaderController.h"
#include "host/board/CompoInputPassword.h"
#include "host/board/CompoMatchResult.h"
#include "host/board/MatchResult.h"
#include "host/lobby/ListBoardNew.h"
#include "host/lobby/ListBoardNewItem.h"
#include "kit/events/VTolaEvents.h"
#include "kit/popups/CompoNotify.h"
#include "runtime/core/Timer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/BitmapFont.h"
#include "runtime/text/TextField.h"
#include "standin/GameStandinFixture.h"

namespace {

using nlohmann::json;
using standintest::kBaove;
using standintest::kTester;
using standintest::Peer;

using Standin = hosttest::StandinFixture;

TEST_F(Standin, LoginGroupsAndTheLobbysBoards) {
    logIn();
    EXPECT_EQ(host->lobbyScreen->listGroupRoom.size(), 3u);
    EXPECT_EQ(server->roomOf(kTester), *server->lobbyRoomId("Phòng B1"));
    EXPECT_EQ(sent("umb"), 1u);  // the bet limits on entering the lobby
    // The player picks the group again in the header: joined anew.
    enterGroup();
    EXPECT_EQ(server->roomOf(kTester), *server->lobbyRoomId("Phòng B1"));
    EXPECT_EQ(sent("umb"), 2u);
    EXPECT_FALSE(controller().pingTimer && controller().pingTimer->running());
    // The board list shows the group's boards.
    size_t boards = 0;
    for (const auto& room : sorv::SorvClient::getInstance().getRoomManager()->getRoomList())
        if (room->IsGame()) ++boards;
    EXPECT_EQ(boards, 3u);
    // Every row counts the players against the game's seat count, which the server gave
    // before the boards.
    EXPECT_EQ(host->global->maxPlayer, 4);
    const auto& rows = host->lobbyScreen->listBoard->rows();
    ASSERT_EQ(rows.size(), 3u);
    for (const auto& row : rows) {
        const std::string users = row->textAt(3).text();  // the players column
        EXPECT_EQ(users.substr(users.find('/')), "/4") << row->boardName() << " " << users;
        // The locked board says it takes a password.
        EXPECT_EQ(row->hasPassword(), row->isLocked()) << row->boardName();
    }
}

TEST_F(Standin, ABoardOfOnesOwnWithItsPingAndQueries) {
    logIn();
    createBoard();
    EXPECT_EQ(server->board(static_cast<int64_t>(joined()->getId()))->ownerId, kTester);
    EXPECT_GE(game->count("updatePosition"), 1u);
    EXPECT_EQ(host->global->betCoin, 2000);
    loop.advance(3000);
    ASSERT_TRUE(waitFor([&] { return sent("ping") >= 3; }));
    EXPECT_EQ(sent("176"), 1u);
    EXPECT_EQ(sent("glb"), 1u);

    // Back to the lobby: the group is joined again and the ping stops.
    host->dispatchEvent(kit::HeaderEvent(kit::HeaderEvent::GO_BACK_TO_PHONGCHO, nullptr, true));
    ASSERT_TRUE(waitFor([&] { return inLobby(); }));
    const size_t pings = sent("ping");
    loop.advance(3000);
    loop.runUntil([] { return false; }, 100);
    EXPECT_EQ(sent("ping"), pings);
}

TEST_F(Standin, SeatsStandUpsKicksAndTheOwnerAsASecondPlayerSeesThem) {
    logIn();
    auto other = peer();
    createBoard();
    const double board = joined()->getId();

    other->ext("jr", {{"rid", board}, {"pos", -1}});
    other->ext("jr", {{"rid", board}, {"pos", 3}});
    ASSERT_TRUE(waitFor([&] { return game->count("addUserSit") >= 1; }));
    EXPECT_EQ(game->last("addUserSit")->args, kBaove);

    // The owner stands the other player up; nobody plays, so at once.
    host->global->gameID = 34;  // a game whose owner may stand others up
    host->dispatchEvent(
        kit::IconUserFullEvent(kit::IconUserFullEvent::STAND_UP, {{"UserId", kBaove}}, true));
    ASSERT_TRUE(waitFor([&] { return !other->system(18).empty(); }));
    ASSERT_TRUE(waitFor([&] { return game->count("userLeaveGame") >= 1; }));
    EXPECT_EQ(game->last("userLeaveGame")->args, (json{kBaove, 3}));
    EXPECT_FALSE(other->ext("stn").empty());

    // The owner leaves the board: the other player owns it now.
    host->dispatchEvent(kit::HeaderEvent(kit::HeaderEvent::GO_BACK_TO_PHONGCHO, nullptr, true));
    ASSERT_TRUE(waitFor([&] { return !other->system(45).empty(); }));
    EXPECT_EQ(other->system(45).back()["ron"], kBaove);
    EXPECT_TRUE(inLobby());
}

TEST_F(Standin, APasswordBoardWrongThenRightAndQuickPlay) {
    logIn();
    int64_t locked = 0;
    for (const auto& b : server->boards())
        if (b.hasPassword) locked = b.roomId;
    ASSERT_NE(locked, 0);
    // A tap on its row asks for the password.
    std::shared_ptr<host::ListBoardNewItem> row;
    for (const auto& r : host->lobbyScreen->listBoard->rows())
        if (static_cast<int64_t>(r->roomId) == locked) row = r;
    ASSERT_TRUE(row);
    host->lobbyScreen->listBoard->onClickBoard(*row);
    EXPECT_TRUE(host->globalComponents->compoInputPassword()->visible());
    EXPECT_FALSE(host->globalComponents->compoNotify()->visible());
    const auto enter = [&](const char* password) {
        host->dispatchEvent(kit::EnterPasswordEvent(
            kit::EnterPasswordEvent::ENTER_PASSWORD,
            {{"roomId", locked}, {"position", -1}, {"password", password}}, true));
    };
    // A wrong password comes back as error 20: the prompt opens again, empty, saying so.
    auto prompt = host->globalComponents->compoInputPassword();
    prompt->hide();
    enter("0000");
    ASSERT_TRUE(waitFor([&] { return prompt->visible(); }));
    EXPECT_EQ(sent("pwb"), 1u);
    EXPECT_TRUE(prompt->mainMovie->getChildByName("lbWrong")->visible());
    EXPECT_EQ(prompt->mainMovie->getChildByName<runtime::TextField>("txtPass")->text(), "");
    EXPECT_EQ(prompt->roomId, locked);
    EXPECT_TRUE(inLobby());
    enter("1111");
    ASSERT_TRUE(waitFor([&] { return onBoard(); }));
    EXPECT_EQ(joined()->getId(), locked);

    host->dispatchEvent(kit::HeaderEvent(kit::HeaderEvent::GO_BACK_TO_PHONGCHO, nullptr, true));
    ASSERT_TRUE(waitFor([&] { return inLobby(); }));
    host->dispatchEvent(kit::HeaderEvent(kit::HeaderEvent::CHOI_NGAY, json::object(), true));
    ASSERT_TRUE(waitFor([&] { return onBoard(); }));
    EXPECT_TRUE(host->global->MyInfo().isPlayer());
    EXPECT_NE(joined()->getId(), locked);
}

TEST_F(Standin, ABoardCreatedFromTheDialogHasItsChosenSettings) {
    logIn();
    auto panel = std::make_shared<hosttest::TestRulePanel>();
    host->dispatchEvent(kit::LuatGameEvent(kit::LuatGameEvent::CHANGE_RULE, json::object(), panel));
    host->dispatchEvent(kit::HeaderEvent(kit::HeaderEvent::TAO_BAN_RIENG, json::object(), true));
    auto dialog = host->globalComponents->compoBETDialog();
    ASSERT_TRUE(dialog->visible());
    EXPECT_EQ(dialog->type(), 2);
    EXPECT_TRUE(panel->soloEnabled);
    panel->rule = "1,9";  // the player's choice on the panel
    host->dispatchEvent(kit::MenuInviteEvent(kit::MenuInviteEvent::INVITE_DIALOG,
                                             {{"UserId", std::to_string(kTester)},
                                              {"NickName", ""},
                                              {"BetCoin", 3000},
                                              {"TimeOut", 15},
                                              {"Type", 2},
                                              {"Rule", "1"},
                                              {"Solo", false},
                                              {"GopGa", false}},
                                             true));
    ASSERT_TRUE(waitFor([&] { return onBoard(); }));
    const auto board = server->board(static_cast<int64_t>(joined()->getId()));
    ASSERT_TRUE(board.has_value());
    EXPECT_EQ(board->ownerId, kTester);
    EXPECT_EQ(board->betCoin, 3000);
    EXPECT_EQ(board->timeOut, 15);
    EXPECT_EQ(board->rules, "1,9");
    EXPECT_EQ(host->global->rules, "1,9");
    EXPECT_EQ(host->global->getRoomBetCoin(), 3000);
    EXPECT_EQ(host->global->getRoomBetTime(), 15);
    EXPECT_EQ(host->global->betCoin, 3000);
}

TEST_F(Standin, TheStartAgreementAndTheEndOfAMatchWithItsResult) {
    logIn();
    createBoard();
    // The owner asks for another bet; the server asks every player, the host answers.
    controller().requestStartGame(
        {{"bc", 5000}, {"to", 20}, {"rules", "1"}, {"isolo", false}, {"isGopGa", false}});
    ASSERT_TRUE(waitFor([&] { return sent("resg") == 1; }));
    ASSERT_TRUE(
        waitFor([&] { return server->board(static_cast<int64_t>(joined()->getId()))->playing; }));
    EXPECT_EQ(host->global->betCoin, 5000);

    game->resultText = "tester,15000,<b>Nhất</b>;Máy An,-15000,";
    game->playing = {{static_cast<double>(kTester), true}};
    host->global->setIsPlaying(true);
    server->sendExtension(kTester, "em", {{"suc", true}, {"rd", json::array()}, {"du", kTester}});
    ASSERT_TRUE(waitFor([&] { return sent("gecr") == 1; }));
    auto result = host->globalComponents->compoMatchResult();
    EXPECT_EQ(result->ResultData, game->resultText);
    EXPECT_EQ(result->NickName, "tester");
    result->Show();
    EXPECT_EQ(result->mainMovie->listContent()->numChildren(), 5);
    EXPECT_FALSE(host->global->isPlaying());
    EXPECT_EQ(sent("kam"), 1u);  // the blacklist removal after every match
}

TEST_F(Standin, DropsInTheLobbyAndOnABoardResumeTheSession) {
    logIn();
    server->dropConnection(kTester);
    loop.advance(1000);
    ASSERT_TRUE(waitFor([&] { return host->globalComponents->waitingShown(); }));
    loop.advance(2000);
    ASSERT_TRUE(waitFor([&] { return !host->globalComponents->waitingShown(); }));
    EXPECT_TRUE(server->online(kTester));

    createBoard();
    const int64_t board = static_cast<int64_t>(joined()->getId());
    server->dropConnection(kTester);
    ASSERT_TRUE(waitFor([&] { return !server->online(kTester); }));
    loop.advance(3000);
    ASSERT_TRUE(waitFor([&] { return server->online(kTester); }));
    EXPECT_EQ(server->roomOf(kTester), board);
    const size_t pings = sent("ping");
    loop.advance(2000);
    ASSERT_TRUE(waitFor([&] { return sent("ping") >= pings + 2; }));
    EXPECT_TRUE(onBoard());

    // A refused resume: a fresh login on the same connection.
    server->refuseResumes(true);
    server->dropConnection(kTester);
    loop.advance(3000);
    // A fresh session starts in a lobby again.
    ASSERT_TRUE(waitFor([&] {
        return server->online(kTester) &&
               server->roomOf(kTester) == *server->lobbyRoomId("Phòng B1") && inLobby();
    }));
    EXPECT_FALSE(host->globalComponents->waitingShown());
}

TEST_F(Standin, LoggedInElsewhereThenAFreshLogin) {
    logIn();
    server->sendLoginOtherSession(kTester);
    ASSERT_TRUE(waitFor([&] { return host->global->isLoginOtherSession; }));
    EXPECT_TRUE(host->globalComponents->loginOtherSessionShown());
    server->dropConnection(kTester);
    loop.advance(5000);
    loop.runUntil([] { return false; }, 100);
    EXPECT_FALSE(host->globalComponents->waitingShown());

    // The player leaves and comes back: the new session is a normal one.
    host->lobbyScreen->onBack();
    host->setWebConfig(webConfig());
    loop.advance(500);
    ASSERT_TRUE(waitFor([&] { return server->online(kTester); }));
    ASSERT_TRUE(waitFor([&] { return !host->globalComponents->loginOtherSessionShown(); }));
    EXPECT_FALSE(host->global->isLoginOtherSession);
    // Unknown and host-only commands from the server are dropped.
    server->sendExtension(kTester, "zzz", {{"x", 1}});
    server->sendExtension(kTester, "rsg", {{"x", 1}});
    loop.runUntil([] { return false; }, 100);
    EXPECT_EQ(controller().getClass("zzz"), nullptr);
}

}  // namespace
