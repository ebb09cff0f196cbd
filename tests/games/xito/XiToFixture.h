#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "games/shared/bettingview/DonTayScreen.h"
#include "games/shared/table/CardPool.h"
#include "games/xito/match/GUIProcess.h"
#include "games/xito/module/XiTo4.h"
#include "games/xito/view/BoxCards.h"
#include "games/xito/view/CompoChiaBai.h"
#include "games/xito/view/SoundControler.h"
#include "games/xito/view/UserSeat_mc.h"
#include "games/xito/view/XiToTable.h"
#include "host/HostFixture.h"
#include "host/Pointer.h"
#include "host/seat/CompoUserInfoPlay.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/media/Sound.h"
#include "sorv/events/SorvServerEvent.h"
#include "support/GameServer.h"

namespace xitotest {

using nlohmann::json;

// The Xì tố module installed in the game host on a headless stage, at a board of five seats;
// the packaged sounds the table plays are recorded by name.
class ModuleFixture : public hosttest::HostFixture {
  protected:
    static constexpr double ME = 1001;

    ModuleFixture() {
        runtime::sound::setNamedSoundHook([this](const std::string& name) {
            sounds.push_back(name);
            return std::shared_ptr<runtime::SoundChannel>();
        });
        // Clip frames that hold a sound play it as the program's sound layer would.
        runtime::MovieClip::setSoundHook(
            [this](const std::string& name) { sounds.push_back(name); });
        EXPECT_TRUE(loadSharedAtlases());
        shell::DynamicAssetsManager::loadResourceByGameID("42");
        EXPECT_TRUE(loop.runUntil([] { return !shell::DynamicAssetsManager::loading(); }));
        game = std::make_shared<xito::XiTo4>(host->gameServices());
        host->createResources(game, hosttest::hostSettings(), {{"gameId", 42}});
        host->global->gameID = 42;
        host->global->maxPlayer = 5;
        host->global->betTime = 20;
        host->global->betCoin = 10000;
    }
    ~ModuleFixture() override {
        runtime::sound::setNamedSoundHook(nullptr);
        runtime::MovieClip::setSoundHook(nullptr);
    }

    // The own user at myPosition (-1: a viewer), the others filling seats in order; seats a
    // seat pass.
    void seatBoard(int myPosition, int seated, json roomVars = {{"bc", 10000}, {"ttp", 5}},
                   double myGold = 1000000) {
        room = board(7, "Ban 7", roomVars, ME);
        enter(room, ME, myPosition, {{"c", myGold}, {"nn", "an"}, {"gd", 1}}, true);
        int next = 1;
        for (int i = 1; i < seated; ++i) {
            while (next == myPosition)
                ++next;
            enter(room, ME + i, next++, {{"c", 400000}, {"nn", "u" + std::to_string(1001 + i)}});
        }
        host->goToGameScreen();
        game->initialise();
        host->gameScreen->updatePosition(room, false);
        closeTopUp();
    }
    void relayout() { host->gameScreen->updatePosition(room, false); }

    std::shared_ptr<host::CompoUserInfoPlay> panel(int position) {
        return std::dynamic_pointer_cast<host::CompoUserInfoPlay>(game->table().panelAt(position));
    }
    std::shared_ptr<xito::UserSeat_mc> view(int position) {
        auto p = game->table().panelAt(position);
        return p ? game->table().seatViewOf(*p) : nullptr;
    }
    xito::GUIProcess& gui() { return *game->guiProcess(); }
    // Every seated user in the match, his seat his player number, with a stack each, as the
    // deal's "upi" lists them.
    void matchOf(double stack = 100000) {
        std::vector<xito::XiToBoard::Entry> list;
        for (const auto& u : room->getUserList())
            if (u->getPlayerId() > 0)
                list.push_back({u->getId(), u->getPlayerId(), u->getPlayerId(), stack});
        gui().mainBoard.updatePlayerInfo(list);
        relayout();
    }
    void closeTopUp() {
        if (game->table().bets.hasDonTay() && game->table().bets.showDonTay().visible())
            game->table().bets.showDonTay().close();
    }

    std::shared_ptr<xito::XiTo4> game;
    sorv::RoomPtr room;
    hosttest::Pointer pointer{*stage};
    std::vector<std::string> sounds;
};

// The module at a five-seat board with a loopback game server behind the socket client: the
// server's "pm" messages reach the game through the host's game screen, the game's moves reach
// the server as frames.
class MatchFixture : public ModuleFixture {
  protected:
    explicit MatchFixture(int myPosition = 1, int seated = 3, json roomVars = {{"bc", 100000}},
                          double bet = 100000) {
        host->global->betCoin = bet;
        connectServer();
        seatBoard(myPosition, seated, roomVars, 10000000);
    }
    ~MatchFixture() override { bridge.removeAll(); }

    void connectServer() {
        server.answerHandshakes("xito-session");
        auto& client = sorv::SorvClient::getInstance();
        client.defaultSocket = server.socketKey();
        sorv::SF::socket = &client;
        client.connectSocket(server.socketKey(), 3000, 5, 20000);
        ASSERT_TRUE(loop.runUntil(
            [&] { return client.isConnected(server.socketKey()) && server.connectionCount() >= 1; },
            5000));
        bridge += client.addEventListener<sorv::SorvServerEvent>(
            sorv::SorvServerEvent::RECEIVE_EXTENSION_DATA, [this](sorv::SorvServerEvent& e) {
                ++received;
                const auto& cmd = e.data.command;
                if (cmd.command == "pm") host->gameScreen->playMove(cmd.content);
            });
    }
    // One message from the server, handled before the call returns.
    void pm(const json& content) {
        const int want = received + 1;
        server.sendExtension(0, "pm", content);
        ASSERT_TRUE(loop.runUntil([&] { return received >= want; }, 5000)) << content.dump();
    }
    // The game's moves that reached the server so far ("p" of each "g").
    std::vector<json> moves() {
        loop.runUntil([] { return false; }, 50);
        return server.gameMoves(0);
    }
    // The deal to players 1 to n at seats 1 to n with these stacks; the local player's cards.
    static json deal(int n, int pgf, int rfp, std::vector<int> own = {12, 30},
                     double stack = 1000000) {
        json upi = json::array(), lc = json::array();
        for (int pn = 1; pn <= n; ++pn) {
            upi.push_back({{"uid", ME + pn - 1}, {"pn", pn}, {"pos", pn}, {"c", stack}});
            lc.push_back(pn == 1 ? json(own) : json::array({4 * pn, 52}));
        }
        return {{"cmd", 0},  {"upi", upi}, {"lc", lc}, {"pgf", pgf}, {"st", "1700000000123"},
                {"rfp", rfp}};
    }
    // The deal played to its end (two cards a seat, 0.25 s each).
    void dealt(int n = 3, int pgf = 1, int rfp = 2) {
        pm(deal(n, pgf, rfp));
        loop.advance(2 * n * 250 + 100);
    }

    support::GameServer server;
    runtime::ListenerGroup bridge;
    int received = 0;
};

}  // namespace xitotest
