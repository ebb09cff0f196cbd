#pragma once

#include <cstdint>
#include <vector>

#include "games/lieng/match/InterfaceProtocol.h"
#include "games/shared/betting/PotLedger.h"

namespace lieng {

// The betting messages: the calls, raises, checks and folds, a player who left, the pots after
// a round, coins given back and top-ups. Each handler keeps the fields of its last message.

// A message that passes the turn on: who acted, who plays next and what he may do.
class TurnHandler : public InterfaceProtocol {
  public:
    using InterfaceProtocol::InterfaceProtocol;

    int32_t playerNo = 0;
    int32_t nextPlayer = 0;
    int32_t nextAction = 0;

  protected:
    // The three of them, from the message.
    void readTurn(const nlohmann::json& content);
};

// A player called.
class CallingHandler : public TurnHandler {
  public:
    using TurnHandler::TurnHandler;
    void parsePackage(const nlohmann::json& content) override;
    void accept() override;

    double coinCall = 0;
    int32_t roundIndex = 0;
    double coinCallNextPlayer = 0;
};

// A player raised (or made the first bet).
class RaisingHandler : public TurnHandler {
  public:
    using TurnHandler::TurnHandler;
    void parsePackage(const nlohmann::json& content) override;
    void accept() override;

    double coinRaise = 0;
    double coinFollow = 0;
    int32_t raiseOrBet = 0;
};

// A player checked.
class CheckingHandler : public TurnHandler {
  public:
    using TurnHandler::TurnHandler;
    void parsePackage(const nlohmann::json& content) override;
    void accept() override;

    int32_t coinFollow = 0;
};

// A player folded.
class FoldingHandler : public TurnHandler {
  public:
    using TurnHandler::TurnHandler;
    void parsePackage(const nlohmann::json& content) override;
    void accept() override;

    int32_t coinCall = 0;
};

// A player left during the match.
class UserLeaveHandler : public TurnHandler {
  public:
    using TurnHandler::TurnHandler;
    void parsePackage(const nlohmann::json& content) override;
    void accept() override;

    double coinFollow = 0;
};

// The pots after a betting round.
class GroupCoinHandler : public InterfaceProtocol {
  public:
    using InterfaceProtocol::InterfaceProtocol;
    void parsePackage(const nlohmann::json& content) override;
    void accept() override;

    std::vector<betting::PotLedger::Record> groupCoins{};
};

// Coins given back to a player.
class ReturnCoinHandler : public InterfaceProtocol {
  public:
    using InterfaceProtocol::InterfaceProtocol;
    void parsePackage(const nlohmann::json& content) override;
    void accept() override;

    double coin = 0;
    int32_t playerNo = 0;
};

// A player's stack was topped up.
class DonTayHandler : public InterfaceProtocol {
  public:
    using InterfaceProtocol::InterfaceProtocol;
    void parsePackage(const nlohmann::json& content) override;
    void accept() override;

    double userId = 0;
    double coinDonTay = 0;
    double coinReal = 0;
};

}  // namespace lieng
