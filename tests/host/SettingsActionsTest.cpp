// The player's start, settings, create and invite actions against the scripted game server.
#include <gtest/gtest.h>

#include "SessionFixture.h"
#include "TestRulePanel.h"
#include "host/board/CompoBetDialogM.h"
#include "host/board/CompoSettingM.h"
#include "kit/events/VTolaEvents.h"

namespace {

using nlohmann::json;

// Each test reports a kit event to the host, as a dialog or button would, and then reads what the
// host did: the requests that reached the scripted server, the notice or banner shown, and the
// values kept in the global state. A test seats the player first where it needs a board, because
// that step also sets the point from which sent requests are counted.
class SettingsActions : public hosttest::SessionFixture {
  protected:
    void SetUp() override {
        connectAndLogin();
        auto config = hosttest::hostSettings();
        // These texts are fixed here so that whole notices can be compared. The host fills the
        // placeholders: "{0} cần {1} lần tiền cược" with a nickname and 5 becomes "<i>bo</i> cần 5
        // lần tiền cược" in the lobby test.
        config["config"]["DontHaveEnoughPlayerMessage"] = "Chưa đủ người chơi";
        config["config"]["InviteListMessage"] = "Đã mời";
        config["config"]["InviteMessage"] = "Đã mời {0}";
        config["config"]["CannotInvitePlayerMessage"] = "{0} cần {1} lần tiền cược";
        config["config"]["CannotInviteMessage"] = "Bạn cần {0} lần tiền cược";
        host->createResources(game, config, {{"name", "test"}});
    }
    // Board 12 owned by u7 (or by us), we at seat 1, u7 at 2 when others is true.
    void sitAtBoard(double owner = 7, bool others = true,
                    json variables = {{"bc", 1000}, {"to", 20}, {"rules", "1"}}) {
        // The room is a positional array, so the order of the values matters: the board id comes
        // first, the board variables stand at index 8 and the owner's id is last.
        const json room = {12, "Ban12",         "g1", true, false, false, 0,
                           4,  vars(variables), 0,    5,    owner};
        json users = {{1001, "an", 0, 1, vars({{"c", 50000}, {"bt", 5}})}};
        if (others) users.push_back({7, "u7", 0, 2, vars({{"c", 100}})});
        server.send(0, 0, 4, {{"r", room}, {"ul", users}});
        // The join is handled asynchronously, so nothing may be reported before the host is on the
        // game screen. A failed ASSERT leaves this helper only, not the test that called it.
        ASSERT_TRUE(waitFor([&] { return host->isGame(); }));
        // A notice left from joining would be mistaken for the result of the action under test, so
        // it is hidden first.
        host->globalComponents->compoNotify()->Hide();
        // Frames still on their way are brought in before the mark is taken; otherwise requests
        // sent while joining could be counted as the test's own.
        flush(0);
        mark = server.frameCount(0);
    }
    void report(runtime::Event&& event) { host->dispatchEvent(event); }
    // Returns the parameters of the matching requests from the mark onwards, in sending order. It
    // does not move the mark, so two calls for different commands look at the same stretch of
    // frames, and a test with several rounds has to set the mark again itself.
    std::vector<json> sentSince(const std::string& command) {
        flush(0);
        std::vector<json> out;
        const auto frames = server.frames(0);
        for (size_t i = mark; i < frames.size(); ++i)
            if (frames[i].controllerId == 1 && frames[i].content.value("c", "") == command)
                out.push_back(frames[i].content.at("p"));
        return out;
    }
    void start(json data = json::object()) {
        report(kit::DealCardEvent(kit::DealCardEvent::REQUEST_START, std::move(data)));
    }
    void setup(json data) {
        report(kit::SettingEvent(kit::SettingEvent::SETUP, std::move(data), true));
    }
    // Time and rules equal those sitAtBoard gives the board by default (20 and "1"), so a
    // different bet is the one change among these three.
    static json settings(double bet) {
        return {{"BetCoin", bet}, {"BetTime", 20}, {"Rules", "1"},  {"Status", ""},
                {"Password", ""}, {"Solo", false}, {"GopGa", false}};
    }
    // Index of the first server frame that sentSince looks at; frames before it belong to the
    // setup or to an earlier round.
    size_t mark = 0;
};

// We own the board and sit there alone. The plain start must be refused with the banner and no
// request, while applying a changed bet must lead to exactly one "rsg" request.
TEST_F(SettingsActions, AStartNeedsPlayersOrNewSettings) {
    sitAtBoard(1001, false);
    auto& g = *host->global;
    // Bet, time and rules are set to the board's own values, so the first start carries nothing
    // new and the missing players decide.
    g.betCoin = 1000;
    g.betTime = 20;
    g.rules = "1";
    start();
    EXPECT_TRUE(sentSince("rsg").empty());
    EXPECT_EQ(banner(), "Chưa đủ người chơi");
    EXPECT_EQ(game->count("setDisplayDealerButton"), 1u);

    // A new bet applied on the same board starts at once with it.
    setup(settings(5000));
    // The mark still stands where sitAtBoard left it, so a size of 1 also proves that the refused
    // start sent nothing.
    const auto sent = sentSince("rsg");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["bc"], 5000);
    EXPECT_EQ(sent[0]["to"], 20);
    EXPECT_EQ(sent[0]["rules"], "1");
    EXPECT_FALSE(sent[0].contains("lc"));
    EXPECT_EQ(g.betCoin, 5000);
}

// Two choices are checked together: when the card list "lc" goes with a start, and which rules are
// used when none are set.
TEST_F(SettingsActions, TheTestCardsAndTheDefaultRulesOfAStart) {
    sitAtBoard();
    auto panel = std::make_shared<hosttest::TestRulePanel>();
    panel->defaultRuleText = "3";
    // The panel reaches the host through this event, and its default text "3" is what game 40
    // falls back to below.
    report(kit::LuatGameEvent(kit::LuatGameEvent::CHANGE_RULE, json::object(), panel));
    auto& g = *host->global;
    struct Case {
        int gameId;
        json lc;
        bool lcSent;
        const char* rules;
    };
    // One card, {5}, is held back, while two, {5, 6}, are sent. Games 41 and 42 keep empty rules
    // although the same panel with its default "3" is still in place.
    for (const auto& c : {Case{40, {5}, false, "3"}, Case{40, {5, 6}, true, "3"},
                          Case{41, json::array(), false, ""}, Case{42, json::array(), false, ""}}) {
        g.gameID = c.gameId;
        // The rules must be emptied in each round: the first round writes "3" into the global
        // state, which would otherwise reach the cases expecting an empty text.
        g.rules = "";
        mark = server.frameCount(0);
        start({{"lc", c.lc}});
        const auto sent = sentSince("rsg");
        ASSERT_EQ(sent.size(), 1u) << c.gameId;
        EXPECT_EQ(sent[0].contains("lc"), c.lcSent) << c.lc;
        // The list is read only where it was sent, because operator[] on a const json object
        // requires the key to exist.
        if (c.lcSent) {
            EXPECT_EQ(sent[0]["lc"], c.lc);
        }
        EXPECT_EQ(sent[0]["rules"], c.rules) << c.gameId;
        EXPECT_EQ(g.rules, c.rules) << c.gameId;
    }
    // One call for each of the four cases: every accepted start hides the button once.
    EXPECT_EQ(game->count("hideStartButton"), 4u);
}

// While a match is running, the owner's new settings must go out as "asfnm" and must not start a
// game with "rsg".
TEST_F(SettingsActions, TheOwnerChangesSettingsForTheNextMatch) {
    sitAtBoard(1001);
    host->global->setIsPlaying(true);
    struct Case {
        int gameId;
        json maxPlayer;
        json cmp;
    };
    // The third value is the expected "cmp". Game 43 passes on the chosen 5, game 200 sends 0 when
    // no maxPlayer is given, and game 40 leaves the field out even though maxPlayer is 5.
    for (const auto& c : {Case{43, 5, 5}, Case{200, nullptr, 0}, Case{40, 5, nullptr}}) {
        host->global->gameID = c.gameId;
        mark = server.frameCount(0);
        auto data = settings(8000);
        data["Solo"] = true;
        // A null case leaves the key out altogether, which is not the same input as a key holding
        // null.
        if (!c.maxPlayer.is_null()) data["maxPlayer"] = c.maxPlayer;
        setup(data);
        EXPECT_TRUE(sentSince("rsg").empty());
        const auto sent = sentSince("asfnm");
        ASSERT_EQ(sent.size(), 1u) << c.gameId;
        EXPECT_EQ(sent[0]["bc"], 8000);
        EXPECT_EQ(sent[0]["isolo"], true);
        // A missing "cmp" is turned into a null json, so a field left out and a field sent as 0
        // stay distinguishable.
        EXPECT_EQ(sent[0].contains("cmp") ? sent[0]["cmp"] : json(), c.cmp) << c.gameId;
    }
}

TEST_F(SettingsActions, InvitingFromTheBoardSkipsThoseAlreadyThere) {
    sitAtBoard(7, true, {{"bc", 1000}, {"to", 20}, {"rules", "1,9"}, {"isolo", 1}});
    host->global->betCoin = 1000;
    // UserId and NickNames are parallel comma lists: 20 goes with u20, 7 with u7 and 30 with u30.
    // Player 7 already sits at the board, so three ids give two requests, and the notice names u7
    // from the second list.
    report(kit::MenuInviteEvent(
        kit::MenuInviteEvent::INVITE,
        {{"UserId", "20,7,30"}, {"NickNames", "u20,u7,u30"}, {"NickName", ""}, {"Position", 3}},
        true));
    const auto sent = sentSince("iv");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0]["uid"], 20);
    EXPECT_EQ(sent[1]["uid"], 30);
    EXPECT_EQ(sent[0]["pos"], 3);
    EXPECT_EQ(sent[0]["bc"], 1000);
    EXPECT_EQ(sent[0]["cmp"], 9);
    // The board's own rules go with the invitation.
    EXPECT_EQ(sent[0]["rules"], "1,9");
    EXPECT_EQ(noticeText(), "Bạn đang ngồi chung bàn với u7");
}

TEST_F(SettingsActions, CreatingABoardIsRefusedWhereItCannotBe) {
    auto& g = *host->global;
    // With 100000 coins the player is not short of money, so the refusals in the loop depend on
    // the game id.
    g.Me()->setVariable("c", 100000);
    struct Case {
        int gameId;
        const char* notice;
    };
    // Games 204 and 205 refuse with a notice, 203 and 45 refuse silently; the bet dialog stays
    // closed in all four.
    for (const auto& c : {Case{204, "Không được phép tạo bàn!"},
                          Case{205, "Không được phép tạo bàn!"}, Case{203, ""}, Case{45, ""}}) {
        // Without hiding the notice, the text from game 205 would still be there when 203 is
        // expected to show none.
        host->globalComponents->compoNotify()->Hide();
        g.gameID = c.gameId;
        report(kit::HeaderEvent(kit::HeaderEvent::TAO_BAN_RIENG, json::object(), true));
        EXPECT_EQ(noticeText(), c.notice) << c.gameId;
        EXPECT_FALSE(host->globalComponents->compoBETDialog()->visible()) << c.gameId;
    }
    g.gameID = 40;
    // Game 40 does allow boards, so here the coins decide: a player with 0 coins is refused even
    // though the minimum bet is 0 too.
    g.Me()->setVariable("c", 0);
    g.minBet = 0;
    report(kit::HeaderEvent(kit::HeaderEvent::TAO_BAN_RIENG, json::object(), true));
    EXPECT_EQ(noticeText(),
              "Tài khoản của bạn hiện có 0 Gold nên không vào bàn chơi được. Vui lòng nạp Gold để "
              "vào bàn chơi.");
}

TEST_F(SettingsActions, ALobbyInvitationChecksTheCoinsOfUsersInTheLobbyOnly) {
    auto& g = *host->global;
    const json room = {3, "lobby", "g1", false, false, false, 0, 500, json::array()};
    // Player 50 has 4999 coins. The bet of 1000 taken 5 times is 5000, so he is exactly one coin
    // short.
    const json users = {{1001, "an", 0, -1, vars({{"c", 50000}, {"bt", 5}})},
                        {50, "bo", 0, -1, vars({{"c", 4999}})}};
    server.send(0, 0, 4, {{"r", room}, {"ul", users}});
    // The coin check needs the user list to have arrived; before that, 50 would look like somebody
    // who is not in the lobby.
    ASSERT_TRUE(waitFor([&] { return g.getUser(50) != nullptr; }));
    ASSERT_TRUE(host->isLobby());
    mark = server.frameCount(0);
    const json invite = {{"UserId", "50"},  {"NickName", "<i>bo</i>"},
                         {"BetCoin", 1000}, {"TimeOut", 20},
                         {"Type", 1},       {"Rule", "1"},
                         {"Solo", false},   {"GopGa", false}};
    g.Me()->setVariable("bt", 5);
    report(kit::MenuInviteEvent(kit::MenuInviteEvent::INVITE_DIALOG, invite, true));
    EXPECT_EQ(noticeText(), "<i>bo</i> cần 5 lần tiền cược");
    EXPECT_TRUE(sentSince("iv").empty());

    auto elsewhere = invite;
    // Player 51 is not in the lobby, so his coins are unknown here and the invitation is sent
    // unchecked. The invite has no Position, which goes out as -1.
    elsewhere["UserId"] = "51";
    report(kit::MenuInviteEvent(kit::MenuInviteEvent::INVITE_DIALOG, elsewhere, true));
    const auto sent = sentSince("iv");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["uid"], 51);
    EXPECT_EQ(sent[0]["pos"], -1);
    EXPECT_EQ(noticeText(), "Đã mời <i>bo</i>");
}

}  // namespace
