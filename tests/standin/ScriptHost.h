#pragma once

#include <functional>
#include <map>
#include <random>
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
    void addCoin(standin::ServerRoom&, int64_t userId, double delta) override {
        if (auto* u = user(userId))
            u->coin += delta;
        else if (accounts.count(userId))
            accounts[userId] += delta;
    }
    double spendable(int64_t userId) override {
        const auto* u = user(userId);
        if (!u) return 0;
        return u->coin - (match && match->running() ? match->heldCoin(userId) : 0);
    }
    uint32_t later(double, std::function<void()> fn) override {
        timers[++serial] = std::move(fn);
        return serial;
    }
    void cancel(uint32_t id) override { timers.erase(id); }
    double now() const override { return 0; }
    uint32_t random() override { return 7; }
    std::vector<int> nextDeck() override { return deck; }
    double computerDelayMs() const override { return 100; }

    // Players p1..pn in seats 1..n of the room with `coin` each; those from `firstComputer` on
    // are computer players.
    void seatPlayers(standin::ServerRoom& room, int n, double coin, int64_t firstComputer) {
        for (int64_t id = 1; id <= n; ++id) {
            auto& u = users[id];
            u.id = id;
            u.name = "p" + std::to_string(id);
            u.coin = coin;
            u.computer = id >= firstComputer;
            room.users.push_back(id);
            room.seats[id] = static_cast<int>(id);
        }
    }
    // Four players p1..p4 in seats 1..4 of a board of 1000 with 20 s turns, 100000 each; those
    // from `firstComputer` on are computer players.
    void fourAtTheBoard(standin::ServerRoom& room, int64_t firstComputer = 5) {
        room.id = 1001;
        room.game = true;
        room.betCoin = 1000;
        room.timeOut = 20;
        seatPlayers(room, 4, 100000, firstComputer);
    }
    // The user's session ends: his coin is the account's from now on.
    void endSession(int64_t userId) {
        accounts[userId] = users.at(userId).coin;
        users.erase(userId);
    }
    // Every account's coin, of the sessions and of those whose session ended.
    double coinSum() const {
        double sum = 0;
        for (const auto& [id, u] : users) sum += u.coin;
        for (const auto& [id, coin] : accounts) sum += coin;
        return sum;
    }
    // The messages to the board with that command id.
    std::vector<Json> boardOf(int cmd) const {
        std::vector<Json> out;
        for (const auto& m : toBoard)
            if (m["cmd"] == cmd) out.push_back(m);
        return out;
    }
    // Fires the timers in order while `go` holds (without one, always), at most n of them;
    // how many fired.
    int runTimers(int n, const std::function<bool()>& go = {}) {
        int fired = 0;
        for (; fired < n && !timers.empty() && (!go || go()); ++fired) {
            auto first = timers.begin();
            auto fn = std::move(first->second);
            timers.erase(first);
            fn();
        }
        return fired;
    }

    std::map<int64_t, standin::ServerUser> users;
    std::map<int64_t, double> accounts;  // the coins of accounts whose session ended
    // The match whose held coins the players may not spend (none: nothing is held).
    const standin::BoardMatch* match = nullptr;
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

// A host whose random source is seeded, so that computer players choose and decks differ.
class SeededHost : public ScriptHost {
  public:
    explicit SeededHost(uint32_t seed) : random_(seed) {}
    uint32_t random() override { return static_cast<uint32_t>(random_()); }

  private:
    std::mt19937 random_;
};

// What the chicken pot a board keeps between matches holds.
inline double chickenPot(const standin::ServerRoom& room) {
    return room.tableState.is_object() ? room.tableState.value("ga", 0.0) : 0.0;
}

}  // namespace standintest
