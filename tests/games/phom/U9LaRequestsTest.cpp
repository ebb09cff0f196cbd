/*
 * Drives U9LaRequests through a sorv::SorvClient and compares the JSON that goes out with what
 * each call must produce. A request call hands its command and content to the outbox, which sends
 * them on the client's default connection; next() then gives the frame to compare. Calls that must
 * succeed need connect() first. Refused calls are checked by their RequestResult, and also by the
 * trace lines they leave or by which frame comes next.
 */
#include "games/phom/protocol/U9LaRequests.h"

#include <gtest/gtest.h>

#include <functional>

#include "host/api/IOutbox.h"
#include "sorv/SorvClient.h"
#include "sorv/data/RequestCommand.h"
#include "support/GameRequestFixture.h"

namespace {

using nlohmann::json;
using u::Cards;
using u::PhomGuiNoi;
using u::RequestResult;
using u::StartTime;
using u::U9LaRequests;

// The host's outbox as it sends: a move on the socket client's default connection, when one is
// up.
class SocketOutbox : public host::IOutbox {
  public:
    explicit SocketOutbox(sorv::SorvClient* client) : client(client) {}
    // Returns false both for a missing client and for a connection that is down, so the request
    // methods report the two alike, as NOT_CONNECTED.
    bool send(const std::string& command, json content) override {
        return client && client->sendRequestIfConnected(sorv::RequestCommand(command, content));
    }
    void sendExtCommandRequest() override {}
    runtime::ListenerHandle onConnectionClosed(std::function<void()>) override { return {}; }
    void trace(const std::string& line) override { traces.push_back(line); }

    // Not owned. It is public so that a test can set it to null and put it back while requests
    // keeps using the same outbox.
    sorv::SorvClient* client;
    std::vector<std::string> traces;
};

class U9LaRequestsTest : public support::GameRequestFixture {
  protected:
    // Must stay declared above requests: members are built in this order, and requests is given
    // this outbox when it is constructed.
    SocketOutbox outbox{client};
    U9LaRequests requests{outbox};
};

TEST_F(U9LaRequestsTest, EveryRequestGoesOutAsAGameCommandWithItsExactContent) {
    connect();
    const StartTime st = "1700000000123";
    struct Case {
        const char* name;
        std::function<RequestResult()> send;
        json content;
    };
    // The lambdas capture requests and st by reference, which holds because the cases run inside
    // this same test body.
    const Case cases[] = {
        {"discard", [&] { return requests.sendDownCard(27); }, {{"cmd", 2}, {"c", 27}}},
        {"draw without a test card",
         [&] { return requests.sendGetCard(); },
         {{"cmd", 6}, {"crt", -1}}},
        {"draw with the deal tool's card",
         [&] { return requests.sendGetCard(0); },
         {{"cmd", 6}, {"crt", 0}}},
        {"eat",
         [&] {
             // The arguments do not follow the order of the keys: 2 becomes pn, 1 becomes prp, the
             // list becomes lc and 27 becomes c.
             return requests.sendAnPhom(2, 1, {31, 35}, 27, st);
         },
         {{"cmd", 3}, {"lc", {31, 35}}, {"c", 27}, {"pn", 2}, {"prp", 1}, {"st", *st}}},
        {"eat before any deal",
         [&] {
             // With no start time the st key still goes out, as null; dropping the key would fail
             // the comparison.
             return requests.sendAnPhom(1, 4, {0, 1}, 2, std::nullopt);
         },
         {{"cmd", 3}, {"lc", {0, 1}}, {"c", 2}, {"pn", 1}, {"prp", 4}, {"st", nullptr}}},
        {"lay down",
         [&] {
             return requests.sendHaPhom({27, 26, 25, 11, 7, 3});
         },
         {{"cmd", 4}, {"lc", {27, 26, 25, 11, 7, 3}}}},
        {"lay down nothing",
         [&] { return requests.sendHaPhom({}); },
         {{"cmd", 4}, {"lc", json::array()}}},
        {"change a meld: its whole new list",
         [&] {
             return requests.sendDoiPhom(8, {27, 31, 35}, st);
         },
         {{"cmd", 5}, {"st", *st}, {"id", 8}, {"lc", {27, 31, 35}}}},
        {"three cards onto two melds",
         [&] {
             // Each pair is a meld id and its cards. The two pairs for meld 4 stay two entries and
             // are not merged.
             return requests.sendGuiNoi({{4, {31}}, {4, {35}}, {9, {2}}});
         },
         {{"cmd", 7},
          {"pl",
           {{{"ph", 4}, {"lc", {31}}}, {{"ph", 4}, {"lc", {35}}}, {{"ph", 9}, {"lc", {2}}}}}}},
        {"one entry a card",
         [&] {
             // One pair with two cards is split: {4, {31, 35}} goes out as meld 4 with 31, then
             // meld 4 with 35.
             return requests.sendGuiNoi({{4, {31, 35}}});
         },
         {{"cmd", 7}, {"pl", {{{"ph", 4}, {"lc", {31}}}, {{"ph", 4}, {"lc", {35}}}}}}},
        {"auto win", [&] { return requests.sendAutoWin(); }, {{"cmd", 1}}},
        {"set or run",
         [&] {
             // The third argument goes out as sc and the fourth as lpns. The list 27, 26, 25, 31,
             // 35 is in no sorted order, so sorting it before sending would fail here.
             return requests.sendSelectPhomLong(3, {27, 26, 25}, {27, 26, 25, 31, 35}, {35, 31, 27},
                                                st, {{18, 14, 10}});
         },
         {{"cmd", 14},
          {"pn", 3},
          {"lc", {27, 26, 25}},
          {"lpns", {35, 31, 27}},
          {"sc", {27, 26, 25, 31, 35}},
          {"st", *st},
          {"lpa", {{18, 14, 10}}}}},
        {"set or run without eaten melds",
         [&] {
             // Empty lists keep their keys and go out as empty arrays, not as null.
             return requests.sendSelectPhomLong(1, {2, 1, 0}, {}, {}, "9", {});
         },
         {{"cmd", 14},
          {"pn", 1},
          {"lc", {2, 1, 0}},
          {"lpns", json::array()},
          {"sc", json::array()},
          {"st", "9"},
          {"lpa", json::array()}}},
        {"skip sending", [&] { return requests.sendSkipSendCard(st); }, {{"cmd", 94}, {"st", *st}}},
        {"skip sending before any deal",
         [&] { return requests.sendSkipSendCard(std::nullopt); },
         {{"cmd", 94}, {"st", nullptr}}},
        {"U", [&] { return requests.sendRequestU(); }, {{"cmd", 15}}},
        {"auto move", [&] { return requests.sendAutoMove(2); }, {{"cmd", 10}, {"pn", 2}}},
        {"reconnect with a 64-bit id",
         [&] { return requests.sendUserReconnect(9007199254740993LL); },
         {{"cmd", 17}, {"uid", 9007199254740993LL}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.send(), RequestResult::SENT);
        // One frame is taken for each request. A call that sent two would shift the later cases
        // onto the wrong frame.
        const auto f = next();
        EXPECT_EQ(f.controllerId, 1);
        EXPECT_EQ(f.requestId, 0);
        // Compares the whole object, so an extra key fails as surely as a missing one.
        EXPECT_EQ(f.content, (json{{"c", "g"}, {"p", c.content}}));
        const json& p = f.content["p"];
        // Needed beside the comparison above, because nlohmann::json treats 2 and 2.0 as equal;
        // only the type test catches a number sent as floating point.
        EXPECT_TRUE(p["cmd"].is_number_integer());
        // contains() comes first because p is const, and operator[] on a const json must not be
        // asked for a key that is absent.
        for (const char* key : {"c", "pn", "prp", "crt", "id", "uid"})
            EXPECT_TRUE(!p.contains(key) || p[key].is_number_integer()) << key;
        // The stamp is text or null, never a number.
        EXPECT_TRUE(!p.contains("st") || p["st"].is_string() || p["st"].is_null());
    }
}

TEST_F(U9LaRequestsTest, EatAndChoiceSendNothingWithoutAPlayerNumber) {
    connect();
    // Player numbers start at 1, so 0 is the nearest value that must be refused.
    for (int pn : {0, -1}) {
        EXPECT_EQ(requests.sendAnPhom(pn, 1, {31, 35}, 27, "1"), RequestResult::NOT_A_PLAYER);
        EXPECT_EQ(requests.sendSelectPhomLong(pn, {1}, {1}, {1}, "1", {}),
                  RequestResult::NOT_A_PLAYER);
    }
    // The next request is the next frame: nothing went out before it.
    ASSERT_EQ(requests.sendRequestU(), RequestResult::SENT);
    // A frame leaked by a refused call would arrive first and show cmd 3 or 14 instead of 15.
    EXPECT_EQ(next().content["p"]["cmd"], 15);
}

TEST_F(U9LaRequestsTest, ARequestWhileTheConnectionIsDownReportsIt) {
    // No connect() yet, so the outbox's send gives false and the call reports it instead of
    // waiting.
    EXPECT_EQ(requests.sendDownCard(7), RequestResult::NOT_CONNECTED);
    EXPECT_EQ(requests.sendAnPhom(1, 4, {0, 1}, 2, "1"), RequestResult::NOT_CONNECTED);
    client->defaultSocket = "";
    EXPECT_EQ(requests.sendGetCard(), RequestResult::NOT_CONNECTED);
    client->defaultSocket = key;
    outbox.client = nullptr;
    EXPECT_EQ(requests.sendRequestU(), RequestResult::NOT_CONNECTED);
    // The client and the default socket are both back in place before connect(), since the last
    // part tests a connection that was up and then dropped.
    outbox.client = client;
    // Each move that did not go out leaves its line in the debug log.
    EXPECT_EQ(outbox.traces,
              (std::vector<std::string>{"sendDownCard not sent", "sendAnPhom not sent",
                                        "sendGetCard not sent", "sendRequestU not sent"}));

    connect();
    server.close(0);
    // The client learns of the close only while the loop runs; a request made before that could
    // still find the connection up.
    ASSERT_TRUE(loop.runUntil([&] { return !client->isConnected(key); }, 5000));
    EXPECT_EQ(requests.sendHaPhom({1, 2, 3}), RequestResult::NOT_CONNECTED);
    EXPECT_EQ(requests.sendSkipSendCard("1"), RequestResult::NOT_CONNECTED);
}

}  // namespace
