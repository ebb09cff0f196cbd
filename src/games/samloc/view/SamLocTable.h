#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "games/samloc/protocol/GameConfigCollection.h"
#include "games/samloc/rules/SamLocCards.h"
#include "games/shared/table/SeatTable.h"
#include "games/shared/table/TableJackpot.h"

namespace runtime {
class BitmapData;
class MovieClip;
class SimpleButton;
class Timer;
}  // namespace runtime
namespace games {
class BoardMC;
class CardPool;
class CompoChiaBai;
}  // namespace games

namespace samloc {

class ChiaBaiTest;
class CompoBaoSam;
class CompoLuatSam;
class SamLocBoard;
class SamLocHand;
class SoundController;
class UserSeat_mc;

// A picture of the game's atlas for the hosted game (Sâm lốc's id before the host has its
// session); null without a host or without that region.
std::shared_ptr<runtime::BitmapData> samPicture(const std::string& name);

// The Sâm lốc table: the display container of the whole table (the shared seat table) with
// its controls, the board state and its table cards, the card pool, the sounds, the turn clock,
// the sâm countdown, the jackpot effect and the configuration texts. The main object (SamLoc)
// is the table with the game contract and the match controller.
class SamLocTable : public games::SeatTable {
  public:
    static constexpr int GAME_ID = 201;
    static constexpr int HAND_CARDS = 10;

    explicit SamLocTable(const host::GameServices& services);
    ~SamLocTable() override;

    // --- state of the match the table shows ---
    // The local player's number in the match; 0 for a viewer or without a match.
    int MPlayerNo = 0;
    int BoBaiID = 1;
    // The hand shown for a player whose cards are hidden.
    CardList listCardUp = CardList(HAND_CARDS, SamLocCards::FACE_DOWN);
    // The records part and the đền cards of the last end-of-match extra text.
    std::string moreInfoUser;
    CardList listCardDen;
    // Taken off the table at the next match or re-layout.
    std::vector<std::shared_ptr<runtime::DisplayObject>> listObjectRemovedWhenStartGame;

    const GameConfigCollection& gameConfig() const { return gameConfig_; }
    SamLocBoard& mainBoard() { return *board_; }
    const SamLocBoard& mainBoard() const { return *board_; }
    games::CardPool& cardPool() { return *cardPool_; }
    SoundController& soundController() { return *sound_; }
    const std::shared_ptr<CompoLuatSam>& compoLuat() const { return compoLuat_; }
    // The one source of the table's random choices (sounds, the heap, the deck's jitter).
    std::mt19937& random() { return random_; }
    // Uniform in [0, 1).
    double randomUnit();

    // --- the table's controls, each made on first use ---
    const std::shared_ptr<games::BoardMC>& Board_mc();
    const std::shared_ptr<runtime::SimpleButton>& play_btn();
    const std::shared_ptr<runtime::SimpleButton>& pass_btn();
    const std::shared_ptr<runtime::SimpleButton>& dealCards_btn();
    const std::shared_ptr<runtime::SimpleButton>& ketQua_btn();
    const std::shared_ptr<games::CompoChiaBai>& compoChiaBai();
    const std::shared_ptr<CompoBaoSam>& compoBaoSam();
    const std::shared_ptr<runtime::MovieClip>& TimerSam();
    // The deal animation is on the table (without making it).
    bool dealShowing() const;
    void hideAllButtons();
    // The play and pass buttons sit 17 units higher on a phone that needs it; never here.
    static bool raisedButtons() { return false; }

    // --- the seats ---
    std::shared_ptr<host::SeatPanel> getCompoUserInfoPlayByPlayerNo(int playerNo) const;
    static std::shared_ptr<UserSeat_mc> seatOf(const host::SeatPanel& panel);
    std::shared_ptr<UserSeat_mc> getUserSeatByPlayerNo(int playerNo) const;
    // The own hand, in the seat view of the local player.
    SamLocHand* getBoxCardOwner() const;
    void hideAllClock();
    // New card rows for every panel of the match; an own hand only for the local player (none
    // for a viewer).
    void initBoxCards(bool viewer);
    void clearUIForNewMatch();
    void ArrangePositionFollowClassic();

    // --- the turn clock and the sounds ---
    // The turn goes to that player: seconds -1 is the board's turn time. The clock runs the
    // given time; on the local player's turn the countdown sound comes 5 s before its end.
    void enableTimer(int playerNo, int seconds = -1);
    void playSound(int id);
    // The turn's countdown sound off, pending or playing, with no time-up sound after it.
    void stopCountdown();
    bool countdownPending() const { return countdownTimeout_ != 0; }

    // --- the sâm declaration ---
    void sendBaoSam(bool isSam);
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
    // Start-up: scales, board picture, controls, seat buttons and the test deal panel.
    void initialiseTable();
    void setTexts(const nlohmann::json& config);

    std::shared_ptr<runtime::DisplayObject> makeSeatView() override;
    int playerNoOf(double userId, bool availableOnly) const override;
    void alignSeatView(host::SeatPanel& panel, int index) override;
    void localIsViewer() override { MPlayerNo = 0; }
    void seatsRelaid() override;
    void panelLeaving(host::SeatPanel& panel) override;
    void userLeft(double userId) override;

    std::shared_ptr<CompoLuatSam> compoLuat_;
    std::shared_ptr<ChiaBaiTest> chiaBaiTest_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

  private:
    std::shared_ptr<runtime::SimpleButton> pictureButton(const char* name, const char* up,
                                                         const char* down, runtime::Point downAt,
                                                         const char* label, double x, double y);
    void cancelCountdown();
    // Every card on the table (the play in force and the heap) off it.
    void removeTableCards();

    GameConfigCollection gameConfig_;
    std::unique_ptr<SamLocBoard> board_;
    std::unique_ptr<games::CardPool> cardPool_;
    std::unique_ptr<SoundController> sound_;
    std::mt19937 random_{std::random_device{}()};
    std::shared_ptr<games::BoardMC> boardMc_;
    std::shared_ptr<runtime::SimpleButton> play_, pass_, dealCards_, ketQua_;
    std::shared_ptr<games::CompoChiaBai> compoChiaBai_;
    std::shared_ptr<CompoBaoSam> compoBaoSam_;
    std::shared_ptr<runtime::MovieClip> timerSamClip_;
    std::unique_ptr<runtime::Timer> timerSam_;
    int counterTimerSam_ = 0;
    uint32_t countdownTimeout_ = 0;
    games::TableJackpot jackpot_;
};

}  // namespace samloc
