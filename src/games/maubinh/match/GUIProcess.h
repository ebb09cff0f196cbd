#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "games/maubinh/protocol/UserResult.h"
#include "games/maubinh/rules/Board.h"
#include "runtime/core/Timer.h"
#include "runtime/display/Geometry.h"
#include "runtime/media/Tween.h"

namespace kit {
class DealCardEvent;
}
namespace host {
class SeatPanel;
}

namespace binh {

class BinhTable;
class BoxCardBinh;
class BoxCards;
class BoxCardsOwner;
class Card_mc;
class IArrangeBoard;
class UserSeat_mc;

// The match controller: the match state, the local player's number and hands, the timers and
// flags of a match, and every match message carried out on the table.
class GUIProcess {
  public:
    // The own hand's places in the seat widget: arranging, and submitted.
    static constexpr double ARRANGE_SPACE_X = 175, ARRANGE_SPACE_Y = 235;
    static constexpr runtime::Point ARRANGE_AT{-375, -515};
    static constexpr double SUBMITTED_SPACE_X = 130, SUBMITTED_SPACE_Y = 120;
    static constexpr runtime::Point SUBMITTED_AT{-240, -315};

    // What one run of the reveal's step selection did.
    enum class Step { End, AutoWin, Chi, SapHam, Ach };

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
    // The last match's review rows and result text.
    std::vector<ReviewRow> reviewRows;
    std::string resultText;

    // --- dispatch and viewers ---
    void playMove(const nlohmann::json& content);
    void processGameDataForViewer(const nlohmann::json& content);

    // --- the deal, the countdown and the table reset ---
    void onFinishDealACard(kit::DealCardEvent& event);
    void ProcessAfterDealCard();
    void batDauDemThoiGian(int playerNo);
    void updateTimeCountDown(double elapsed);
    std::string getButtonMBText(int kind) const;
    std::string dealLayout() const;
    void startTimerForNewMatchDefaultBoard();
    void stopTimerForNewMatchDefaultBoard();
    void clearUI();
    void hideAllClock();
    void playSound(int frame);
    void processEnableChonKieuBinh(bool show = false);
    static std::string arrangementText(const Cards& ids);

    // --- arranging ---
    // A press on one of the table's controls (BinhTable::Control).
    void onControl(int control);
    void onSapXep();
    void sortForCardOwner();
    void onDoiChi();
    void onBinhXong(bool fromTimeOut);
    void ProcessBinhXong(Cards ids, bool resetPosition = true);  // a copy: the hand is laid again from it
    void onDoiBai(bool pressed);
    void onMauBinh();
    void visibleMB(int playerNo, int kind);
    void selectChi(int chi);
    void autoSelectNextCardToChi();
    void ReturnCardFromBoxCardBinh(const Cards& ids, std::vector<std::shared_ptr<Card_mc>> copies);
    void clearAllListCardMustRemoved();
    void resetPositionCardOwner();
    void anHetCacButtons();
    // The face-down fan of the seat of a player number; null without one.
    BoxCards* getBaiXoe(int playerNo) const;
    std::shared_ptr<UserSeat_mc> getUserSeatLoseByNoPlayer(int playerNo) const;
    bool getKindMauBinh() const { return isSendedMauBinh; }
    // The own hand moves to the holders of the other arranging mode (from the one given).
    void switchArrangingMode(bool fromClassic);
    // The own arranging clock ran out (the time-out event's data).
    void onOwnTimeOut(const nlohmann::json& data);
    // The modern arranging board of the one-row hand.
    std::shared_ptr<IArrangeBoard> makeArrangeBoard();
    BoxCardBinh* arrangeBoard() const;

    // --- the reveal ---
    Step runStep();
    std::string chiText(int count) const;
    std::string layLoaiBaiMauBinh(int kind) const;
    void tatHieuUngSapHam();

    // --- end of match and card style ---
    std::string updateInterfaceWhenEndMatchAndGetResultString(const nlohmann::json& resultData,
                                                              const std::string& moreInfo);
    void thucHienHieuUngKhiKetThucVan(bool withResult);
    std::string rowChiText(int count) const;
    void clearUIWhenUserStandUp();
    void setCardStyle(bool modern);
    bool getCardStyle() const;

    // --- reconnect ---
    void processGameDataForReconnect(const nlohmann::json& data);

  private:
    void ReceiveDealCard(const nlohmann::json& content);
    void ReceiveBinhXong(const nlohmann::json& content);
    void ReceiveDoiBai(const nlohmann::json& content);
    void ReceiveMauBinh(const nlohmann::json& content);
    void ReceiveViewAll(const nlohmann::json& content);
    void resetNotice3Chi();
    void onStartNewMatchTimer();
    // Deal.
    void newMatchOnHost();
    void setUpHand(const Cards& hand);
    void startDeal(bool animate);
    void layClassicHand(Cards ids, double spaceX, double spaceY, runtime::Point at, bool shown);
    void reportArrangement(const std::string& text);
    // Arranging.
    void lockSubmitButtons();
    XapXamUser* ownRecord();
    std::shared_ptr<host::SeatPanel> ownPanel() const;
    runtime::Point board0(int chi) const;
    // Reveal.
    void applyViewAll(const nlohmann::json& content, bool reconnect);
    void tidyOwnSeatAfterViewAll();
    void chuanBiUIDeChayHieuUng(int playerNo, const Cards& cards);
    void thucHienHieuUngHienTungChi();
    void onTimerHienThiTungChi();
    void thucHienHieuUngSoSanhChi();
    void hieuUngSoSanhChi(int playerNo);
    void hienThiTextSoLuongChiAnThuaCuaMoiChi(int count, int index, int playerNo);
    void thucHienHieuUngMauBinh();
    void hienThiTextSapHam(int playerNo, int count);
    void HienAch();
    void HienNumChiExit(int playerNo, int count, int mode);
    void hienHetBai(int playerNo);
    int total() const;
    // The record of a player number that the comparison message reached, else null: the
    // reveal's steps skip the others.
    XapXamUser* comparedUser(int playerNo);
    std::vector<bool> compared_;
    int totalOf();
    void showTotal();
    std::shared_ptr<UserSeat_mc> seatOfPlayer(int playerNo) const;
    std::shared_ptr<UserSeat_mc> textSeatOf(int playerNo) const;
    bool ownIdElsewhere(const XapXamUser& user, int playerNo) const;
    // End.
    void endStep();
    void cancelEndWait();
    void ChangeStatusItemBar();
    void refreshCoinAndLevelForAllUsers();
    // Reconnect.
    void reconnectBeforeEndGame(const nlohmann::json& snapshot, bool finished);
    void reconnectAfterEndGame(const nlohmann::json& snapshot);
    void receiveDealCardReconnect(const nlohmann::json& snapshot, int kind, bool finished);
    void processDataEndMatchReconnect(const nlohmann::json& result);
    void receiveViewAllReconnect(const nlohmann::json& comparison);
    void processGuiReconnectEndGame();

    runtime::ListenerGroup timerListeners_;
    runtime::ListenerHandle startNewMatchListener_;
    runtime::ListenerHandle revealTick_;
    std::unique_ptr<runtime::Timeline> flight_;
    int countdownSeconds_ = 0;
    // A finished match's hands laid out again: no deal's end.
    bool finishedRedeal_ = false;
    // This match's end: the reveal's end step and the end message, each once.
    bool endMessageCome_ = false;
    bool endStepCome_ = false;
    bool endSequenceDone_ = false;
    uint32_t endWait_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace binh
