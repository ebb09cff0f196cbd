#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "games/phom/match/TurnHandlers.h"
#include "games/phom/rules/Phom.h"

namespace u {

// A handler whose refused reply ("em") still has something to undo on the table.
class RefusedMove {
  public:
    virtual ~RefusedMove() = default;
    virtual void refused() = 0;
};

// An eat (3): the local player's confirms the meld the press drew; another player's is drawn.
class AnPhomHandler : public MatchHandler {
  public:
    using MatchHandler::MatchHandler;

    int nextAction = 0;
    std::optional<Phom> phom;
    int playerNo = 0;
    int currentUserKeepStar = 0;
    int previousUserKeepStar = 0;
    int numGa = 0;
    int numK = 0;
    int anKVong = 0;
    bool isAnChot = false;

    void parsePackage(const nlohmann::json& content) override;
    void accept() override;
};

// A lay-down (4). A refused one while the local player still lays down offers the button again.
class HaPhomHandler : public MatchHandler, public RefusedMove {
  public:
    using MatchHandler::MatchHandler;

    int nextAction = 0;
    int nextPlayer = 0;
    int playerNo = 0;
    std::optional<std::vector<Phom>> phoms;
    std::vector<PhomGuiNoi> sendable;
    bool isEndMatch = false;

    // The melds holding an eaten card first, each group in the order given.
    static std::vector<Phom> reArrangeListPhomByCardAn(const std::vector<Phom>& melds);

    void parsePackage(const nlohmann::json& content) override;
    void accept() override;
    void refused() override;
};

// Cards sent onto laid-down melds (7).
class GuiNoiHandler : public MatchHandler {
  public:
    using MatchHandler::MatchHandler;

    int playerNo = 0;
    int nextPlayer = 0;
    int nextAction = 0;
    std::optional<std::vector<PhomGuiNoi>> sent;
    bool isEndMatch = false;

    void parsePackage(const nlohmann::json& content) override;
    void accept() override;
};

// The local player's eaten melds after a change (5). A refused change is dropped like every
// refused move.
class DoiPhomHandler : public MatchHandler {
  public:
    using MatchHandler::MatchHandler;

    int playerNo = 0;
    std::optional<Phom> oldPhom;
    std::optional<Phom> newPhom;
    bool isVongHaPhom = false;
    std::optional<std::vector<Phom>> eaten;

    void parsePackage(const nlohmann::json& content) override;
    void accept() override;
};

// The other players' cards at the end (12): hands turned up, melds laid out.
class RemainCardHandler : public MatchHandler {
  public:
    using MatchHandler::MatchHandler;

    nlohmann::json listCards;

    void parsePackage(const nlohmann::json& content) override;
    void accept() override;
};

// Items of the first list that the second does not hold, in the first's order.
Cards findItemNotExistArray(const Cards& from, const Cards& other);

}  // namespace u
