#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include <optional>
#include <random>

#include "games/lieng/match/InterfaceProtocol.h"
#include "games/lieng/match/LiengSeats.h"
#include "games/lieng/protocol/LiengEndMatch.h"
#include "games/lieng/protocol/LiengPlayerEntry.h"
#include "games/lieng/protocol/LiengRequests.h"
#include "games/lieng/rules/LiengBoard.h"
#include "games/shared/match/MatchSkeleton.h"
#include "host/api/GameServices.h"
#include "sorv/entities/User.h"

namespace host {
class SeatPanel;
}

namespace lieng {

class LiengTable;

// The Liêng match: the skeleton's board and timers with one handler per message kind, and what
// the handlers apply to the table it drives: the turn and its clocks and sounds, the bets and
// pots, the end of the match and its result, the viewer's table and the top-up rules. The seats
// are a part of their own that the match hands the host's seat calls to.
class LiengMatch : public games::MatchSkeleton<LiengBoard, InterfaceProtocol> {
  public:
    LiengMatch(const host::GameServices& services, LiengTable& table);
    ~LiengMatch() override;

    LiengTable& table() const { return table_; }
    const host::GameServices& services() const { return services_; }

    // The table's layers, widgets, empty-seat buttons and raise panel wired to the match; once.
    void initialise();

    // The local player's moves.
    LiengRequests requests;

    // --- the match state ---
    int MPlayerNo = 0;
    int dealerPlayerNo = 0;
    bool isDealling = false;
    bool finishDealCard = false;
    bool startNewMatchFromSetting = false;
    bool hasNewOwner = false;
    bool isShowingEffectEndMatch = false;
    // The local player asked to show his hand this match ("Lật tay").
    bool handShown = false;
    double coinDonTay = 0;
    uint32_t timeCountDownTimer = 0;
    // The parsed end of the last match.
    LiengEndMatch endMatch;
    std::vector<std::string> listResultUser;
    std::string resultMatchInfo;

    // --- the table between matches ---
    void clearUIForNewMatch();
    // Panels and widgets gone, the board emptied; the pooled cards dropped.
    void clearTable() override;
    void processGameDataForViewer(const nlohmann::json& content) override;
    // The match as it stands, read as its own message would be.
    void processGameDataForReconnect(const nlohmann::json& content) override;
    void setDisplayDealerButton(double userId) override;
    void updateBoardOwner(double previousOwnerId, double newOwnerId) override;
    void typeBoard(const nlohmann::json& id);

    // A player list: the board's records anew, and every listed seat panel's stack, player
    // number and seat; seated users it leaves out play no part.
    void applyPlayerList(const std::vector<LiengPlayerEntry>& list);

    // --- the seats ---
    void updatePosition(const std::vector<sorv::UserPtr>& players, bool) override {
        seats_.updatePosition(players);
    }
    void addUserSit(double userId) override { seats_.addUserSit(userId); }
    void userLeave(double userId, int position) { seats_.userLeave(userId, position); }
    void setLockBoard(bool locked) { seats_.setLockBoard(locked); }
    void setPositionForSoloBoard(bool locked) { seats_.setPositionForSoloBoard(locked); }

    // --- turns, bets and pots ---
    void resetForStartMatch();
    // The turn to player p with what he may do; the clock for seconds (the turn time for 0).
    void processNextAction(int playerNo, int nextAction, double toCall, int seconds = 0);
    // "Lật tay" shows only while the local player's turn is open, his cards are dealt, he is
    // still in the hand and has not asked yet.
    void refreshShowHand();
    void doEffectMovePhinh(int playerNo, double coin);
    void moveCoinInBoard();
    void showNotice(int playerNo, const std::shared_ptr<host::SeatPanel>& panel, int kind,
                    double raise, double call);
    void CountDownForNewMatch();
    // A start request to the host: always for a click, else only while no start was sent.
    void onClickDealCards(bool click = false);
    void StopSoundCountDown();
    void cancelCountDown();
    void initBoxCard();
    // The turn sound and the count-down's start for the local player's turn.
    bool raiseSeen() const { return mainBoard.haveUserTo; }

    // --- the end of the match ---
    // The result rows and what the showdown needs, from "rd" and "rmi"; the table's betting
    // state cleared. live: a live end also starts the showdown.
    std::string endOfMatch(const nlohmann::json& rd, const std::string& rmi, bool live);
    std::string updateInterfaceWhenEndMatchAndGetResultString(const nlohmann::json& rd,
                                                              const std::string& rmi) override {
        return endOfMatch(rd, rmi, true);
    }
    void showResultMatch();
    // The deferred stand-ups, the guild's notice (with guild) and the blacklist's, to the host.
    void afterMatchEvents(bool guild);
    void removeAllCardInCompoChiaBai();
    UserWinGroupCoinInfo getGroupCoinsInfoWinByPlayerNo(int playerNo) const;
    int getNumberEffectGroupCoinsWin() const;
    std::vector<int32_t> getListUserIdWinGroupCoins() const;
    // A top-up the server confirmed ("uid", "cdt", "crt").
    void toppedUp(double userId, double added, double stack);
    // The top-ups held back during the showdown, applied once the stacks are set.
    void applyHeldTopUps();

    // --- the top-up dialog ---
    // The id of the match's top-up ask to the host.
    static constexpr int TOP_UP_ASK = 200;
    void callOpenDonTayScreen(double coin = 0);
    void onOpenPopupTransferMoney(const nlohmann::json& data);
    // What the top-up dialog's confirm asks for ({"Money", "FromUserID", "ToUserID"}).
    void onTransferMoney(const nlohmann::json& data);

    // The local player's move from the raise and call panel; false when it did not go out.
    bool sendMove(int button, double amount);
    void onActed();

    // Expires with the match (for steps the table's animations run later).
    std::weak_ptr<bool> alive() const { return alive_; }
    // Where chips given back scatter around a panel.
    std::mt19937 spread{std::random_device{}()};

    // "cmd" as a number or as decimal text; none when it is neither.
    std::optional<int32_t> commandOf(const nlohmann::json& content) const override;

  protected:
    // A message no handler takes is dropped without a trace.
    void unhandled(std::optional<int32_t>, const nlohmann::json&) override {}

  private:
    bool ownTurnOpen_ = false;
    std::unique_ptr<InterfaceProtocol> makeHandler(int32_t command);
    struct HeldTopUp {
        double stack = 0;
        double added = 0;
    };

    host::GameServices services_;
    LiengTable& table_;
    LiengSeats seats_;
    std::map<double, HeldTopUp> heldTopUps_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace lieng
