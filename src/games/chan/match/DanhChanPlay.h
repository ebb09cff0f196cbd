#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "games/chan/match/DanhChanBoard.h"
#include "games/chan/match/ISeatPanels.h"
#include "games/chan/match/PlayMoveListener.h"
#include "games/chan/match/ProtocolFactory.h"
#include "games/chan/view/BoxCardsOwner.h"
#include "games/chan/view/DanhChanTable.h"
#include "runtime/core/Timer.h"

namespace danhchan {

class CompoLuatDanhChan;
class UserSeat_mc;

// A claim of ù: the claimer's user id and the card.
struct ClaimU {
    double id = 0;
    int card = -1;
};

// The Chắn match on the table: the board state, the local player's hand and flags, the seat
// layout's additions to the shared seats, the deal button, the snapshot of a viewer and the
// handlers' steps. The main object (DanhChan) is this with the host's game contract.
class DanhChanPlay : public DanhChanTable,
                     public PlayMoveListener,
                     public HandOwner,
                     public ISeatPanels {
  public:
    explicit DanhChanPlay(const host::GameServices& services);
    ~DanhChanPlay() override;

    // --- state (the fields of the main object) ---
    nlohmann::json gameConfig = nlohmann::json::object();
    DanhChanBoard mainBoard;
    std::unique_ptr<BoxCardsOwner> CardOwner;
    int MPlayerNo = -1;
    double dealerId = 0;
    runtime::Timer timerToDisplayDealerButton{3000, 1};
    bool isEndMatch_ = false;
    bool isBao = false;
    bool isCanDuoi = false;
    bool isCanChiu = false;
    int playerU = 0;
    std::vector<ClaimU> listUserU;
    int lastWinCardId = -1;
    int dealerPlayerNo = -1;
    bool isFirstTimeTayDo = false;
    double totalCoinGa = 0;
    std::string thongtinvandau;
    std::vector<std::shared_ptr<runtime::DisplayObject>> listDisplayObjects;
    // The result type of the last ended match (0: drawn, also before any match ended).
    int lastResultType = 0;
    std::shared_ptr<CompoLuatDanhChan> compoLuat;

    bool started() const { return started_; }
    // Start-up: once, when the main object first reaches the display tree.
    virtual void startUp();

    int BoBaiID() const override { return boBaiID_; }
    void setBoBaiID(int style);

    // --- the deal button ---
    void onTimerToShowDealerButton();
    void setDisplayDealerButtonFor(double userId);

    // --- seats ---
    void relayout(const std::vector<sorv::UserPtr>& players, bool hasEffect);
    void seatNewcomer(double userId);
    void leave(double userId, int position);
    void lockBoard(bool isLocked);
    std::shared_ptr<host::SeatPanel> getCompoUserInfoPlayByPlayerNo(int n);
    // The rows of a player by number: those left behind first, else the panel's.
    std::shared_ptr<UserSeat_mc> getUserSeatByNoPlayer(int n);
    void ArrangePositionElements(host::SeatPanel& panel, int slot);
    // The rules summary of the board, kept and shown on the strip.
    void getRuleString();
    void enableTimer(int playerNo, int seconds = -1) override;
    void hideAllClock() override;
    void hideClock(int playerNo);
    void initBoxCards();
    void initBoxCardOwner();

    // --- the match ---
    void processGameDataForViewer(const nlohmann::json& content);
    void clearUI();
    void clearForStartMatch();
    std::string checkNickName(double userId, const std::string& nickName, int playerNo) const;
    static void showLog(const std::string& text);
    ProtocolFactory& protocol() { return factory_; }
    // The configuration text of a key ("" for the empty key and a key without text).
    std::string configText(const std::string& key) const;
    bool hasRuleBoU() const override { return DanhChanTable::hasRuleBoU(); }
    bool hasRuleNuoiGa() const;
    int roomType() const;

    // --- the turn flow ---
    // A turn: the board's turn, the buttons, the draw button, the clock and the notice line.
    void processNextAction(int nextPlayer, int nextAction, int timeout = -1);
    void showTextToiLuot();
    void ResetCardHightLight();
    // The Ù button (only under bỏ ù, grey under the bao lock), the chíu button (not under the
    // bao lock), and both.
    void enableButtonU(bool on);
    void enableButtonChiu(bool on);
    void enableAllButton(bool on);
    void sendChiu();
    // A button of the bar was pressed.
    void onActionButton(const std::string& name);
    // A refused move: its text on the notice line and, when it answers the local player's own
    // request, the buttons of the turn back.
    void moveRefused(const std::string& text) override;
    // The random source of the dealer's pile choice (uniform in [0, 1)); tests fix it.
    std::function<double()> dealRandom;
    // The cards left in the pile after the pile choice: as the server says, else counted.
    static int pileAfterChoice(const std::optional<int>& rct, int players);

    // --- the messages of the deal, the pile and the pot ---
    void accept(const RandCardMessage& m) override;
    void accept(const ChonNocMessage& m) override;
    void accept(const UserLeaveMessage& m) override;
    void accept(const XemNocMessage& m) override;
    void accept(const ChuaTronBaiMessage& m) override;
    void accept(const GaNhaiMessage& m) override;
    void accept(const TotalCoinChickenMessage& m) override;
    // --- the moves into a discard lane ---
    void accept(const DanhBaiMessage& m) override;
    void accept(const BocNocMessage& m) override;
    void accept(const DuoiMessage& m) override;
    void accept(const TraCuaMessage& m) override;
    // --- a card taken from a lane into an eaten row ---
    void accept(const AnMessage& m) override;
    void accept(const ChiuMessage& m) override;
    void accept(const BoChiuMessage& m) override;
    // --- the win ---
    void accept(const HaveUserUMessage& m) override;
    void accept(const UserUMessage& m) override;
    void claimRefused(const std::string& text) override;
    // The confirmed win, 1500 ms after its message, on that message's values.
    void processUserU(const UserUMessage& m);
    void sendListCuoc(const std::vector<CuocEntry>& list) override;
    // The winner's hand laid out again at the end of the match, on the winner's client.
    void refreshBaiNgangWhenEndGame();
    // --- the end of the match ---
    std::string endOfMatch(const nlohmann::json& rd, const std::string& rmi);
    void showShortBoxResult();
    void ShowRecentMatchInfo() override;
    // A returning player's table rebuilt from the server's snapshot.
    void reconnect(const nlohmann::json& content);
    // The queued name line of a card, and the line at once.
    void PlayCardIDSound(int cardId);
    void PlayCardIDSoundTimeOut(int cardId);
    double chickenGrownFrom() const;

    // --- the hand's questions (HandOwner) ---
    int currentPlayer() const override { return mainBoard.currentPlayer; }
    int currentAction() const override { return mainBoard.currentAction(); }
    void setCurrentPlayer(int playerNo) override { mainBoard.currentPlayer = playerNo; }
    int localPlayerNo() const override { return MPlayerNo; }
    bool isEndMatch() const override { return isEndMatch_; }
    int betTime() const override;
    void ShowPlayingNotice(const std::string& key) override;
    void processSelectedCard(CardHaveTimer& card) override;
    void processUnSelectedCard() override;
    void showHetLuotXepBai(bool showText) override;
    void HideAllButton() override;

    // --- the board's questions (ISeatPanels) ---
    std::optional<std::string> seatPlayer(int position, double userId, int playerNo) override;

    double myUserId() const;
    bool localIsPlaying() const;

  protected:
    // --- the shared seats' hooks ---
    int playerNoOf(double userId, bool availableOnly) const override;
    void localIsViewer() override;
    void seatsRelaid() override;
    void panelLeaving(host::SeatPanel& panel) override;
    void userLeft(double userId) override;
    void onClickDealCards() override;

  private:
    void onTimeOver(int playerNo);
    // The own seat's rows from the snapshot's records (viewer and returning player alike).
    void fillFromSnapshot(const GameDataMessage& gd);
    // The turn's buttons as the turn laid them out, after a refused request.
    void restoreTurnButtons();
    // The winner's hand on the table: its rows, and where the container lies.
    void layWinnerHand();
    uint32_t resultStep_ = 0;
    // Where a player's seat lies on the table: its panel, else the rows it left behind.
    runtime::Point seatOrigin(int playerNo, const UserSeat_mc& seat);
    // A card flying into the seat's lane (0.3 s), the lane shown at its end.
    void flyToLane(const std::shared_ptr<CardHaveTimer>& card, runtime::Point from,
                   const std::shared_ptr<UserSeat_mc>& seat, runtime::Point origin);
    // The own card out of the hand as a flight card, from where it lay.
    std::shared_ptr<CardHaveTimer> flightFromHand(int card, runtime::Point origin,
                                                  runtime::Point& from);
    void baoOf(int playerNo, int bao, UserSeat_mc* seat);
    // The card in play the local player let go: into the black lists.
    void letGo(int card);
    // Play is over: only the Ù stays usable.
    void closeMoves();
    // The seat view inside a player's panel (none for a player who left).
    std::shared_ptr<UserSeat_mc> panelSeatOf(int playerNo);
    // The taker's cards fly onto the taken card (0.3 s), then all into the row (0.2 s).
    void flyIntoEatenRow(std::vector<std::shared_ptr<CardHaveTimer>> hand,
                         std::shared_ptr<CardHaveTimer> taken,
                         const std::shared_ptr<UserSeat_mc>& seat, runtime::Point origin,
                         bool chiu);
    void onDealComplete(int dealer);
    void chooseGroup();
    void moveGroups(const ChonNocMessage& m);
    void onFinishDealCard(const ChonNocMessage& m);
    runtime::Point groupTarget(int playerNo, runtime::Point last) const;
    // A request that could not go: the player is told the connection is down.
    void sent(bool ok);
    void showNoticeText(const std::string& text);
    int dealDealer_ = 0;
    // A move request of the local player waits for the server's answer.
    bool requestPending_ = false;
    uint32_t viewerTimer_ = 0;

    bool started_ = false;
    int boBaiID_ = 2;
    bool dealClickAttached_ = false;
    ProtocolFactory factory_{*this};
};

}  // namespace danhchan
