#include <gtest/gtest.h>

#include <functional>

#include "games/samloc/protocol/SamLocRequests.h"
#include "sorv/SF.h"
#include "sorv/SorvFixture.h"
#include "support/GameServer.h"
#include "support/LogCapture.h"

namespace {

using nlohmann::json;
using samloc::RequestResult;
using samloc::SamLocRequests;

class SamLocRequestsTest : public sorvtest::SorvFixture {
  protected:
    SamLocRequestsTest() : key(server.socketKey()) {
        client->defaultSocket = key;
        sorv::SF::socket = client;
    }
    ~SamLocRequestsTest() override { sorv::SF::socket = nullptr; }

    // Connected once the client's handshake has arrived.
    void connect() {
        client->connectSocket(key, 3000, 5, 20000);
        ASSERT_TRUE(loop.runUntil([&] { return server.frameCount(0) >= 1; }, 5000));
        seen = 1;
    }
    // The next frame the server got after those already looked at.
    support::GameFrame next() {
        const size_t want = ++seen;
        EXPECT_TRUE(loop.runUntil([&] { return server.frameCount(0) >= want; }, 5000));
        const auto frames = server.frames(0);
        return frames.size() >= want ? frames[want - 1] : support::GameFrame{};
    }

    support::GameServer server;
    std::string key;
    size_t seen = 0;
};

TEST_F(SamLocRequestsTest, RequestsGoOutAsGameCommandsWithTheirExactContent) {
    connect();
    struct Case {
        const char* name;
        std::function<RequestResult()> send;
        json content;
    };
    const json st = "1700000000123";
    const Case cases[] = {
        {"play",
         [&] {
             return SamLocRequests::sendDownCard({51, 30, 2}, 3, st);
         },
         {{"cmd", 2}, {"c", {51, 30, 2}}, {"pn", 3}, {"st", st}}},
        {"single",
         [&] { return SamLocRequests::sendDownCard({0}, 1, st); },
         {{"cmd", 2}, {"c", {0}}, {"pn", 1}, {"st", st}}},
        {"pass",
         [&] { return SamLocRequests::sendPassPlay(2, st); },
         {{"cmd", 3}, {"pn", 2}, {"st", st}}},
        {"sâm",
         [&] { return SamLocRequests::sendSamRequest(true, 4); },
         {{"cmd", 11}, {"is", true}}},
        {"no sâm",
         [&] { return SamLocRequests::sendSamRequest(false, 1); },
         {{"cmd", 11}, {"is", false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.send(), RequestResult::SENT);
        const auto f = next();
        EXPECT_EQ(f.controllerId, 1);
        EXPECT_EQ(f.requestId, 0);
        EXPECT_EQ(f.content, (json{{"c", "g"}, {"p", c.content}}));
        // Integers and booleans, not numbers of another kind.
        const json& p = f.content["p"];
        EXPECT_TRUE(p["cmd"].is_number_integer());
        EXPECT_TRUE(!p.contains("pn") || p["pn"].is_number_integer());
        EXPECT_TRUE(!p.contains("is") || p["is"].is_boolean());
        for (const auto& id : p.value("c", json::array()))
            EXPECT_TRUE(id.is_number_integer());
    }
}

TEST_F(SamLocRequestsTest, TheStartTimeComesBackAsTheDealSentIt) {
    connect();
    for (const json& st :
         {json("1700000000123"), json(1700000000123LL), json(1.7e12), json("x 1"), json("")}) {
        SCOPED_TRACE(st.dump());
        ASSERT_EQ(SamLocRequests::sendDownCard({7}, 1, st), RequestResult::SENT);
        const json down = next().content["p"]["st"];
        ASSERT_EQ(SamLocRequests::sendPassPlay(1, st), RequestResult::SENT);
        const json pass = next().content["p"]["st"];
        // The same text on the wire: a text stays a text, a number the same number.
        for (const json& echoed : {down, pass}) {
            EXPECT_EQ(echoed.is_string(), st.is_string());
            EXPECT_EQ(echoed.is_number_float(), st.is_number_float());
            EXPECT_EQ(echoed.dump(), st.dump());
        }
    }
}

TEST_F(SamLocRequestsTest, NothingIsSentWithoutAPlayerNumber) {
    connect();
    EXPECT_EQ(SamLocRequests::sendDownCard({7}, 0, "1"), RequestResult::NOT_A_PLAYER);
    EXPECT_EQ(SamLocRequests::sendDownCard({7}, -1, "1"), RequestResult::NOT_A_PLAYER);
    EXPECT_EQ(SamLocRequests::sendPassPlay(0, "1"), RequestResult::NOT_A_PLAYER);
    EXPECT_EQ(SamLocRequests::sendSamRequest(true, 0), RequestResult::NOT_A_PLAYER);
    EXPECT_EQ(SamLocRequests::sendSamRequest(false, -2), RequestResult::NOT_A_PLAYER);
    // The next request is the next frame: nothing went out before it.
    ASSERT_EQ(SamLocRequests::sendPassPlay(1, "1"), RequestResult::SENT);
    EXPECT_EQ(next().content["p"]["cmd"], 3);
}

TEST_F(SamLocRequestsTest, ARequestWhileTheConnectionIsDownReportsIt) {
    // Not connected yet.
    EXPECT_EQ(SamLocRequests::sendDownCard({7}, 1, "1"), RequestResult::NOT_CONNECTED);
    EXPECT_EQ(SamLocRequests::sendPassPlay(1, "1"), RequestResult::NOT_CONNECTED);
    EXPECT_EQ(SamLocRequests::sendSamRequest(true, 1), RequestResult::NOT_CONNECTED);
    // No default connection, or no socket client at all.
    client->defaultSocket = "";
    EXPECT_EQ(SamLocRequests::sendPassPlay(1, "1"), RequestResult::NOT_CONNECTED);
    client->defaultSocket = key;
    sorv::SF::socket = nullptr;
    EXPECT_EQ(SamLocRequests::sendPassPlay(1, "1"), RequestResult::NOT_CONNECTED);
    sorv::SF::socket = client;

    connect();
    server.close(0);
    ASSERT_TRUE(loop.runUntil([&] { return !client->isConnected(key); }, 5000));
    EXPECT_EQ(SamLocRequests::sendDownCard({7}, 1, "1"), RequestResult::NOT_CONNECTED);
    EXPECT_EQ(SamLocRequests::sendSamRequest(false, 1), RequestResult::NOT_CONNECTED);
}

TEST_F(SamLocRequestsTest, EveryRequestWritesADebugLine) {
    connect();
    support::LogCapture log;
    sorv::SF::isShowLog = true;
    SamLocRequests::sendDownCard({51, 30}, 2, "99");
    SamLocRequests::sendPassPlay(2, "99");
    SamLocRequests::sendSamRequest(true, 2);
    sorv::SF::isShowLog = false;
    EXPECT_TRUE(log.contains(R"(sendDownCard: {"c":[51,30],"cmd":2,"pn":2,"st":"99"})"))
        << log.text();
    EXPECT_TRUE(log.contains(R"(sendPassPlay: {"cmd":3,"pn":2,"st":"99"})")) << log.text();
    EXPECT_TRUE(log.contains(R"(sendSamRequest: {"cmd":11,"is":true})")) << log.text();
}

}  // namespace
