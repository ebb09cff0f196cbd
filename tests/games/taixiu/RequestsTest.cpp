#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "games/taixiu/protocol/TaiXiuRequests.h"
#include "sorv/SF.h"
#include "support/GameRequestFixture.h"

namespace {

using taixiu::TaiXiuRequests;
using TaiXiuRequestsTest = support::GameRequestFixture;

TEST_F(TaiXiuRequestsTest, EachRequestGoesOutAsAGameCommandWithItsExactText) {
    connect();
    struct Case {
        const char* name;
        std::function<bool()> send;
        const char* wire;
    };
    const Case cases[] = {
        {"bet", [] { return TaiXiuRequests::sendDatCuoc(12, 5000); },
         R"({"c":"g","p":{"bco":5000,"cid":12,"cmd":0}})"},
        {"bet of the system board's cap",
         [] { return TaiXiuRequests::sendDatCuoc(52, 2000000000); },
         R"({"c":"g","p":{"bco":2000000000,"cid":52,"cmd":0}})"},
        {"bet list", [] { return TaiXiuRequests::sendGetListBet(); }, R"({"c":"g","p":{"cmd":1}})"},
        {"room users", [] { return TaiXiuRequests::sendGetListUserInBoard(); },
         R"({"c":"g","p":{"cmd":10}})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(c.send());
        const auto f = next();
        EXPECT_EQ(f.controllerId, 1);
        EXPECT_EQ(f.requestId, 0);
        EXPECT_EQ(f.content.dump(), c.wire);
    }
}

TEST_F(TaiXiuRequestsTest, ARequestWhileTheConnectionIsDownIsReportedAndNotSent) {
    // Not connected yet.
    EXPECT_FALSE(TaiXiuRequests::sendDatCuoc(12, 5000));
    connect();
    client->closeSocket(key);
    ASSERT_TRUE(loop.runUntil([&] { return !client->isConnected(key); }, 5000));
    EXPECT_FALSE(TaiXiuRequests::sendGetListBet());
    sorv::SF::socket = nullptr;
    EXPECT_FALSE(TaiXiuRequests::sendGetListUserInBoard());
    loop.advance(100);
    EXPECT_EQ(server.frameCount(0), 1u);  // the handshake only
}

}  // namespace
