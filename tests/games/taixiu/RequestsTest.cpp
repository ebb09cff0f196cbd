// The game's requests through the host's outbox to a loopback game server: their exact frames,
// and what a request does while the connection is down.
#include <functional>
#include <string>

#include "TaiXiuFixture.h"
#include "games/taixiu/protocol/TaiXiuRequests.h"
#include "sorv/SorvClient.h"

namespace {

using namespace taixiutest;
using taixiu::TaiXiuRequests;

class TaiXiuRequestsTest : public TableFixture {
  protected:
    host::IOutbox& outbox() { return host->gameServices().outbox; }
    // The frames of the extension controller (1) the server got; the session's own frames
    // (controller 0) may come between them.
    auto extensionFrames() {
        auto all = scripted.server.frames(0);
        std::erase_if(all, [](const auto& f) { return f.controllerId != 1; });
        return all;
    }
};

TEST_F(TaiXiuRequestsTest, EachRequestGoesOutAsAGameCommandWithItsExactText) {
    struct Case {
        const char* name;
        std::function<bool(host::IOutbox&)> send;
        const char* wire;
    };
    const Case cases[] = {
        {"bet", [](host::IOutbox& o) { return TaiXiuRequests::sendDatCuoc(o, 12, 5000); },
         R"({"c":"g","p":{"bco":5000,"cid":12,"cmd":0}})"},
        {"bet of the system board's cap",
         [](host::IOutbox& o) { return TaiXiuRequests::sendDatCuoc(o, 52, 2000000000); },
         R"({"c":"g","p":{"bco":2000000000,"cid":52,"cmd":0}})"},
        {"bet list", [](host::IOutbox& o) { return TaiXiuRequests::sendGetListBet(o); },
         R"({"c":"g","p":{"cmd":1}})"},
        {"room users", [](host::IOutbox& o) { return TaiXiuRequests::sendGetListUserInBoard(o); },
         R"({"c":"g","p":{"cmd":10}})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The server keeps the frames of the earlier cases, so the count is taken before the send
        // and the wait is for it to grow. A wait for a non-empty list would end at once from the
        // second case on, with the wrong frame at the back.
        const size_t before = extensionFrames().size();
        EXPECT_TRUE(c.send(outbox()));
        ASSERT_TRUE(loop.runUntil([&] { return extensionFrames().size() > before; }, 5000));
        // extensionFrames() builds a new vector on each call, so the frame is copied out of it; a
        // reference would point into a vector already destroyed.
        const auto f = extensionFrames().back();
        EXPECT_EQ(f.requestId, 0);
        // The content is compared as text. Its object keys come out sorted, so bco stands before
        // cid and cmd whatever order they were set in.
        EXPECT_EQ(f.content.dump(), c.wire);
    }
}

TEST_F(TaiXiuRequestsTest, ARequestWhileTheConnectionIsDownIsReportedAndNotSent) {
    auto& client = sorv::SorvClient::getInstance();
    const auto key = scripted.server.socketKey();
    client.closeSocket(key);
    // The requests below must meet a connection that is already down, so the loop runs until the
    // client reports the close.
    ASSERT_TRUE(loop.runUntil([&] { return !client.isConnected(key); }, 5000));
    EXPECT_FALSE(TaiXiuRequests::sendDatCuoc(outbox(), 12, 5000));
    EXPECT_FALSE(TaiXiuRequests::sendGetListBet(outbox()));
    EXPECT_FALSE(TaiXiuRequests::sendGetListUserInBoard(outbox()));
    // A false return alone does not prove that nothing went out, so the loop runs on to give a
    // stray frame the chance to arrive before the check.
    loop.advance(100);
    EXPECT_TRUE(moves().empty());
}

}  // namespace
