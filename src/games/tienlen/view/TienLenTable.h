#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "games/shared/table/SeatTable.h"
#include "games/shared/table/StoredPreference.h"
#include "games/shared/table/TableJackpot.h"
#include "games/tienlen/rules/ISeatPanels.h"
#include "games/tienlen/view/TableCards.h"
#include "games/tienlen/view/TablePicture.h"
#include "runtime/display/Geometry.h"

namespace runtime {
class MovieClip;
class SimpleButton;
}  // namespace runtime
namespace host {
class SeatPanel;
}  // namespace host
namespace games {
class BoardMC;
class CompoChiaBai;
}  // namespace games

namespace tlmn {

class BoxCardsOwner;
class CardPool;
class ChiaBaiTest;
struct HandHooks;
using games::CompoChiaBai;
using BanChoiMobile = games::BoardMC;
class UserSeat_mc;

// The Tiến lên table: the controls, the seats (the shared seat table) with their seat views,
// the cards on the table, the deal, the card pool, the sound set, the jackpot effect, the
// configuration texts and the layout values. It shows what the match tells it; the presses of
// its buttons are their click events, and what its seats report goes to the hooks the module
// wires.
class TienLenTable : public games::SeatTable, public ISeatPanels {
  public:
    static constexpr const char* STORE = games::INTERFACE_STYLE;
    static constexpr const char* BOARD_TYPE_KEY = games::BOARD_TYPE_KEY;
    static constexpr const char* BO_BAI_KEY = games::BO_BAI_KEY;
    // The player's choice kept under key in the store; the fallback, kept there, when none is.
    static nlohmann::json preference(const char* key, const nlohmann::json& fallback);
    static constexpr int POSITIONS = MAX_SEATS;

    // What the seats report: the local user is no player (any more), a user stood up or left.
    struct Hooks {
        std::function<void()> localIsViewer;
        std::function<void(double userId)> userLeft;
    };

    explicit TienLenTable(const host::GameServices& services);
    ~TienLenTable() override;

    Hooks hooks;

    // The scales, the seat buttons, the board picture and the tester panel, once on screen.
    void initialise();
    bool initialised() const { return initialised_; }

    // --- the seats, as the game contract asks (the shared seat table) ---
    using games::SeatTable::changeOwner;
    using games::SeatTable::refreshPanel;
    using games::SeatTable::relaySeats;
    using games::SeatTable::seatUser;
    using games::SeatTable::unseatUser;
    void setLockBoard(bool isLocked) { refreshSeatButtons(isLocked); }
    // The players of the match by user id, for the seat panels (a new list replaces them).
    void setPlayerNumbers(std::vector<std::pair<double, int>> players) {
        playerNumbers_ = std::move(players);
    }
    // Back to no board: the result button hidden, the seat panels gone, the card pool emptied.
    void clearSeats();

    // --- the seats the board model reads ---
    int maxPlayer() const override;
    bool hasPanel(int position) const override;
    double panelUserId(int position) const override;
    void setNoPlayer(int position, int playerNo) override;
    void setPositionSeat(int position, int seat) override;

    // Every board shows its four seats.
    int seatCount() const override { return POSITIONS; }

    // Each seated panel's card row for a match; the hand of the local player number (none: 0,
    // the viewer form, whose rows show three backs) made anew over its seat in `hand`, with the
    // hooks it reports to (the table adds where the unselect button and the pointer are).
    void initBoxCards(int myPlayerNo, int roomType, HandHooks hooks,
                      std::unique_ptr<BoxCardsOwner>& hand);

    CardPool& cardPool() { return *cardPool_; }
    TableCards& tableCards() { return tableCards_; }
    const nlohmann::json& gameConfig() const { return gameConfig_; }
    void setGameConfig(nlohmann::json config) { gameConfig_ = std::move(config); }
    // The configuration text of a key ("{Win}"); the key itself when the text is missing.
    std::string configText(const std::string& key) const;

    // Sound n of the sound set: after the silent frame, the turn's sound 800 ms later, the
    // coins' 1200 ms later, any other at once (0: silence). A later call cancels none.
    void PlaySound(int n);
    void PlaySoundDelay(int n);
    games::TableJackpot& jackpot() { return jackpot_; }
    // The win held during the deal shows now.
    void checkAndShowEffectJackpot() { jackpot_.showHeld(); }
    void dropHeldJackpot() { jackpot_.drop(); }
    static std::shared_ptr<UserSeat_mc> seatOf(const host::SeatPanel& panel);
    void removeBoxCardAfterFinish();
    // One position's cards left.
    void removeBoxCardAfterFinish(int position);
    static bool isIpad() { return false; }
    static bool isMobile();
    // The vibration of a phone; nothing on a desktop.
    static void vibrate(int ms);

    const std::shared_ptr<runtime::SimpleButton>& play_btn();
    const std::shared_ptr<runtime::SimpleButton>& pass_btn();
    const std::shared_ptr<runtime::SimpleButton>& cancel_btn();
    const std::shared_ptr<runtime::SimpleButton>& layLuot_btn();
    const std::shared_ptr<runtime::SimpleButton>& ketQua_btn();
    const std::shared_ptr<runtime::SimpleButton>& dealCards_btn();
    const std::shared_ptr<runtime::SimpleButton>& sort_btn();
    const std::shared_ptr<runtime::MovieClip>& hieuUngLayLuot_mc();
    const std::shared_ptr<CompoChiaBai>& compoChiaBai();
    // The deal is on the table (without making it).
    bool dealShowing() const;
    const std::shared_ptr<BanChoiMobile>& Board_mc();
    const std::shared_ptr<runtime::MovieClip>& soundMC();

    int BoBaiID = 2;
    // Sounds asked for, in order (the sound set's frames n + 1).
    std::vector<int> soundsPlayed;

  protected:
    // The seat view of a new panel.
    std::shared_ptr<runtime::DisplayObject> makeSeatView() override;
    int playerNoOf(double userId, bool availableOnly) const override;
    // The modern points whatever the layout; the classic ones only for a freed seat's button.
    runtime::Point seatPoint(int index) const override { return slotModern[index]; }
    void alignSeatView(host::SeatPanel& panel, int index) override;
    void localIsViewer() override;
    void seatsRelaid() override { removeBoxCardAfterFinish(); }
    // What the match's end showed of the seat goes with its player.
    void panelLeaving(host::SeatPanel& panel) override;
    void userLeft(double userId) override;
    void onClickDealCards();

  private:
    std::shared_ptr<runtime::SimpleButton> makeButton(const char* name, const char* up,
                                                      const char* down, const char* label, double x,
                                                      double y);

    bool initialised_ = false;
    TablePictures pictures_;
    nlohmann::json gameConfig_ = nlohmann::json::object();
    std::unique_ptr<CardPool> cardPool_;
    TableCards tableCards_;
    std::shared_ptr<ChiaBaiTest> chiaBaiTest_;
    games::TableJackpot jackpot_;
    std::vector<std::pair<double, int>> playerNumbers_;
    std::shared_ptr<runtime::SimpleButton> play_, pass_, cancel_, layLuot_, ketQua_, dealCards_,
        sort_;
    std::shared_ptr<runtime::MovieClip> hieuUngLayLuot_;
    std::shared_ptr<CompoChiaBai> compoChiaBai_;
    std::shared_ptr<BanChoiMobile> board_;
    std::shared_ptr<runtime::MovieClip> sound_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace tlmn
