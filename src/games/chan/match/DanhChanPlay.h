#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "games/chan/match/DanhChanBoard.h"
#include "games/chan/match/IProtocol.h"
#include "games/chan/match/ISeatPanels.h"
#include "games/chan/match/PlayMoveListener.h"
#include "games/chan/protocol/DanhChanRequests.h"
#include "games/chan/view/BoxCardsOwner.h"
#include "games/chan/view/DisplayController.h"
#include "games/shared/match/MatchSkeleton.h"
#include "host/api/GameServices.h"

namespace danhchan {

class UserSeat_mc;

// A claim of ù: the claimer's user id and the card.
struct ClaimU {
    double id = 0;
    int card = -1;
};

// The Chắn match: the shared skeleton (the board state, the match's timers, one handler per
// message kind) with what its handlers apply to the table it drives (DisplayController): the
// local player's hand and flags, the turn flow and its requests, the deal, the moves, the win,
// the end of the match and a returning player's table. It tells the table what to show and
// which cards fly where; the table's presses and seat changes reach it through the hooks the
// module wires.
class DanhChanPlay : public PlayMoveListener,
                     public ISeatPanels,
                     public games::MatchSkeleton<DanhChanBoard, IProtocol> {
  public:
    DanhChanPlay(const host::GameServices& services, DisplayController& table);
    ~DanhChanPlay() override;

    // --- state ---
    nlohmann::json gameConfig = nlohmann::json::object();
    std::unique_ptr<BoxCardsOwner> CardOwner;
    int MPlayerNo = -1;
    double dealerId = 0;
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

    // The view callbacks the match answers, wired once when the table is built.
    void startUp();
    DisplayController& table() { return table_; }
    DanhChanRequests& requests() { return requests_; }

    int BoBaiID() const { return boBaiID_; }
    void setBoBaiID(int style);

    // --- the deal button ---
    void onTimerToShowDealerButton();
    void setDisplayDealerButtonFor(double userId);
    void onClickDealCards();

    // --- seats (the match places the players on the host's seat calls) ---
    void updatePosition(const std::vector<sorv::UserPtr>& players, bool hasEffect) override;
    void addUserSit(double userId) override;
    void userLeaveGame(double userId, int32_t position) override;
    void lockBoard(bool isLocked);
    std::shared_ptr<host::SeatPanel> getCompoUserInfoPlayByPlayerNo(int n);
    // The rows of a player by number: those left behind first, else the panel's.
    std::shared_ptr<UserSeat_mc> getUserSeatByNoPlayer(int n);
    void ArrangePositionElements(host::SeatPanel& panel, int slot);
    // The rules summary of the board, kept and shown on the strip.
    void getRuleString();
    void enableTimer(int playerNo, int seconds = -1);
    void hideAllClock();
    void hideClock(int playerNo);
    void initBoxCards();
    void initBoxCardOwner();
    // The table's questions and reports about the seats (wired to its hooks).
    int playerNoOf(double userId) const;
    void localIsViewer();
    void seatsRelaid();
    void panelLeaving(host::SeatPanel& panel);
    void userLeft(double userId);

    // --- the match ---
    void processGameDataForViewer(const nlohmann::json& content) override;
    void clearTable() override;
    void clearForStartMatch();
    std::string checkNickName(double userId, const std::string& nickName, int playerNo) const;
    void showLog(const std::string& text);
    // The configuration text of a key ("" for the empty key and a key without text).
    std::string configText(const std::string& key) const;
    bool hasRuleBoU() const;
    bool hasRuleNuoiGa() const;
    int roomType() const;
    // A seat's clock ran out.
    void onTimeOver(int playerNo);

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
    void sendListCuoc(const std::vector<CuocEntry>& list);
    // The winner's hand laid out again at the end of the match, on the winner's client.
    void refreshBaiNgangWhenEndGame();
    // --- the end of the match ---
    std::string endOfMatch(const nlohmann::json& rd, const std::string& rmi);
    std::string updateInterfaceWhenEndMatchAndGetResultString(const nlohmann::json& rd,
                                                              const std::string& rmi) override {
        return endOfMatch(rd, rmi);
    }
    void showShortBoxResult();
    void ShowRecentMatchInfo();
    // A returning player's table rebuilt from the server's snapshot.
    void reconnect(const nlohmann::json& content);
    void processGameDataForReconnect(const nlohmann::json& content) override { reconnect(content); }
    // The queued name line of a card, and the line at once.
    void PlayCardIDSound(int cardId);
    void PlayCardIDSoundTimeOut(int cardId);
    double chickenGrownFrom() const;

    // --- the own hand's reports and its question ---
    HandHooks handHooks();
    int currentPlayer() const { return mainBoard.currentPlayer; }
    int currentAction() const { return mainBoard.currentAction(); }
    bool isEndMatch() const { return isEndMatch_; }
    int betTime() const;
    void ShowPlayingNotice(const std::string& key);
    void processSelectedCard(CardHaveTimer& card);
    void processUnSelectedCard();
    void showHetLuotXepBai(bool showText);
    void HideAllButton();
    // The reveal of the dealt cards ended: the turn's clock, the hand sorted for play and,
    // after the match's end, nobody on turn.
    void onHandRevealed();

    // --- the board's questions (ISeatPanels) ---
    std::optional<std::string> seatPlayer(int position, double userId, int playerNo) override;

    double myUserId() const;
    bool localIsPlaying() const;

  private:
    // The own seat's rows from the snapshot's records (viewer and returning player alike).
    void fillFromSnapshot(const GameDataMessage& gd);
    // The turn's buttons as the turn laid them out, after a refused request.
    void restoreTurnButtons();
    // Where a player's seat lies on the table: its panel, else the rows it left behind.
    runtime::Point seatOrigin(int playerNo, const UserSeat_mc& seat);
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
    void onDealComplete(int dealer);
    void chooseGroup();
    void moveGroups(const ChonNocMessage& m);
    void onFinishDealCard(const ChonNocMessage& m);
    runtime::Point groupTarget(int playerNo, runtime::Point last);
    // A request that could not go: the player is told the connection is down.
    void sent(bool ok);
    void showNoticeText(const std::string& text);
    // The bỏ ù rule of the joined room, as the lanes' countdowns follow it.
    bool boU() const { return hasRuleBoU(); }

    host::GameServices services_;
    // The last result gives way when the next match starts.
    runtime::ListenerHandle matchStarts_;
    DisplayController& table_;
    DanhChanRequests requests_;
    int dealDealer_ = 0;
    // A move request of the local player waits for the server's answer.
    bool requestPending_ = false;
    uint32_t viewerTimer_ = 0;
    uint32_t resultStep_ = 0;
    uint32_t dealerButtonStep_ = 0;
    int boBaiID_ = 2;
    bool dealClickAttached_ = false;
};

}  // namespace danhchan
