/*
 * Gives each test a newly created client and a log of what it raises. The constructor stores the
 * settings, replaces the singleton and subscribes to the listed event types; tests then push
 * messages in with deliver() and read the outcome through the query helpers, which all work on the
 * one events vector. Since the client and the settings are process-wide, tests on this fixture
 * cannot run in parallel within one process.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/core/EventDispatcher.h"
#include "runtime/core/Loop.h"
#include "runtime/core/Settings.h"
#include "sorv/SorvClient.h"
#include "sorv/events/SorvServerEvent.h"

namespace sorvtest {

inline constexpr const char* kKey = "TestKey123456";  // 13 characters, as the server's

// A fresh client on a manual-clock loop, recording every event it raises.
class SorvFixture : public ::testing::Test {
  public:
    SorvFixture() {
        runtime::Settings settings;
        settings.set("socket.payloadKey", kKey);
        // The key is set before getInstance() so that it is already in place while the client is
        // being built.
        runtime::Settings::setCurrent(settings);
        // Drops an instance that earlier code in the process may have left, along with its rooms,
        // users and listeners.
        sorv::SorvClient::destroyInstanceForTests();
        client = &sorv::SorvClient::getInstance();
        for (const char* type : kTypes)
            listeners += client->addEventListener<sorv::SorvServerEvent>(
                type, [this](sorv::SorvServerEvent& e) { events.push_back(e); });
    }
    ~SorvFixture() override {
        // The listeners go first, while the client they are registered with still exists and
        // before the vector they write to is destroyed.
        listeners.removeAll();
        sorv::SorvClient::destroyInstanceForTests();
        sorv::SorvClient::nativeCipher = nullptr;
    }

    // Routes a message as if a frame had brought it; a handler's failure is recorded the way
    // the frame reader traces it.
    void deliver(int controllerId, int requestId, nlohmann::json content) {
        sorv::SorvEventData data;
        data.message = sorv::Message(controllerId, requestId, std::move(content));
        try {
            client->raise(sorv::SorvServerEvent::RECEIVE_SERVER_DATA, std::move(data));
        } catch (const std::exception& e) {
            failures.push_back(e.what());
        }
    }

    // Event types in the order raised, traces and server data left out.
    std::vector<std::string> types() const {
        std::vector<std::string> out;
        for (const auto& e : events)
            if (e.type() != sorv::SorvServerEvent::TRACE &&
                e.type() != sorv::SorvServerEvent::RECEIVE_SERVER_DATA)
                out.push_back(e.type());
        return out;
    }
    std::vector<std::string> traces() const {
        std::vector<std::string> out;
        for (const auto& e : events)
            if (e.type() == sorv::SorvServerEvent::TRACE) out.push_back(e.data.text);
        return out;
    }
    // Matches any part of a trace, so a short fragment may hit a trace other than the one meant.
    bool traced(const std::string& part) const {
        for (const auto& t : traces())
            if (t.find(part) != std::string::npos) return true;
        return false;
    }
    // Searches from the newest event back and returns null when there is none of the type. The
    // pointer leads into the events vector, so it may dangle once another event is recorded; read
    // it before the next deliver().
    const sorv::SorvServerEvent* last(const std::string& type) const {
        for (auto it = events.rbegin(); it != events.rend(); ++it)
            if (it->type() == type) return &*it;
        return nullptr;
    }
    size_t count(const std::string& type) const {
        size_t n = 0;
        for (const auto& e : events)
            if (e.type() == type) ++n;
        return n;
    }

    // A type left out of this list is never recorded: count() would give 0 and last() null for it
    // even if the client raised it.
    static constexpr const char* kTypes[] = {
        sorv::SorvServerEvent::CONNECTED,
        sorv::SorvServerEvent::CONNECTION_CLOSE,
        sorv::SorvServerEvent::CONNECTION_ERROR,
        sorv::SorvServerEvent::SECURITY_ERROR,
        sorv::SorvServerEvent::RECONNECT,
        sorv::SorvServerEvent::RECONNECT_FAILED,
        sorv::SorvServerEvent::LOGIN_OK,
        sorv::SorvServerEvent::LOGIN_FAILED,
        sorv::SorvServerEvent::RECEIVE_SERVER_DATA,
        sorv::SorvServerEvent::RECEIVE_EXTENSION_DATA,
        sorv::SorvServerEvent::JOIN_ROOM,
        sorv::SorvServerEvent::CREATE_ROOM,
        sorv::SorvServerEvent::SET_ROOM_VARIABLES,
        sorv::SorvServerEvent::SET_USER_VARIABLES,
        sorv::SorvServerEvent::SUBSCRIBE_LOBBY,
        sorv::SorvServerEvent::SPECTATOR_TO_PLAYER,
        sorv::SorvServerEvent::PLAYER_TO_SPECTATOR,
        sorv::SorvServerEvent::PUBLIC_MESSAGE,
        sorv::SorvServerEvent::USER_ENTER_ROOM,
        sorv::SorvServerEvent::ROOM_COUNT_CHANGE,
        sorv::SorvServerEvent::USER_LOST,
        sorv::SorvServerEvent::ROOM_LOST,
        sorv::SorvServerEvent::USER_EXIT_ROOM,
        sorv::SorvServerEvent::ROOM_CHANGE_OWNER,
        sorv::SorvServerEvent::TRACE,
    };

    // As a member, the loop is built before the constructor's body creates the client and is
    // destroyed after the destructor's body has removed it.
    runtime::Loop loop{runtime::Loop::ClockMode::Manual};
    sorv::SorvClient* client = nullptr;
    std::vector<sorv::SorvServerEvent> events;
    std::vector<std::string> failures;
    runtime::ListenerGroup listeners;
};

}  // namespace sorvtest
