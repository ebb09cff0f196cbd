#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "games/shared/match/MatchTimers.h"
#include "games/shared/protocol/HandlerFactory.h"
#include "sorv/entities/User.h"

namespace games {

// The command id of a server message: a whole number under the key; none for a message
// without one (a missing or broken command must never read as the deal's 0).
std::optional<int32_t> readCommand(const nlohmann::json& content, const char* key = "cmd");
// The same where the game's server may send the command as a text of digits ("4"); any other
// text is none.
std::optional<int32_t> readCommandOrDigits(const nlohmann::json& content, const char* key = "cmd");

// What a game's main object asks of its match, whatever the match's board.
class MatchPlay {
  public:
    virtual ~MatchPlay() = default;
    // One "pm" message through the handler of its command; whether a handler applied it.
    virtual bool playMove(const nlohmann::json& content) = 0;
    // Whether the user is one of the match's players on the board.
    virtual bool onTheBoard(double userId) = 0;
    // How many players the match on the board has.
    virtual int32_t playersOnTheBoard() = 0;

    // --- the host's calls the match answers; the main object hands them on once the game is
    // set up. A match that has no use for one leaves it doing nothing. ---
    // The match result text of an "em", or "" where the game finishes the match itself.
    virtual std::string updateInterfaceWhenEndMatchAndGetResultString(const nlohmann::json&,
                                                                      const std::string&) {
        return {};
    }
    // "gd" for a watcher or a late joiner.
    virtual void processGameDataForViewer(const nlohmann::json&) {}
    // "recodt": the match as it stands, after the own user's connection came back.
    virtual void processGameDataForReconnect(const nlohmann::json&) {}
    // The board emptied, on the way to the lobby.
    virtual void clearTable() {}
    // The start button for the board's dealer.
    virtual void setDisplayDealerButton(double) {}
    // Where the match places the players itself (the main object says so): the room's players
    // laid out again, one more seated, one gone (position -1 when he held no seat).
    virtual void updatePosition(const std::vector<sorv::UserPtr>&, bool) {}
    virtual void addUserSit(double) {}
    virtual void userLeaveGame(double, int32_t) {}
    // Where the table has no seat table: the board's owner changed.
    virtual void updateBoardOwner(double, double) {}
};

// What every game's match controller is: the board state of the match, the timers it
// schedules, and its messages read one way. Each command has one handler class; its handler
// is made on the command's first message (from the game's table of handlers) and kept, and each
// message is parsed, checked and applied by it. A game's controller is this skeleton plus its
// handlers; the module composes it with the table it drives.
template <class Board, class Handler = MessageHandler>
class MatchSkeleton : public MatchPlay {
  public:
    using Handlers = HandlerFactory<Handler>;

    explicit MatchSkeleton(typename Handlers::Table table) : listHandler(std::move(table)) {}
    ~MatchSkeleton() override = default;
    MatchSkeleton(const MatchSkeleton&) = delete;
    MatchSkeleton& operator=(const MatchSkeleton&) = delete;

    // One "pm" message through the handler of its command; whether a handler applied it.
    bool playMove(const nlohmann::json& content) override {
        const auto cmd = content.is_object() ? commandOf(content) : std::nullopt;
        Handler* handler = cmd ? listHandler.getPacket(*cmd, content) : nullptr;
        if (!handler) {
            unhandled(cmd, content);
            return false;
        }
        return Handlers::apply(*handler);
    }

    // A board without seats (the dice game's) has no players on it.
    bool onTheBoard(double userId) override {
        if constexpr (requires { mainBoard.isPlaying(userId); })
            return mainBoard.isPlaying(userId);
        else
            return false;
    }
    int32_t playersOnTheBoard() override {
        if constexpr (requires { mainBoard.getTotalPlayer(); })
            return mainBoard.getTotalPlayer();
        else if constexpr (requires { mainBoard.totalPlayer; })
            return mainBoard.totalPlayer;
        else
            return 0;
    }

    // The match's board state.
    Board mainBoard;
    // What the match schedules; cancelled with the match.
    MatchTimers timers;
    // The handler of each command, made on its first message.
    Handlers listHandler;

  protected:
    // The message's command; the game's own key or reading where it has one.
    virtual std::optional<int32_t> commandOf(const nlohmann::json& content) const {
        return readCommand(content);
    }
    // A message no handler takes (no command, or one the game does not read).
    virtual void unhandled(std::optional<int32_t> cmd, const nlohmann::json& content);
};

// The trace of a message without a handler, as every game writes it.
void traceUnhandled(std::optional<int32_t> cmd, const nlohmann::json& content);

template <class Board, class Handler>
void MatchSkeleton<Board, Handler>::unhandled(std::optional<int32_t> cmd,
                                              const nlohmann::json& content) {
    traceUnhandled(cmd, content);
}

}  // namespace games
