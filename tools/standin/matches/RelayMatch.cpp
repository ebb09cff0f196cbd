#include "GameServerState.h"

#include <algorithm>

namespace standin {

namespace {

// The match of a game without an engine here: the players' moves go to everybody at the board.
// Nobody judges it, so it ends when its last person leaves: computer players alone would hold
// the board "playing" for ever.
class RelayMatch : public BoardMatch {
  public:
    RelayMatch(MatchHost& host, ServerRoom& room) : host_(host), room_(room) {}

    void start(const std::vector<int64_t>& players) override {
        players_ = players;
        running_ = true;
    }
    void onGameCommand(int64_t userId, const Json& content) override {
        if (plays(userId)) host_.sendMoveToBoard(room_, content);
    }
    void onLeave(int64_t userId) override {
        if (!running_ || !plays(userId)) return;
        std::erase(players_, userId);
        const bool person = std::any_of(players_.begin(), players_.end(), [this](int64_t id) {
            const ServerUser* u = host_.user(id);
            return u && !u->computer;
        });
        if (players_.size() >= 2 && person) return;
        running_ = false;
        host_.matchEnded(room_, {{"suc", true},
                                 {"rd", Json::array()},
                                 {"rmi", ""},
                                 {"du", room_.owner}});
    }
    bool running() const override { return running_; }
    bool plays(int64_t userId) const override {
        return std::find(players_.begin(), players_.end(), userId) != players_.end();
    }
    Json reconnectSnapshot(int64_t) const override { return Json::object(); }
    Json viewerSnapshot() const override { return Json::object(); }
    Json state() const override { return {{"playing", running_}}; }

  private:
    MatchHost& host_;
    ServerRoom& room_;
    std::vector<int64_t> players_;
    bool running_ = false;
};

}  // namespace

std::unique_ptr<BoardMatch> makeRelayMatch(MatchHost& host, ServerRoom& room) {
    return std::make_unique<RelayMatch>(host, room);
}

}  // namespace standin
