#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "games/samloc/match/ButtonActionHandler.h"
#include "games/samloc/protocol/GameConfigCollection.h"
#include "games/samloc/protocol/SamLocMessages.h"
#include "games/samloc/protocol/SamLocRequests.h"
#include "games/samloc/rules/SamLocBoardState.h"
#include "games/samloc/rules/SamLocResult.h"
#include "games/shared/match/MatchSkeleton.h"
#include "host/api/GameServices.h"
#include "runtime/core/EventDispatcher.h"
#include "runtime/display/Geometry.h"

namespace kit {
class DealCardEvent;
}
namespace host {
class SeatPanel;
}

namespace samloc {

class SamLocTable;
class UserSeat_mc;

// The match of the Sâm lốc table: the match skeleton over the board state, with one handler per
// command (SamLocHandlers), driving the table it is given: the deal and its animation, the
// turns, the sâm declaration, chops, the opening of the hands with their effects, the
// end-of-match result text, and the rebuilding of a match after a reconnect or for a viewer.
// The moves leave through the host's outbox.
class SamLocController : public games::MatchSkeleton<SamLocBoardState> {
    // First: what follows is made with them.
    SamLocTable& table_;
    host::GameServices services_;

  public:
    // The step after the deal animation that makes sure the hand shows.
    static constexpr double DEAL_STEP_MS = 2000;

    SamLocController(SamLocTable& table, const host::GameServices& services);
    ~SamLocController() override;

    SamLocTable& table() { return table_; }
    const host::GameServices& services() const { return services_; }
    // A line of the debug log.
    void trace(const std::string& line) const;

    // The texts of the game's configuration text.
    const GameConfigCollection& gameConfig() const { return gameConfig_; }
    void setTexts(const nlohmann::json& config);
    // The deal's start time as it came, echoed in every play and pass.
    nlohmann::json startMatchTime = "";
    // The records part and the đền cards of the last end-of-match extra text.
    std::string moreInfoUser;
    CardList listCardDen;
    SamLocRequests requests;
    // The play, pass, sort and result actions (after the requests: it sends with them).
    ButtonActionHandler buttonActionHandler;

    // --- the board state and the table ---
    // A new player list (deal, snapshot, viewer's data): the table's marks, cards and rows go,
    // the board takes the players and the seat panels their player numbers.
    void updatePlayerInfo(const std::optional<std::vector<PlayerEntry>>& list);
    // The table and the board state cleared for a new match.
    void clearUIForNewMatch();
    // MPlayerNo from the board (0 for a viewer), then new card rows.
    void initBoxCards(bool viewer);
    // The sâm answer of the local player.
    void sendBaoSam(bool isSam);

    // --- the deal ---
    // The game hears the deal animation's landings and its end (once for the module).
    void listenToTheDeal();
    void ReceiveDeal(const DealMessage& m);
    void onFinishDealCards(kit::DealCardEvent& event);
    void processAfterDealCard();
    void onDealStep();
    // The step after the deal goes: a later deal, the end of the match or the lobby.
    void cancelDealStep();
    bool dealStepPending() const { return timers.isPending(dealStep_); }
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
                                                              const std::string& moreInfo) override;
    const SamLocOutcome& outcome() const { return outcome_; }

    // --- snapshots ---
    void handleDataForReconnect(const nlohmann::json& snapshot);
    void processGameDataForReconnect(const nlohmann::json& snapshot) override {
        handleDataForReconnect(snapshot);
    }
    void processGameDataForViewer(const nlohmann::json& data) override;

  protected:
    void unhandled(std::optional<int32_t> cmd, const nlohmann::json& content) override;

  private:
    std::shared_ptr<host::SeatPanel> panelOf(int playerNo) const;
    std::shared_ptr<UserSeat_mc> seatOf(int playerNo) const;
    // Where a seat's plays land, in the table's coordinates.
    runtime::Point landingPoint(const host::SeatPanel& panel) const;
    // The point of a seat's row or hand, in the table's coordinates.
    runtime::Point boxPoint(const host::SeatPanel& panel, bool ownHand) const;
    void playSoundOfPlay(size_t cards);
    // The server played or passed for the local player whose clock ran out: he is told.
    void tellIfTimeRanOut(int playerNo);
    // The play lands on the table; the previous one goes to the heap.
    void takePlay(int playerNo, const CardList& cards);
    void showResultEffect(int playerNo);

    GameConfigCollection gameConfig_;
    DealMessage lastDeal_;
    uint32_t dealStep_ = 0;
    bool listening_ = false;
    RemainCardMessage remain_;
    bool remainThisMatch_ = false;
    SamLocOutcome outcome_;
    runtime::ListenerGroup listeners_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace samloc
