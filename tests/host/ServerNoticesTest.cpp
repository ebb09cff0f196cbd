// The server's board-settings, chat, notice, error, lobby-list and tournament messages, sent by
// the scripted game server and taken by the host's handlers.
#include <gtest/gtest.h>

#include "SessionFixture.h"
#include "TestRulePanel.h"
#include "host/board/CompoBetDialogM.h"
#include "host/board/CompoSettingM.h"
#include "host/seat/CompoTooltipChat.h"
#include "host/social/CompoPUBInGame.h"
#include "host/social/ItemUserPUB.h"
#include "host/board/CompoCountDown.h"
#include "host/board/CompoInputPassword.h"
#include "host/social/CompoChat.h"
#include "runtime/core/NamedOperations.h"

namespace {

using nlohmann::json;

// Runs the host against the scripted server: SetUp logs in, a test sends a command through
// feature() and then reads the host's state, its dialogs or the calls recorded by game. Tests that
// need a table call sitAtBoard() first; until then the host is in the lobby, where some commands
// act differently.
class ServerNotices : public hosttest::SessionFixture {
  protected:
    void SetUp() override { connectAndLogin(); }
    // The local user at seat 1 of board 12 (or watching with -1), u7 at seat 2, u8 watching.
    void sitAtBoard(int myPosition = 1, json variables = {{"bc", 1000}, {"to", 20}}) {
        // Room and users are plain arrays, so a value's place gives its meaning and an inserted
        // value would shift those after it.
        const json room = {12, "Ban12", "g1", true, false, false, 0, 4, vars(variables), 0, 5, 7};
        const json users = {{1001, "an", 0, myPosition, vars({{"c", 5000}, {"bt", 5}})},
                            {7, "u7", 0, 2, vars({{"c", 100}})},
                            {8, "u8", 0, -1, vars({{"c", 100}})}};
        server.send(0, 0, 4, {{"r", room}, {"ul", users}});
        // The host handles the message on the loop, so seats can be read once this wait has ended,
        // not right after the send.
        ASSERT_TRUE(waitFor([&] { return host->isGame(); }));
    }
    const std::vector<host::CompoChat::Entry>& chatLines() {
        return host->globalComponents->compoChat()->entries();
    }
    // The host finds the sender's seat by "uisr", while "uid" stays -2 here. A suc of 0 marks a
    // refused line.
    static json chat(const std::string& text, double from = 7, int suc = 1) {
        return {{"cc", text}, {"suc", suc}, {"st", "2026-12-29 01:00"},
                {"ns", "u7"}, {"uid", -2},  {"uisr", from}};
    }
    std::string balloon(const std::shared_ptr<host::CompoUserInfoPlay>& seat) {
        return seat->tooltipChat_mc ? seat->tooltipChat_mc->messageText() : "";
    }
};

TEST_F(ServerNotices, TheLockFollowsTheServerOnTheBoardAndInTheLobby) {
    sitAtBoard();
    auto indicator = host->gameScreen->OKhoa();
    // Hidden first, so the check after the loop proves that the messages showed it again.
    indicator->setVisible(false);
    struct Case {
        json lb;
        bool locked;
        int frame;
    };
    // The frame is 1 + the value; one past the 32-bit range stands at the last frame.
    for (const auto& c : {Case{"1", true, 2}, Case{1, true, 2}, Case{"0", false, 1},
                          Case{0, false, 1}, Case{nullptr, false, 1},
                          Case{2147483647, false, 2}, Case{-2147483648.0, false, 1}}) {
        // A null lb stands for a message without the field, which counts as unlocked. The value 1,
        // as number or text, locks; 2147483647 moves the indicator to its last frame but leaves
        // the board unlocked.
        json content = {{"rid", 12}};
        if (!c.lb.is_null()) content["lb"] = c.lb;
        feature(0, "lb", content);
        EXPECT_EQ(host->global->isLocked, c.locked) << c.lb;
        EXPECT_EQ(indicator->currentFrame(), c.frame) << c.lb;
        EXPECT_EQ(game->last("setLockBoard")->args, c.locked) << c.lb;
    }
    // An unlock only switches the indicator to open; it stays shown.
    EXPECT_TRUE(indicator->visible());

    // In game 45 the message has no effect: the flag stays false though lb is 1, and the game gets
    // no call.
    host->global->gameID = 45;
    const size_t calls = game->count("setLockBoard");
    feature(0, "lb", {{"lb", 1}, {"rid", 12}});
    EXPECT_FALSE(host->global->isLocked);
    EXPECT_EQ(game->count("setLockBoard"), calls);
}

TEST_F(ServerNotices, TheOwnersStatusLineIsPercentDecoded) {
    sitAtBoard();
    struct Case {
        const char* raw;
        const char* shown;
    };
    // %E0 is a single Latin-1 code, à, while %u takes four hex digits, so %u1EBF is ế. A percent
    // sign without valid digits after it stays as it is, which keeps "50%" whole.
    for (const auto& c : {Case{"Ch%E0o", "Chào"}, Case{"%u0110i %u1EBFn", "Đi ến"},
                          Case{"50%", "50%"}, Case{"%zz%u12G%4", "%zz%u12G%4"}}) {
        // The message names just the room, so the status must already be in its variable "bst".
        // The room id comes as text and still matches.
        host->global->joinedRoom()->setVariable("bst", c.raw);
        feature(0, "csb", {{"rid", "12"}});
        EXPECT_EQ(host->global->boardStatus, c.shown) << c.raw;
        EXPECT_EQ(host->globalComponents->compoSetting()->Status(), c.shown) << c.raw;
    }
    // A room the client does not know changes nothing.
    feature(0, "csb", {{"rid", "99"}});
    EXPECT_EQ(host->global->boardStatus, "%zz%u12G%4");
}

TEST_F(ServerNotices, NewBoardSettingsReachTheDialogButNotTheStartValues) {
    sitAtBoard();
    auto setting = host->globalComponents->compoSetting();
    setting->setCompoLuatGame(std::make_shared<hosttest::TestRulePanel>());
    host->global->betCoin = 1000;
    feature(0, "ubt",
            {{"bc", 5000},
             {"to", 30},
             {"rules", "1"},
             {"rid", 12},
             {"isolo", "false"},
             {"isGopGa", true}});
    // The dialog takes the new bet, while the bet in force, 1000, must not move with it.
    EXPECT_EQ(setting->BetCoin(), 5000);
    EXPECT_EQ(setting->BetTime(), 30);
    EXPECT_TRUE(setting->isSolo());  // the text "false" is a true value
    EXPECT_TRUE(setting->isGopGa());
    EXPECT_EQ(host->global->betCoin, 1000);
    ASSERT_NE(game->last("handleUnknownObject"), nullptr);
    // As the items of this brace list are not all pairs, nlohmann::json makes it an array of two:
    // the name, then an empty object.
    EXPECT_EQ(game->last("handleUnknownObject")->args, (json{"isolo", json::object()}));
}

TEST_F(ServerNotices, BetAndSeatLimitsFromTheServer) {
    sitAtBoard();
    auto& g = *host->global;
    g.gameID = 45;  // the dice game: the settings dialog's upper bet is the coin
    // Limits are accepted as text or as numbers. The upper bet of 5000 is the coin "c" that
    // sitAtBoard() gave user 1001.
    feature(0, "umb", {{"mxi", "3"}, {"mmi", 2}});
    EXPECT_EQ(g.maxItem, 3);
    EXPECT_EQ(g.maxMillionItem, 2);
    EXPECT_EQ(host->globalComponents->compoSetting()->MaxBet(), 5000);
    EXPECT_EQ(host->globalComponents->compoBETDialog()->MaxBet(), g.getMaxBet());

    feature(0, "ump", {{"map", 6}});
    EXPECT_EQ(g.maxPlayer, 6);
    EXPECT_EQ(g.minPlayer, 0);
    // "5" is converted, and "x", being no number, is left out. A message without the list empties
    // the old one instead of keeping it.
    feature(0, "dfbmt", {{"ldr", {4, "5", "x"}}});
    EXPECT_EQ(host->listDefaultBoardMaxTay, (std::vector<double>{4, 5}));
    feature(0, "dfbmt", json::object());
    EXPECT_TRUE(host->listDefaultBoardMaxTay.empty());

    // The owner's seat count goes to Poker and Liêng at the board only.
    for (const int id : {42, 43}) {
        g.gameID = id;
        // The game's record runs through the whole test, so the count is taken before each
        // message. Game 42 gets no call, game 43 exactly one.
        const size_t before = game->count("handleUnknownObject");
        feature(0, "cmplayer", {{"cmp", 5}});
        EXPECT_EQ(game->count("handleUnknownObject"), before + (id == 43 ? 1 : 0)) << id;
    }
    EXPECT_EQ(game->last("handleUnknownObject")->args, (json{"cmp", {{"cmp", 5}}}));
}

TEST_F(ServerNotices, AChatLineGoesToTheBoxAndTheSendersBalloon) {
    sitAtBoard();
    auto seat2 = game->seat(2);
    // u7 sits at seat 2, so the brackets around the whole text go, and < and > become &lt_ and
    // &gt_.
    feature(0, "sc", chat("[xin <b>chào]"));
    ASSERT_EQ(chatLines().size(), 1u);
    // Tags arrive converted, brackets around a seated player's whole text go.
    EXPECT_EQ(chatLines()[0].nick, "u7");
    EXPECT_EQ(chatLines()[0].text, "xin &lt_b&gt_chào");
    EXPECT_EQ(balloon(seat2), "xin &lt_b&gt_chào");

    // Emoticon codes and runs of blanks are cleaned in the balloon only.
    loop.advance(1600);
    // The 1600 ms outlast the first balloon line's 1500, so the new text stands alone. "[a]b]"
    // keeps its brackets because they do not enclose the whole text.
    feature(0, "sc", chat("vui (:cuoi)   quá [a]b]"));
    EXPECT_EQ(balloon(seat2), "vui quá [a]b]");
    EXPECT_EQ(chatLines().back().text, "vui (:cuoi)   quá [a]b]");

    // A watcher's text has no balloon and keeps its brackets.
    feature(0, "sc", chat("[xem]", 8));
    EXPECT_EQ(chatLines().back().text, "[xem]");

    // A seat whose chat is locked shows nothing anywhere.
    seat2->lockChat = true;
    // chatLines() refers to the live list, so its size is copied before the message is sent.
    const size_t lines = chatLines().size();
    feature(0, "sc", chat("im lặng"));
    EXPECT_EQ(chatLines().size(), lines);
}

TEST_F(ServerNotices, FilteredChatIsDroppedAndFailuresBecomeSystemLines) {
    sitAtBoard();
    // The filter ignores case, for Vietnamese letters too, and applies to refused lines (suc 0) as
    // well, so neither message of a pair leaves a line.
    for (const char* text : {"vào WebSite nhé", "HTTP://x", "ĐĂNG NHẬP đi"}) {
        feature(0, "sc", chat(text));
        feature(0, "sc", chat(text, 7, 0));
    }
    EXPECT_TRUE(chatLines().empty());
    feature(0, "sc", chat("Bạn chat quá nhanh", 7, 0));
    ASSERT_EQ(chatLines().size(), 1u);
    EXPECT_TRUE(chatLines()[0].system);
    feature(0, "sc", json{{"suc", 1}, {"ns", "u7"}});  // no text: nothing
    EXPECT_EQ(chatLines().size(), 1u);
}

TEST_F(ServerNotices, TournamentsAndTheHiddenNameStageChangeTheChatBox) {
    sitAtBoard(1, {{"bc", 1000}, {"to", 20}, {"rti", 5}});
    ASSERT_TRUE(host->global->isTourRoom());
    auto seat2 = game->seat(2);
    // With "icc" false the line reaches the balloon but not the box. Once it is true the box lists
    // the line, with "Tivon" in place of the nick because names are still hidden.
    feature(0, "tif",
            {{"tid", 3}, {"to", 15}, {"bc", 2000}, {"rules", "1"}, {"icc", false}, {"rm", 60000}});
    EXPECT_TRUE(host->global->isVongGiauMat());
    feature(0, "sc", chat("chào"));
    EXPECT_EQ(balloon(seat2), "chào");  // the balloon still shows
    EXPECT_TRUE(chatLines().empty());

    feature(0, "tif", {{"tid", 3}, {"icc", true}, {"rm", 1000}});
    feature(0, "sc", chat("chào"));
    ASSERT_EQ(chatLines().size(), 1u);
    EXPECT_EQ(chatLines()[0].nick, "Tivon");
}

// The dice game keeps its own short chat; the host hands it every line it shows.
class DiceGame : public hosttest::TestGame, public runtime::NamedOperations {
  public:
    // The lambda keeps this, so the operation must not be called once the game is gone. It joins
    // the four arguments into one string that a test can compare.
    DiceGame() {
        defineOperation("updateChatInGame",
                        [this](std::string nick, std::string text, double id, std::string time) {
                            lines.push_back(nick + "|@:@|" + text + "|" +
                                            std::to_string(static_cast<int>(id)) + "|" + time);
                        });
    }
    std::vector<std::string> lines;
};

TEST_F(ServerNotices, TheDiceGameGetsTheChatLinesToo) {
    auto dice = std::make_shared<DiceGame>();
    host->createResources(dice, hosttest::hostSettings(), {{"name", "taixiu"}});
    host->global->gameID = 45;
    sitAtBoard();
    feature(0, "sc", chat("ù"));
    // The id handed over is "uid", -2, not the sender's 7, and the dashes of the date have become
    // slashes.
    EXPECT_EQ(dice->lines, std::vector<std::string>{"u7|@:@|ù|-2|2026/12/29 01:00"});
}

TEST_F(ServerNotices, ErrorsOpenThePasswordPromptRestoreSettingsOrShowEscaped) {
    auto prompt = host->globalComponents->compoInputPassword();
    // Showing and hiding the prompt leaves room 12 stored in it; error 20 then brings it back for
    // that room without a notice.
    prompt->show(12, -1, "lobby", "Bàn 12");
    prompt->hide();
    feature(0, "err", {{"ec", 20}, {"msg", "Sai mật khẩu"}});
    EXPECT_TRUE(prompt->visible());
    EXPECT_EQ(prompt->roomId, 12);
    EXPECT_EQ(noticeText(), "");

    // A refused start in the lobby changes nothing.
    host->global->betCoin = 42;
    feature(0, "err", {{"ec", 21}, {"msg", "x"}});
    EXPECT_EQ(host->global->betCoin, 42);

    // At the board, error 21 puts the room's variables back into the global values and the dialog.
    // 42 differs from the room's bet, so reading 3000 shows that the restore ran.
    sitAtBoard(1, {{"bc", 3000}, {"to", 30}, {"rules", "1,9"}});
    host->global->betCoin = 42;
    feature(0, "err", {{"ec", 21}, {"msg", "<b>an</b> chưa sẵn sàng"}});
    EXPECT_EQ(host->global->betCoin, 3000);
    EXPECT_EQ(host->global->betTime, 30);
    EXPECT_EQ(host->global->rules, "1,9");
    EXPECT_EQ(host->globalComponents->compoSetting()->BetCoin(), 3000);
    // The server's text is shown, never read as markup.
    EXPECT_EQ(noticeText(), "<b>an</b> chưa sẵn sàng");

    feature(0, "err", {{"msg", "Lỗi"}});  // no code: as 0
    EXPECT_EQ(noticeText(), "Lỗi");
}

TEST_F(ServerNotices, TheBarGamesErrorHidesSooner) {
    // Game 203 has cleared its notice by 3600 ms; game 40 still shows it then and has cleared it
    // by 5600. Each round ends with an empty notice, so the next starts fresh.
    for (const int id : {203, 40}) {
        host->global->gameID = id;
        feature(0, "err", {{"ec", 0}, {"msg", "Lỗi"}});
        EXPECT_EQ(noticeText(), "Lỗi");
        loop.advance(3600);
        EXPECT_EQ(noticeText().empty(), id == 203) << id;
        loop.advance(2000);
        EXPECT_EQ(noticeText(), "") << id;
    }
}

TEST_F(ServerNotices, ARemovalNoticeGoesToTheBannerOrThePopup) {
    auto config = hosttest::hostSettings();
    // The texts begin with "Bạn" (you). For another player the nick takes its place: "Bạn bị chủ
    // bàn mời ra" becomes "u7 bị chủ bàn mời ra".
    config["config"]["MessageKickedOut"] = "Bạn bị mời ra sau ván";
    config["config"]["MessageNoticeOwnerKickOut"] = "Bạn bị chủ bàn mời ra";
    host->createResources(game, config, {{"name", "test"}});
    sitAtBoard();
    host->globalComponents->compoNotify()->Hide();  // the board's own set-up notice
    feature(0, "stn", {{"nt", 0}, {"nn", "u7"}, {"uid", 7}});
    EXPECT_EQ(banner(), "u7 bị chủ bàn mời ra");
    EXPECT_EQ(noticeText(), "");
    // This lets the first banner run out, so the empty banner below speaks for the second notice.
    loop.advance(3100);
    feature(0, "stn", {{"nt", 0}, {"nn", "an"}, {"uid", 1001}});
    EXPECT_EQ(noticeText(), "Bạn bị chủ bàn mời ra");
    EXPECT_EQ(banner(), "");
    host->globalComponents->compoNotify()->Hide();
    // While a game is being played the text is MessageKickedOut, and the local user's notice moves
    // from the popup to the banner.
    host->global->setIsPlaying(true);
    feature(0, "stn", {{"nt", 0}, {"nn", "an"}, {"uid", 1001}});
    EXPECT_EQ(noticeText(), "");
    EXPECT_EQ(banner(), "Bạn bị mời ra sau ván");
    feature(0, "stn", {{"nt", 0}, {"nn", "u7"}, {"uid", 7}});
    EXPECT_EQ(banner(), "u7 bị mời ra sau ván");
    feature(0, "stn", {{"nt", 0}, {"uid", 7}});  // no name: nothing
}

TEST_F(ServerNotices, LevelUpAndAwardNotices) {
    auto config = hosttest::hostSettings();
    config["config"]["MessageLevelUp"] = "Lên cấp {0}, thưởng {1} {2}";
    host->createResources(game, config, {{"name", "test"}});
    // "ln" fills {0}, the coin with its dots {1} and the currency name {2}.
    feature(0, "stn", {{"nt", 1}, {"ln", 7}, {"c", 1500000}});
    EXPECT_EQ(noticeText(), "Lên cấp 7, thưởng 1.500.000 Gold");
    feature(0, "stn", {{"nt", 2}, {"c", 20000}});
    EXPECT_NE(noticeText().find("20.000Gold"), std::string::npos) << noticeText();
    // The old notice is hidden first, or its text would still stand when type 9 is checked to show
    // nothing.
    host->globalComponents->compoNotify()->Hide();
    feature(0, "stn", {{"nt", 9}, {"c", 1}});
    EXPECT_EQ(noticeText(), "");
}

TEST_F(ServerNotices, EmotionEchoesOfOurOwnAreIgnored) {
    sitAtBoard();
    auto seat1 = game->seat(1);
    auto seat2 = game->seat(2);
    // Both messages carry the same emotion, so the sender's id makes the difference. Unlike
    // ".swf", the ending ".anim" is kept before the underscore.
    feature(0, "ple", {{"uid", 1001}, {"v", "cuoi.anim"}});
    feature(0, "ple", {{"uid", 7}, {"v", "cuoi.anim"}});
    EXPECT_EQ(seat1->lastEmotion(), "");
    EXPECT_EQ(seat2->lastEmotion(), "cuoi.anim_");
}

TEST_F(ServerNotices, RoomGroupCountsChangeOnlyInTheLobby) {
    feature(0, "lgi",
            {{"lgd",
              {{1, "B1", 10, key(), 500, 0, "1000:5000", 1},
               {2, "A1", 3, key(), 500, 0, "1000:5000", 2}}}});
    // Index 2 of a group's row is its count. The update finds the row by "rid", here the second
    // one, and 77, which matches no row, changes nothing.
    feature(0, "utu", {{"utu", {{{"rid", 2}, {"num", 9}}, {{"rid", 77}, {"num", 1}}}}});
    EXPECT_EQ(host->lobbyScreen->listGroupRoom[1][2], 9);
    EXPECT_EQ(host->lobbyScreen->listGroupRoom[0][2], 10);
    feature(0, "utu", json::object());
    sitAtBoard();
    feature(0, "utu", {{"utu", {{{"rid", 2}, {"num", 1}}}}});
    EXPECT_EQ(host->lobbyScreen->listGroupRoom[1][2], 9);
}

TEST_F(ServerNotices, TheLevelTableAndTheTournamentCountdown) {
    // Each pair is a level and its experience; asking for level 1 gives the entry of level 2. A
    // message without the table clears it, and the answer falls to 0.
    feature(0, "ult", {{"ult", {{1, 100}, {2, 250}}}});
    EXPECT_EQ(host->global->GetNextExp(1), 250);  // what the next level needs
    feature(0, "ult", json::object());
    EXPECT_EQ(host->global->GetNextExp(1), 0);

    auto countDown = host->globalComponents->compoCountDown();
    // A negative time is treated differently by the two commands: "tif" turns -5 into 0, while
    // "rtil" ignores -1 and leaves 60000.
    feature(0, "tif", {{"tid", 2}, {"rm", -5}});
    EXPECT_EQ(countDown->timeLeft(), 0);
    EXPECT_TRUE(countDown->visible());
    EXPECT_DOUBLE_EQ(countDown->scaleX(), 3.3);
    feature(0, "rtil", {{"rm", 60000}});
    EXPECT_EQ(countDown->timeLeft(), 60000);
    feature(0, "rtil", {{"rm", -1}});
    EXPECT_EQ(countDown->timeLeft(), 60000);

    sitAtBoard();
    countDown->setVisible(false);
    feature(0, "rtil", {{"rm", 1000}});
    EXPECT_TRUE(countDown->visible());
    EXPECT_EQ(countDown->timeLeft(), 60000);  // outside the lobby the time is left as it was
}

TEST_F(ServerNotices, TournamentWarnings) {
    // "ULOP" fills the number of exits and "to" the number of timeouts; the text for "tbs" needs
    // no fields.
    feature(0, "ttau", {{"ULOP", 2}, {"to", 1}});
    EXPECT_EQ(noticeText(), "Bạn đã thoát 2 lần, timeout 1 lần");
    feature(0, "tbs", json::object());
    EXPECT_EQ(noticeText(), "Tính năng không áp dụng trong giải đấu!");
}

TEST_F(ServerNotices, LobbyUsersKeepTheirFieldsWhateverTheirNicknames) {
    host->global->ListFriendID = ",9,";
    // A user is an array with the id first, the nick second and the gold fourth, as number or
    // text. "bo" is sent second but listed first, so row order is not the order sent.
    feature(0, "gauil", {{"uifl", {{9, "zed,@!!!@1,x", 0, 500}, {4, "bo", 0, "700"}}}});
    auto list = host->globalComponents->compoPUBInGame();
    EXPECT_TRUE(list->visible());
    ASSERT_GE(list->rows().size(), 2u);
    const auto& rows = list->rows();
    EXPECT_EQ(rows[0]->nickName, "bo");
    EXPECT_EQ(rows[0]->txt_Coin->text(), "G 700");
    EXPECT_TRUE(rows[0]->btn_ketban->visible());
    // A nick holding the list's separators stays one user with its own id and gold.
    EXPECT_EQ(rows[1]->nickName, "zed,@!!!@1,x");
    EXPECT_EQ(rows[1]->userId(), 9);
    EXPECT_EQ(rows[1]->txt_Coin->text(), "G 500");
    EXPECT_FALSE(rows[1]->btn_ketban->visible());  // a friend
    // Open again with the new users.
    feature(0, "gauil", json::object());
    EXPECT_TRUE(list->visible());
    for (const auto& row : list->rows())
        EXPECT_FALSE(row->visible());
}

TEST_F(ServerNotices, TheOwnProfileAsksForTheAssets) {
    feature(0, "gpi", json::object());
    // The request travels through the socket, so it is flushed before the server's commands are
    // counted.
    flush(0);
    ASSERT_EQ(countCommand(0, "gpal"), 1u);
    EXPECT_EQ(commands(0, "gpal").back().at("p"), (json{{"uid", 1001}}));
    // Replies without effect are taken quietly; "cws" reaches no handler.
    for (const char* command :
         {"geg", "ava", "aan", "gtct", "gaiu", "cp", "ckcs", "sbz", "mt", "glb"})
        feature(0, command, {{"x", 1}});
    feature(0, "cws", {{"x", 1}});
    EXPECT_EQ(controller().getClass("cws"), nullptr);
}

}  // namespace

namespace {

TEST_F(ServerNotices, TheSharedPotFliesACoinToOrFromTheOwnSeat) {
    sitAtBoard();
    auto seat1 = game->seat(1);
    auto coinsOnScreen = [&] {
        int n = 0;
        for (int i = 0; i < host->gameScreen->numChildren(); ++i)
            if (host->gameScreen->getChildAt(i)->name() == "CoinFly_mc") ++n;
        return n;
    };
    // A win for another player shows nothing.
    feature(0, "ggi", {{"ms", 2}, {"c", 3000}, {"uid", 7}});
    EXPECT_EQ(coinsOnScreen(), 0);
    // A contribution always moves the own seat's coin, whoever the notice names.
    feature(0, "ggi", {{"ms", 1}, {"c", 2000}, {"uid", 7}});
    EXPECT_EQ(coinsOnScreen(), 1);
    feature(0, "ggi", {{"ms", 2}, {"c", 3000}, {"uid", 1001}});
    EXPECT_EQ(coinsOnScreen(), 2);
    // The user's coin changes while both coins are still in flight. After 900 ms they are gone and
    // the seat shows the new 6000.
    host->global->Me()->setVariable("c", 6000);
    loop.advance(900);
    EXPECT_EQ(coinsOnScreen(), 0);
    EXPECT_EQ(seat1->Coin(), 6000);
    feature(0, "ggi", {{"ms", 3}, {"c", 1}, {"uid", 1001}});
    EXPECT_EQ(coinsOnScreen(), 0);
}

}  // namespace
