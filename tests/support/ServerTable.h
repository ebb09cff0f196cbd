#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "host/board/GameScreen.h"
#include "host/connection/GameLoaderController.h"
#include "host/seat/CompoTooltipChat.h"
#include "host/seat/CompoUserInfoPlay.h"
#include "host/session/GameLoader.h"
#include "runtime/core/EventDispatcher.h"
#include "sorv/SF.h"
#include "sorv/SorvClient.h"
#include "sorv/entities/Room.h"
#include "sorv/events/SorvServerEvent.h"
#include "support/GameServer.h"

namespace support {

// The last line of a seat's chat balloon ("" for no panel or no balloon).
inline std::string lastChatLine(const host::CompoUserInfoPlay* panel) {
    if (!panel || !panel->tooltipChat_mc) return "";
    const auto& text = panel->tooltipChat_mc->messageText();
    const auto cut = text.rfind('\n');
    return cut == std::string::npos ? text : text.substr(cut + 1);
}

// A game's module fixture (a host fixture with the game installed) at a board the game's
// fixture seats, with a loopback game server behind the socket client: the server's game
// messages reach the game through the host's game screen, the game's moves reach the server as
// frames.
template <class ModuleFixture>
class ServerTable : public ModuleFixture {
  protected:
    static constexpr double ME = 1001;

    using ModuleFixture::ModuleFixture;
    ~ServerTable() override { bridge.removeAll(); }

    // Connects the socket client to the server, which answers the handshake with `session`.
    void connectServer(const std::string& session) {
        server.answerHandshakes(session);
        auto& client = sorv::SorvClient::getInstance();
        client.defaultSocket = server.socketKey();
        sorv::SF::socket = &client;
        client.connectSocket(server.socketKey(), 3000, 5, 20000);
        ASSERT_TRUE(this->loop.runUntil(
            [&] { return client.isConnected(server.socketKey()) && server.connectionCount() >= 1; }));
        // The host routes the server's game messages only after a login, which these tests
        // leave out: until then the test does as its handler table would.
        bridge += client.addEventListener<sorv::SorvServerEvent>(
            sorv::SorvServerEvent::RECEIVE_EXTENSION_DATA, [this](sorv::SorvServerEvent& e) {
                ++received;
                const auto& cmd = e.data.command;
                auto& loader = *this->host;
                if (loader.controller->hasCommandTable()) return;
                if (cmd.command == "pm") loader.gameScreen->playMove(cmd.content);
                if (cmd.command == "gd") loader.gameScreen->processGameDataForViewer(cmd.content);
                if (cmd.command == "recodt")
                    loader.gameScreen->handleUnknownObject("recodt", cmd.content);
            });
    }

    // One message from the server, handled before the call returns.
    void pm(const nlohmann::json& content, const std::string& command = "pm") {
        const int want = received + 1;
        server.sendExtension(0, command, content);
        ASSERT_TRUE(this->loop.runUntil([&] { return received >= want; })) << content.dump();
    }
    // The game's moves that reached the server so far ("p" of each "g").
    std::vector<nlohmann::json> moves() { return server.gameMoves(0); }
    std::vector<nlohmann::json> waitMoves(size_t n) {
        std::vector<nlohmann::json> out;
        EXPECT_TRUE(this->loop.runUntil([&] { return (out = moves()).size() >= n; }));
        return out;
    }
    // The moves with that command id, once the server has read all the client wrote.
    std::vector<nlohmann::json> movesOf(int cmd) {
        EXPECT_TRUE(this->loop.runUntil([&] { return server.tcp().drained(); }));
        std::vector<nlohmann::json> out;
        for (auto& m : moves())
            if (m.value("cmd", -1) == cmd) out.push_back(m);
        return out;
    }

    GameServer server;
    sorv::RoomPtr room;
    runtime::ListenerGroup bridge;
    int received = 0;
};

}  // namespace support
