#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "games/maubinh/protocol/ArrangementText.h"
#include "games/maubinh/protocol/BinhWire.h"
#include "games/maubinh/protocol/UserResult.h"
#include "games/maubinh/protocol/XapXamRequests.h"
#include "games/maubinh/rules/Board.h"
#include "games/maubinh/view/TableLayout.h"
#include "games/shared/match/MatchSkeleton.h"
#include "host/api/GameServices.h"
#include "runtime/display/Geometry.h"
#include "sorv/entities/User.h"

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
class UserSeat_mc;
struct BoardHooks;

// The match controller: the shared match skeleton (the board state, the timers, one handler
// per message kind) with the local player's number and hands and the flags of a match; it
// carries every match message out on the table it is given, and sends the player's moves
// through the host's outbox.
// A point of the table as a place of the own classic hand's box in the own seat widget.
constexpr runtime::Point ownHandAt(runtime::Point table) {
    return {table.x - layout::SEAT[1].x, table.y - layout::SEAT[1].y};
}

class GUIProcess : public games::MatchSkeleton<Board> {
  public:
    // The own hand's places in the seat widget: arranging, and submitted.
    static constexpr double ARRANGE_SPACE_X = 175, ARRANGE_SPACE_Y = 235;
    // The classic hand's places in the own seat widget: the hand's
    // box of the table layout while arranged and once submitted, the own chi rows' place for a
    // hand never submitted.
    static constexpr runtime::Point ARRANGE_AT = ownHandAt({layout::HAND_LEFT, layout::HAND_TOP});
    static constexpr double SUBMITTED_SPACE_X = 130, SUBMITTED_SPACE_Y = 120;
    static constexpr runtime::Point SUBMITTED_AT = ownHandAt({layout::HAND_LEFT + 3, layout::HAND_TOP});
    static constexpr runtime::Point UNSUBMITTED_AT = ownHandAt(layout::CHI[1]);

    // What one run of the reveal's step selection did.
    enum class Step { End, AutoWin, Chi, SapHam, Ach };

    GUIProcess(BinhTable& table, const host::GameServices& services);
    ~GUIProcess() override;

    BinhTable& gameMovie;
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
    bool isPlaySoundHetgio = false;
    bool isPlaySoundCountDown = false;
    int remainTimeoutGame = 0;
    bool isReconnectAgain = false;
    const Cards listCardUp = Cards(13, 53);
    std::vector<UserResult> arrWin, arrLose;
    std::vector<int> listUserBinhXong;
    // The last match's review rows and result text.
    std::vector<ReviewRow> reviewRows;
    std::string resultText;

    // --- the server's messages (their handlers call these) ---
    void ReceiveDealCard(const DealMessage& deal);
    void ReceiveBinhXong(const MoveAnswer& answer);
    void ReceiveDoiBai(const MoveAnswer& answer);
    void ReceiveMauBinh(const MoveAnswer& answer);
    void ReceiveViewAll(const std::vector<PlayerComparison>& comparison);

    // --- the host's calls (through the main object) ---
    void processGameDataForViewer(const nlohmann::json& content) override;
    void processGameDataForReconnect(const nlohmann::json& data) override;
    // The seats laid out again for the room's players, and what the match does after.
    void updatePosition(const std::vector<sorv::UserPtr>& players, bool hasEffect) override;
    void addUserSit(double userId) override;
    void userLeaveGame(double userId, int32_t position) override;
    // The board view emptied, on the way to the lobby.
    void clearTable() override;
    void setDisplayDealerButton(double userId) override;
    bool isPlaying(double userId) const;
    void handleUserWinJackpot(double userId, double coin);
    // The start asked of the host (the start button, or the automatic start).
    void onClickDealCards();

    // --- the deal, the countdown and the table reset ---
    void onFinishDealACard(kit::DealCardEvent& event);
    void ProcessAfterDealCard();
    void batDauDemThoiGian(int playerNo);
    void updateTimeCountDown(double elapsed);
    std::string getButtonMBText(int kind) const;
    std::string dealLayout() const;
    void startTimerForNewMatchDefaultBoard();
    void stopTimerForNewMatchDefaultBoard();
    bool startTimerRunning() const { return timers.isPending(startNewMatch_); }
    void clearUI();
    void hideAllClock();
    void playSound(int frame);
    void processEnableChonKieuBinh(bool show = false);
    static std::string arrangementText(const Cards& ids) { return ArrangementText::fromHand(ids); }
    // The own hands made for the deal (viewerOnly: the local user only watches).
    void initBoxCards(bool viewerOnly);
    std::shared_ptr<host::SeatPanel> getCompoUserInfoPlayByPlayerNo(int playerNo) const;

    // --- arranging ---
    // A press on one of the table's controls.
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
    void resetPositionCardOwner();
    void anHetCacButtons();
    // The chi buttons for the raised cards of the one-row hand.
    void setStatusChiButtons();
    // The face-down fan of the seat of a player number; null without one.
    BoxCards* getBaiXoe(int playerNo) const;
    std::shared_ptr<UserSeat_mc> getUserSeatLoseByNoPlayer(int playerNo) const;
    bool getKindMauBinh() const { return isSendedMauBinh; }
    // The way of arranging the chooser holds now: stored, and the hand moved to it mid-match.
    void processChonKieuBinh();
    // The own hand moves to the holders of the other arranging mode (from the one given).
    void switchArrangingMode(bool fromClassic);
    // The own arranging clock ran out (the time-out event's data).
    void onOwnTimeOut(const nlohmann::json& data);
    BoxCardBinh* arrangeBoard() const;

    // --- the reveal ---
    Step runStep();
    bool revealClockRunning() const { return timers.isPending(revealClock_); }
    std::string chiText(int count) const;
    std::string layLoaiBaiMauBinh(int kind) const;
    void tatHieuUngSapHam();

    // --- end of match and card style ---
    std::string updateInterfaceWhenEndMatchAndGetResultString(const nlohmann::json& resultData,
                                                              const std::string& moreInfo) override;
    void thucHienHieuUngKhiKetThucVan(bool withResult);
    std::string rowChiText(int count) const;
    void clearUIWhenUserStandUp();
    void setCardStyle(bool modern);
    bool getCardStyle() const;

  protected:
    void unhandled(std::optional<int32_t> cmd, const nlohmann::json& content) override;

  private:
    void resetNotice3Chi();
    void onStartNewMatchTimer();
    void trace(const std::string& line) const;
    // Deal.
    void newMatchOnHost();
    // The own hand as it is first laid out: the server's order for an instant-win kind; else
    // in the classic box chi that are in order, in the modern row high to low.
    Cards dealtHand(Cards hand);
    void setUpHand(const Cards& hand);
    void startDeal(bool animate);
    void layClassicHand(Cards ids, double spaceX, double spaceY, runtime::Point at, bool shown,
                        double scale);
    void reportArrangement(const std::string& text);
    void dealStarted();
    // Arranging.
    void lockSubmitButtons();
    // The own seat's line that the server took the arrangement, or none.
    void tellSubmitted(bool taken);
    XapXamUser* ownRecord();
    std::shared_ptr<host::SeatPanel> ownPanel() const;
    runtime::Point board0(int chi) const;
    BoardHooks boardHooks();
    void fallBackToClassic();
    // Reveal.
    void applyViewAll(const std::vector<PlayerComparison>& comparison, bool reconnect);
    void tidyOwnSeatAfterViewAll();
    void chuanBiUIDeChayHieuUng(int playerNo, const Cards& cards);
    void thucHienHieuUngHienTungChi();
    void onTimerHienThiTungChi();
    void stopRevealClock();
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
    void reconnectBeforeEndGame(const ResumeSnapshot& snapshot, bool finished);
    void reconnectAfterEndGame(const ResumeSnapshot& snapshot);
    void receiveDealCardReconnect(const ResumeSnapshot& snapshot, bool finished);
    void processDataEndMatchReconnect(const nlohmann::json& result);
    void receiveViewAllReconnect(const nlohmann::json& comparison);
    void processGuiReconnectEndGame();

    host::GameServices services_;
    XapXamRequests requests_;
    uint32_t startNewMatch_ = 0;
    uint32_t revealClock_ = 0;
    uint32_t chooserTimeout_ = 0;
    uint32_t endWait_ = 0;
    int countdownSeconds_ = 0;
    // A finished match's hands laid out again: no deal's end.
    bool finishedRedeal_ = false;
    // This match's end: the reveal's end step and the end message, each once.
    bool endMessageCome_ = false;
    bool endStepCome_ = false;
    bool endSequenceDone_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace binh
