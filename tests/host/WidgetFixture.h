#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "HostFixture.h"
#include "host/connection/GameLoaderController.h"
#include "runtime/display/DisplayObject.h"
#include "support/GameServer.h"

namespace hosttest {

// The host on a headless stage with a game installed and the game socket connected to a
// loopback game server, so a test sees every request a widget sends.
class WidgetFixture : public HostFixture {
  protected:
    explicit WidgetFixture(int width = 1280, int height = 720) : HostFixture(width, height) {}

    void SetUp() override {
        game = install();
        server.answerHandshakes("token-1");
        auto& socket = sorv::SorvClient::getInstance();
        socket.defaultSocket = server.socketKey();
        socket.connectSocket(server.socketKey());
        ASSERT_TRUE(loop.runUntil([&] { return socket.isConnected(server.socketKey()); }));
    }

    // The contents of the extension requests sent so far with that command, in order. Every
    // request sent before the call has arrived: a ping sent now comes after them.
    std::vector<nlohmann::json> sent(const std::string& command) {
        const auto pings = count("ping");
        host->controller->sendPing();
        EXPECT_TRUE(loop.runUntil([&] { return count("ping") > pings; }));
        std::vector<nlohmann::json> out;
        for (const auto& f : server.frames(0))
            if (f.content.value("c", "") == command)
                out.push_back(f.content.value("p", nlohmann::json()));
        return out;
    }

    // A press and a release in the middle of what the player sees of the object.
    void tap(const runtime::DisplayObject& target) {
        const auto b = target.getBounds(stage.get());
        stage->pointerPress(b.x + b.width / 2, b.y + b.height / 2);
        stage->pointerRelease(b.x + b.width / 2, b.y + b.height / 2);
    }

    // The local player in a board of the hosted game, seated at position (-1: watching).
    sorv::UserPtr seatMe(int position, const nlohmann::json& variables = nlohmann::json::object()) {
        table = board(30, "Ban 30");
        return enter(table, 1001, position, variables, true);
    }

    std::shared_ptr<TestGame> game;
    support::GameServer server;
    sorv::RoomPtr table;

  private:
    size_t count(const std::string& command) const {
        size_t n = 0;
        for (const auto& f : server.frames(0))
            if (f.content.value("c", "") == command) ++n;
        return n;
    }
};

}  // namespace hosttest
