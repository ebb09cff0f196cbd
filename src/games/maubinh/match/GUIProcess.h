#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "games/maubinh/protocol/UserResult.h"
#include "games/maubinh/rules/Board.h"
#include "runtime/core/Timer.h"

namespace kit {
class DealCardEvent;
}
namespace host {
class SeatPanel;
}

namespace binh {

class BinhTable;
class BoxCards;
class BoxCardsOwner;
class Card_mc;
class IArrangeBoard;

// The match controller: the match state, the local player's number and hands, the timers and
// flags of a match, and every match message carried out on the table.
class GUIProcess {
  public:
    explicit GUIProcess(BinhTable& table);
    ~GUIProcess();
    GUIProcess(const GUIProcess&) = delete;
    GUIProcess& operator=(const GUIProcess&) = delete;

    BinhTable& gameMovie;
    Board mainBoard;
    int MPlayerNo = -1;
    std::unique_ptr<BoxCardsOwner> CardOwner;
    std::unique_ptr<BoxCardsOwner> HorizontalCardOwner;
    int MSpace = 20;
    double OSpace = 5;
    bool comparingCardUser = false;
    bool TatCaChuaBinh = false;
    int kindMauBinh = 0;
    bool isSendedMauBinh = false;
    bool IsSorted = true;
    int current = 0;
    int tmpSec = -1;
    bool isBinhChi1 = false;
    runtime::Timer timerStartNewMatch;
    uint32_t timeoutChonKieuBInh = 0;
    bool isPlaySoundHetgio = false;
    bool isPlaySoundCountDown = false;
    int remainTimeoutGame = 0;
    bool isReconnectAgain = false;
    std::vector<std::shared_ptr<Card_mc>> listCardMustRemoved;
    runtime::Timer timerDisplayChi{1000};
    const Cards listCardUp = Cards(13, 53);
    std::vector<UserResult> arrWin, arrLose;
    std::vector<int> listUserBinhXong;

    // --- dispatch and viewers ---
    void playMove(const nlohmann::json& content);
    void processGameDataForViewer(const nlohmann::json& content);

    // --- the deal, the countdown and the table reset ---
    void onFinishDealACard(kit::DealCardEvent& event);
    void ProcessAfterDealCard();
    void startTimerForNewMatchDefaultBoard();
    void stopTimerForNewMatchDefaultBoard();
    void clearUI();
    void hideAllClock();
    void playSound(int frame);
    void processEnableChonKieuBinh(bool show = false);

    // --- arranging ---
    void anHetCacButtons();
    // The face-down fan of the seat of a player number; null without one.
    BoxCards* getBaiXoe(int playerNo) const;

    // --- the player's actions ---
    // A press on one of the table's controls (BinhTable::Control).
    void onControl(int control);
    // The own hand moves to the holders of the other arranging mode (from the one given).
    void switchArrangingMode(bool fromClassic);
    // The own arranging clock ran out (the time-out event's data).
    void onOwnTimeOut(const nlohmann::json& data);

    // The modern arranging board of the one-row hand.
    std::shared_ptr<IArrangeBoard> makeArrangeBoard();
    void autoSelectNextCardToChi();

    // --- reconnect ---
    void processGameDataForReconnect(const nlohmann::json& data);

    // --- end of match and card style ---
    std::string updateInterfaceWhenEndMatchAndGetResultString(const nlohmann::json& resultData,
                                                              const std::string& moreInfo);
    void clearUIWhenUserStandUp();
    void setCardStyle(bool modern);
    bool getCardStyle() const;

  private:
    void ReceiveDealCard(const nlohmann::json& content);
    void ReceiveBinhXong(const nlohmann::json& content);
    void ReceiveDoiBai(const nlohmann::json& content);
    void ReceiveMauBinh(const nlohmann::json& content);
    void ReceiveViewAll(const nlohmann::json& content);
    void resetNotice3Chi();
    void onStartNewMatchTimer();

    runtime::ListenerGroup timerListeners_;
    runtime::ListenerHandle startNewMatchListener_;
};

}  // namespace binh
