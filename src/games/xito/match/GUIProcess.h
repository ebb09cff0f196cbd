#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "games/shared/match/MatchSkeleton.h"
#include "games/xito/protocol/XiToRequests.h"
#include "games/xito/rules/XiToBoard.h"
#include "games/xito/rules/XiToSeatPanels.h"
#include "games/xito/view/BoxCards.h"
#include "host/api/GameServices.h"

namespace host {
class SeatPanel;
}
namespace kit {
class DealCardEvent;
}
namespace runtime {
class Timer;
}

namespace xito {

class XiToTable;

// An effect of the end of the match: its picture and sound parts played once, in its step,
// then dropped with the step (match/GUIProcessEnd.cpp makes the five kinds).
using IAnimation = std::function<void()>;

// The match controller: the skeleton's board and timers, the local player's number and own
// hand, and one handler per message kind (match/XiToHandlers.h), each handing its message to
// its Receive step: the deal and the next cards, the betting actions and the turn with its
// panel, clocks and sounds, the notices, the chips and pots, top-ups, leaves and errors; and
// the table reset between matches.
class GUIProcess : public games::MatchSkeleton<XiToBoard>, private XiToSeatPanels {
  public:
    static constexpr double MSpace = 32;
    static constexpr double OSpace = 32;
    // Notice kinds.
    static constexpr int NOTICE_CHECK = 1, NOTICE_CALL = 2, NOTICE_RAISE = 4;
    static constexpr double NEXT_CARD_DELAY_MS = 1100;
    static constexpr double GATHER_DELAY_MS = 500;

    GUIProcess(const host::GameServices& services, XiToTable& table);
    ~GUIProcess() override;

    XiToTable& table() const { return table_; }
    // The local player's moves.
    XiToRequests requests;
    int MPlayerNo = 1;
    std::unique_ptr<BoxCardsOwner> CardOwner;
    // Game messages are dropped while false; nothing turns it off.
    bool isReceiveData = true;
    // After a match: the top-up offer, and the deal button by the dealer the host stored (the
    // main object's).
    std::function<void()> offerTopUp;
    std::function<void(double dealerId)> dealerChanged;

    // One "pm" message; nothing while messages are not received.
    bool playMove(const nlohmann::json& content) override;

    // --- the deal, the next cards, the table reset ---
    void ReceiveDealCard(const nlohmann::json& content);
    void onFinishDealCards(const kit::DealCardEvent& event);
    void processAfterDealCard();
    void ReceiveNextCard(const nlohmann::json& content);
    void dealNextCard(int firstPlayer, int opener);
    void ShowIconFirstRaisePlayer(int playerNo, bool animate);
    void ReceiveFaceCard(const nlohmann::json& content);
    // The table as between matches: no cards, chips, clocks, effects, pending flights or
    // leavers' seats.
    void clearUI();
    void resetForStartMatch();

    // --- betting ---
    void ReceiveUserTo(const nlohmann::json& content);
    void ReceiveUserTheo(const nlohmann::json& content);
    void ReceiveUserKhongTo(const nlohmann::json& content);
    void ReceiveUserUpBo(const nlohmann::json& content);
    void ReceiveListCoinGroup(const nlohmann::json& content);
    void ReceiveReturnCoin(const nlohmann::json& content);
    void ReceiveUserDonTay(const nlohmann::json& content);
    void ReceiveUserLeave(const nlohmann::json& content);
    void ReceiveErrorMessage(const nlohmann::json& content);
    void ProcessNextAction(int playerNo, int nextAction, double coin);
    // The turn passes as a betting message says: the next player, what he may do, and the
    // amount to call under that key.
    void passTurn(const nlohmann::json& content, const char* toCallKey);
    void ShowNotice(int playerNo, const std::shared_ptr<host::SeatPanel>& panel, int kind,
                    double raised, double called);
    void doEffectMovePhinh(int playerNo, double amount, int pot, bool moveNow = true,
                           bool own = false);
    void moveCoinInBoard();
    void resetTienToEndRound();
    void removePhinh(const std::string& name);
    void playSoundToiLuotForPlayer(int playerNo);

    // --- snapshots ---
    // A reconnect snapshot ("recodt", cmd 105): the table rebuilt with the own hand and turn.
    void receiveGameData(const nlohmann::json& content);
    void processGameDataForReconnect(const nlohmann::json& content) override {
        receiveGameData(content);
    }
    // A viewer's snapshot ("gd"): the table rebuilt, no hand, no turn.
    void processGameDataForViewer(const nlohmann::json& content) override;

    // --- the end of the match ---
    // The table settled from the result rows and the extra text; the answer is always empty.
    std::string updateInterfaceWhenEndMatchAndGetResultString(const nlohmann::json& rd,
                                                              const std::string& rmi) override;
    void handleLatTay(const std::string& reveal);
    void playAnimation();
    void ShowCompoMatchResult(bool open = true);
    void CountDownForNewMatch();
    // The rows joined by ";", the one of the largest coin change first.
    static std::string arrangeReturnStringForOrderWinRank(const std::vector<std::string>& rows,
                                                          const std::vector<double>& coins);
    // Steps of the end of the match still to come.
    size_t endSteps() const { return steps_.size(); }
    bool transferMoney = false;
    bool isReconectedWhenEndMatch = false;
    // The hand-type names by code ("{result" code "}" of the game's texts).
    std::function<std::string(int)> handTypeName;

    // --- seats ---
    BoxCards* getBoxCards(int playerNo) const;
    void hideAllClock();
    void enableTimer(int playerNo);
    // The local player's raise-or-check, check, call and fold, as the panel sends them.
    bool sendMove(int button, double amount);
    // Whether the room's rules hold that code.
    bool roomRule(const char* code) const;
    // The pending delayed calls (next card, gathering, count-down).
    size_t pending() const { return timers.pending(); }

  protected:
    // The round's end needs no step of its own; any other message without a handler is traced.
    void unhandled(std::optional<int32_t> cmd, const nlohmann::json& content) override;

  private:
    std::unique_ptr<games::MessageHandler> makeHandler(int32_t command);
    std::optional<double> panelUserId(int seat) const override;
    void fillPanel(int seat, double userId, int playerNo, double coin) override;
    // The table's deal description from the player who gets the first card.
    std::string dealDescription(int firstPlayer, bool availableOnly) const;
    void betMade(int playerNo, double amount, bool raise);
    // The table of a snapshot ("mt", "st", "gdt"); false without "mt".
    bool rebuild(const nlohmann::json& table, bool viewer);
    void applyPots(const nlohmann::json& gdt);
    void cancelCountDown();
    double roomBet() const;
    bool hasSession() const { return services_.session.hasSession(); }

    struct Step {
        IAnimation run;
        bool result = false;  // the result step
    };
    void stopSteps();

    host::GameServices services_;
    XiToTable& table_;
    std::vector<Step> steps_;
    std::unique_ptr<runtime::Timer> stepTimer_;
    uint32_t countDown_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace xito
