#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "games/phom/match/TurnHandlers.h"
#include "games/phom/rules/Phom.h"

namespace u {

// The match snapshot after a reconnect (17, or the host's "recodt"): the table cleared, the
// last match's result, and the running match rebuilt with the local player's next action. A
// watcher's snapshot goes to the viewer rebuild.
class ReconnectHandler : public MatchHandler {
  public:
    using MatchHandler::MatchHandler;

    nlohmann::json matchData;
    bool dealer = false;
    nlohmann::json lastMatchDataResult;
    bool isPlayer = false;
    // "mt"'s fields.
    nlohmann::json listPlayerInfo;
    int numberCardsRemain = 0;
    int roundIndex = 0;
    int playerKeepChot = 0;
    int nextAction = 0;
    int currentPlayer = 0;
    int prevCard = -1;
    int prevPlayer = 0;
    std::vector<PhomGuiNoi> listCardGuiNoi;
    std::vector<Cards> listCardPhomCanDown;
    bool haveU = false;
    std::optional<std::string> startTime;

    void parsePackage(const nlohmann::json& content) override;
    void accept() override;
    void processDataEndMatchReconnect(const nlohmann::json& result);
    void activeForNextAction();
};

// A watcher's view of the running match ("gd", or a watcher's snapshot): players, rows, pile
// and star, once until the table is cleared.
void rebuildForViewer(const MatchParts& match, const nlohmann::json& content);

}  // namespace u
