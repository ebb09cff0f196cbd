#pragma once

#include <nlohmann/json.hpp>
#include <vector>

#include "games/phom/match/TurnHandlers.h"
#include "games/phom/rules/Phom.h"

namespace u {

// A player may declare U now (16).
class UserHaveUHandler : public MatchHandler {
  public:
    using MatchHandler::MatchHandler;
    int playerNo = 0;
    bool playerStatus = false;
    void parsePackage(const nlohmann::json& content) override;
    void accept() override;
};

// A player made U (53): the winning hand in the middle of the table.
class UserUHandler : public MatchHandler {
  public:
    using MatchHandler::MatchHandler;
    int playerNo = 0;
    std::vector<Cards> groups;
    int type = 0;
    int numU = 0;
    void parsePackage(const nlohmann::json& content) override;
    void accept() override;
};

// The server gave back the local player's refused discard or eat (54).
class ReturnCardsHandler : public MatchHandler {
  public:
    using MatchHandler::MatchHandler;
    int playerNo = 0;
    Cards cards;
    int commandType = 0;
    int cardAn = -1;
    int prevPlayer = 0;
    bool isDowned = false;
    void parsePackage(const nlohmann::json& content) override;
    void accept() override;

  private:
    void returnHandCards();
    void returnEatenCard();
};

// A player passed on sending (94).
class SkipCardSendHandler : public MatchHandler {
  public:
    using MatchHandler::MatchHandler;
    int playerNo = 0;
    int nextPlayer = 0;
    int nextAction = 0;
    bool isEndMatch = false;
    void parsePackage(const nlohmann::json& content) override;
    void accept() override;
};

// A player left the running match (50).
class UserLeaveHandler : public MatchHandler {
  public:
    using MatchHandler::MatchHandler;
    int playerNo = 0;
    int nextPlayer = 0;
    int userCurrentKeepStar = 0;
    int nextAction = 0;
    void parsePackage(const nlohmann::json& content) override;
    void accept() override;
};

// The cards the local player is to lay down (55).
class ListCardDownPhomHandler : public MatchHandler {
  public:
    using MatchHandler::MatchHandler;
    std::vector<Cards> listCardPhom;
    void parsePackage(const nlohmann::json& content) override;
    void accept() override;
};

// Coins won and lost at once for an eaten chicken or K (13).
class TinhTienAnGaHandler : public MatchHandler {
  public:
    using MatchHandler::MatchHandler;
    double playerAn = 0;
    double playerBiAn = 0;
    double coinWin = 0;
    double coinLose = 0;
    void parsePackage(const nlohmann::json& content) override;
    void accept() override;
};

// Lists of card ids: one per element that is a list.
std::vector<Cards> cardLists(const nlohmann::json& value);

}  // namespace u
