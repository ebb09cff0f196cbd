/*
 * Checks the exact JSON that the DanhChanRequests senders put on the wire, and what they answer
 * and trace when nothing can go out. A call passes from the requests object through SocketOutbox
 * to the fixture's socket client and on to a test server, whose recorded frames are compared as
 * text. The tests that read frames call connect() first, because the handshake takes the first
 * place in the server's record and nextFrame() counts on from there.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "games/chan/protocol/DanhChanRequests.h"
#include "host/api/IOutbox.h"
#include "sorv/SorvClient.h"
#include "sorv/SorvFixture.h"
#include "support/GameServer.h"

namespace {

using danhchan::DanhChanRequests;
using nlohmann::json;

// The game's outbox over the socket client, as the host's is.
class SocketOutbox : public host::IOutbox {
  public:
    explicit SocketOutbox(sorv::SorvClient& client) : client_(client) {}
    // The client's answer is handed back unchanged, which is how a sender learns that its request
    // did not leave.
    bool send(const std::string& command, json content) override {
        return client_.sendRequestIfConnected(sorv::RequestCommand(command, std::move(content)));
    }
    void sendExtCommandRequest() override {}
    runtime::ListenerHandle onConnectionClosed(std::function<void()>) override { return {}; }
    void trace(const std::string& line) override { client_.trace(line); }

  private:
    sorv::SorvClient& client_;
};

class ChanRequests : public sorvtest::SorvFixture {
  protected:
    // Requests name no socket, so the client has to know this key as its default before anything
    // is sent.
    ChanRequests() : key(server.socketKey()) { client->defaultSocket = key; }

    // A failed wait ends only this helper: ASSERT_TRUE returns from connect(), not from the test
    // that called it.
    void connect() {
        client->connectSocket(key, 3000, 0, 30000);
        // The first frame is the handshake.
        ASSERT_TRUE(loop.runUntil(
            [&] { return client->isConnected(key) && server.frameCount(0) >= 1; }, 5000));
    }
    // The text of the next frame on the wire, exactly as the server decoded it.
    std::string nextFrame() {
        // seen starts at 1 for the handshake, so the first call wants 2 frames and reads index 1.
        // It moves before the wait, so a call that times out uses up its place too.
        const size_t want = ++seen;
        // No expected content equals this text, so a missing frame fails the caller's comparison
        // in a readable way.
        if (!loop.runUntil([&] { return server.frameCount(0) >= want; }, 5000)) return "(none)";
        const auto f = server.frames(0).at(want - 1);
        EXPECT_EQ(f.controllerId, 1);
        EXPECT_EQ(f.requestId, 0);
        // nlohmann::json keeps object keys sorted, so the dump does not depend on the order in
        // which a sender filled its content.
        return f.content.dump();
    }

    // Members are built in this order: key is read from server, and requests is built on outbox.
    support::GameServer server;
    std::string key;
    size_t seen = 1;
    SocketOutbox outbox{*client};
    DanhChanRequests requests{outbox};
};

TEST_F(ChanRequests, EachSenderPutsItsExactContentOnTheWire) {
    connect();
    struct Case {
        const char* name;
        std::function<bool(DanhChanRequests&)> send;
        const char* wire;
    };
    const Case cases[] = {
        {"discard", [](DanhChanRequests& r) { return r.sendDanhBai(45); },
         R"({"c":"g","p":{"c":45,"cmd":2}})"},
        {"eat", [](DanhChanRequests& r) { return r.sendAnBai(2, 1, 44, 45); },
         R"({"c":"g","p":{"c":44,"ca":45,"cmd":3,"pn":2,"prp":1}})"},
        {"draw", [](DanhChanRequests& r) { return r.sendBocNoc(3); },
         R"({"c":"g","p":{"cmd":4,"crt":"","pn":3}})"},
        {"pass", [](DanhChanRequests& r) { return r.sendDuoi(1, 45); },
         R"({"c":"g","p":{"c":45,"cmd":5,"pn":1}})"},
        {"give back", [](DanhChanRequests& r) { return r.sendTraCua(7); },
         R"({"c":"g","p":{"c":7,"cmd":6}})"},
        {"chíu",
         [](DanhChanRequests& r) {
             // Card 9 is not one of the other copies of 45 and is dropped; the remaining three go
             // out in ascending order as 44, 46, 47.
             return r.sendChiu(4, 45, {9, 47, 44, 46});
         },
         R"({"c":"g","p":{"c":45,"cmd":8,"lc":[44,46,47],"pn":4}})"},
        {"cước",
         [](DanhChanRequests& r) {
             // Each pair becomes at most one number: {15, 3} goes out as 11, {5, 1} as 4, {6, 1}
             // as 5, and {99, 1} leaves nothing.
             return r.sendListCuoc(2, {{15, 3}, {5, 1}, {6, 1}, {99, 1}});
         },
         R"({"c":"g","p":{"cmd":96,"csl":[11,4,5],"pn":2}})"},
        {"no cước", [](DanhChanRequests& r) { return r.sendListCuoc(1, {}); },
         R"({"c":"g","p":{"cmd":96,"csl":[],"pn":1}})"},
        {"pile group", [](DanhChanRequests& r) { return r.sendChonNoc(3); },
         R"({"c":"g","p":{"chg":3,"cmd":97}})"},
        {"ù", [](DanhChanRequests& r) { return r.sendU(); }, R"({"c":"g","p":{"cmd":98}})"},
        {"time-out", [](DanhChanRequests& r) { return r.sendTimeOut(2); },
         R"({"c":"g","p":{"cmd":91}})"},
        {"give up chíu", [](DanhChanRequests& r) { return r.sendBoChiu(2, 45); },
         R"({"c":"g","p":{"c":45,"cmd":95,"pn":2}})"},
    };
    // The cases share one connection and one counter, so a sender that produced two frames would
    // shift every later comparison.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(c.send(requests));
        EXPECT_EQ(nextFrame(), c.wire);
    }
}

TEST_F(ChanRequests, AChiuWithoutTheThreeOtherCopiesIsNotSent) {
    connect();
    // 44 and 46 are copies of 45 but 9 is not, so one of the three is lacking.
    EXPECT_FALSE(requests.sendChiu(4, 45, {44, 46, 9}));
    EXPECT_FALSE(requests.sendChiu(4, -1, {44, 46, 47}));
    EXPECT_TRUE(traced("DanhChan request 8 not sent"));
    EXPECT_TRUE(requests.sendU());  // the next frame is the claim
    EXPECT_EQ(nextFrame(), R"({"c":"g","p":{"cmd":98}})");
}

TEST_F(ChanRequests, ASendThatCannotGoIsTracedAndAnsweredFalse) {
    EXPECT_FALSE(requests.sendDanhBai(3));  // not connected yet
    EXPECT_TRUE(traced(R"(request "g" not sent, the game connection is down)"));

    client->defaultSocket = "";
    EXPECT_FALSE(requests.sendU());
    EXPECT_TRUE(traced(R"(not sent, the game connection is down: {"cmd":98})"));

    EXPECT_FALSE(requests.sendBocNoc(1));
    // Not even a handshake is counted, since this test never calls connect().
    EXPECT_EQ(server.frameCount(0), 0u);
}

}  // namespace
