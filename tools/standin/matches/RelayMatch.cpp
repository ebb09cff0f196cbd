#include "GameServerState.h"

namespace standin {

namespace {

// The match of a game without an engine here: the players' moves go to everybody at the board.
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
        std::erase(players_, userId);
        if (players_.size() < 2) running_ = false;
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
