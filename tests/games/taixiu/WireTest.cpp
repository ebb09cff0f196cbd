/*
 * Checks the conversion between the dice game's JSON messages and its typed structs, in both
 * directions. The reader tests feed well-formed, mistyped and empty contents and pin what each
 * field falls back to, so that a bad message gives defaults and not an exception. The writer tests
 * compare the dumped text character by character, and some of their output is passed back through
 * the reader. The tests share no changing state, only the constant list of empty contents.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "games/taixiu/protocol/TaiXiuWireReader.h"
#include "games/taixiu/protocol/TaiXiuWireWriter.h"

namespace {

using nlohmann::json;
using namespace taixiu;
using R = TaiXiuWireReader;
using W = TaiXiuWireWriter;

// Contents that carry nothing the readers can take.
const json kEmpty[] = {json::object(), json(nullptr), json::array(), json(5), json("x")};

// Zero is a real command, so "no command" needs an empty optional and cannot be a default number.
// The boolean is among the refused values because the JSON library would convert true to 1 if
// asked for an int.
TEST(TaiXiuWire, TheCommandIsANumberOrNothing) {
    EXPECT_EQ(R::command({{"cmd", 99}}), 99);
    EXPECT_EQ(R::command({{"cmd", 2000}}), 2000);
    EXPECT_EQ(R::command({{"cmd", 7}}), 7);
    EXPECT_EQ(R::command({{"cmd", 0}}), 0);
    // Not read as 0, a bet broadcast.
    for (const json& c : {json::object(), json{{"cmd", "0"}}, json{{"cmd", nullptr}},
                          json{{"cmd", true}}, json(nullptr), json::array()})
        EXPECT_FALSE(R::command(c)) << c.dump();
}

TEST(TaiXiuWire, StartGameAndBetBroadcast) {
    // The owner id is larger than 32 bits can hold, so narrowing it anywhere on the way would show
    // here.
    const auto start =
        R::startGame({{"cmd", 2}, {"wbt", 25}, {"md5r", "9f86d08"}, {"oid", 9000000000001}});
    EXPECT_EQ(start.waitingBetTime, 25);
    EXPECT_EQ(start.ownerId, 9000000000001);
    EXPECT_TRUE(start.md5Result.empty());  // dropped

    const auto bet = R::datCuoc({{"cmd", 0}, {"cid", 12}, {"uid", 1001}, {"bco", 1500000.5}});
    EXPECT_EQ(bet.cuocId, 12);
    EXPECT_EQ(bet.userId, 1001);
    EXPECT_EQ(bet.betCoin, 1500000.5);

    // Wrong types and missing keys read as the defaults.
    const auto odd = R::datCuoc({{"cid", "12"}, {"uid", "1001"}, {"bco", "5000"}});
    // Text is not parsed even when it holds digits. Ids fall back to 0, but an amount falls back
    // to NaN, which keeps a missing amount apart from a bet of 0. NaN is unequal even to itself,
    // hence isnan.
    EXPECT_EQ(odd.cuocId, 0);
    EXPECT_EQ(odd.userId, 0);
    EXPECT_TRUE(std::isnan(odd.betCoin));
    // A fractional time is cut, not rounded: 12.9 gives 12.
    EXPECT_EQ(R::startGame({{"wbt", 12.9}, {"oid", -1.5}}).waitingBetTime, 12);
    // Neither 1e300 nor the largest unsigned 64-bit value fits a signed 64-bit integer. A plain
    // cast would be undefined for the first and would typically turn the second into -1, so both
    // must read as 0.
    EXPECT_EQ(R::startGame({{"oid", 1e300}}).ownerId, 0);
    EXPECT_EQ(R::startGame({{"oid", 18446744073709551615u}}).ownerId, 0);
    for (const json& c : kEmpty) {
        EXPECT_EQ(R::startGame(c).waitingBetTime, 0);
        EXPECT_EQ(R::startGame(c).ownerId, 0);
        EXPECT_EQ(R::datCuoc(c).cuocId, 0);
        EXPECT_TRUE(std::isnan(R::datCuoc(c).betCoin));
    }
}

// The faces are either three values from 1 to 6 or nothing at all, so callers have to test the
// optional before using it. Two faces, four faces, a 7 and a bare number are all refused.
TEST(TaiXiuWire, BettingClosedWithItsDice) {
    const auto m = R::waitingBetTimeOut(
        {{"cmd", 3}, {"or", "4,4,6"}, {"ek", "k3y"}, {"lnnrl", {"an", 5, "binh"}}, {"dlrl", true}});
    EXPECT_EQ(m.faces, (DiceFaces{4, 4, 6}));
    EXPECT_EQ(m.encryptKey, "k3y");  // kept as it came, never checked
    // The number 5 becomes an empty name and is not skipped, so the names after it keep their
    // positions.
    EXPECT_EQ(m.listNickNameRulan, (std::vector<std::string>{"an", "", "binh"}));
    EXPECT_TRUE(m.displayRulan);

    // An "or" without three faces is reported, not read past its end.
    for (const json& orValue : {json("4,4"), json("4,4,7"), json("4,4,6,1"), json(446), json()})
        EXPECT_FALSE(R::waitingBetTimeOut({{"or", orValue}}).faces) << orValue.dump();
    for (const json& c : kEmpty) {
        const auto none = R::waitingBetTimeOut(c);
        EXPECT_FALSE(none.faces);
        EXPECT_TRUE(none.listNickNameRulan.empty());
        EXPECT_FALSE(none.displayRulan);  // absent "dlrl" is false
    }
    EXPECT_FALSE(R::waitingBetTimeOut({{"dlrl", 0}}).displayRulan);
    // A lone string is not taken as a list of one name.
    EXPECT_TRUE(R::waitingBetTimeOut({{"lnnrl", "an"}}).listNickNameRulan.empty());
}

// The key "cif" is used at two levels: the outer one lists users, the inner one the bets of one
// user. Broken entries are kept as blank ones at both levels, so the counts match what was sent.
TEST(TaiXiuWire, BetListsOfTheListReplyAndTheSnapshot) {
    const json list = {{"cmd", 1},
                       {"cif",
                        {{{"nn", "an"}, {"cif", {{{"cid", 49}, {"bco", 5000}}, {{"cid", 3}}}}},
                         {{"nn", "binh"}},
                         7,
                         {{"nn", 8}, {"cif", {{{"cid", 50}, {"bco", 1e9}}, "x"}}}}}};
    const auto reply = R::listCuoc(list);
    // The size is asserted, not just expected, because the lines below index into the list and
    // must not run on a shorter one.
    ASSERT_EQ(reply.users.size(), 4u);
    EXPECT_EQ(reply.users[0].nickName, "an");
    ASSERT_EQ(reply.users[0].bets.size(), 2u);
    EXPECT_EQ(reply.users[0].bets[0].cuocId, 49);
    EXPECT_EQ(reply.users[0].bets[0].betCoin, 5000);
    EXPECT_TRUE(std::isnan(reply.users[0].bets[1].betCoin));
    EXPECT_TRUE(reply.users[1].bets.empty());
    // The bare 7 in the list still yields a user, one without name or bets.
    EXPECT_TRUE(reply.users[2].nickName.empty() && reply.users[2].bets.empty());
    EXPECT_TRUE(reply.users[3].nickName.empty());
    // The unreadable name does not cost this user the bets: the first is read normally, and the
    // "x" becomes a bet with id 0.
    ASSERT_EQ(reply.users[3].bets.size(), 2u);
    EXPECT_EQ(reply.users[3].bets[1].cuocId, 0);
    for (const json& c : kEmpty)
        EXPECT_TRUE(R::listCuoc(c).users.empty());

    // The snapshot names its users by "uid", where the list reply uses "nn". The outer "uid" and
    // "ab" belong to the receiving player and sit beside the list.
    const auto gd = R::gameData(
        {{"wbt", 0},
         {"oid", 77},
         {"incl", true},
         {"uid", 1001},
         {"ab", 250000},
         {"cif",
          {{{"uid", 1001}, {"cif", {{{"cid", 22}, {"bco", 1000}}}}}, {{"uid", 9000000000002}}}}});
    EXPECT_EQ(gd.waitingBetTime, 0);
    EXPECT_EQ(gd.ownerId, 77);
    EXPECT_TRUE(gd.isNhaCaiLeave);
    EXPECT_EQ(gd.userId, 1001);
    EXPECT_EQ(gd.alreadyBet, 250000);
    ASSERT_EQ(gd.users.size(), 2u);
    EXPECT_EQ(gd.users[0].userId, 1001);
    EXPECT_EQ(gd.users[0].bets[0].cuocId, 22);
    EXPECT_EQ(gd.users[1].userId, 9000000000002);
    EXPECT_TRUE(gd.users[1].bets.empty());
    for (const json& c : kEmpty) {
        const auto none = R::gameData(c);
        EXPECT_TRUE(none.users.empty());
        EXPECT_FALSE(none.isNhaCaiLeave);
        EXPECT_EQ(none.userId, 0);
        EXPECT_TRUE(std::isnan(none.alreadyBet));
    }
    // The list is spelled out with json::array because braces around a single object can collapse
    // into that object, which would then not be a list.
    EXPECT_EQ(R::gameData({{"cif", json::array({json{{"uid", 1}}})}}).users.size(), 1u);
    EXPECT_TRUE(R::gameData({{"cif", "x"}, {"incl", "yes"}}).users.empty());
}

TEST(TaiXiuWire, RecentResultsAndRoomUsers) {
    // Each result is one text of three parts divided by bars: bet ids, faces, match number.
    // "49,3|3,3,5|8812" reads as ids 49 and 3, faces 3, 3, 5 and match 8812.
    const auto recent = R::listRecentResult(
        {{"cmd", 99}, {"l5rr", {"49,3|3,3,5|8812", "49|1,2|5", 12, "|6,6,6|8813"}}});
    // Entries that cannot be read stay in the list as empty optionals, so four sent give four
    // back, and callers must test each one before using it.
    ASSERT_EQ(recent.results.size(), 4u);
    ASSERT_TRUE(recent.results[0]);
    EXPECT_EQ(recent.results[0]->cuocIds, (std::vector<int>{49, 3}));
    EXPECT_EQ(recent.results[0]->faces, (DiceFaces{3, 3, 5}));
    EXPECT_EQ(recent.results[0]->matchId, 8812);
    EXPECT_FALSE(recent.results[1]);  // two faces
    EXPECT_FALSE(recent.results[2]);  // no text
    ASSERT_TRUE(recent.results[3]);
    // Nothing before the first bar means no ids. It neither gives an id 0 nor spoils the entry.
    EXPECT_TRUE(recent.results[3]->cuocIds.empty());

    const auto users =
        R::listUserInRoom({{"cmd", 10}, {"aru", {{{"nn", "an"}, {"c", 9.5e9}}, {{"c", "5"}}}}});
    ASSERT_EQ(users.users.size(), 2u);
    EXPECT_EQ(users.users[0].nickName, "an");
    EXPECT_EQ(users.users[0].coin, 9.5e9);
    EXPECT_TRUE(users.users[1].nickName.empty());
    // The coin came as the text "5", so it is NaN like any other amount of the wrong type.
    EXPECT_TRUE(std::isnan(users.users[1].coin));
    for (const json& c : kEmpty) {
        EXPECT_TRUE(R::listRecentResult(c).results.empty());
        EXPECT_TRUE(R::listUserInRoom(c).users.empty());
    }
}

TEST(TaiXiuWire, TheServersMessagesAsTheStandInWritesThem) {
    struct Case {
        const char* what;
        json written;
        const char* wire;
    };
    // The expected texts list their keys alphabetically because the JSON library stores objects
    // sorted, whatever order the writer fills them in. The list reply leaves out the user id and
    // the snapshot leaves out the nickname, although both are written from the same kind of user
    // entry.
    const Case cases[] = {
        {"start", W::startGame({25, "9f86d08", 9000000000001}),
         R"({"cmd":2,"md5r":"9f86d08","oid":9000000000001,"wbt":25})"},
        {"closed", W::waitingBetTimeOut({DiceFaces{4, 4, 6}, "k3y", {"an"}, true}),
         R"({"cmd":3,"dlrl":true,"ek":"k3y","lnnrl":["an"],"or":"4,4,6"})"},
        {"list", W::listCuoc({{{0, "an", {{49, 5000}, {3, 0.5}}}}}),
         R"({"cif":[{"cif":[{"bco":5000,"cid":49},{"bco":0.5,"cid":3}],"nn":"an"}],"cmd":1})"},
        {"bet", W::datCuoc({12, 1001, 1500000}), R"({"bco":1500000,"cid":12,"cmd":0,"uid":1001})"},
        {"cancel", W::cancelGame(), R"({"cmd":6})"},
        {"recent", W::listRecentResult({{{49, 3}, {3, 3, 5}, 8812}}),
         R"({"cmd":99,"l5rr":["49,3|3,3,5|8812"]})"},
        {"users", W::listUserInRoom({{{"an", 9500000000}}}),
         R"({"aru":[{"c":9500000000,"nn":"an"}],"cmd":10})"},
        {"item", W::buyItem(), R"({"cmd":2000})"},
        {"snapshot", W::gameData({7, 77, true, 1001, 250000, {{1001, "", {{22, 1000}}}}}),
         R"({"ab":250000,"cif":[{"cif":[{"bco":1000,"cid":22}],"uid":1001}],"incl":true,)"
         R"("oid":77,"uid":1001,"wbt":7})"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.written.dump(), c.wire) << c.what;

    // And the client reads back what the stand-in meant.
    const auto bet = R::datCuoc(W::datCuoc({12, 1001, 1500000}));
    EXPECT_EQ(bet.cuocId, 12);
    EXPECT_EQ(bet.userId, 1001);
    const auto gd =
        R::gameData(W::gameData({7, 77, true, 1001, 250000, {{1001, "", {{22, 1000}}}}}));
    EXPECT_EQ(gd.users[0].bets[0].betCoin, 1000);
    // The faces are joined into "1,2,3" by the writer and split again by the reader, so both must
    // agree on the separator.
    EXPECT_EQ(R::waitingBetTimeOut(W::waitingBetTimeOut({DiceFaces{1, 2, 3}, "", {}, false})).faces,
              (DiceFaces{1, 2, 3}));
}

TEST(TaiXiuWire, TheClientsRequestsKeepIntegersIntegers) {
    EXPECT_EQ(W::datCuocRequest(12, 5000).dump(), R"({"bco":5000,"cid":12,"cmd":0})");
    EXPECT_EQ(W::datCuocRequest(52, 2000000000).dump(), R"({"bco":2000000000,"cid":52,"cmd":0})");
    EXPECT_EQ(W::datCuocRequest(1, 0.5).dump(), R"({"bco":0.5,"cid":1,"cmd":0})");
    EXPECT_EQ(W::getListBetRequest().dump(), R"({"cmd":1})");
    EXPECT_EQ(W::getListUserInBoardRequest().dump(), R"({"cmd":10})");
    // The stand-in reads a bet request with the broadcast's reader.
    const auto request = R::datCuoc(W::datCuocRequest(12, 5000));
    EXPECT_EQ(request.cuocId, 12);
    EXPECT_EQ(request.betCoin, 5000);
    // A request carries no user id, so the reader gives 0 and the receiver has to know the sender
    // by other means.
    EXPECT_EQ(request.userId, 0);
}

}  // namespace
