/*
 * These tests send the three game requests through the host's outbox to a loopback server and read
 * back what arrived. The fixture connects on demand, filters the server's frames down to game
 * commands, and hands them out one by one through next, which counts what a test has already seen.
 * A test therefore has to call next once per request sent, in sending order. Besides the exact
 * content, the tests cover the results for a missing player number and a missing connection, and
 * the debug lines.
 */
#include <gtest/gtest.h>

#include <functional>

#include "TableFixture.h"
#include "games/samloc/protocol/SamLocRequests.h"
#include "sorv/SF.h"
#include "host/util/DebugLogArea.h"

namespace {

using nlohmann::json;
using samloc::RequestResult;
using samloctest::ModuleFixture;

// The requests through the host's outbox, to a loopback game server the test connects to.
class SamLocRequestsTest : public support::ServerTable<ModuleFixture> {
  protected:
    void connect() { connectServer("samloc-session"); }
    // The game commands ("g") the server got, in order.
    std::vector<support::GameFrame> gameFrames() {
        std::vector<support::GameFrame> out;
        // The is_object check has to come first, because value() throws on JSON that is not an
        // object.
        for (auto& f : server.frames(0))
            if (f.content.is_object() && f.content.value("c", "") == "g") out.push_back(f);
        return out;
    }
    // The next game command after those already looked at.
    support::GameFrame next() {
        // seen moves on even if the wait fails, so a later call waits for the frame after the
        // missing one.
        const size_t want = ++seen;
        std::vector<support::GameFrame> frames;
        // The list is built anew on each poll, as frames arrive only while the loop runs. This is
        // EXPECT because ASSERT cannot be used in a function that returns a value; on a timeout
        // the empty frame below avoids an index out of range.
        EXPECT_TRUE(loop.runUntil([&] { return (frames = gameFrames()).size() >= want; }, 5000));
        return frames.size() >= want ? frames[want - 1] : support::GameFrame{};
    }

    // This initializer reads host when the fixture is constructed, so the base class has to have
    // it ready before SetUp runs.
    samloc::SamLocRequests requests{host->gameServices().outbox};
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
    // The ids are expected in the order given, not sorted. The sâm requests take a player number,
    // 4 and 1 here, but their content has no "pn": the number only decides whether the request may
    // go out.
    const Case cases[] = {
        {"play",
         [&] {
             return requests.sendDownCard({51, 30, 2}, 3, st);
         },
         {{"cmd", 2}, {"c", {51, 30, 2}}, {"pn", 3}, {"st", st}}},
        {"single",
         [&] { return requests.sendDownCard({0}, 1, st); },
         {{"cmd", 2}, {"c", {0}}, {"pn", 1}, {"st", st}}},
        {"pass",
         [&] { return requests.sendPassPlay(2, st); },
         {{"cmd", 3}, {"pn", 2}, {"st", st}}},
        {"sâm",
         [&] { return requests.sendSamRequest(true, 4); },
         {{"cmd", 11}, {"is", true}}},
        {"no sâm",
         [&] { return requests.sendSamRequest(false, 1); },
         {{"cmd", 11}, {"is", false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.send(), RequestResult::SENT);
        const auto f = next();
        EXPECT_EQ(f.controllerId, 1);
        EXPECT_EQ(f.requestId, 0);
        // The content travels under "p" inside an envelope whose "c" is "g"; the "c" inside "p" is
        // the card list.
        EXPECT_EQ(f.content, (json{{"c", "g"}, {"p", c.content}}));
        // Integers and booleans, not numbers of another kind.
        const json& p = f.content["p"];
        // The comparison above cannot tell 2 from 2.0, because nlohmann::json treats equal numbers
        // of different kinds as equal, so the kinds are checked on their own.
        EXPECT_TRUE(p["cmd"].is_number_integer());
        EXPECT_TRUE(!p.contains("pn") || p["pn"].is_number_integer());
        EXPECT_TRUE(!p.contains("is") || p["is"].is_boolean());
        for (const auto& id : p.value("c", json::array()))
            EXPECT_TRUE(id.is_number_integer());
    }
}

TEST_F(SamLocRequestsTest, TheStartTimeComesBackAsTheDealSentIt) {
    connect();
    // The start time is passed on as JSON and not converted: 1.7e12 has to stay a floating-point
    // number, which dumps with a trailing ".0", and text has to keep its quotes.
    for (const json& st :
         {json("1700000000123"), json(1700000000123LL), json(1.7e12), json("x 1"), json("")}) {
        SCOPED_TRACE(st.dump());
        ASSERT_EQ(requests.sendDownCard({7}, 1, st), RequestResult::SENT);
        // Reading each frame right after its request keeps requests and frames paired.
        const json down = next().content["p"]["st"];
        ASSERT_EQ(requests.sendPassPlay(1, st), RequestResult::SENT);
        const json pass = next().content["p"]["st"];
        // The same text on the wire: a text stays a text, a number the same number.
        for (const json& echoed : {down, pass}) {
            EXPECT_EQ(echoed.is_string(), st.is_string());
            EXPECT_EQ(echoed.is_number_float(), st.is_number_float());
            // Comparing the dumps is stricter than comparing the values, since an integer and an
            // equal float would pass as the same value.
            EXPECT_EQ(echoed.dump(), st.dump());
        }
    }
}

TEST_F(SamLocRequestsTest, NothingIsSentWithoutAPlayerNumber) {
    // The connection is up first, so the refusals below can come only from the player number.
    connect();
    EXPECT_EQ(requests.sendDownCard({7}, 0, "1"), RequestResult::NOT_A_PLAYER);
    EXPECT_EQ(requests.sendDownCard({7}, -1, "1"), RequestResult::NOT_A_PLAYER);
    EXPECT_EQ(requests.sendPassPlay(0, "1"), RequestResult::NOT_A_PLAYER);
    EXPECT_EQ(requests.sendSamRequest(true, 0), RequestResult::NOT_A_PLAYER);
    EXPECT_EQ(requests.sendSamRequest(false, -2), RequestResult::NOT_A_PLAYER);
    // The next request is the next frame: nothing went out before it.
    ASSERT_EQ(requests.sendPassPlay(1, "1"), RequestResult::SENT);
    // Had the first refused play gone out, this frame would be that one and show cmd 2.
    EXPECT_EQ(next().content["p"]["cmd"], 3);
}

TEST_F(SamLocRequestsTest, ARequestWhileTheConnectionIsDownReportsIt) {
    // Not connected yet.
    EXPECT_EQ(requests.sendDownCard({7}, 1, "1"), RequestResult::NOT_CONNECTED);
    // Valid player numbers are used throughout, so the result tells only about the connection.
    EXPECT_EQ(requests.sendPassPlay(1, "1"), RequestResult::NOT_CONNECTED);
    EXPECT_EQ(requests.sendSamRequest(true, 1), RequestResult::NOT_CONNECTED);
    // No default connection.
    auto& client = sorv::SorvClient::getInstance();
    // The client is one object for the whole process, so its key is saved here and put back before
    // connect() and later tests use it.
    const std::string key = client.defaultSocket;
    client.defaultSocket = "";
    EXPECT_EQ(requests.sendPassPlay(1, "1"), RequestResult::NOT_CONNECTED);
    client.defaultSocket = key;

    connect();
    server.close(0);
    // The server closes its side, and the client finds out only while the loop runs, so the sends
    // have to wait until it reports the loss.
    ASSERT_TRUE(loop.runUntil([&] { return !client.isConnected(server.socketKey()); }, 5000));
    EXPECT_EQ(requests.sendDownCard({7}, 1, "1"), RequestResult::NOT_CONNECTED);
    EXPECT_EQ(requests.sendSamRequest(false, 1), RequestResult::NOT_CONNECTED);
}

TEST_F(SamLocRequestsTest, EveryRequestWritesADebugLine) {
    connect();
    sorv::SF::isShowLog = true;
    requests.sendDownCard({51, 30}, 2, "99");
    requests.sendPassPlay(2, "99");
    requests.sendSamRequest(true, 2);
    // The flag is static and would otherwise stay on for the tests that follow.
    sorv::SF::isShowLog = false;
    // The host's debug log on the stage.
    const std::string log = host::DebugLogArea::of(*stage)->text();
    // The keys come out alphabetically, as nlohmann::json sorts them, so "c" stands before "cmd"
    // however the request was built. The line shows the content alone, without the envelope.
    for (const char* line : {R"(sendDownCard: {"c":[51,30],"cmd":2,"pn":2,"st":"99"})",
                             R"(sendPassPlay: {"cmd":3,"pn":2,"st":"99"})",
                             R"(sendSamRequest: {"cmd":11,"is":true})"})
        EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
}

}  // namespace
