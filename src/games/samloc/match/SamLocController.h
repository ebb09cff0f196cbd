#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "games/samloc/protocol/SamLocMessages.h"
#include "games/samloc/rules/SamLocResult.h"
#include "games/shared/protocol/HandlerFactory.h"
#include "runtime/core/EventDispatcher.h"
#include "runtime/display/Geometry.h"

namespace kit {
class DealCardEvent;
}
namespace runtime {
class Timer;
}
namespace host {
class SeatPanel;
}

namespace samloc {

class ButtonActionHandler;
class SamLocTable;
class UserSeat_mc;

// The match of the Sâm lốc table: the server's messages through one handler per command, the
// deal and its animation, the turns, the sâm declaration, chops, the opening of the hands with
// their effects, the end-of-match result text, and the rebuilding of a match after a reconnect
// or for a viewer.
class SamLocController {
  public:
    // The step after the deal animation that makes sure the hand shows.
    static constexpr double DEAL_STEP_MS = 2000;

    SamLocController(SamLocTable& table, ButtonActionHandler& buttons);
    ~SamLocController();
    SamLocController(const SamLocController&) = delete;
    SamLocController& operator=(const SamLocController&) = delete;

    // One "pm" message, through the handler of its command (made on its first message).
    void playMove(const nlohmann::json& content);
    games::HandlerFactory<> listHandler;

    // --- the deal ---
    // The game hears the deal animation's landings and its end (once for the module).
    void listenToTheDeal();
    void ReceiveDeal(const DealMessage& m);
    void onFinishDealCards(kit::DealCardEvent& event);
    void processAfterDealCard();
    void onDealStep();
    // The step after the deal goes: a later deal, the end of the match or the lobby.
    void cancelDealStep();
    // The deal records for the players from the first one round the table.
    std::string dealPath(int playerGoFirst) const;
    const DealMessage& lastDeal() const { return lastDeal_; }

    // --- turns ---
    void ReceiveDownCard(const DownCardMessage& m);
    void ReceivePassPlay(const PassPlayMessage& m);
    void ReceiveNextPlayer(const NextPlayerMessage& m);
    void ReceiveUserLeave(const UserLeaveMessage& m);
    // A declaration the server refused shows its text, and goes no further.
    bool checkSam(const SamMessage& m);
    void ReceiveSam(const SamMessage& m);
    void ReceiveEndRound(const EndRoundMessage& m);
    void ReceiveCongHeo();

    // --- the end of the match ---
    void ReceiveRemainCard(const RemainCardMessage& m);
    // Every hand opened, the cards of special hands raised, each player's result effect.
    void openCardAndShowResultEffect();
    std::string updateInterfaceWhenEndMatchAndGetResultString(const nlohmann::json& rows,
                                                              const std::string& moreInfo);
    const SamLocOutcome& outcome() const { return outcome_; }

    // --- snapshots ---
    void handleDataForReconnect(const nlohmann::json& snapshot);
    void processGameDataForViewer(const nlohmann::json& data);

  private:
    std::shared_ptr<host::SeatPanel> panelOf(int playerNo) const;
    std::shared_ptr<UserSeat_mc> seatOf(int playerNo) const;
    // Where a seat's plays land, in the table's coordinates.
    runtime::Point landingPoint(const host::SeatPanel& panel) const;
    // The point of a seat's row or hand, in the table's coordinates.
    runtime::Point boxPoint(const host::SeatPanel& panel, bool ownHand) const;
    void playSoundOfPlay(size_t cards);
    // The play lands on the table; the previous one goes to the heap.
    void takePlay(int playerNo, const CardList& cards);
    SamLocTexts texts() const;
    void showResultEffect(int playerNo);
    // The seat view for a player whose panel is gone (a leaver), at the button of the seat.
    std::shared_ptr<UserSeat_mc> seatForOpening(int playerNo);

    SamLocTable& table_;
    ButtonActionHandler& buttons_;
    DealMessage lastDeal_;
    std::unique_ptr<runtime::Timer> dealStep_;
    bool listening_ = false;
    RemainCardMessage remain_;
    bool remainThisMatch_ = false;
    SamLocOutcome outcome_;
    runtime::ListenerGroup listeners_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace samloc
