#pragma once

#include <array>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "games/shared/protocol/HandlerFactory.h"
#include "games/tienlen/protocol/TLMNMessages.h"
#include "games/tienlen/rules/TienLenBoard.h"
#include "runtime/core/EventDispatcher.h"
#include "runtime/display/DisplayObjectContainer.h"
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

namespace tlmn {

class BoxCards;
class BoxCardsOwner;
class TienLenTable;
class UserSeat_mc;

// The controller of a match: the board model, the local hand, the table's cards, the deal,
// turns, finishes, the result and the snapshots of a reconnect or a viewer.
class GUIProcess {
  public:
    explicit GUIProcess(TienLenTable& game);
    ~GUIProcess();
    GUIProcess(const GUIProcess&) = delete;
    GUIProcess& operator=(const GUIProcess&) = delete;

    static constexpr double FALLBACK_MS = 5000;

    TienLenTable& gameMovie;
    int MPlayerNo = 1;
    TienLenBoard mainBoard;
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
    std::shared_ptr<runtime::Timer> timerToShowAllCard;

    // --- dispatch and the deal ---
    // One "pm" message, through the handler of its command.
    void playMove(const nlohmann::json& content);
    // The handler of each command, made on its first message (TienLenHandlers).
    games::HandlerFactory<> listHandler;
    void ReceiveRandCard(const RandCardMessage& m);
    void onFinishDealCards(kit::DealCardEvent& event);
    void processAfterDealCard();
    void onTimerToShowAllCard();
    void enableTimer(int playerNo);
    BoxCards* getBoxCards(int playerNo) const;
    void hideAllClock();
    void ChangeStatusItemBar(bool isWin, int playerNo);
    void ChangeStatusItemBarById(bool isWin, double userId);
    void clearUI();
    void hideAllButtons();
    void setCardStyle(bool isModern);
    bool getCardStyle();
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

    // --- the result ---
    std::string updateInterfaceWhenEndMatchAndGetResultString(const nlohmann::json& rd,
                                                              const std::string& rmi);
    std::string getEndMatchInfo(const nlohmann::json& rd, const std::string& rmi,
                                bool isReconnect = false);
    static std::string arrangeReturnStringForOrderWinRank(const std::vector<std::string>& rows,
                                                          const std::vector<int>& ranks);
    void handleTimeOutAutoStart();

    // --- snapshots ---
    void processGameDataForReconnect(const nlohmann::json& content);
    void processDataEndMatchReconnect(const nlohmann::json& dataResult);
    void addCardsToBoxCard(const nlohmann::json& upi);
    void processGameDataForViewer(const nlohmann::json& gd);

  private:
    struct Pending {
        Cards cards;        // the play shown on the table
        Cards tableBefore;  // the set it was to beat, moved into the pile
        Cards pileBefore;
        int pileSeat = 1;
        bool inRound = true;
    };

    void endOfDeal(bool showHand, bool sortHand);
    std::shared_ptr<host::SeatPanel> localPanel() const;
    std::shared_ptr<UserSeat_mc> seatOfPlayer(int playerNo) const;
    bool isDemLa() const;
    int totalPlayer() const { return mainBoard.totalPlayer; }
    void playTableSet(int playerNo, const Cards& cards);
    void undoPendingPlay();
    // The local play back in the hand, and the set it was to beat back on the table.
    void restoreLocalPlay(const Cards& cards);
    void unselectAll(bool withSound);
    void addCardRemainAfterFinish(const Cards& cards, runtime::DisplayObjectContainer& box,
                                  int playerNo);
    std::string buildRows(const nlohmann::json& rd, const std::string& rmi, bool live,
                          bool isReconnect);
    void sendStartRequestListeners();

    bool dealHandled_ = true;
    int dealEnds_ = 0;
    std::optional<Pending> pending_;
    runtime::ListenerGroup listeners_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace tlmn
