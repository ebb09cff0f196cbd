#pragma once

#include <array>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "games/tienlen/rules/ISeatPanels.h"
#include "kit/disposable/VTSprite.h"
#include "runtime/display/Geometry.h"

namespace runtime {
class MovieClip;
class SimpleButton;
}  // namespace runtime
namespace host {
class IGameHost;
class SeatPanel;
}  // namespace host

namespace tlmn {

class BanChoiMobile;
class CardPool;
class ChiaBaiTest;
class CompoChiaBai;
class CompoLuatTienLen;
class UserSeat_mc;

// The Tiến lên table as the match controller sees it: the controls, the seat panels and seat
// views, the deal, the card pool, the sound set, the jackpot effect, the configuration texts
// and the layout values. The main object (TienLenMN) is the table with the game contract and
// the controller; the few steps that need the match are its own (the pure virtuals below).
class TienLenTable : public kit::VTSprite, public ISeatPanels {
  public:
    static constexpr const char* STORE = "InterfaceStyle";
    static constexpr const char* BOARD_TYPE_KEY = "BoardType";
    static constexpr const char* BO_BAI_KEY = "BoBaiID";
    static constexpr int POSITIONS = 4;

    TienLenTable();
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

    // --- the host ---
    // The game host; null without one.
    host::IGameHost* host() const;
    // The host once it has its session state; null before.
    host::IGameHost* session() const;

    CardPool& cardPool() { return *cardPool_; }
    const nlohmann::json& gameConfig() const { return gameConfig_; }
    // The configuration text of a key ("{Win}"); the key itself when the text is missing.
    std::string configText(const std::string& key) const;

    void PlaySoundDelay(int n);
    void checkAndShowEffectJackpot();
    void showEffectJackpotWithVar(const nlohmann::json& data);
    void handleUserWinJackpot(double userId, double coin);
    void dropHeldJackpot() { varHieuUngJackpot_.reset(); }
    const std::optional<nlohmann::json>& varHieuUngJackpot() const { return varHieuUngJackpot_; }
    std::shared_ptr<host::SeatPanel> getCompoUserInfoPlayByUserId(double userId) const;
    std::shared_ptr<host::SeatPanel> panelAt(int position) const;
    static std::shared_ptr<UserSeat_mc> seatOf(const host::SeatPanel& panel);
    void removeBoxCardAfterFinish();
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
    std::shared_ptr<runtime::SimpleButton> positionButton(int position) const;
    int positionState(int position) const;
    const std::shared_ptr<CompoLuatTienLen>& compoLuat() const { return compoLuat_; }

    int BoBaiID = 2;
    bool ModernBoard = true;
    double appScale = 1;
    double appScalePositionX = 1;
    double appScalePositionY = 1;
    double userOwnerPositionX = 268;
    // Seat slots by seat index 1 to 4, in screen units (modern and classic tables).
    std::array<runtime::Point, 5> slotModern{};
    std::array<runtime::Point, 5> slotClassic{};
    // Sounds asked for, in order (the sound set's frames n + 1).
    std::vector<int> soundsPlayed;

  protected:
    // The layout values for the host's screen.
    void measure();
    // The empty-seat buttons, hidden, reporting a press to onPositionClick.
    void makePositionButtons();
    void onPositionClick(int position);
    int startPosition() const;
    bool localIsPlayer() const;
    bool localIsOwner() const;
    void setPositionState(int position, int state);
    void placeAt(runtime::DisplayObject& object, runtime::Point at, bool animate);
    // A seat panel from the host with its seat view, named for its position, placed on its
    // empty-seat button; null without a host.
    std::shared_ptr<host::SeatPanel> makePanel(int position);
    void onClickDealCards();

    nlohmann::json gameConfig_ = nlohmann::json::object();
    std::unique_ptr<CardPool> cardPool_;
    std::shared_ptr<CompoLuatTienLen> compoLuat_;
    std::shared_ptr<ChiaBaiTest> chiaBaiTest_;
    std::optional<nlohmann::json> varHieuUngJackpot_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

  private:
    std::shared_ptr<runtime::SimpleButton> makeButton(const char* name, const char* up,
                                                      const char* down, const char* label, double x,
                                                      double y);

    std::array<std::shared_ptr<runtime::SimpleButton>, 5> positionButtons_{};
    std::array<int, 5> positionStates_{};
    std::shared_ptr<runtime::SimpleButton> play_, pass_, cancel_, layLuot_, ketQua_, dealCards_,
        sort_;
    std::shared_ptr<runtime::MovieClip> hieuUngLayLuot_;
    std::shared_ptr<CompoChiaBai> compoChiaBai_;
    std::shared_ptr<BanChoiMobile> board_;
    std::shared_ptr<runtime::MovieClip> sound_;
};

}  // namespace tlmn
