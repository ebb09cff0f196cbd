#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "host/connection/GameLoaderController.h"
#include "host/lobby/ListBoardNew.h"
#include "host/lobby/LobbyScreen.h"
#include "host/session/GameLoader.h"
#include "host/session/Global.h"
#include "runtime/core/EventDispatcher.h"
#include "runtime/core/Settings.h"
#include "sorv/SorvClient.h"
#include "sorv/entities/Room.h"
#include "sorv/events/SorvServerEvent.h"
#include "standin/GameStandinFixture.h"

namespace support {

// The connection closes after the k-th server message of the match; a drop late enough misses
// the end of the match, which then comes with the resume instead of a snapshot.
struct Drop {
    int k;
    bool matchRunsAtResume = true;
};
inline void PrintTo(const Drop& drop, std::ostream* out) {
    *out << "k=" << drop.k;
}

// A match against computer players on the game-server stand-in, played through the host and a
// game's module (ModuleFixture: a host fixture with the game installed) as a player does, and
// the connection dropped and resumed on the way. The game's fixture says when the own turn has
// come, how it is played and what of its table must be the server's after a resume.
template <class ModuleFixture>
class StandinMatch : public ModuleFixture {
  protected:
    struct Setup {
        int gameId;
        std::string rules;  // of the board the test creates and starts
        int seats;
        int steps = 5000;    // of the play loop, at the most
        double settle = 0;   // ms after a resume for the rebuilt table to land
    };

    explicit StandinMatch(Setup s) : setup(std::move(s)) {
        runtime::Settings::current().set("socket.payloadKey", standintest::kKey);
        auto options = standintest::GameStandinFixture::options();
        options.gameId = setup.gameId;
        server = std::make_unique<standin::GameStandin>(options);
        auto& client = sorv::SorvClient::getInstance();
        listeners += client.addEventListener(sorv::SorvServerEvent::RECEIVE_SERVER_DATA,
                                             [this](runtime::Event&) { ++frames; });
        listeners += client.addEventListener<sorv::SorvServerEvent>(
            sorv::SorvServerEvent::RECEIVE_EXTENSION_DATA, [this](sorv::SorvServerEvent& e) {
                if (e.data.command.command == "recodt") ++resumes;
                if (e.data.command.command == "em") ++ends;
            });
    }
    ~StandinMatch() override {
        listeners.removeAll();
        server.reset();
    }

    // Whether the own turn has come, on the table and at the server.
    virtual bool myTurn() = 0;
    // The own turn played through the table's controls.
    virtual void act() = 0;
    // The module's table against the server's match, after a resume.
    virtual void expectTheServersTable() = 0;
    // On the own board, before its owner starts the match.
    virtual void onOwnBoard() {}
    // Before each look at the own turn (dialogs that open on the way answered).
    virtual void beforeTurn() {}

    sorv::RoomPtr joined() const { return this->host->global->joinedRoom(); }
    bool playing() const { return server->board(boardId)->playing; }
    nlohmann::json state() const { return server->matchState(boardId); }

    // Logged in as the shell hands over, on a board of its own, the match started by the owner
    // (the stand-in seats computer players only then, so it is asked for directly: the deal
    // button does not start a board with nobody else seated).
    void startMatch() {
        auto& loader = *this->host;
        auto& loop = this->loop;
        loader.setWebConfig({{"userId", standintest::kTester},
                           {"email", "tester@example.com"},
                           {"pass", "srv-pass"},
                           {"gameId", setup.gameId},
                           {"serverAndPort", server->socketKey()}});
        loop.advance(500);
        ASSERT_TRUE(loop.runUntil([&] {
            return joined() && !joined()->IsGame() && !loader.lobbyScreen->listBoard->isLoading();
        }));
        loader.controller->createRoom(1000, 20, setup.rules, setup.seats);
        ASSERT_TRUE(loop.runUntil([&] { return joined() && joined()->IsGame() && loader.isGame(); }));
        boardId = static_cast<int64_t>(joined()->getId());
        ASSERT_NO_FATAL_FAILURE(onOwnBoard());
        loader.controller->requestStartGame(
            {{"bc", 1000}, {"to", 20}, {"rules", setup.rules}, {"isolo", false}, {"isGopGa", false}});
        ASSERT_TRUE(loop.runUntil([&] { return playing(); }));
    }

    // Everything the server sent has arrived.
    void sync() {
        const auto sent = [&] { return server->framesSentTo(standintest::kTester); };
        ASSERT_TRUE(this->loop.runUntil([&] { return frames >= sent(); }))
            << frames << " of " << sent();
    }

    // The client reconnects after its retry delay and the session is resumed; the clock stops
    // as soon as it is, so that the check sees the table the resume built. After an end the
    // client had seen, being back is all there is to wait for.
    void resume(bool afterTheEnd = false) {
        auto& loop = this->loop;
        const size_t before = resumes, endsBefore = ends;
        const auto resumed = [&] {
            return server->online(standintest::kTester) &&
                   (afterTheEnd || resumes > before || ends > endsBefore);
        };
        loop.advance(2900);  // the socket client retries 3000 ms after the close
        for (int i = 0; i < 50 && !resumed(); ++i) {
            loop.advance(10);
            loop.runUntil(resumed, 50);
        }
        ASSERT_TRUE(resumed());
        sync();
        if (setup.settle > 0) loop.advance(setup.settle);
        ++drops;
    }

    // Plays the own turns to the end of the match; after a drop, the resume and the check.
    void playToTheEnd() {
        for (int step = 0; step < setup.steps && ends == 0 && !this->HasFatalFailure(); ++step) {
            if (!server->online(standintest::kTester)) {
                resume();
                expectTheServersTable();
                continue;
            }
            sync();
            beforeTurn();
            if (myTurn()) {
                act();
                continue;
            }
            this->loop.advance(100);
        }
    }

    const Setup setup;
    std::unique_ptr<standin::GameStandin> server;
    runtime::ListenerGroup listeners;
    int64_t boardId = 0;
    size_t frames = 0, resumes = 0, ends = 0;
    int drops = 0, checks = 0;
};

}  // namespace support
