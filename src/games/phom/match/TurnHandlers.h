#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "games/phom/match/InterfaceProtocol.h"
#include "games/phom/match/U9LaPlay.h"
#include "games/phom/rules/Phom.h"
#include "runtime/core/EventDispatcher.h"

namespace runtime {
class Event;
}  // namespace runtime

namespace u {

class U9LaBoard;
class U9LaTable;

// The deal (0): a new match on the table, the deal animation, and after it the pile, the
// clock and the first player's turn. Never dropped, "em" or not.
class DealingHandler : public MatchHandler {
  public:
    explicit DealingHandler(MatchParts parts);
    ~DealingHandler() override;

    nlohmann::json playerInfo;
    Cards listCards;
    int firstPlayer = 0;
    bool isAutoWin = false;
    std::optional<std::string> startMatchTime;
    bool haveU = false;

    void parsePackage(const nlohmann::json& content) override;
    bool checkValid() override;
    void accept() override;

    // The deal animation's seat list for the table as it stands.
    std::string dealText() const;
    void onFinishDealCards(runtime::Event& event);
    void processAfterDealCard();

  private:
    runtime::ListenerGroup listeners_;
    bool listening_ = false;
    uint32_t timerForAutoWin_ = 0;
};

// A draw from the pile (6).
class GetCardHandler : public MatchHandler {
  public:
    using MatchHandler::MatchHandler;

    int nextAction = 0;
    int playerNo = 0;
    int cardId = -1;
    int numRemainCard = 0;

    void parsePackage(const nlohmann::json& content) override;
    void accept() override;
};

// A discard (2).
class DownCardHandler : public MatchHandler {
  public:
    using MatchHandler::MatchHandler;

    bool isEndMatch = false;
    int cardId = -1;
    int playerNo = 0;
    int nextPlayer = 0;
    bool isVongHaPhom = false;
    int nextAction = 0;
    bool isNguoiChotHa = false;

    void parsePackage(const nlohmann::json& content) override;
    void accept() override;
};

// The change-meld button offered exactly when the own eaten melds may change, on top.
void showChangeMeldButton(U9LaTable& table, U9LaBoard& board);
// An open change-meld dialog raised above the table's other children.
void raiseChangePhomDialog(U9LaTable& table);
// What the own lay-down turn tells a player who is móm.
inline constexpr const char* MOM_PROMPT = "Bạn bị móm: không có phỏm nào để hạ.";
// The own lay-down turn: the cards the server listed marked and selected, the lay-down button
// offered and the sort hidden; with none listed and no eaten meld, the móm line instead.
void offerLayDown(U9LaTable& table, U9LaBoard& board);

}  // namespace u
