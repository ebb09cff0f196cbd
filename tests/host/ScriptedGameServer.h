#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "host/session/GameLoader.h"
#include "runtime/core/Loop.h"
#include "sorv/SF.h"
#include "sorv/SorvClient.h"
#include "sorv/events/SorvServerEvent.h"
#include "support/GameServer.h"

namespace hosttest {

// A loopback game server behind the facade's socket client, whose "pm" messages reach the
// host's game screen as its handler table would send them after a login (which a game's table
// tests leave out); the game's requests reach the server as frames.
class ScriptedGameServer {
  public:
    ScriptedGameServer(runtime::Loop& loop, host::GameLoader& host) : loop_(loop), host_(host) {}
    ~ScriptedGameServer() {
        bridge_.removeAll();
        sorv::SF::socket = nullptr;
    }

    void connect(const std::string& session) {
        server.answerHandshakes(session);
        auto& client = sorv::SorvClient::getInstance();
        client.defaultSocket = server.socketKey();
        sorv::SF::socket = &client;
        client.connectSocket(server.socketKey(), 3000, 5, 20000);
        ASSERT_TRUE(loop_.runUntil(
            [&] { return client.isConnected(server.socketKey()) && server.connectionCount() >= 1; }));
        bridge_ += client.addEventListener<sorv::SorvServerEvent>(
            sorv::SorvServerEvent::RECEIVE_EXTENSION_DATA, [this](sorv::SorvServerEvent& e) {
                ++received_;
                const auto& cmd = e.data.command;
                if (cmd.command == "pm") host_.gameScreen->playMove(cmd.content);
            });
    }

    // One message from the server, handled before the call returns.
    void pm(const nlohmann::json& content) {
        const int want = received_ + 1;
        server.sendExtension(0, "pm", content);
        ASSERT_TRUE(loop_.runUntil([&] { return received_ >= want; })) << content.dump();
    }
    // The game's requests that reached the server so far ("p" of each "g").
    std::vector<nlohmann::json> moves() { return server.gameMoves(0); }
    std::vector<nlohmann::json> waitMoves(size_t n) {
        std::vector<nlohmann::json> out;
        EXPECT_TRUE(loop_.runUntil([&] { return (out = moves()).size() >= n; }));
        return out;
    }

    support::GameServer server;

  private:
    runtime::Loop& loop_;
    host::GameLoader& host_;
    runtime::ListenerGroup bridge_;
    int received_ = 0;
};

}  // namespace hosttest
