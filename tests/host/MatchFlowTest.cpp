/*
 * Drives the match part of a board session from the server's side and checks how the client
 * responds. Each test seats player 1001 through sitAtBoard and then delivers messages, mostly with
 * feature. The outcome is read from the host's global state, the calls recorded by the test game,
 * the popup's text and the frames that reached the server. Sent frames are listed from a mark,
 * which a test moves forward when it wants only the effect of its next message. Statements depend
 * on their order, because later messages meet the state left by earlier ones.
 */
#include <gtest/gtest.h>

#include "SessionFixture.h"
#include "host/api/IMatchState.h"
#include "host/board/CompoMatchResult.h"
#include "host/board/MatchResult.h"
#include "runtime/display/Sprite.h"

namespace {

using nlohmann::json;

// The player 1001 at seat 1 of board 12 (owned by owner), with 7 and 8 at seats 2 and 3.
class MatchFlow : public hosttest::SessionFixture {
  protected:
    void SetUp() override {
        connectAndLogin();
        // The same number as the to variable that sitAtBoard gives the room, so a resg message
        // with to 20 brings no new time.
        host->global->betTime = 20;
    }
    // Room and users travel as positional arrays, so the order of their values matters; owner is
    // the last value of the room. The bet of 50000 in bc is the one that later resg messages are
    // compared with.
    void sitAtBoard(double owner = 1001, json variables = {{"bc", 50000}, {"to", 20}}) {
        const json room = {12, "Ban12", "g1", true, false, false, 0, 4, vars(variables), 0, 5, owner};
        const json users = {{1001, "an", 0, 1, vars({{"c", 5000000}, {"nn", "an"}})},
                            {7, "u7", 0, 2, vars({{"c", 100}})},
                            {8, "u8", 0, 3, vars({{"c", 100}})}};
        server.send(0, 0, 4, {{"r", room}, {"ul", users}});
        ASSERT_TRUE(waitFor([&] { return host->isGame(); }));
        flush(0);  // the board's own queries are in
        mark = server.frameCount(0);
    }
    // What went out after the mark: extension commands by name, system requests by number.
    std::vector<std::string> sentSinceMark() {
        flush(0);
        std::vector<std::string> out;
        const auto frames = server.frames(0);
        for (size_t i = mark; i < frames.size(); ++i) {
            const auto& f = frames[i];
            // Frames of controller 1 are extension commands named in c, and ckcs is left out so
            // that the expected lists need not account for it. Other frames appear as their
            // request number, such as "18".
            if (f.controllerId == 1 && f.content.value("c", "") == "ckcs")
                continue;
            else if (f.controllerId == 1)
                out.push_back(f.content.value("c", "?"));
            else
                out.push_back(std::to_string(f.requestId));
        }
        return out;
    }
    // Looks through the whole session and not just past the mark, so an answer sent earlier can be
    // returned when no newer one exists. Gives a null value when the command was never sent.
    json lastSent(const std::string& command) {
        flush(0);
        const auto all = commands(0, command);
        return all.empty() ? json() : all.back().at("p");
    }
    size_t mark = 0;
};

TEST_F(MatchFlow, AnEndOfMatchFillsTheResultAndRunsTheDeferredStepsInOrder) {
    sitAtBoard();
    game->playing = {{1001, true}, {7, true}, {8, true}};
    host->global->setIsPlaying(true);
    host->global->listUserWillBeStandUp = {7, 8};
    host->global->isStandUpAfterPlaying = true;
    game->resultText = "u7,15000,<b>Nhất</b>;an,-15000,";
    // Moved again after the state is prepared, so that the list below holds only what the em
    // message sets off.
    mark = server.frameCount(0);
    feature(0, "em", {{"suc", true}, {"rd", {{{"uid", 7}}}}, {"rmi", "hết giờ"}, {"du", 7}});

    // The two kam frames differ in their parameters: the first carries the ids 7 and 8 with scm 1,
    // the second just scm 2. They are picked from the end of the list, which keeps the check
    // independent of any kam sent earlier.
    EXPECT_EQ(sentSinceMark(), (std::vector<std::string>{"kam", "18", "kam", "gecr"}));
    const auto kams = commands(0, "kam");
    EXPECT_EQ(kams.at(kams.size() - 2).at("p"), (json{{"lui", {7, 8}}, {"scm", 1}}));
    EXPECT_EQ(kams.back().at("p"), (json{{"scm", 2}}));
    EXPECT_TRUE(host->global->listUserWillBeStandUp.empty());
    EXPECT_FALSE(host->global->isStandUpAfterPlaying);
    EXPECT_FALSE(host->global->isPlaying());
    EXPECT_EQ(host->global->dealerId, 7);
    const auto* asked = game->last("updateInterfaceWhenEndMatchAndGetResultString");
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(asked->args, (json{{{{"uid", 7}}}, "hết giờ"}));
    EXPECT_EQ(game->last("setDisplayDealerButton")->args, 7);

    auto result = host->globalComponents->compoMatchResult();
    EXPECT_EQ(result->ResultData, game->resultText);
    EXPECT_EQ(result->NickName, "an");
    EXPECT_FALSE(result->visible());  // the game opens it
    EXPECT_EQ(result->mainMovie->listContent()->numChildren(), 5);  // two rows, three fillers
}

// A match that starts closes the last result, the host's and the game's: the game hears it
// through the door's events, once a start.
TEST_F(MatchFlow, AStartingMatchClosesEveryResultDialog) {
    sitAtBoard();
    auto result = host->globalComponents->compoMatchResult();
    result->Show();
    int heard = 0;
    const auto services = host->gameServices();
    auto handle = services.events.listen(host::IMatchState::MATCH_STARTS,
                                         [&](runtime::Event&) { ++heard; });
    services.match.setIsPlaying(true);
    EXPECT_FALSE(result->visible());
    EXPECT_EQ(heard, 1);
    // Going back to not playing leaves the count at 1, so the event marks only the change into a
    // match.
    services.match.setIsPlaying(false);
    EXPECT_EQ(heard, 1);
}

TEST_F(MatchFlow, AnEndOfMatchThatFailsOrThatTheGameShowsItselfStopsEarly) {
    sitAtBoard();
    host->global->setIsPlaying(true);
    // A failed end shows its notice and closes the match, yet the dealer is still taken from du.
    // The game is not asked for a result text.
    feature(0, "em", {{"suc", false}, {"du", 8}});
    EXPECT_EQ(noticeText(), "Lỗi kết thúc ván");
    EXPECT_FALSE(host->global->isPlaying());
    EXPECT_EQ(game->last("setDisplayDealerButton")->args, 8);
    EXPECT_EQ(game->count("updateInterfaceWhenEndMatchAndGetResultString"), 0u);

    host->global->setIsPlaying(true);
    game->resultText = "";
    // The number 1 passes as success, and an rd that is not a list reaches the game as an empty
    // array. This time the match stays marked as playing.
    feature(0, "em", {{"suc", 1}, {"rd", "not a list"}, {"du", 7}});
    EXPECT_EQ(host->global->dealerId, 7);
    EXPECT_TRUE(host->global->isPlaying());
    EXPECT_EQ(game->last("updateInterfaceWhenEndMatchAndGetResultString")->args.at(0), json::array());
    // The mark still stands where sitAtBoard left it, so this covers the failed end above as well
    // as the second message.
    EXPECT_TRUE(sentSinceMark().empty());

    // In the lobby nothing at all changes.
    host->goToLobbyScreen();
    // Read after the move to the lobby, so the comparison covers the message alone and not what
    // the move may have changed.
    const double dealer = host->global->dealerId;
    feature(0, "em", {{"suc", true}, {"du", 99}});
    EXPECT_EQ(host->global->dealerId, dealer);
}

TEST_F(MatchFlow, TheStartAgreementAsksOnlyWhenTheSettingsChange) {
    // With 7 as the owner, the player is a guest, and incoming settings are compared with the ones
    // held before any are taken.
    sitAtBoard(7);
    auto& g = *host->global;
    // The board's own settings: accepted at once.
    feature(0, "resg", {{"bc", 50000}, {"to", 20}, {"isolo", false}, {"isGopGa", false}});
    g.rules = "1";
    // The trailing comma does not make "1," a different list from "1", so this is accepted without
    // a question too.
    feature(0, "resg", {{"bc", 50000}, {"to", 20}, {"rules", "1,"}});
    EXPECT_EQ(sentSinceMark(), (std::vector<std::string>{"resg", "resg"}));
    EXPECT_EQ(lastSent("resg"), (json{{"casm", true}}));

    // A new bet: the question, and a refusal keeps the settings.
    g.rules = "";
    mark = server.frameCount(0);
    // The question names the time, the bet with dotted thousands, and one more line for each of
    // the two flags that is set; 1 counts as set, like true.
    feature(0, "resg", {{"bc", 100000}, {"to", 20}, {"isolo", true}, {"isGopGa", 1}});
    EXPECT_EQ(noticeText(), "Thời gian 20 giây, cược 100.000\n Bàn Solo\n Bàn Góp Gà");
    EXPECT_TRUE(sentSinceMark().empty());
    pressNotice("btnNotAgree");
    EXPECT_EQ(lastSent("resg"), (json{{"casm", false}}));
    EXPECT_EQ(g.betCoin, 50000);

    // Asked again and agreed: the new settings are taken.
    feature(0, "resg", {{"bc", 100000}, {"to", 30}, {"rules", nullptr}, {"isolo", true}});
    pressNotice("btnAgree");
    EXPECT_EQ(lastSent("resg"), (json{{"casm", true}}));
    EXPECT_EQ(g.betCoin, 100000);
    EXPECT_EQ(g.betTime, 30);
    EXPECT_EQ(g.rules, "");
    EXPECT_TRUE(g.isSolo);
}

TEST_F(MatchFlow, AStartQuestionReplacedByAnotherNoticeIsRefused) {
    sitAtBoard(7);
    // The changed bet opens the question, and no button is pressed before the next notice arrives.
    feature(0, "resg", {{"bc", 100000}, {"to", 20}});
    mark = server.frameCount(0);
    feature(0, "qp", json::object());  // the server's "no board found" lands in the same popup
    EXPECT_EQ(noticeText(), "Không tìm được bàn");
    // Being replaced sends exactly one answer, the same casm false as the refusing button, and the
    // old bet stays.
    EXPECT_EQ(sentSinceMark(), std::vector<std::string>{"resg"});
    EXPECT_EQ(lastSent("resg"), (json{{"casm", false}}));
    EXPECT_EQ(host->global->betCoin, 50000);
}

TEST_F(MatchFlow, TheOwnerTakesTheSettingsBeforeComparing) {
    // The player is the owner here, so 100000 is stored first and then compared with itself: it is
    // agreed to without a question.
    sitAtBoard(1001);
    feature(0, "resg", {{"bc", 100000}, {"to", 20}});
    EXPECT_EQ(lastSent("resg"), (json{{"casm", true}}));
    EXPECT_EQ(host->global->betCoin, 100000);
    // An accepted invitation whose bet differs from the new one is still asked.
    host->global->inviteBetCoin = 70000;
    feature(0, "resg", {{"bc", 200000}, {"to", 20}});
    EXPECT_NE(noticeText(), "");
    pressNotice("btnAgree");
    // Agreeing uses the invitation up: its bet goes back to 0 and can't raise the question again.
    EXPECT_EQ(host->global->inviteBetCoin, 0);
}

// The gold the game server gives the player reaches the shell's record and its menu: at the
// board, when the coin variable changes after a match and when the server says to refresh it.
TEST_F(MatchFlow, TheShellTakesThePlayersGoldFromTheServer) {
    shell::LoginInfo info;
    info.userId = 1001;
    info.nickName = "an";
    // Differs from the 5000000 that sitAtBoard sends in the player's c variable, so the first
    // check can only pass if the join updated the record.
    info.coin = 2500000;
    preLoader->loginInfo = info;
    sitAtBoard();
    EXPECT_EQ(preLoader->loginInfo->coin, 5000000) << "the board's word on joining";
    server.send(0, 0, 12, {{"r", 12}, {"u", 1001}, {"vl", json::array({{"c", 0, 4970000}})}});
    ASSERT_TRUE(waitFor([&] { return preLoader->loginInfo->coin == 4970000; }));
    // Another player's coin is theirs.
    server.send(0, 0, 12, {{"r", 12}, {"u", 7}, {"vl", json::array({{"c", 0, 1}})}});
    // Nothing is expected to change, so there is no condition for waitFor; the pending traffic is
    // flushed before the check instead.
    flush(0);
    EXPECT_EQ(preLoader->loginInfo->coin, 4970000);
    // The 088 message brings only a user id, so the new amount has to be read from the variable
    // set here on the client's own user.
    sorv::SorvClient::getInstance().getME()->setVariable("c", 4960000);
    feature(0, "088", {{"uid", 1001}});
    EXPECT_EQ(preLoader->loginInfo->coin, 4960000);
}

TEST_F(MatchFlow, ViewersGetTheBoardAndEveryoneTheMovesCoinsAndDealer) {
    sitAtBoard();
    // gd goes to the game only while the player is not among those playing. The values 1 and 2 in
    // x show which of the two messages got through.
    game->playing = {{1001, true}};
    feature(0, "gd", {{"x", 1}});
    EXPECT_EQ(game->count("processGameDataForViewer"), 0u);
    game->playing = {};
    feature(0, "gd", {{"x", 2}});
    EXPECT_EQ(game->last("processGameDataForViewer")->args, (json{{"x", 2}}));

    feature(0, "recodt", {{"s", 1}});
    EXPECT_EQ(game->last("handleUnknownObject")->args, (json{"recodt", {{"s", 1}}}));
    feature(0, "du", {{"uid", 8}});
    EXPECT_EQ(host->global->dealerId, 8);
    feature(0, "088", {{"uid", 7}});
    EXPECT_EQ(game->last("updateCompoUserInfoPlay")->args, 7);
    feature(0, "umi", {{"rid", 999}});  // a room the client does not hold
    feature(0, "umi", {{"rid", 12}});
    EXPECT_EQ(host->global->matchId, 0);
    // No expectation follows: the test only needs this message to be handled without an exception.
    feature(0, "mns", {{"x", 1}});
}

}  // namespace

namespace {

// Runs each command that has a factory against each of the contents, first at the board and then
// in the lobby. Single messages have no expected result; the test needs every call to return and
// the connection to be still open at the end.
TEST_F(MatchFlow, EveryHandlerTakesWhateverTheServerSends) {
    sitAtBoard();
    json huge = json::array();
    for (int i = 0; i < 3000; ++i)
        huge.push_back({{"uid", i}, {"c", "x"}});
    // Field names the handlers know, with values of unexpected types: a list for bc, an object for
    // to, a number for rules and a string for rid.
    const json odd = {{"suc", "false"}, {"rd", {{"a", 1}}}, {"rmi", {1, 2}}, {"du", "?"},
                      {"bc", json::array()}, {"to", json::object()}, {"rules", 5},
                      {"isolo", "0"}, {"uid", {1}}, {"rid", "12"}, {"lgd", "x"}};
    const json contents[] = {nullptr, 1, "x", json::array(), json::object(), odd, huge,
                             {{"rd", huge}, {"suc", true}, {"lgd", huge}}};
    game->resultText = "u7,1,;an,-1,";
    for (const bool inGame : {true, false}) {
        // Happens before the first command of the second pass, so the whole table is repeated with
        // no board on screen.
        if (!inGame) host->goToLobbyScreen();
        for (const auto& [command, factory] : host::GameLoaderController::commandTable()) {
            if (!factory) continue;
            for (const auto& content : contents) {
                SCOPED_TRACE(std::string(command) + " " + content.dump().substr(0, 60));
                controller().onReceiveExtensionData(sorv::RequestCommand(std::string(command), content));
                // Each message meets a closed popup.
                if (host->globalComponents->_compoNotify()) host->globalComponents->compoNotify()->Hide();
            }
        }
    }
    EXPECT_TRUE(sorv::SorvClient::getInstance().isConnected(key()));
}

}  // namespace
