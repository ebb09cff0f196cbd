#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "games/shared/match/MatchSkeleton.h"
#include "games/taixiu/match/TaiXiuBoard.h"
#include "games/taixiu/rules/TaiXiuMessages.h"
#include "games/taixiu/view/TaiXiuTable.h"
#include "host/api/GameServices.h"

namespace taixiu {

// The match controller: the match skeleton over the dice board's state, with one handler per
// message kind (match/TaiXiuHandlers.h). It opens betting at a match start and counts it down,
// turns everyone's bets into totals, chips and sounds, leads a tap on a cell to the bet popup,
// plays the dice shake when betting closes and shows the result; keeps the recent results and
// opens the history and the room's users on request. It drives the table it is given and reads
// and tells the host through the services.
class GUIProcess : public games::MatchSkeleton<TaiXiuBoard> {
  public:
    // What the player is told when betting closes on an open popup.
    static constexpr const char* BETTING_CLOSED = "Đã hết thời gian đặt cược";

    GUIProcess(TaiXiuTable& table, const host::GameServices& services);
    ~GUIProcess() override;

    // The server's messages, one operation per kind.
    void startGame(const StartGame& m);
    void processResult(const WaitingBetTimeOut& m);
    void processGetListBet(const ListCuoc& m);
    void processReceiveDatCuoc(const DatCuoc& m);
    void cancelGame();
    void processHistoryResult(const ListRecentResult& m);
    void processListUserInRoom(const ListUserInRoom& m);
    // The own gold text from the own user's gold.
    void refreshAllInfo();

    // What the host tells the game: the snapshot of a running match ("gd"), the end-of-match
    // text ("rmi"), a user leaving, the board left, an owner change.
    void processGameDataForViewer(const GameData& gd);
    void updateInterfaceWhenEndMatch(const std::string& moreInfo);
    void userLeaveGame(double userId);
    void clearBoard();

    void initTimers(int n);
    void clearUI();
    void handleChangeOwner();
    // A tap on the betting board, with the tapped part's name.
    void boardTapped(const std::string& name);
    void onClickKetQuaVanTruoc();
    void onRefreshListUserInBoard();
    void recountOnline(int less = 0);
    void setTienDaDat(double value);
    // What the bet popup asks and reports: the limits, a notice, the board's flag, a bet.
    PopupCuoc::Hooks popupHooks();

    int shakeTick() const { return shakeTick_; }
    bool countdownRunning() const { return timers.isPending(countdown_); }
    // A line of the debug log.
    void trace(const std::string& line) { services_.outbox.trace(line); }

  protected:
    // A command no handler takes is dropped without a trace.
    void unhandled(std::optional<int32_t>, const nlohmann::json&) override {}

  private:
    // The local user's id; 0 before the host knows him.
    int64_t myId() const;
    void resetForStartMatch();
    void onTickCountdown();
    void startEffectShakeDices();
    void onTickShakeDice();
    void effectDiceInBox();
    void showResultShakeDice();
    void resetDataEndMatch();
    void changeGirlShake(int n);
    void stopShakeTimer();
    void notify(const std::string& text);
    // Betting is over: an open bet popup closes, with the notice.
    void closeBetting();
    BetLimits limits() const;

    TaiXiuTable& table_;
    host::GameServices services_;
    uint32_t countdown_ = 0;
    int countdownTicks_ = 0;
    uint32_t shakeTask_ = 0;
    int shakeTick_ = 0;
    uint32_t hideMessageTask_ = 0;
    // Calls from the table's pieces (a clip's frame script, the popup) that come after the
    // controller are ignored.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace taixiu
