#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "games/taixiu/rules/TaiXiuMessages.h"
#include "games/taixiu/view/BoxShakeDice.h"
#include "games/taixiu/view/Panels.h"
#include "games/taixiu/view/PopupCuoc.h"
#include "games/taixiu/view/ResultDisplay.h"
#include "games/taixiu/view/TaiXiuTable.h"
#include "host/api/ShortChat.h"
#include "runtime/core/Timer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Shape.h"

namespace taixiu {

// The match controller: opens betting at a match start and counts it down, turns everyone's
// bets into totals, chips and sounds, leads a tap on a cell to the bet popup, plays the dice
// shake when betting closes and shows the result; keeps the recent results and opens the
// history and the room's users on request.
class GUIProcess {
  public:
    explicit GUIProcess(TaiXiuTable& game);
    ~GUIProcess();
    GUIProcess(const GUIProcess&) = delete;
    GUIProcess& operator=(const GUIProcess&) = delete;

    void startGame(const StartGame& m);
    void processResult(const WaitingBetTimeOut& m);
    void processGetListBet(const ListCuoc& m);
    void processReceiveDatCuoc(const DatCuoc& m);
    void cancelGame();
    void processHistoryResult(const ListRecentResult& m);
    void processListUserInRoom(ListUserInRoom m);
    void initTimers(int n);
    void clearUI();
    void handleChangeOwner();
    // A tap on the betting board, with the tapped part's name.
    void boardTapped(const std::string& name);
    void onClickKetQuaVanTruoc();
    void onRefreshListUserInBoard();
    void recountOnline(int less = 0);

    int64_t ownerId = -1;
    int timerWaitingBetConfig = 25;
    std::string encryptKey;
    bool isSendGetListCuoc = false;
    std::string mousEventName;
    std::vector<std::string> listDiemOfDices;
    std::vector<std::string> listNickNameRulan;
    // The faces of "or" when it held three faces from 1 to 6.
    std::optional<DiceFaces> faces;

    runtime::MovieClip& timeBetMc();
    runtime::MovieClip& hayDatCuocMC();
    runtime::MovieClip& textLacXucXac_mc();
    runtime::Shape& maskBoard();
    runtime::MovieClip& girlShakeDice();
    GirlShakeDiceOptimize& girlShakeDiceOptimize();
    BoxShakeDice& boxShakeDice();
    ResultDicesMc& resultDicesMc();
    runtime::MovieClip& lichSuCuoc_btn();
    runtime::MovieClip& txtOnline();
    // The host's short chat box on the board's left; null while there is no host.
    host::ShortChat* compoShortChat();
    CompoHistoryBet& compoHistoryBet();
    CompoListUserInBoard& compoListUserInBoard();
    PopupCuoc& popupCuoc();
    bool hasPopupCuoc() const { return popupCuoc_ != nullptr; }
    bool hasHistoryPanel() const { return compoHistoryBet_ != nullptr; }
    bool hasUserList() const { return compoListUserInBoard_ != nullptr; }
    bool hasResultDice() const { return resultDicesMc_ != nullptr; }
    bool hasBox() const { return boxShakeDice_ != nullptr; }
    bool hasDealer() const { return girlShakeDiceOptimize_ != nullptr; }
    int shakeTick() const { return shakeTick_; }
    bool countdownRunning() const { return countdown_ && countdown_->running(); }

  private:
    void alignTimeBetMC();
    void resetForStartMatch();
    void onTickCountdown();
    void onCountdownComplete();
    void startEffectShakeDices();
    void onTickShakeDice();
    void effectDiceInBox();
    void showResultShakeDice();
    void resetDataEndMatch();
    void changeGirlShake(int n);
    void stopShakeTimer();
    void raise(runtime::DisplayObject& child);
    void hideBanner();
    void notify(const std::string& text);
    BetLimits limits() const;

    TaiXiuTable& game_;
    std::unique_ptr<runtime::Timer> countdown_;
    uint32_t shakeTask_ = 0;
    int shakeTick_ = 0;
    uint32_t hideMessageTask_ = 0;
    std::shared_ptr<runtime::MovieClip> timeBetMc_, hayDatCuocMC_, textLacXucXac_mc_, girlShakeDice_,
        lichSuCuoc_btn_, txtOnline_;
    std::shared_ptr<host::ShortChat> compoShortChat_;
    std::shared_ptr<runtime::Shape> maskBoard_;
    std::shared_ptr<GirlShakeDiceOptimize> girlShakeDiceOptimize_;
    std::shared_ptr<BoxShakeDice> boxShakeDice_;
    std::shared_ptr<ResultDicesMc> resultDicesMc_;
    std::shared_ptr<CompoHistoryBet> compoHistoryBet_;
    std::shared_ptr<CompoListUserInBoard> compoListUserInBoard_;
    std::shared_ptr<PopupCuoc> popupCuoc_;
    // Calls that fire after the controller are ignored.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace taixiu
