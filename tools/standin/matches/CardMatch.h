#pragma once

// What every card game's engine of the stand-in keeps alike: the host and the board it plays
// at, its players by user id and player number, whether it runs, its start time, and the one
// timer it has pending at a time.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "GameServerState.h"
#include "MatchSupport.h"

namespace standin {

// A player of a card game's match; a game's own player adds what it keeps.
struct MatchPlayer {
    int64_t userId = 0;
    int no = 0;    // player number 1..n
    int seat = 0;  // seat position
    bool left = false;
    double coin = 0;  // what the match has moved for him so far
};

template <typename P>
class CardMatch : public BoardMatch {
  public:
    using Player = P;

    CardMatch(MatchHost& host, ServerRoom& room) : host_(host), room_(room) {}
    ~CardMatch() override { stopTimer(); }

    bool running() const override { return running_; }
    bool plays(int64_t userId) const override {
        const Player* p = playerOf(userId);
        return p && !p->left;
    }

  protected:
    // The match runs from now, with these players in player-number order.
    void begin(const std::vector<int64_t>& userIds) {
        running_ = true;
        startTime_ = matchStartTime(host_, room_);
        players_ = matchPlayers<Player>(room_, userIds);
    }

    Player* playerOf(int64_t userId) { return findPlayer(players_, userId); }
    const Player* playerOf(int64_t userId) const { return findPlayer(players_, userId); }
    Player* byNo(int no) { return playerByNo(players_, no); }
    const Player* byNo(int no) const { return playerByNo(players_, no); }

    // The match's next step after `ms`, in place of the one pending.
    void after(double ms, std::function<void()> step) {
        stopTimer();
        timer_ = host_.later(ms, [this, step = std::move(step)] {
            timer_ = 0;
            step();
        });
    }
    void stopTimer() {
        if (timer_) host_.cancel(timer_);
        timer_ = 0;
    }

    // The fields that name a player in the game's lists.
    static Json playerFields(const MatchPlayer& p) {
        return {{"uid", p.userId}, {"pn", p.no}, {"pos", p.seat}};
    }
    // playerFields with the game's own fields.
    static Json playerRow(const MatchPlayer& p, const Json& more) {
        Json row = playerFields(p);
        row.update(more);
        return row;
    }
    // Every player's row, with the fields `more` gives for him.
    template <typename More>
    Json playerRows(More&& more) const {
        Json rows = Json::array();
        for (const auto& p : players_) rows.push_back(playerRow(p, more(p)));
        return rows;
    }
    Json playerRows() const {
        return playerRows([](const Player&) { return Json::object(); });
    }

    MatchHost& host_;
    ServerRoom& room_;
    std::vector<Player> players_;
    bool running_ = false;
    std::string startTime_;
    uint32_t timer_ = 0;
};

}  // namespace standin
