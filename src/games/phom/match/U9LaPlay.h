#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

#include "games/phom/match/InterfaceProtocol.h"
#include "games/phom/match/MatchParts.h"
#include "games/phom/match/U9LaBoard.h"
#include "games/phom/protocol/U9LaRequests.h"
#include "games/shared/match/MatchSkeleton.h"
#include "host/api/GameServices.h"
#include "runtime/core/EventDispatcher.h"

namespace u {

class ButtonActionHandler;

// The Phỏm match: the shared skeleton (the board state, the timers, one handler per message
// kind) with the game's routes, the requests and the player's actions, driving the table it
// was made with. A move the server refused ("em") is dropped for the commands whose route says
// so; a command is a whole number or a text of digits under "cmd".
class U9LaPlay : public games::MatchSkeleton<U9LaBoard, InterfaceProtocol> {
  public:
    using Maker = Handlers::Maker;

    // The commands that have a handler, its class, and whether an error text drops them.
    struct Route {
        int32_t command;
        const char* handler;
        bool dropWithError;
        std::unique_ptr<InterfaceProtocol> (*make)(const MatchParts&);
    };
    static const std::array<Route, 16> ROUTES;
    static const Route* routeOf(int32_t command);

    U9LaPlay(U9LaTable& table, const host::GameServices& services);
    ~U9LaPlay() override;

    // The reconnect side channel ("recodt"): a new snapshot handler for every call, outside
    // the handler table, with the snapshot message's drop rule. Whether it was applied.
    bool reconnect(const nlohmann::json& snapshot);
    void processGameDataForReconnect(const nlohmann::json& snapshot) override { reconnect(snapshot); }
    // A watcher's or a late joiner's table rebuilt from "gd".
    void processGameDataForViewer(const nlohmann::json& content) override;
    std::string updateInterfaceWhenEndMatchAndGetResultString(const nlohmann::json& rd,
                                                              const std::string& rmi) override;
    // Another class for a command of ROUTES (before its first message); throws
    // std::invalid_argument for a command without a route.
    void setMaker(int32_t command, Maker maker);
    // The handler made for a command, or null before its first message.
    InterfaceProtocol* cached(int32_t command) const;

    U9LaTable& table() { return table_; }
    U9LaRequests& requests() { return requests_; }
    ButtonActionHandler& buttonActionHandler() { return *actions_; }
    const host::GameServices& services() const { return services_; }
    MatchParts parts();

    // --- the life of a match: the table's part and the state's ---
    // A deal: the host's match flags set, the settings refreshed, the deal button hidden.
    void resetForStartMatch();
    void clearUIForNewMatch();
    // Back to an empty table, the state reset and its viewer and reconnect marks cleared.
    void clearTable() override;
    // The match is over: the next deal awaited (199), its clock on the own panel.
    void callTimerForStartNextMatch();
    // A user left the board: gone from the match's records, then from the table.
    void userLeft(double userId, int32_t position);
    // A seat's clock ran out. On the own turn the server now moves for the player: nothing the
    // player chose stays raised, and the player is told.
    void timeRanOut(int32_t playerNo);

  protected:
    std::optional<int32_t> commandOf(const nlohmann::json& content) const override;
    void unhandled(std::optional<int32_t> cmd, const nlohmann::json& content) override;

  private:
    std::unique_ptr<InterfaceProtocol> handlerFor(int32_t command);

    U9LaTable& table_;
    host::GameServices services_;
    U9LaRequests requests_;
    std::unique_ptr<ButtonActionHandler> actions_;
    runtime::ListenerGroup listeners_;
};

}  // namespace u
