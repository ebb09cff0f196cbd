/*
 * Raises on the host the events that the board list, the header and the seat icons send, then
 * checks the commands that reach a test server, the notices shown and the host's shared state.
 * Every test starts from a logged-in session; those that need a board have the server send one and
 * wait until the host has entered it. The mark separates frames already looked at from new ones:
 * sent() returns the commands after it and moves it on, while lastContent() reads the newest frame
 * of a command and leaves it alone. A test that compares sent commands therefore moves the mark
 * past its set-up traffic first.
 */
#include <gtest/gtest.h>

#include "SessionFixture.h"
#include "TestRulePanel.h"
#include "host/board/CompoBetDialogM.h"
#include "host/board/CompoSettingM.h"
#include "host/connection/GlobalListeners.h"
#include "host/board/CompoInputPassword.h"
#include "host/board/StandUpPopUpMC.h"
#include "host/api/GlobalConstants.h"
#include "kit/events/VTolaEvents.h"

namespace {

using nlohmann::json;

class BoardActions : public hosttest::SessionFixture {
  protected:
    void SetUp() override { connectAndLogin(); }
    // Puts the player, user 1001, on board 12 together with user 7 at seat 2. The owner is the
    // room's last entry, so 1001 makes the player the owner and 7 the other user; a position of -1
    // leaves the player watching. He has 5000 coins and the bet condition 5, which the seat test
    // relies on.
    void sitAtBoard(double owner, int myPosition = 1, json variables = {{"bc", 1000}, {"to", 20}}) {
        const json room = {12, "Ban12", "g1", true, false, false, 0, 4, vars(variables), 0, 5, owner};
        const json users = {{1001, "an", 0, myPosition, vars({{"c", 5000}, {"bt", 5}})},
                            {7, "u7", 0, 2, vars({{"c", 100}})}};
        server.send(0, 0, 4, {{"r", room}, {"ul", users}});
        // The message travels over a connection, so the host enters the board some time after the
        // send and not within it.
        ASSERT_TRUE(waitFor([&] { return host->isGame(); }));
        flush(0);  // the board's own queries are in
    }
    void report(runtime::Event&& event) { host->dispatchEvent(event); }
    // Extension commands and system requests since the last call, as in sentSince.
    std::vector<std::string> sent() {
        // Waits until all that the host has written is at the server; without it, a command still
        // on its way would be missing here and turn up in the next call.
        flush(0);
        std::vector<std::string> out;
        const auto frames = server.frames(0);
        for (size_t i = mark; i < frames.size(); ++i) {
            // Extension commands go by their name, such as jr; system requests have none and are
            // listed by their number as text, such as 50.
            const auto command = frames[i].controllerId == 1 ? frames[i].content.value("c", "?")
                                                             : std::to_string(frames[i].requestId);
            // ckcs is the marker that the flush itself sends, so it is not counted as something
            // the player's action caused.
            if (command != "ckcs") out.push_back(command);
        }
        mark = frames.size();
        return out;
    }
    // The command must have been sent at least once in the session, as the last entry of the list
    // is taken without a check.
    json lastContent(const std::string& command) {
        flush(0);
        return commands(0, command).back().at("p");
    }
    size_t mark = 0;
};

TEST_F(BoardActions, ABoardOfTheListIsWatchedOrAskedForItsPassword) {
    mark = server.frameCount(0);
    // Locked without a password means closed to everybody, so it is refused with a notice. The
    // same board with isSetPass opens the prompt instead, which keeps the room id for the answer.
    // Neither sends anything yet.
    const json locked = {{"boardID", 12}, {"boardName", "Ban12"}, {"isLock", true}, {"isSetPass", false}};
    report(kit::JoinBoardEvent(kit::JoinBoardEvent::VIEWER_JOIN_BOARD, locked, true));
    EXPECT_EQ(noticeText(), "Không thể tham gia bàn bị khóa!");
    auto withPass = locked;
    withPass["isSetPass"] = true;
    report(kit::JoinBoardEvent(kit::JoinBoardEvent::VIEWER_JOIN_BOARD, withPass, true));
    auto prompt = host->globalComponents->compoInputPassword();
    EXPECT_TRUE(prompt->visible());
    EXPECT_EQ(prompt->roomId, 12);
    EXPECT_TRUE(sent().empty());

    // The password goes out in a command of its own, pwb, which carries the join as its
    // sub-command; an unlocked board is joined directly with jr. Position -1 asks for no
    // particular seat.
    report(kit::EnterPasswordEvent(kit::EnterPasswordEvent::ENTER_PASSWORD,
                                   {{"roomId", 12}, {"position", -1}, {"password", "ab12"}}, true));
    EXPECT_EQ(lastContent("pwb"),
              (json{{"scm", "jrwp"}, {"rid", 12}, {"pos", -1}, {"pass", "ab12"}}));
    report(kit::JoinBoardEvent(kit::JoinBoardEvent::VIEWER_JOIN_BOARD,
                               {{"boardID", 12}, {"isLock", false}}, true));
    EXPECT_EQ(sent(), (std::vector<std::string>{"pwb", "jr"}));
    EXPECT_EQ(lastContent("jr"), (json{{"rid", 12}, {"pos", -1}}));
}

TEST_F(BoardActions, QuickPlayTellsThePlayerWhenTheServerIsNotThere) {
    mark = server.frameCount(0);
    report(kit::HeaderEvent(kit::HeaderEvent::CHOI_NGAY, json::object(), true));
    EXPECT_EQ(noticeText(), "Đang tìm bàn");
    EXPECT_EQ(sent(), std::vector<std::string>{"qp"});
    EXPECT_EQ(lastContent("qp"), json::object());

    // With the connection gone, both quick play and joining a board must answer with a notice,
    // since no reply from the server will ever come.
    dropByServer(0);
    report(kit::HeaderEvent(kit::HeaderEvent::CHOI_NGAY, json::object(), true));
    EXPECT_EQ(noticeText(), host::GameLoaderController::NOT_CONNECTED_MESSAGE);
    report(kit::JoinBoardEvent(kit::JoinBoardEvent::VIEWER_JOIN_BOARD,
                               {{"boardID", 12}, {"isLock", false}}, true));
    EXPECT_EQ(noticeText(), host::GameLoaderController::NOT_CONNECTED_MESSAGE);
}

// The board's turn time as the server sets it, whatever it holds: a number, or 0.
TEST_F(BoardActions, ATurnTimeOfAnyValueIsReadWithinRange) {
    // Text counts as 0, fractions are cut off, so 25.9 gives 25, and numbers too large for 32 bits
    // stop at the nearest end of the range. The lowest value is written as a subtraction because
    // 2147483648 by itself does not fit an int.
    struct Case {
        json to;
        int32_t betTime;
    } cases[] = {{20, 20}, {"abc", 0}, {1e13, 2147483647}, {-1e13, -2147483647 - 1}, {25.9, 25}};
    for (const auto& c : cases) {
        sitAtBoard(7, 1, {{"bc", 1000}, {"to", c.to}});
        EXPECT_EQ(host->global->betTime, c.betTime) << c.to;
        // Back to the lobby before the next case; otherwise the wait for the game screen would be
        // met at once by the old board, and the old turn time could be read.
        host->goToLobbyScreen();
    }
}

// Entering a board without a seat tells the watcher so, on the screen and without a popup to
// close; a seated player gets the set-up notice instead, and a game without seats tells nothing.
TEST_F(BoardActions, AWatcherIsToldOnceThatHeWatchesAndHowToSit) {
    const std::string watching = host::GameLoaderController::WATCHING_MESSAGE;
    struct Case {
        int32_t gameId;
        int position;
        std::string banner;
        bool setupNotice;
    } cases[] = {{40, -1, watching, false},
                 {34, -1, watching, false},
                 {40, 1, "", true},
                 {host::GlobalConstants::BarGameId, -1, "", false}};
    for (const auto& c : cases) {
        // Set before the board is entered, because the choice between banner, notice and silence
        // is made on entering.
        host->global->gameID = c.gameId;
        sitAtBoard(7, c.position);
        EXPECT_EQ(banner(), c.banner) << c.gameId << " at " << c.position;
        EXPECT_EQ(noticeText().empty(), !c.setupNotice) << c.gameId << " at " << c.position;
        // The banner goes away by itself within this time, which is why the watcher has nothing to
        // close.
        loop.advance(3100);
        EXPECT_EQ(banner(), "");
        // The case that shows the set-up notice is followed by one that expects none, so the
        // notice must not be carried over.
        host->globalComponents->compoNotify()->Hide();
        host->goToLobbyScreen();
    }
}

TEST_F(BoardActions, ASeatNeedsTheBetTimesTheBetCondition) {
    sitAtBoard(7, -1);  // watching; 5000 coins, bet 1000, condition 5
    // Called only to move the mark past the traffic of sitting down.
    sent();
    // Five times the bet of 1000 is exactly the 5000 coins he has, so the limit itself is enough.
    // Sitting down uses the same jr command as joining, now with the seat number.
    report(kit::JoinBoardEvent(kit::JoinBoardEvent::USER_SIT_TO_PLAY, {{"position", 3}}, true));
    EXPECT_EQ(sent(), std::vector<std::string>{"jr"});
    EXPECT_EQ(lastContent("jr"), (json{{"rid", 12}, {"pos", 3}}));
    // One coin below the limit is refused on the client, and nothing reaches the server.
    host->global->Me()->setVariable("c", 4999);
    report(kit::JoinBoardEvent(kit::JoinBoardEvent::USER_SIT_TO_PLAY, {{"position", 3}}, true));
    EXPECT_EQ(noticeText(), "Bạn cần 5 lần tiền cược");
    EXPECT_TRUE(sent().empty());
}

TEST_F(BoardActions, TheOwnerStandsAPlayerUpNowOrAfterTheMatch) {
    host->global->gameID = 34;  // not a game that locks the owner's kick
    sitAtBoard(1001);
    mark = server.frameCount(0);
    // User 7 is not in a match, so the kick goes out at once, followed by the notice with nt 0.
    report(kit::IconUserFullEvent(kit::IconUserFullEvent::STAND_UP, {{"UserId", 7}}, true));
    EXPECT_EQ(sent(), (std::vector<std::string>{"kam", "stn"}));
    EXPECT_EQ(lastContent("kam"), (json{{"lui", {7}}, {"scm", 1}}));
    EXPECT_EQ(lastContent("stn"), (json{{"uid", 7}, {"nt", 0}}));

    // While user 7 plays, the first press only announces the kick and puts him on the waiting
    // list. The second press finds him there, so it neither announces again nor lists him twice.
    game->playing = {{7, true}};
    for (int i = 0; i < 2; ++i)
        report(kit::IconUserFullEvent(kit::IconUserFullEvent::STAND_UP, {{"UserId", 7}}, true));
    EXPECT_EQ(sent(), std::vector<std::string>{"stn"});
    EXPECT_EQ(host->global->listUserWillBeStandUp, std::vector<double>{7});
    // This event carries out the waiting kicks and empties the list, so that nobody is stood up
    // twice. It goes ahead although the game still reports user 7 as playing.
    report(kit::KickUserEvent(kit::KickUserEvent::STAND_UP_BY_OWNER));
    EXPECT_EQ(sent(), std::vector<std::string>{"kam"});
    EXPECT_TRUE(host->global->listUserWillBeStandUp.empty());
}

TEST_F(BoardActions, BackDuringAMatchAsksAndOtherwiseGoesToTheLobby) {
    sitAtBoard(7);
    // The player counts as playing both in the game and in the host's own flag. Later only the
    // flag is taken back, and that is enough to let him leave without being asked.
    game->playing = {{1001, true}};
    host->global->setIsPlaying(true);
    mark = server.frameCount(0);
    report(kit::HeaderEvent(kit::HeaderEvent::GO_BACK_TO_PHONGCHO, nullptr, true));
    auto popup = host->globalComponents->standUpPopUp_mc();
    EXPECT_TRUE(popup->visible());
    EXPECT_TRUE(host->isGame());
    // Standing up after the match only records the wish.
    runtime::MouseEvent click(runtime::MouseEvent::CLICK, true);
    // Agreeing closes the popup and sets the flag; no command is sent while the match is running.
    popup->dongY_btn()->dispatchEvent(click);
    EXPECT_FALSE(popup->visible());
    EXPECT_TRUE(host->global->isStandUpAfterPlaying);
    EXPECT_TRUE(sent().empty());

    host->global->setIsPlaying(false);
    report(kit::HeaderEvent(kit::HeaderEvent::GO_BACK_TO_PHONGCHO, nullptr, true));
    EXPECT_TRUE(host->isLobby());
    EXPECT_EQ(sent(), std::vector<std::string>{"50"});
}

TEST_F(BoardActions, ARoomGroupOnAnotherServerMovesTheConnection) {
    mark = server.frameCount(0);
    // An error with a minimum amount means too little money, and the amount is shown with dots,
    // 1.000.000. An error without one means that the room is full.
    report(kit::LoadNewRoomEvent(kit::LoadNewRoomEvent::LOAD,
                                 {{"Error", true}, {"RoomName", "VIP"}, {"MinJoinRoom", 1000000}}, true));
    EXPECT_EQ(noticeText(), "Tài khoản bạn không đủ để vào phòng VIP. Điều kiện vào phòng VIP phải "
                            "có 1.000.000 Gold");
    report(kit::LoadNewRoomEvent(kit::LoadNewRoomEvent::LOAD, {{"Error", true}, {"RoomName", "B"}}, true));
    EXPECT_EQ(noticeText(), "B đã đầy, mời bạn quay lại sau!");
    // The address is that of the present server, so the connection is kept and a single system
    // request names the new group.
    report(kit::LoadNewRoomEvent(kit::LoadNewRoomEvent::LOAD,
                                 {{"Error", false}, {"RoomName", "A"}, {"ServerIP", key()}}, true));
    EXPECT_EQ(sent(), std::vector<std::string>{"50"});
    // sent() has just flushed, so the last frame is the marker and the request stands one before
    // it.
    const auto frames = server.frames(0);
    EXPECT_EQ(frames.at(frames.size() - 2).content, (json{{"gr", "A"}}));  // before the marker

    support::GameServer other;
    other.answerHandshakes("tok");
    report(kit::LoadNewRoomEvent(kit::LoadNewRoomEvent::LOAD,
                                 {{"Error", false}, {"RoomName", "B"}, {"ServerIP", other.socketKey()}}, true));
    // Both halves of the move are awaited: the new server has received at least two frames, and
    // the old one has seen its connection close.
    ASSERT_TRUE(waitFor([&] { return other.frameCount(0) >= 2 && server.peerClosed(0); }));
    EXPECT_EQ(other.frames(0).at(0).requestId, 1);  // the login on the new server
    EXPECT_EQ(host->global->socketKey, other.socketKey());
    // The waiting sign must not stay up once the move is done.
    loop.advance(2000);
    EXPECT_FALSE(host->globalComponents->waitingShown());
}

TEST_F(BoardActions, TheGamesRulePanelGoesIntoBothDialogs) {
    auto panel = std::make_shared<hosttest::TestRulePanel>();
    report(kit::LuatGameEvent(kit::LuatGameEvent::CHANGE_RULE, json::object(), panel));
    // Both dialogs hold the very same panel object, so a rule changed through one is seen in the
    // other.
    EXPECT_EQ(host->globalComponents->compoSetting()->compoLuatGame(), panel);
    EXPECT_EQ(host->globalComponents->compoBETDialog()->compoLuatGame(), panel);
    // A game without one leaves it.
    report(kit::LuatGameEvent(kit::LuatGameEvent::CHANGE_RULE, json::object(), nullptr));
    EXPECT_EQ(host->globalComponents->compoSetting()->compoLuatGame(), panel);
}

}  // namespace
