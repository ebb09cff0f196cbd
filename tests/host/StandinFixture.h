#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "HostFixture.h"
#include "host/connection/GameLoaderController.h"
#include "host/lobby/ListBoardNew.h"
#include "kit/events/VTolaEvents.h"
#include "kit/popups/CompoNotify.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"
#include "standin/GameStandinFixture.h"

namespace hosttest {

// The host against the game-server stand-in on the manual clock: the shell's hand-over, the
// login and the lobby, boards of one's own, and other players on connections of their own.
class StandinFixture : public HostFixture {
  protected:
    explicit StandinFixture(standin::GameStandin::Options options =
                                standintest::GameStandinFixture::options()) {
        runtime::Settings::current().set("socket.payloadKey", standintest::kKey);
        server = std::make_unique<standin::GameStandin>(std::move(options));
        game = install();
    }
    ~StandinFixture() override { server.reset(); }

    bool waitFor(const std::function<bool()>& pred) { return loop.runUntil(pred); }
    nlohmann::json webConfig() const {
        return {{"userId", standintest::kTester},
                {"email", "tester@example.com"},
                {"pass", "srv-pass"},
                {"gameId", 40},
                {"serverAndPort", server->socketKey()}};
    }
    host::GameLoaderController& controller() { return *host->controller; }
    sorv::RoomPtr joined() const { return host->global->joinedRoom(); }
    bool onBoard() const { return joined() && joined()->IsGame() && host->isGame(); }
    bool inLobby() const { return joined() && !joined()->IsGame() && host->isLobby(); }
    size_t sent(const std::string& command) const {
        size_t n = 0;
        for (const auto& c : server->commandsFrom(standintest::kTester))
            if (c == command) ++n;
        return n;
    }
    std::string noticeText() {
        const auto& notify = host->globalComponents->_compoNotify();
        if (!notify || !notify->visible()) return "";
        return notify->mainMovie->getChildByName<runtime::TextField>("txt_Notify")->text();
    }
    // A button of the notice popup pressed.
    void press(const char* button) {
        auto target = host->globalComponents->compoNotify()->mainMovie->getChildByName(button);
        ASSERT_NE(target, nullptr);
        click(*target);
    }
    static void click(runtime::DisplayObject& target) {
        runtime::MouseEvent click(runtime::MouseEvent::CLICK, true);
        target.dispatchEvent(click);
    }

    // The shell hands over the server; the host connects and logs in, gets the room groups,
    // and the server puts the session in a lobby whose boards the list shows.
    void logIn() {
        host->setWebConfig(webConfig());
        loop.advance(500);
        ASSERT_TRUE(waitFor([&] {
            return !host->lobbyScreen->listGroupRoom.empty() && inLobby() &&
                   !host->lobbyScreen->listBoard->isLoading();
        }));
        EXPECT_TRUE(controller().hasCommandTable());
    }
    // The player picks a room group in the lobby header.
    void enterGroup(const std::string& group = "Phòng B1") {
        host->dispatchEvent(kit::LoadNewRoomEvent(
            kit::LoadNewRoomEvent::LOAD,
            {{"Error", false}, {"RoomName", group}, {"ServerIP", server->socketKey()}}, true));
        ASSERT_TRUE(
            waitFor([&] { return inLobby() && !host->lobbyScreen->listBoard->isLoading(); }));
    }
    void createBoard(double bet = 2000) {
        controller().createRoom(bet, 20, "1", 4);
        ASSERT_TRUE(waitFor([&] { return onBoard(); }));
    }
    // Another player logged in on a connection of its own, in the lobby of "Phòng B1".
    std::unique_ptr<standintest::Peer> peer(int64_t userId = standintest::kBaove,
                                            const std::string& password = "srv-pass-2") {
        auto p = std::make_unique<standintest::Peer>(server->port());
        EXPECT_TRUE(waitFor([&] { return p->connected; }));
        p->send(0, 1, {{"un", std::to_string(userId)}, {"pw", password}, {"zn", "VTola"}});
        p->send(0, 50, {{"gr", "Phòng B1"}});
        EXPECT_TRUE(waitFor([&] { return !p->system(15).empty(); }));
        return p;
    }
    // What the peer sent before has been served: a request the server answers, answered.
    void served(standintest::Peer& p) {
        const size_t before = p.ext("umb").size();
        p.ext("umb", nlohmann::json::object());
        ASSERT_TRUE(waitFor([&] { return p.ext("umb").size() > before; }));
    }

    std::unique_ptr<standin::GameStandin> server;
    std::shared_ptr<TestGame> game;
};

}  // namespace hosttest
