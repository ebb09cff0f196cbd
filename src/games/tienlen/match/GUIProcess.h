#pragma once

#include <array>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "games/shared/match/MatchSkeleton.h"
#include "games/tienlen/protocol/TLMNMessages.h"
#include "games/tienlen/rules/TienLenBoard.h"
#include "host/api/GameServices.h"
#include "runtime/core/EventDispatcher.h"
#include "runtime/display/Geometry.h"

namespace kit {
class DealCardEvent;
}
namespace host {
class SeatPanel;
}

namespace tlmn {

class BoxCards;
class BoxCardsOwner;
struct HandHooks;
class TienLenTable;
class UserSeat_mc;

// The controller of a match (the match skeleton with one handler per message kind): the board
// model, the local hand, the deal, turns, finishes, the result and the snapshots of a reconnect
// or a viewer. It applies each message to the board and tells the table what to show; what the
// host is told goes through its services.
class GUIProcess : public games::MatchSkeleton<TienLenBoard> {
  public:
    GUIProcess(TienLenTable& table, const host::GameServices& services);
    ~GUIProcess() override;

    static constexpr double FALLBACK_MS = 5000;

    TienLenTable& gameMovie;
    host::GameServices services;
    int MPlayerNo = 1;
    std::unique_ptr<BoxCardsOwner> CardOwner;
    double CardW = 151, CardH = 200;
    double CardW1 = 67.95, CardH1 = 90;
    double CardKC = 21.4;
    bool isSubCoinWhenStartMatch = false;
    bool isLuatTLMN41 = false;
    Cards listCardUp = Cards(13, 53);
    std::array<int, 5> arrFinishRank{};
    Cards previousCardsDown;
    Cards listCardsThrew;
    std::vector<int> listUserWin;
    std::array<int, 5> listUserAutoWin{};
    Cards listCardDen;
    // The fallback end of the deal, FALLBACK_MS after it began (0: not running).
    uint32_t timerToShowAllCard = 0;

    // --- the deal ---
    void ReceiveRandCard(const RandCardMessage& m);
    // The match takes its stakes at the start: the next deal shows them leaving every seat.
    void ReceiveSubCoinStartMatch(const SubCoinStartMatchMessage& m);
    void onFinishDealCards(kit::DealCardEvent& event);
    void processAfterDealCard();
    void onTimerToShowAllCard();
    void enableTimer(int playerNo);
    BoxCards* getBoxCards(int playerNo) const;
    std::shared_ptr<host::SeatPanel> getCompoUserInfoPlayByPlayerNo(int playerNo) const;
    void hideAllClock();
    void ChangeStatusItemBar(bool isWin, int playerNo);
    void ChangeStatusItemBarById(bool isWin, double userId);
    void clearUI();
    // The table back to no board: the match's cards, the seat panels, the local player number.
    void clearTable() override;
    void hideAllButtons();
    void setCardStyle(bool isModern);
    bool getCardStyle();
    // The card rows and the local hand for the players on the board (asViewer: no hand).
    void initBoxCards(bool asViewer);
    // Sound n of the table, unless the local player has passed in this round.
    void PlaySound(int n);
    // The smart selection's option in the host's settings dialog (off without a panel).
    bool isAutoChooseCardOn() const;
    // The deal path text for the current players, leader first in seat order 1, 4, 3, 2.
    std::string dealPath(int playerGoFirst) const;
    // End-of-deal runs once per deal, whichever of the animation and the fallback comes first.
    int dealEnds() const { return dealEnds_; }

    // --- turns ---
    void ReceiveNextPlayer(const NextPlayerMessage& m);
    void ReceivePassPlay(const PassPlayMessage& m);
    void ReceiveDownCard(const DownCardMessage& m);
    void ReceiveActiveLayLuot(const ActiveLayLuotMessage& m);
    void ReceiveLayLuot(const LayLuotMessage& m);
    void Play_btn_Click();
    void Pass_btn_Click();
    void BoChon_btn_Click();
    void LayLuot_btn_Click();
    void Sort_btn_Click();
    void callBackSelectedCard(bool hasSelection, double x);
    void addDownCards(const Cards& cards, runtime::Point from, runtime::Point to, bool flag = false,
                      int originSeat = 1);
    void addDownCard(int id, runtime::Point from, runtime::Point to, int originSeat = 1);
    void addThrowCards(const Cards& cards, int newSeat = -1);
    void removeCardsThrew();
    void removeCurrentCards();
    void removePreviousCard();
    // Every card played in the match off the table (the set to beat and the pile); what the
    // match knows of them stays.
    void clearPlayedCards();
    void enableButtonForNextPlayer(int playerNo, bool isEndRound);
    void findUserNextPlay();
    // A local play shown on the table and not yet answered by the server.
    bool hasPendingPlay() const { return pending_.has_value(); }

    // --- finishing ---
    void ReceiveAutoWin(const AutoWinMessage& m);
    void ReceiveUserFinish(const UserFinishMessage& m);
    void ReceiveListUserFinish(const ListUserFinishMessage& m);
    void ReceiveRemainCard(const RemainCardMessage& m);
    void ReceiveEndRound(const EndRoundMessage& m);
    void ReceiveUserLeave(const UserLeaveMessage& m);
    void PLayAutoWinSound(int kind, int playerNo);
    void PlayItembarWinLoseEffect(int rank, int playerNo);
    std::vector<int> GetCardAutoWin(const Cards& cards, int kind);
    void KetQua_btn_Click();
    // A user stood up or left the board: out of the match, and the own buttons go with him.
    void userLeft(double userId);

    // --- the result ---
    std::string updateInterfaceWhenEndMatchAndGetResultString(const nlohmann::json& rd,
                                                              const std::string& rmi) override;
    std::string getEndMatchInfo(const nlohmann::json& rd, const std::string& rmi,
                                bool isReconnect = false);
    static std::string arrangeReturnStringForOrderWinRank(const std::vector<std::string>& rows,
                                                          const std::vector<int>& ranks);
    void handleTimeOutAutoStart();

    // --- snapshots ---
    void processGameDataForReconnect(const nlohmann::json& content) override;
    void processDataEndMatchReconnect(const nlohmann::json& dataResult);
    void addCardsToBoxCard(const nlohmann::json& upi);
    void processGameDataForViewer(const nlohmann::json& gd) override;

  private:
    struct Pending {
        Cards cards;        // the play shown on the table
        Cards tableBefore;  // the set it was to beat, moved into the pile
        Cards pileBefore;
        int pileSeat = 1;
        bool inRound = true;
    };

    void endOfDeal(bool showHand, bool sortHand);
    // The board's players from a list, and the table told their player numbers.
    void updatePlayerInfo(const std::optional<std::vector<PlayerEntry>>& list);
    std::shared_ptr<host::SeatPanel> localPanel() const;
    std::shared_ptr<UserSeat_mc> seatOfPlayer(int playerNo) const;
    bool isDemLa() const;
    int totalPlayer() const { return mainBoard.totalPlayer; }
    void undoPendingPlay();
    // The local play back in the hand, and the set it was to beat back on the table.
    void restoreLocalPlay(const Cards& cards);
    void unselectAll(bool withSound);
    void addCardRemainAfterFinish(const Cards& cards, int position, int playerNo,
                                  runtime::Point at, double scale, int insertAt);
    std::string buildRows(const nlohmann::json& rd, const std::string& rmi, bool live,
                          bool isReconnect);

    bool dealHandled_ = true;
    int dealEnds_ = 0;
    std::optional<Pending> pending_;
    runtime::ListenerGroup listeners_;
};

}  // namespace tlmn
