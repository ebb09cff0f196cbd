// The host's session and board state, its predicates and its settings.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "HostFixture.h"
#include "host/api/GlobalConstants.h"
#include "support/GameServer.h"

using host::Global;
using hosttest::HostFixture;

namespace {

TEST_F(HostFixture, GamePredicatesFollowTheGameId) {
    auto& g = *host->global;
    // The id 251 counts with 40, and 250 has predicates of its own, which 44 does not share.
    // Reconnecting and isGame4 are independent of each other: 45 has the first without the second,
    // 44 the reverse. An id of 0 answers no to everything.
    struct Case {
        int id;
        bool tlmn, chan, reconnect, game4;
    } cases[] = {
        {40, true, false, true, true},    {251, true, false, true, true},
        {250, false, true, true, true},   {44, false, false, false, true},
        {45, false, false, true, false},  {34, false, false, true, true},
        {43, false, false, false, true},  {206, false, false, false, false},
        {203, false, false, false, true}, {0, false, false, false, false},
    };
    for (const auto& c : cases) {
        g.gameID = c.id;
        EXPECT_EQ(g.isGameTLMN(), c.tlmn) << c.id;
        EXPECT_EQ(g.isGameDanhChan(), c.chan) << c.id;
        EXPECT_EQ(g.isGameDanhChan250(), c.chan) << c.id;
        EXPECT_EQ(g.enableReconnect(), c.reconnect) << c.id;
        // Unlike the others this one is static and takes the id as an argument, so it does not
        // depend on the current gameID.
        EXPECT_EQ(Global::isGame4(c.id), c.game4) << c.id;
    }
}

TEST(GlobalTable, IconIdsOfUserCategories) {
    // The rows sit on both ends of the wider ranges, so a bound moved by one is caught: 9 and 40
    // give icon 5, 41 and 80 give 6, and 81 gives 7 as 999 does. Zero and negative categories fall
    // back to icon 1.
    struct Case {
        int category, icon;
    } cases[] = {{1, 1},  {3, 2},  {5, 3},  {8, 4},   {9, 5}, {40, 5},
                 {41, 6}, {80, 6}, {81, 7}, {999, 7}, {0, 1}, {-4, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(Global::getIconIdBy(c.category), c.icon) << c.category;
}

TEST(GlobalTable, GameNames) {
    // Several ids may share a name, as 40 and 251 do. An unknown id gives its own number as text,
    // so 999 reads "999".
    struct Case {
        int id;
        const char* name;
    } cases[] = {{34, "Mậu binh"}, {42, "Xì tố"},  {40, "TLMN"},      {251, "TLMN"},
                 {41, "Phỏm"},     {43, "Poker"},  {44, "Đánh Chắn"}, {250, "Đánh Chắn"},
                 {45, "Tài xỉu"},  {200, "Liêng"}, {201, "Sâm lốc"},  {202, "Cờ Cá Ngựa"},
                 {203, "Bar"},     {204, "Keno"},  {205, "Quay Số"},  {206, "Cờ Tướng"},
                 {207, "Cờ Úp"},   {999, "999"}};
    for (const auto& c : cases)
        EXPECT_EQ(Global::GetGameName(c.id, true), c.name) << c.id;
}

TEST_F(HostFixture, HiddenNameStageAndItsMasks) {
    auto& g = *host->global;
    auto tour = board(11, "Giai 1", {{"rti", 5}});
    enter(tour, 1001, 1, {}, true);
    // Names are hidden in stages 1 to 7 of a tournament. The mask carries the stage number up to 5
    // and stays there, so stage 4 gives "matna4.jpg" while 6 and 7 give "matna5.jpg". Stages 0 and
    // 8 lie outside and get the plain mask.
    struct Case {
        int tourId;
        bool hidden;
        const char* mask;
    } cases[] = {{0, false, "matna.jpg"}, {1, true, "matna1.jpg"}, {4, true, "matna4.jpg"},
                 {6, true, "matna5.jpg"}, {7, true, "matna5.jpg"}, {8, false, "matna.jpg"}};
    for (const auto& c : cases) {
        g.tourId = c.tourId;
        EXPECT_EQ(g.isVongGiauMat(), c.hidden) << c.tourId;
        EXPECT_EQ(g.defaultAvatar(), c.mask) << c.tourId;
    }
    auto normal = board(12, "Ban 2", {{"rti", 2}});
    enter(normal, 1001, 1, {}, true);
    // Stage 3 would hide names in a tournament; the room type 2 alone makes the answer false.
    g.tourId = 3;
    EXPECT_FALSE(g.isVongGiauMat());
}

TEST_F(HostFixture, JackpotOnlyInXiToVipBoardsWithItsRule) {
    auto& g = *host->global;
    // Game 42, room type 3 and rule 9 are all required. The three middle rows each break one of
    // them, and the last shows that empty rules count as no rule 9.
    struct Case {
        int game, type;
        const char* rules;
        bool jackpot;
    } cases[] = {{42, 3, "1,9", true},
                 {42, 2, "1,9", false},
                 {42, 3, "1", false},
                 {40, 3, "9", false},
                 {42, 3, "", false}};
    for (const auto& c : cases) {
        g.gameID = c.game;
        auto room = board(20, "b", {{"rti", c.type}, {"rules", c.rules}});
        enter(room, 1001, 1, {}, true);
        EXPECT_EQ(g.hasJackpot(), c.jackpot) << c.game << " " << c.type << " " << c.rules;
    }
}

TEST_F(HostFixture, SettingsAreReadLiveByTheirGetters) {
    install();
    auto& g = *host->global;
    EXPECT_EQ(g.secondsToUpdate, 300);
    EXPECT_EQ(g.timeDisplayEmotion(), 4);
    EXPECT_EQ(g.cannotSitDownMessage(), "Bạn cần {0} lần tiền cược");
    EXPECT_EQ(g.listEmotionPath(), (std::vector<std::string>{"cuoi.anim", "khoc.anim"}));
    EXPECT_EQ(g.WS_API.value("NAP_TIEN", ""), "naptien&uid={0}");
    EXPECT_EQ(g.cannotGiveItemBarViewerMessage(), "Người xem không thể tặng Item Bar");
    // Missing keys have no defaults.
    EXPECT_EQ(g.kickUserMessage(), "");
    // A missing number reads as 0, just as a missing text reads as an empty string.
    EXPECT_EQ(g.maxUserInLobby(), 0);
    g.gameID = 40;
    EXPECT_EQ(g.huongDanChoiGameURL(), "http://guide.test/tlmn");
    g.gameID = 45;
    // A game without a guide in the settings gives an empty address rather than that of the game
    // before.
    EXPECT_EQ(g.huongDanChoiGameURL(), "");

    // Every text key reads its own value.
    nlohmann::json all = nlohmann::json::object();
// The list of settings is expanded twice. Here it writes for each key a value made from the key
// itself, so no two keys share one; below it compares each getter with the value of its own key. A
// getter that read a neighbour's key would therefore fail, and a setting added to the list is
// covered without a change here.
#define VTOLA_X(getter, key) all[key] = std::string("v-") + key;
    VTOLA_HOST_TEXT_SETTINGS(VTOLA_X)
#undef VTOLA_X
    g.updateConfig({{"config", all}});
#define VTOLA_X(getter, key) EXPECT_EQ(g.getter(), std::string("v-") + key);
    VTOLA_HOST_TEXT_SETTINGS(VTOLA_X)
#undef VTOLA_X
    // A period that is missing or not positive switches the play-time report off.
    for (const nlohmann::json& minutes :
         {nlohmann::json(0), nlohmann::json(-3), nlohmann::json()}) {
        // The last of the three values is a JSON null, which has to be accepted like a number that
        // is not positive.
        g.updateConfig({{"config", {{"TimeToUpdateTimePlay", minutes}}}});
        EXPECT_EQ(g.secondsToUpdate, 0) << minutes;
    }
}

TEST_F(HostFixture, WebConfigurationIsTakenIn) {
    install();
    auto& g = *host->global;
    // Set beforehand so that the false expected at the end shows that taking in the configuration
    // clears it.
    g.isLoginOtherSession = true;
    host->setWebConfig({{"userId", 9007199254740993LL},
                        {"email", "an@test.vn"},
                        {"pass", "h"},
                        {"gameId", 251},
                        {"serverAndPort", "game.test:4000"}});
    // The id is kept as a double and this one is over 2^53, so its last digit cannot be relied on.
    // The check asks just that it was not cut to 32 bits, whose range ends below 4294967296.
    EXPECT_GT(g.myUserId, 4294967296.0);
    EXPECT_EQ(g.myEmail, "an@test.vn");
    EXPECT_EQ(g.myPassword, "h");
    EXPECT_EQ(g.gameID, 251);
    EXPECT_EQ(g.socketKey, "game.test:4000");
    // The zone is not among the values passed in; the host supplies it.
    EXPECT_EQ(g.zoneName, "VTola");
    EXPECT_FALSE(g.isLoginOtherSession);
}

TEST_F(HostFixture, BoardResetKeepsWhatOutlivesABoard) {
    auto& g = *host->global;
    // Before the first reset the bet and the dealer are unknown, which is NaN and not 0. NaN is
    // unequal to itself, so isnan is needed in place of EXPECT_EQ.
    EXPECT_TRUE(std::isnan(g.betCoin));
    EXPECT_TRUE(std::isnan(g.dealerId));
    // The game id comes before the reset because the turn time it restores depends on it: 30 in
    // game 34 and 10 in game 40.
    g.gameID = 34;
    g.betCoin = 5000;
    g.isSolo = true;
    g.maxPlayer = 4;
    g.listUserWillBeStandUp = {3, 4};
    g.isStandUpAfterPlaying = true;
    g.setIsPlaying(true);
    g.resetBoardInfo();
    EXPECT_EQ(g.betTime, 30);
    EXPECT_EQ(g.betCoin, 0);
    EXPECT_EQ(g.dealerId, 0);
    EXPECT_FALSE(g.isPlaying());
    EXPECT_TRUE(g.listUserWillBeStandUp.empty());
    EXPECT_FALSE(g.isStandUpAfterPlaying);
    // Solo play and the number of seats are not cleared by the reset, unlike the bet, the dealer
    // and the stand-up list.
    EXPECT_TRUE(g.isSolo);
    EXPECT_EQ(g.maxPlayer, 4);
    g.gameID = 40;
    g.resetBoardInfo();
    EXPECT_EQ(g.betTime, 10);
}

// Played seconds add up across matches and are reported every configured period.
class PlayTime : public HostFixture {
  protected:
    support::GameServer server;
};

TEST_F(PlayTime, ReportsOncePerPeriodOfPlayedSeconds) {
    auto game = install();
    auto& g = *host->global;
    // The server is told how to answer before the client connects, or the handshake would find no
    // reply.
    server.answerHandshakes("token-1");
    auto& socket = sorv::SorvClient::getInstance();
    socket.defaultSocket = server.socketKey();
    socket.connectSocket(server.socketKey());
    // The connection is made by the running loop, so the test waits for it; frames sent before it
    // is up could not be counted.
    ASSERT_TRUE(loop.runUntil([&] { return socket.isConnected(server.socketKey()); }));
    auto table = board(30, "Ban 30");
    auto me = enter(table, 1001, 1, {}, true);
    // Counts the "utp" messages among the frames of the server's first connection. A message
    // without the key "c" reads as an empty command and is passed over.
    const auto reports = [&] {
        size_t n = 0;
        for (const auto& f : server.frames(0))
            if (f.content.value("c", "") == "utp") ++n;
        return n;
    };

    game->playing[1001] = true;
    g.startTimerToUpdateTimePlay();
    loop.advance(200 * 1000);  // 200 s of the first match
    // Stopping must keep the 200 seconds. The second start goes on from there, so 200 + 99 gives
    // 299, and the 50 seconds without play in between add nothing.
    g.stopTimerToUpdateTimePlay();
    game->playing[1001] = false;
    g.startTimerToUpdateTimePlay();
    loop.advance(50 * 1000);  // watching counts nothing
    game->playing[1001] = true;
    loop.advance(99 * 1000);
    EXPECT_EQ(g.countTimePlay(), 299);
    // The condition is never true, so the loop runs for its whole limit of 50. A report sent too
    // early gets time to arrive and would spoil the count of 0.
    loop.runUntil([&] { return false; }, 50);
    EXPECT_EQ(reports(), 0u);
    loop.advance(1000);  // the 300th played second
    ASSERT_TRUE(loop.runUntil([&] { return reports() == 1; }));
    for (const auto& f : server.frames(0)) {
        if (f.content.value("c", "") == "utp") {
            // The 300 played seconds go out as 5, so the report is in minutes.
            EXPECT_EQ(f.content["p"], (nlohmann::json{{"mutc", 5}}));
        }
    }
    // Sending the report starts the next period from 0.
    EXPECT_EQ(g.countTimePlay(), 0);
    // The timer is stopped so that it does not go on counting after the test's end.
    g.stopTimerToUpdateTimePlay();
}

}  // namespace
