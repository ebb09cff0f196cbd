#pragma once

#include <functional>
#include <string>

#include "HostFixture.h"
#include "host/connection/GameLoaderController.h"
#include "host/lobby/ListBoardNew.h"
#include "kit/popups/CompoNotify.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"
#include "sorv/events/SorvServerEvent.h"
#include "support/GameServer.h"

namespace hosttest {

// The host with a game installed, talking to the scripted loopback game server.
class SessionFixture : public HostFixture {
  protected:
    SessionFixture() { game = install(); }

    bool waitFor(const std::function<bool()>& pred) { return loop.runUntil(pred); }
    bool waitFrames(size_t conn, size_t n) {
        return waitFor([&] { return server.frameCount(conn) >= n; });
    }
    // Extension commands the server got on a connection, in order.
    std::vector<nlohmann::json> commands(size_t conn, const std::string& command = "") const {
        std::vector<nlohmann::json> out;
        for (const auto& f : server.frames(conn))
            if (f.controllerId == 1 && f.content.is_object() &&
                (command.empty() || f.content.value("c", "") == command))
                out.push_back(f.content);
        return out;
    }
    size_t countCommand(size_t conn, const std::string& command) const {
        return commands(conn, command).size();
    }
    // The shell hands over the server; 500 ms later the host connects and logs in.
    void connectAndLogin(int gameId = 40) {
        server.answerHandshakes("tok");
        host->setWebConfig(webConfig(gameId, server.socketKey()));
        loop.advance(500);
        ASSERT_TRUE(waitFrames(0, 2));
        loginOk(0);
        // As the lobby's boards would: a board list still loading leaves after 15 s.
        host->lobbyScreen->listBoard->endLoad();
    }
    void loginOk(size_t conn) {
        server.sendLoginOk(conn, 1001, "an");
        ASSERT_TRUE(waitFor([&] { return sorv::SorvClient::getInstance().getME() != nullptr; }));
    }
    // Sends an extension command and waits until the host has taken it.
    void feature(size_t conn, const std::string& command, const nlohmann::json& content) {
        size_t seen = 0;
        auto handle = sorv::SorvClient::getInstance().addEventListener(
            sorv::SorvServerEvent::RECEIVE_EXTENSION_DATA, [&](runtime::Event&) { ++seen; });
        server.sendExtension(conn, command, content);
        ASSERT_TRUE(waitFor([&] { return seen > 0; }));
        handle.remove();
    }
    void dropByServer(size_t conn) {
        server.close(conn);
        ASSERT_TRUE(waitFor([&] { return !sorv::SorvClient::getInstance().isConnected(key()); }));
    }
    // Everything the host sent before has reached the server: a marker request ("ckcs",
    // which nothing else sends) comes back behind it on the same connection.
    void flush(size_t conn) {
        const size_t before = countCommand(conn, "ckcs");
        host->controller->sendCheckConnectionStrength();
        ASSERT_TRUE(waitFor([&] { return countCommand(conn, "ckcs") > before; }));
    }
    std::string key() const { return server.socketKey(); }
    host::GameLoaderController& controller() { return *host->controller; }
    // The notice popup, when one was made and shows.
    std::string noticeText() {
        const auto& notify = host->globalComponents->_compoNotify();
        if (!notify || !notify->visible()) return "";
        return notify->mainMovie->getChildByName<runtime::TextField>("txt_Notify")->text();
    }
    // The game screen's notice banner, when it shows.
    std::string banner() {
        auto text = host->gameScreen->notice_MC()->getChildByName<runtime::TextField>("textInfo");
        return host->gameScreen->notice_MC()->visible() && text ? text->text() : "";
    }
    void pressNotice(const char* button) {
        auto notify = host->globalComponents->compoNotify();
        auto target = notify->mainMovie->getChildByName(button);
        ASSERT_NE(target, nullptr) << button;
        runtime::MouseEvent click(runtime::MouseEvent::CLICK, true);
        target->dispatchEvent(click);
    }

    support::GameServer server;
    std::shared_ptr<TestGame> game;
};

}  // namespace hosttest
