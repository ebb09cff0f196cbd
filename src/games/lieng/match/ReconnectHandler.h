#pragma once

#include <nlohmann/json.hpp>

#include "games/lieng/match/InterfaceProtocol.h"

namespace lieng {

// The table rebuilt from the server's snapshot after a reconnect ("recodt"): a result that came
// meanwhile, then the running match as a viewer sees it, or the player's own hand, everyone's
// cards and fold marks, the round's bets, the pots and the turn with its clock. A new one for
// every snapshot.
class ReconnectHandler : public InterfaceProtocol {
  public:
    using InterfaceProtocol::InterfaceProtocol;

    void parsePackage(const nlohmann::json& content) override;
    // False for a snapshot that carries an error ("em").
    bool checkValid() override;
    void accept() override;

    nlohmann::json matchData;  // "mt", null without a running match
    bool hasError = false;
    bool dealerSelf = false;  // "dp": no match runs, the local user may start one
    nlohmann::json dataResult;
    bool isPlayer = false;

  private:
    void applyResult();
    void rebuildPlayer();
};

}  // namespace lieng
