/*
 * Checks which JSON each XiToRequests move puts on the wire and which moves are refused before
 * they get there. The fixture connects a SorvClient to a test game server, the requests go out
 * through a SocketOutbox, and the frames the server recorded are read back for comparison.
 * Connecting has to succeed first, so the constructor waits for the server's first frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <vector>

#include "games/xito/protocol/XiToRequests.h"
#include "games/xito/protocol/XiToWire.h"
#include "host/api/IOutbox.h"
#include "sorv/SF.h"
#include "sorv/SorvClient.h"
#include "sorv/SorvFixture.h"
#include "support/GameServer.h"
#include "support/SocketOutbox.h"

using nlohmann::json;
using xito::XiToRequests;

namespace {

using support::SocketOutbox;

class XiToRequestsTest : public sorvtest::SorvFixture {
  protected:
    XiToRequestsTest() {
        client->defaultSocket = server.socketKey();
        sorv::SF::socket = client;
        client->connectSocket(server.socketKey(), 3000, 100, 30000);
        // EXPECT records a failed connection but does not stop the test body; ASSERT cannot be
        // used in a constructor because it returns.
        EXPECT_TRUE(loop.runUntil([&] { return server.frameCount(0) >= 1; }, 5000));
    }
    // SF::socket is static and would otherwise still point at this fixture's client after the
    // test.
    ~XiToRequestsTest() override { sorv::SF::socket = nullptr; }

    // Only frames of controller 1 with request id 0 count as moves; the closed-socket test needs
    // this list to be empty when nothing but the connection was made.
    std::vector<json> received() {
        std::vector<json> out;
        for (const auto& f : server.frames(0))
            if (f.controllerId == 1 && f.requestId == 0) out.push_back(f.content["p"]);
        return out;
    }
    // What one call put on the wire; a marker request after it shows "nothing" too.
    std::vector<json> sent(const std::function<bool()>& send, bool& out) {
        // The server keeps the frames of earlier cases: the third case starts with before = 4, two
        // moves and two markers.
        const size_t before = received().size();
        out = send();
        requests.sendGetData();
        // A move reported as sent must arrive with its marker, a refused one leaves the marker
        // alone. A move that went out despite a false result would show up in the returned slice
        // or fail the marker check.
        const size_t want = before + (out ? 2 : 1);
        EXPECT_TRUE(loop.runUntil([&] { return received().size() >= want; }, 5000));
        auto all = received();
        EXPECT_EQ(all.back(), (json{{"cmd", 105}}));
        return {all.begin() + static_cast<long>(before), all.end() - 1};
    }

    support::GameServer server;
    SocketOutbox outbox;
    // Built from outbox, so it has to be declared after it.
    XiToRequests requests{outbox};
};

}  // namespace

TEST_F(XiToRequestsTest, EachMoveWithItsGuardAndItsObject) {
    const auto asNumber = xito::startTimeText(1700000000123);
    const auto asText = xito::startTimeText("15:04:05 28/12");
    struct Case {
        const char* what;
        std::function<bool()> send;
        std::optional<json> wire;  // none: nothing goes out
    };
    // A player number of 0 or below is refused, while a raise of 0 by player 1 still goes out with
    // "rac" 0.
    const Case cases[] = {
        {"raise, start time received as a number",
         [&] { return requests.sendTo(2000, 3, asNumber); },
         json{{"cmd", 3}, {"rac", 2000}, {"st", "1700000000123"}}},
        {"raise, start time received as text", [&] { return requests.sendTo(0, 1, asText); },
         json{{"cmd", 3}, {"rac", 0}, {"st", "15:04:05 28/12"}}},
        {"raise before any start time", [this] { return requests.sendTo(1000, 1, std::nullopt); },
         json{{"cmd", 3}, {"rac", 1000}, {"st", nullptr}}},
        {"check", [this] { return requests.sendKhongTo(2); }, json{{"cmd", 4}}},
        {"fold", [this] { return requests.sendUpBo(2); }, json{{"cmd", 5}}},
        {"call", [this] { return requests.sendTheo(5); }, json{{"cmd", 1}}},
        {"top-up", [this] { return requests.sendDonTay(25000, 9000000001); },
         json{{"cmd", 28}, {"uid", 9000000001}, {"dtc", 25000}}},
        {"show the hole card", [this] { return requests.sendLatTay(); }, json{{"cmd", 29}}},
        {"time-out", [this] { return requests.sendTimeOut(); }, json{{"cmd", 99}}},
        {"viewer raise", [&] { return requests.sendTo(2000, 0, asNumber); }, std::nullopt},
        {"viewer check", [this] { return requests.sendKhongTo(0); }, std::nullopt},
        {"viewer fold", [this] { return requests.sendUpBo(-1); }, std::nullopt},
        {"viewer call", [this] { return requests.sendTheo(0); }, std::nullopt},
    };
    for (const auto& c : cases) {
        bool out = false;
        const auto got = sent(c.send, out);
        EXPECT_EQ(out, c.wire.has_value()) << c.what;
        // ASSERT, because got[0] is read below and must exist.
        ASSERT_EQ(got.size(), c.wire ? 1u : 0u) << c.what;
        if (c.wire) {
            EXPECT_EQ(got[0], *c.wire) << c.what;
        }
    }
}

TEST_F(XiToRequestsTest, AMoveOnAClosedSocketIsReportedAsNotSent) {
    client->closeSocket(server.socketKey());
    ASSERT_TRUE(loop.runUntil([&] { return !client->isConnected(server.socketKey()); }, 5000));
    // Player 2 passes the viewer guard, so the false result here comes from the closed connection.
    EXPECT_FALSE(requests.sendTheo(2));
    EXPECT_FALSE(requests.sendTo(1000, 2, "st"));
    EXPECT_FALSE(requests.sendLatTay());
    EXPECT_TRUE(received().empty());
}
