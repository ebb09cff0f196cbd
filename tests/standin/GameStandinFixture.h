#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "GameFrame.h"
#include "GameStandin.h"
#include "runtime/core/EventDispatcher.h"
#include "runtime/core/Loop.h"
#include "runtime/core/Settings.h"
#include "runtime/net/Socket.h"
#include "sorv/MessageFilter.h"
#include "sorv/SorvClient.h"
#include "sorv/events/SorvServerEvent.h"
#include "sorv/managers/RoomManager.h"

namespace standintest {

using Json = nlohmann::json;
// Goes into the client's settings and into each peer's encoding and decoding, so both kinds of
// connection use the same key.
inline constexpr const char* kKey = "StandinKey123";
inline constexpr int64_t kTester = 42;
inline constexpr int64_t kBaove = 43;

// A second player on its own connection, for what other people at a board see: a bare
// socket with the frame reader of the socket library, since the client is a singleton.
class Peer {
  public:
    struct Frame {
        int controller;
        int request;
        Json content;
    };

    explicit Peer(int port) {
        sorv::MessageFilter::Handlers h;
        // The handlers capture this, so a Peer has to stay at one address; peerInLobby() therefore
        // hands it out by unique_ptr.
        h.decipher = [](std::string_view p) { return standin::decodePayload(kKey, p); };
        h.deliver = [this](sorv::Message& m) {
            frames.push_back({m.controllerId, m.requestId, m.content});
        };
        h.trace = [](const std::string&) {};
        h.protocolError = [](const std::string&) {};
        filter_ = std::make_unique<sorv::MessageFilter>(std::move(h));
        listeners_ += socket_.addEventListener(
            runtime::Event::CONNECT, [this](runtime::Event&) { connected = true; });
        listeners_ += socket_.addEventListener(
            runtime::Event::CLOSE, [this](runtime::Event&) { closed = true; });
        listeners_ += socket_.addEventListener<runtime::SocketDataEvent>(
            runtime::SocketDataEvent::SOCKET_DATA,
            [this](runtime::SocketDataEvent& e) { filter_->receive(e.bytes); });
        // Connecting comes last, when the filter and all listeners exist, since the data listener
        // dereferences filter_.
        socket_.connect("127.0.0.1", port);
    }

    void send(int controller, int request, const Json& content) {
        socket_.writeBytes(standin::encodeFrame(kKey, controller, request, content));
        socket_.flush();
    }
    void ext(const std::string& command, const Json& content) {
        // Extension messages travel on controller 1 with the command under "c" and its payload
        // under "p": ext("jr", {{"rid", 5}}) sends {"c":"jr","p":{"rid":5}}.
        send(1, 0, {{"c", command}, {"p", content}});
    }

    // The extension messages of one command received so far.
    std::vector<Json> ext(const std::string& command) const {
        // A matching message without "p" still counts, as a null entry, so the size is the number
        // of messages.
        std::vector<Json> out;
        for (const auto& f : frames)
            if (f.controller == 1 && f.content.value("c", "") == command)
                out.push_back(f.content.value("p", Json()));
        return out;
    }
    std::vector<Json> system(int request) const {
        std::vector<Json> out;
        for (const auto& f : frames)
            if (f.controller == 0 && f.request == request) out.push_back(f.content);
        return out;
    }

    std::vector<Frame> frames;
    bool connected = false;
    bool closed = false;

  private:
    runtime::Socket socket_;
    std::unique_ptr<sorv::MessageFilter> filter_;
    // Members are destroyed in reverse order of declaration, so this group goes before the filter
    // its handlers use and the socket it listens on.
    runtime::ListenerGroup listeners_;
};

// The stand-in on the test's manual-clock loop with the web stand-in's two accounts, and the
// socket client as its peer.
class GameStandinFixture : public ::testing::Test {
  public:
    GameStandinFixture() {
        runtime::Settings settings;
        settings.set("socket.payloadKey", kKey);
        // The key has to be in the current settings before the client is obtained below;
        // destroying the old instance first keeps one test's client out of the next.
        runtime::Settings::setCurrent(settings);
        sorv::SorvClient::destroyInstanceForTests();
        client = &sorv::SorvClient::getInstance();
        listeners += client->addEventListener<sorv::SorvServerEvent>(
            sorv::SorvServerEvent::RECEIVE_EXTENSION_DATA, [this](sorv::SorvServerEvent& e) {
                // Both vectors grow together, so contents[i] belongs to commands[i]; received()
                // depends on this.
                commands.push_back(e.data.command.command);
                contents.push_back(e.data.command.content);
            });
        // Counts frames so that a test can compare the total with the server's own count of frames
        // sent and know that everything has arrived.
        listeners += client->addEventListener<sorv::SorvServerEvent>(
            sorv::SorvServerEvent::RECEIVE_SERVER_DATA,
            [this](sorv::SorvServerEvent&) { ++framesReceived; });
        for (const char* type : kTypes)
            listeners += client->addEventListener<sorv::SorvServerEvent>(
                type, [this](sorv::SorvServerEvent& e) { events.push_back(e); });
    }
    ~GameStandinFixture() override {
        // The listeners capture this and are registered on the client, so they go before it does.
        listeners.removeAll();
        sorv::SorvClient::destroyInstanceForTests();
    }

    static standin::GameStandin::Options options() {
        standin::GameStandin::Options o;
        o.seed = 20261228;  // the tests' matches deal alike in every run
        // The order matters: tests adjust the tester's entry as accounts[0].
        o.accounts = {{kTester, "tester", "srv-pass", "tester@example.com", "tester.png", 2500000},
                      {kBaove, "baove", "srv-pass-2", "baove@example.com", "baove.png", 120000}};
        return o;
    }
    void start(standin::GameStandin::Options o = options()) {
        server = std::make_unique<standin::GameStandin>(std::move(o));
    }

    // Connects and logs in as the host does: the login from inside CONNECTED.
    void connectAndLogin(const std::string& password = "srv-pass", const Json& roomInfo = Json::object()) {
        if (!server) start();
        client->defaultSocket = server->socketKey();
        // This listener stays registered after the call returns, hence the captured copies of
        // password and roomInfo. After a drop, CONNECTED arrives with isReconnected set and no
        // second login is sent, leaving the session to be resumed.
        listeners += client->addEventListener<sorv::SorvServerEvent>(
            sorv::SorvServerEvent::CONNECTED, [this, password, roomInfo](sorv::SorvServerEvent& e) {
                if (!e.data.isReconnected)
                    client->login(std::to_string(kTester), password, "VTola",
                                  {{"uid", kTester}, {"pass", password}, {"gid", 40},
                                   {"ri", roomInfo}});
            });
        client->connectSocket(server->socketKey(), 3000, 100, 30000);
        // Either outcome ends the wait, so a refused login is no failure here and the test checks
        // for it itself. A failed ASSERT leaves only this helper, not the calling test.
        ASSERT_TRUE(loop.runUntil([&] { return has(sorv::SorvServerEvent::LOGIN_OK) ||
                                                has(sorv::SorvServerEvent::LOGIN_FAILED); }));
        // A session starts in a lobby of its own accord.
        if (has(sorv::SorvServerEvent::LOGIN_OK)) {
            // Without this wait, the automatic lobby event could arrive during enterGroup() and be
            // mistaken for the answer to its join.
            ASSERT_TRUE(loop.runUntil([&] { return has(sorv::SorvServerEvent::SUBSCRIBE_LOBBY); }));
        }
    }

    void enterGroup(const std::string& group = "Phòng B1") {
        // has() would be true at once because of the lobby entered at login. With one such event
        // already recorded, the wait ends at the second.
        const size_t before = count(sorv::SorvServerEvent::SUBSCRIBE_LOBBY);
        client->joinGroup(group);
        ASSERT_TRUE(loop.runUntil(
            [&] { return count(sorv::SorvServerEvent::SUBSCRIBE_LOBBY) > before; }));
    }

    // A second player (baove) logged in and in the group's lobby.
    std::unique_ptr<Peer> peerInLobby(const std::string& group = "Phòng B1") {
        auto peer = std::make_unique<Peer>(server->port());
        // EXPECT is used because ASSERT cannot return from a function with a non-void result.
        EXPECT_TRUE(loop.runUntil([&] { return peer->connected; }));
        // The join is sent without waiting for the login's answer; the connection keeps their
        // order, and the wait below covers both.
        peer->send(0, 1, {{"un", std::to_string(kBaove)}, {"pw", "srv-pass-2"}, {"zn", "VTola"}});
        peer->send(0, 50, {{"gr", group}});
        EXPECT_TRUE(loop.runUntil([&] { return !peer->system(15).empty(); }));
        return peer;
    }

    void sendExt(const std::string& command, const Json& content) {
        client->sendRequest(sorv::RequestCommand(command, content));
    }

    bool has(const std::string& type) const { return count(type) > 0; }
    size_t count(const std::string& type) const {
        size_t n = 0;
        for (const auto& e : events)
            if (e.type() == type) ++n;
        return n;
    }
    // The pointer goes into events, so the next recorded event may invalidate it: copy what is
    // needed before running the loop again. It is null when no such event has come.
    const sorv::SorvServerEvent* last(const std::string& type) const {
        for (auto it = events.rbegin(); it != events.rend(); ++it)
            if (it->type() == type) return &*it;
        return nullptr;
    }
    // Contents of the extension messages of one command received so far.
    std::vector<Json> received(const std::string& command) const {
        std::vector<Json> out;
        for (size_t i = 0; i < commands.size(); ++i)
            if (commands[i] == command) out.push_back(contents[i]);
        return out;
    }
    // n counts from the start of the test, not from this call: a second "resg" needs
    // waitFor("resg", 2), while n = 1 would return immediately.
    bool waitFor(const std::string& command, size_t n = 1) {
        return loop.runUntil([&] { return received(command).size() >= n; });
    }
    // Null before login or outside a room. A lobby is a room too, so tests waiting for a board
    // also check IsGame().
    sorv::RoomPtr joinedRoom() const {
        const auto& me = client->getME();
        return me ? me->getJoinedRoom() : nullptr;
    }

    // has(), count() and last() see only the types listed here; waiting for another one would run
    // out.
    static constexpr const char* kTypes[] = {
        sorv::SorvServerEvent::CONNECTED,           sorv::SorvServerEvent::CONNECTION_CLOSE,
        sorv::SorvServerEvent::RECONNECT,           sorv::SorvServerEvent::LOGIN_OK,
        sorv::SorvServerEvent::LOGIN_FAILED,        sorv::SorvServerEvent::JOIN_ROOM,
        sorv::SorvServerEvent::CREATE_ROOM,         sorv::SorvServerEvent::SET_ROOM_VARIABLES,
        sorv::SorvServerEvent::SET_USER_VARIABLES,  sorv::SorvServerEvent::SUBSCRIBE_LOBBY,
        sorv::SorvServerEvent::SPECTATOR_TO_PLAYER, sorv::SorvServerEvent::PLAYER_TO_SPECTATOR,
        sorv::SorvServerEvent::USER_ENTER_ROOM,     sorv::SorvServerEvent::USER_LOST,
        sorv::SorvServerEvent::ROOM_LOST,           sorv::SorvServerEvent::USER_EXIT_ROOM,
        sorv::SorvServerEvent::ROOM_CHANGE_OWNER,
    };

    // Declared first, so it exists before the constructor body creates the client and is destroyed
    // after the server.
    runtime::Loop loop{runtime::Loop::ClockMode::Manual};
    std::unique_ptr<standin::GameStandin> server;
    sorv::SorvClient* client = nullptr;
    std::vector<sorv::SorvServerEvent> events;
    std::vector<std::string> commands;
    std::vector<Json> contents;
    size_t framesReceived = 0;
    runtime::ListenerGroup listeners;
};

}  // namespace standintest
