#pragma once

#include <string>

#include "sorv/SF.h"
#include "sorv/SorvFixture.h"
#include "support/GameServer.h"

namespace support {

// A game's requests against the loopback game server: the socket client is the facade's and
// its default connection is the server's; connect() waits for the handshake, next() for the
// next frame after those already looked at.
class GameRequestFixture : public sorvtest::SorvFixture {
  protected:
    GameRequestFixture() : key(server.socketKey()) {
        client->defaultSocket = key;
        sorv::SF::socket = client;
    }
    ~GameRequestFixture() override { sorv::SF::socket = nullptr; }

    void connect() {
        client->connectSocket(key, 3000, 5, 20000);
        ASSERT_TRUE(loop.runUntil([&] { return server.frameCount(0) >= 1; }));
        seen = 1;
    }
    GameFrame next() {
        const size_t want = ++seen;
        EXPECT_TRUE(loop.runUntil([&] { return server.frameCount(0) >= want; }));
        const auto frames = server.frames(0);
        return frames.size() >= want ? frames[want - 1] : GameFrame{};
    }

    GameServer server;
    std::string key;
    size_t seen = 0;
};

}  // namespace support
