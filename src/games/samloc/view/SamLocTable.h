#pragma once

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "games/samloc/rules/SamLocBoardState.h"
#include "games/samloc/rules/SamLocCards.h"
#include "games/samloc/view/DisplayController.h"
#include "games/samloc/view/SeatEffects.h"
#include "games/shared/table/SeatTable.h"
#include "games/shared/table/TableJackpot.h"

namespace runtime {
class BitmapData;
class Timer;
}  // namespace runtime
namespace games {
class CardPool;
}  // namespace games

namespace samloc {

class ChiaBaiTest;
class SamLocBoard;
class SamLocHand;
class SoundController;
class UserSeat_mc;

// The Sâm lốc table: the display container of the whole table (the shared seat table) with its
// controls (DisplayController), the cards on the table (SamLocBoard), the card pool, the sounds,
// the turn clock, the sâm countdown, the jackpot effect and the test deal panel. It shows the
// match's board state it is given and reports the player's sâm answer and start press by its
// callbacks.
class SamLocTable : public games::SeatTable {
  public:
    static constexpr int GAME_ID = 201;
    static constexpr int HAND_CARDS = 10;

    explicit SamLocTable(const host::GameServices& services);
    ~SamLocTable() override;

    // --- what it shows and what it reports ---
    // The match's board state the table shows (null: none).
    void showBoard(const SamLocBoardState* board) { board_ = board; }
    const SamLocBoardState& boardState() const { return board_ ? *board_ : noBoard_; }
    // The player answered the sâm question (the countdown on the table follows).
    std::function<void(bool isSam)> onSamAnswer;
    // The start button was pressed, with the test deal panel's cards.
    std::function<void(const CardList& cards)> onStartRequest;

    // --- state of the match the table shows ---
    // The local player's number in the match; 0 for a viewer or without a match.
    int MPlayerNo = 0;
    int BoBaiID = 1;
    // The hand shown for a player whose cards are hidden.
    CardList listCardUp = CardList(HAND_CARDS, SamLocCards::FACE_DOWN);
    // Taken off the table at the next match or re-layout.
    std::vector<std::shared_ptr<runtime::DisplayObject>> listObjectRemovedWhenStartGame;

    DisplayController displayController{*this};
    SamLocBoard& tableCards() { return *tableCards_; }
    games::CardPool& cardPool() { return *cardPool_; }
    SoundController& soundController() { return *sound_; }
    // The one source of the table's random choices (sounds, the heap, the deck's jitter).
    std::mt19937& random() { return random_; }
    // Uniform in [0, 1).
    double randomUnit();
    // Pictures of the game's atlas (the hosted game's, this one before the host knows it).
    Pictures pictures() const;
    std::shared_ptr<runtime::BitmapData> picture(const std::string& name) const;
    // The joined room's type; 0 before the host has its session.
    int roomType() const;
    // The host's board is in a match.
    bool matchRunning() const;
    // Expires when the table goes: what the table hands out checks it before it calls back.
    std::weak_ptr<bool> lifetime() const { return alive_; }

    // Start-up: scales, board picture, controls, seat buttons and the test deal panel.
    void initialiseTable();

    // --- the seats ---
    using games::SeatTable::changeOwner;
    using games::SeatTable::refreshPanel;
    using games::SeatTable::refreshSeatButtons;
    using games::SeatTable::relaySeats;
    using games::SeatTable::seatUser;
    using games::SeatTable::unseatUser;
    std::shared_ptr<host::SeatPanel> getCompoUserInfoPlayByPlayerNo(int playerNo) const;
    static std::shared_ptr<UserSeat_mc> seatOf(const host::SeatPanel& panel);
    std::shared_ptr<UserSeat_mc> getUserSeatByPlayerNo(int playerNo) const;
    // The own hand, in the seat view of the local player.
    SamLocHand* getBoxCardOwner() const;
    void hideAllClock();
    // New card rows for every panel with a player number; an own hand only for MPlayerNo.
    void initBoxCards();
    // The table of the last match cleared: clocks, table cards, seat views, the sâm question,
    // the buttons, rows and marks, the opened hands of leavers and the card pool.
    void clearUIForNewMatch();
    void ArrangePositionFollowClassic();
    // A seat view on the empty seat's button at that position (seat index counted from the local
    // user's seat) for the opened hand of a player without a panel; gone at the next match.
    std::shared_ptr<UserSeat_mc> seatForOpening(int playerNo, int position);

    // --- the turn clock and the sounds ---
    // The turn goes to that player: seconds -1 is the board's turn time. The clock runs the
    // given time; on the local player's turn the countdown sound comes 5 s before its end.
    void enableTimer(int playerNo, int seconds = -1);
    // The board's turn time in seconds.
    int turnSeconds() const;
    void playSound(int id);
    // The turn's countdown sound off, pending or playing, with no time-up sound after it.
    void stopCountdown();
    bool countdownPending() const { return countdownTimeout_ != 0; }
    // The own turn's clock ran out (its full time went by with the turn still the player's);
    // forgotten when the next turn's clock starts.
    bool ownTimeRanOut() const { return ownTimeRanOut_; }
    void forgetTimeRanOut() { ownTimeRanOut_ = false; }

    // --- the sâm declaration ---
    // The sâm question answered with that many seconds left: reported, and counted down on the
    // table.
    void answerSam(bool isSam, int secondsLeft);
    void StartTimerSamOutside(int seconds);
    void StopTimerSamOutside();
    int samCounter() const { return counterTimerSam_; }

    // --- jackpot and item bars ---
    games::TableJackpot& jackpot() { return jackpot_; }
    // The win held during the deal shows now.
    void checkAndShowEffectJackpot() { jackpot_.showHeld(); }
    void ChangeStatusItemBar(bool isWin, int playerNo);
    void ChangeStatusItemBarById(bool isWin, double userId);

    // The start request, with the test deal panel's cards.
    void onClickDealCards();

  protected:
    std::shared_ptr<runtime::DisplayObject> makeSeatView() override;
    int playerNoOf(double userId, bool availableOnly) const override;
    void alignSeatView(host::SeatPanel& panel, int index) override;
    void localIsViewer() override { MPlayerNo = 0; }
    void seatsRelaid() override;
    void panelLeaving(host::SeatPanel& panel) override;

  private:
    void cancelCountdown();
    // Every card on the table (the play in force and the heap) off it.
    void removeTableCards();

    const SamLocBoardState* board_ = nullptr;
    SamLocBoardState noBoard_;
    std::unique_ptr<SamLocBoard> tableCards_;
    std::unique_ptr<games::CardPool> cardPool_;
    std::unique_ptr<SoundController> sound_;
    std::mt19937 random_{std::random_device{}()};
    std::shared_ptr<ChiaBaiTest> chiaBaiTest_;
    std::unique_ptr<runtime::Timer> timerSam_;
    int counterTimerSam_ = 0;
    uint32_t countdownTimeout_ = 0;
    uint32_t ownTurnTimeout_ = 0;
    bool ownTimeRanOut_ = false;
    games::TableJackpot jackpot_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace samloc
