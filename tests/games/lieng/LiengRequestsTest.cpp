/*
 * Sends each kind of game request through a real client socket to a loopback server and checks
 * what arrives there. The fixture connects first and waits for the handshake, and sent() then
 * brackets one request between the frames already received and a marker request. That makes a
 * request that was refused as visible as one that went out. The last test closes the connection,
 * so it counts frames directly instead of using the marker.
 */
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <vector>

#include "games/lieng/protocol/LiengRequests.h"
#include "host/api/IOutbox.h"
#include "sorv/SF.h"
#include "sorv/SorvClient.h"
#include "sorv/SorvFixture.h"
#include "support/GameServer.h"
#include "support/SocketOutbox.h"

using lieng::LiengRequests;
using nlohmann::json;

namespace {

using support::SocketOutbox;

// The client connected to a loopback game server; what reaches the server is what was sent.
class LiengRequestsTest : public sorvtest::SorvFixture {
  protected:
    // The requests find their connection through the static sorv::SF::socket, so it is set before
    // anything is sent. Waiting for the first frame makes sure the connection is up when a test
    // body starts.
    LiengRequestsTest() {
        client->defaultSocket = server.socketKey();
        sorv::SF::socket = client;
        client->connectSocket(server.socketKey(), 3000, 100, 30000);
        EXPECT_TRUE(loop.runUntil([&] { return server.frameCount(0) >= 1; }, 5000));
    }
    // The static outlives the fixture; resetting it keeps the next test from reaching this client.
    ~LiengRequestsTest() override { sorv::SF::socket = nullptr; }

    // The game commands the server got since the connection (the handshake left out).
    std::vector<json> received() {
        std::vector<json> out;
        for (const auto& f : server.frames(0))
            if (f.controllerId == 1 && f.requestId == 0) out.push_back(f.content);
        return out;
    }
    // Sends, then waits for the server to have the frame (a marker request follows so that
    // "nothing was sent" is seen as well).
    std::vector<json> sent(const std::function<bool()>& send, bool* wentOut = nullptr) {
        // Only frames after this count belong to the request, because earlier calls in the same
        // test leave theirs on the server.
        const size_t before = received().size();
        const bool out = send();
        if (wentOut) *wentOut = out;
        requests.sendDeal();
        // A request reported as sent must bring two frames, itself and the marker; a refused one
        // only the marker. A sender that reports true but sends nothing therefore runs into the
        // timeout.
        const size_t want = before + (out ? 2 : 1);
        EXPECT_TRUE(loop.runUntil([&] { return received().size() >= want; }, 5000));
        auto all = received();
        // The marker is cut off the end. The check below that it came last also catches a request
        // that was reported as refused but still arrived ahead of it.
        std::vector<json> got(all.begin() + static_cast<long>(before), all.end() - 1);
        EXPECT_EQ(all.back(), (json{{"c", "g"}, {"p", {{"cmd", 1}}}}));
        return got;
    }

    support::GameServer server;
    SocketOutbox outbox;
    // Declared after the outbox it is constructed with, since members are initialised in the order
    // of declaration.
    LiengRequests requests{outbox};
};

// Wraps a command in the envelope that the received content carries.
json g(json content) {
    return {{"c", "g"}, {"p", std::move(content)}};
}

}  // namespace

TEST_F(LiengRequestsTest, EverySenderPutsItsObjectOnTheWire) {
    struct Case {
        const char* what;
        std::function<bool()> send;
        json wire;
    };
    // The user id 9000000001 does not fit in 32 bits, so a narrowing on the way would show. In the
    // side bet, "acb" goes out only with the answer, where "irq" is false.
    const Case cases[] = {
        {"check", [this] { return requests.sendKhongTo(3); }, {{"cmd", 5}, {"pn", 3}}},
        {"fold", [this] { return requests.sendUpBo(2); }, {{"cmd", 6}, {"pn", 2}}},
        {"call",
         [this] { return requests.sendTheo(15000, 4); },
         {{"cmd", 2}, {"pn", 4}, {"cc", 15000}}},
        {"raise",
         [this] { return requests.sendTo(12000, 1, "1700000000123"); },
         {{"cmd", 4}, {"pn", 1}, {"rac", 12000}, {"st", "1700000000123"}}},
        {"show hand", [this] { return requests.sendShowHand(6); }, {{"cmd", 8}, {"pn", 6}}},
        {"top-up",
         [this] { return requests.sendDonTay(37000, 9000000001); },
         {{"cmd", 28}, {"uid", 9000000001}, {"dtc", 37000}}},
        {"time-out", [this] { return requests.sendTimeOut(2); }, {{"cmd", 99}, {"pn", 2}}},
        {"side bet",
         [this] { return requests.sendRequestCuocBien(true, 11, 12, 5000, false); },
         {{"cmd", 9}, {"prqid", 11}, {"prcid", 12}, {"c", 5000}, {"bfnm", false}, {"irq", true}}},
        {"side bet answer",
         [this] { return requests.sendRequestCuocBien(false, 11, 12, 5000, true, true); },
         {{"cmd", 9},
          {"prqid", 11},
          {"prcid", 12},
          {"c", 5000},
          {"bfnm", true},
          {"irq", false},
          {"acb", true}}},
    };
    for (const auto& c : cases) {
        bool out = false;
        const auto got = sent(c.send, &out);
        EXPECT_TRUE(out) << c.what;
        ASSERT_EQ(got.size(), 1u) << c.what;
        // JSON equality takes 15000 and 15000.0 as the same number, so this check alone would let
        // a fraction through; the text search below tells them apart.
        EXPECT_EQ(got[0], g(c.wire)) << c.what;
        // Whole amounts go out as integers.
        EXPECT_EQ(got[0].dump().find(".0"), std::string::npos) << c.what;
    }
}

TEST_F(LiengRequestsTest, NoPlayerNumberNoMove) {
    // Zero and negative numbers are both refused. The last sender takes no player number: it is a
    // side bet answer with a seventh argument, and it must not go out either.
    const std::function<bool()> senders[] = {
        [this] { return requests.sendKhongTo(0); },
        [this] { return requests.sendUpBo(-1); },
        [this] { return requests.sendTheo(1000, 0); },
        [this] { return requests.sendTo(1000, 0, "st"); },  // the raise too
        [this] { return requests.sendShowHand(0); },
        [this] { return requests.sendTimeOut(0); },
        [this] { return requests.sendRequestCuocBien(false, 11, 12, 5000, false, true, true); },
    };
    for (const auto& send : senders) {
        // Starts as true so that the false expected below can only come from the sender's own
        // result.
        bool out = true;
        EXPECT_TRUE(sent(send, &out).empty());
        EXPECT_FALSE(out);
    }
}

TEST_F(LiengRequestsTest, AMoveOnAClosedSocketIsReportedAsNotSent) {
    client->closeSocket(server.socketKey());
    ASSERT_TRUE(loop.runUntil([&] { return !client->isConnected(server.socketKey()); }, 5000));
    // sent() cannot serve here, as its marker would never arrive over the closed connection.
    const size_t before = received().size();
    EXPECT_FALSE(requests.sendKhongTo(3));
    EXPECT_FALSE(requests.sendTo(5000, 3, "st"));
    EXPECT_FALSE(requests.sendDonTay(5000, 7));
    // Gives frames still under way time to arrive before the count is compared, so that a late one
    // would be noticed.
    loop.runUntil([&] { return server.peerClosed(0); }, 5000);
    EXPECT_EQ(received().size(), before);

    sorv::SF::socket = nullptr;  // before the host set it
    EXPECT_FALSE(requests.sendUpBo(3));
}
