#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "GameServerState.h"

namespace standintest {

using standin::Json;

// The server side a match engine sees, recording what the engine sends; timers wait until the
// test runs them.
class ScriptHost : public standin::MatchHost {
  public:
    standin::ServerUser* user(int64_t id) override {
        auto it = users.find(id);
        return it == users.end() ? nullptr : &it->second;
    }
    void sendMove(int64_t userId, const Json& content) override {
        toOne.push_back({userId, content});
    }
    void sendMoveToBoard(standin::ServerRoom&, const Json& content) override {
        toBoard.push_back(content);
    }
    void sendToUser(int64_t userId, const std::string& command, const Json& content) override {
        toUser.push_back({userId, command, content});
    }
    void matchEnded(standin::ServerRoom&, const Json& endMessage) override { ended = endMessage; }
    void coinChanged(standin::ServerRoom&, int64_t) override {}
    uint32_t later(double, std::function<void()> fn) override {
        timers[++serial] = std::move(fn);
        return serial;
    }
    void cancel(uint32_t id) override { timers.erase(id); }
    double now() const override { return 0; }
    uint32_t random() override { return 7; }
    std::vector<int> nextDeck() override { return deck; }
    double computerDelayMs() const override { return 100; }

    std::map<int64_t, standin::ServerUser> users;
    std::vector<std::pair<int64_t, Json>> toOne;
    std::vector<Json> toBoard;
    struct Sent {
        int64_t userId;
        std::string command;
        Json content;
    };
    std::vector<Sent> toUser;
    Json ended;
    std::map<uint32_t, std::function<void()>> timers;
    uint32_t serial = 0;
    std::vector<int> deck;
};

}  // namespace standintest
