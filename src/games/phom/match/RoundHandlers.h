#pragma once

#include <nlohmann/json.hpp>
#include <vector>

#include "games/phom/match/TurnHandlers.h"
#include "games/phom/rules/Phom.h"

namespace u {

// A player may declare U now (16).
class UserHaveUHandler : public InterfaceProtocol {
  public:
    explicit UserHaveUHandler(MatchParts parts) : m_(parts) {}
    int playerNo = 0;
    bool playerStatus = false;
    void parsePackage(const nlohmann::json& content) override;
    void accept() override;

  private:
    MatchParts m_;
};

// A player made U (53): the winning hand in the middle of the table.
class UserUHandler : public InterfaceProtocol {
  public:
    explicit UserUHandler(MatchParts parts) : m_(parts) {}
    int playerNo = 0;
    std::vector<Cards> groups;
    int type = 0;
    int numU = 0;
    void parsePackage(const nlohmann::json& content) override;
    void accept() override;

  private:
    MatchParts m_;
};

// The server gave back the local player's refused discard or eat (54).
class ReturnCardsHandler : public InterfaceProtocol {
  public:
    explicit ReturnCardsHandler(MatchParts parts) : m_(parts) {}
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
    MatchParts m_;
};

// A player passed on sending (94).
class SkipCardSendHandler : public InterfaceProtocol {
  public:
    explicit SkipCardSendHandler(MatchParts parts) : m_(parts) {}
    int playerNo = 0;
    int nextPlayer = 0;
    int nextAction = 0;
    bool isEndMatch = false;
    void parsePackage(const nlohmann::json& content) override;
    void accept() override;

  private:
    MatchParts m_;
};

// A player left the running match (50).
class UserLeaveHandler : public InterfaceProtocol {
  public:
    explicit UserLeaveHandler(MatchParts parts) : m_(parts) {}
    int playerNo = 0;
    int nextPlayer = 0;
    int userCurrentKeepStar = 0;
    int nextAction = 0;
    void parsePackage(const nlohmann::json& content) override;
    void accept() override;

  private:
    MatchParts m_;
};

// The cards the local player is to lay down (55).
class ListCardDownPhomHandler : public InterfaceProtocol {
  public:
    explicit ListCardDownPhomHandler(MatchParts parts) : m_(parts) {}
    std::vector<Cards> listCardPhom;
    void parsePackage(const nlohmann::json& content) override;
    void accept() override;

  private:
    MatchParts m_;
};

// Coins won and lost at once for an eaten chicken or K (13).
class TinhTienAnGaHandler : public InterfaceProtocol {
  public:
    explicit TinhTienAnGaHandler(MatchParts parts) : m_(parts) {}
    double playerAn = 0;
    double playerBiAn = 0;
    double coinWin = 0;
    double coinLose = 0;
    void parsePackage(const nlohmann::json& content) override;
    void accept() override;

  private:
    MatchParts m_;
};

// Lists of card ids: one per element that is a list.
std::vector<Cards> cardLists(const nlohmann::json& value);

}  // namespace u
