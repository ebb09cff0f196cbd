#pragma once

#include <array>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "games/shared/table/SeatTable.h"
#include "games/shared/table/TableJackpot.h"
#include "games/tienlen/rules/ISeatPanels.h"
#include "runtime/display/Geometry.h"

namespace runtime {
class MovieClip;
class SimpleButton;
}  // namespace runtime
namespace host {
class IGameHost;
class SeatPanel;
}  // namespace host
namespace games {
class BoardMC;
class CompoChiaBai;
}  // namespace games

namespace tlmn {

class CardPool;
class ChiaBaiTest;
class CompoLuatTienLen;
using games::CompoChiaBai;
using BanChoiMobile = games::BoardMC;
class UserSeat_mc;

// The Tiến lên table as the match controller sees it: the controls, the seats (the shared seat
// table) with their seat views, the deal, the card pool, the sound set, the jackpot effect, the
// configuration texts and the layout values. The main object (TienLenMN) is the table with the
// game contract and the controller; the few steps that need the match are its own (the pure
// virtuals below).
class TienLenTable : public games::SeatTable, public ISeatPanels {
  public:
    static constexpr const char* STORE = "InterfaceStyle";
    static constexpr const char* BOARD_TYPE_KEY = "BoardType";
    static constexpr const char* BO_BAI_KEY = "BoBaiID";
    static constexpr int POSITIONS = MAX_SEATS;

    explicit TienLenTable(const host::GameServices& services);
    ~TienLenTable() override;

    // --- the main object's steps ---
    virtual void PlaySound(int n) = 0;
    virtual void initBoxCards(bool asViewer) = 0;
    virtual std::shared_ptr<host::SeatPanel> getCompoUserInfoPlayByPlayerNo(int playerNo) const = 0;
    virtual void clearUI() = 0;
    virtual void setLockBoard(bool isLocked) = 0;

    // --- the seats the board model reads ---
    int maxPlayer() const override;
    bool hasPanel(int position) const override;
    double panelUserId(int position) const override;
    void setNoPlayer(int position, int playerNo) override;
    void setPositionSeat(int position, int seat) override;

    // Every board shows its four seats.
    int seatCount() const override { return POSITIONS; }

    CardPool& cardPool() { return *cardPool_; }
    const nlohmann::json& gameConfig() const { return gameConfig_; }
    // The configuration text of a key ("{Win}"); the key itself when the text is missing.
    std::string configText(const std::string& key) const;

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
    const std::shared_ptr<CompoLuatTienLen>& compoLuat() const { return compoLuat_; }

    int BoBaiID = 2;
    // Sounds asked for, in order (the sound set's frames n + 1).
    std::vector<int> soundsPlayed;

  protected:
    // The seat view of a new panel.
    std::shared_ptr<runtime::DisplayObject> makeSeatView() override;
    // The modern points whatever the layout; the classic ones only for a freed seat's button.
    runtime::Point seatPoint(int index) const override { return slotModern[index]; }
    void alignSeatView(host::SeatPanel& panel, int index) override;
    void seatsRelaid() override { removeBoxCardAfterFinish(); }
    // What the match's end showed of the seat goes with its player.
    void panelLeaving(host::SeatPanel& panel) override;
    void onClickDealCards();

    nlohmann::json gameConfig_ = nlohmann::json::object();
    std::unique_ptr<CardPool> cardPool_;
    std::shared_ptr<CompoLuatTienLen> compoLuat_;
    std::shared_ptr<ChiaBaiTest> chiaBaiTest_;
    games::TableJackpot jackpot_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

  private:
    std::shared_ptr<runtime::SimpleButton> makeButton(const char* name, const char* up,
                                                      const char* down, const char* label, double x,
                                                      double y);

    std::shared_ptr<runtime::SimpleButton> play_, pass_, cancel_, layLuot_, ketQua_, dealCards_,
        sort_;
    std::shared_ptr<runtime::MovieClip> hieuUngLayLuot_;
    std::shared_ptr<CompoChiaBai> compoChiaBai_;
    std::shared_ptr<BanChoiMobile> board_;
    std::shared_ptr<runtime::MovieClip> sound_;
};

}  // namespace tlmn
