#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "host/api/Property.h"
#include "kit/disposable/VTSprite.h"

namespace host {

// The seat panel every game shows for each player (avatar, nickname, coin, level, turn clock,
// chat balloon, coin effects), as a game sees it: the host makes it (ISeats::createSeatPanel)
// and draws it, the game places it, names it "compoUserInfoPlay_" and the board position (the
// host finds it by that name) and tells it what to show.
class SeatPanel : public kit::VTSprite {
  public:
    static constexpr const char* COLLAPSE_EXPAND = "COLLAPSE_EXPAND";
    // Sides of the placement setters.
    static constexpr int32_t LEFT = 1;
    static constexpr int32_t RIGHT = 2;
    // Sides the chat balloon opens to (TooltipChatPosition).
    static constexpr int32_t TOP_RIGHT = 1;
    static constexpr int32_t TOP_LEFT = 2;
    static constexpr int32_t BOTTOM_LEFT = 3;
    static constexpr int32_t BOTTOM_RIGHT = 4;

    ~SeatPanel() override;

    // --- values the games set ---
    virtual const std::string& NickName() const = 0;
    virtual void setNickName(const std::string& nick) = 0;
    virtual double Coin() const = 0;
    virtual void setCoin(double coin) = 0;
    virtual const std::string& Avatar() const = 0;
    virtual void setAvatar(const std::string& address) = 0;
    Property<std::string> Sex{[this](const std::string&) { sexChanged(); }};
    Property<int32_t> Level{[this](const int32_t&) { levelChanged(); }};
    virtual bool IsOwner() const = 0;
    virtual void setIsOwner(bool owner) = 0;
    // The seat's player number in the match (0: not playing); the body is dimmed at 0.
    virtual int32_t NoPlayer() const = 0;
    virtual void setNoPlayer(int32_t playerNo) = 0;
    // Setting it decides again whether a hidden-name stage shows this panel's coin.
    Property<double> UserId{[this](const double&) { userIdChanged(); }};
    bool isMe = false;
    bool IsMe() const { return isMe; }
    virtual void setIsMe(bool me) = 0;
    int32_t PositionSeat = -1;
    // The seat counted from the own seat (1 = mine).
    int32_t IndexStartFromMe = 1;
    Property<int32_t> TooltipChatPosition{[this](const int32_t& side) { tooltipSideChanged(side); },
                                          TOP_RIGHT};
    Property<int32_t> BoardOwnerIconPosition{
        [this](const int32_t& side) { ownerIconSideChanged(side); }, LEFT};
    Property<int32_t> IconExpandCollapsePosition{
        [this](const int32_t& side) { toggleSideChanged(side); }, LEFT};
    int32_t IconShopAssetsPosition = 1;
    int32_t PopUpDirection = 1;
    int32_t UserType = 0;
    int32_t IsBangChu = 0;
    int32_t MyInfoUserType = 0;
    std::string BangName;
    std::string LevelBang;

    // --- operations ---
    virtual void StartClock(int32_t timeCount, bool needDispatchEvent = true) = 0;
    virtual void StopClock() = 0;
    virtual void ShowClock() = 0;
    virtual bool clockRunning() const = 0;
    // Called at every tick of the clock with the seconds gone; it stays for later runs.
    virtual void setUpdateTimerClockFunction(
        std::function<void(double elapsedSeconds)> callback) = 0;
    virtual void AppendChat(const std::string& str, int time = 1500) = 0;
    virtual void showEffectCoin(double coin, const std::string& noteAtferCoin = "") = 0;
    virtual void Expand() = 0;
    // The size of the full body against the small strip's, at the strip's foot (1 unless the
    // table has less room above the strip than the full body needs).
    virtual void setFullScale(double scale) = 0;
    // Folds the body to its small strip (nickname and coin).
    virtual void Collapse() = 0;
    // The body's height (from the panel's top to the foot of the resource clip under its
    // parts, collapsed or not) and the size of the avatar background, in the panel's own
    // units: games lay their seats and seat views out by them.
    virtual double bodyHeight() const = 0;
    virtual double backgroundWidth() const = 0;
    virtual double backgroundHeight() const = 0;

    // Operations the games call that show nothing.
    void EnableIconInviteFriend(bool) {}
    void EnableIconStandUp(bool) {}
    void EnableIconCastMoney(bool) {}
    void EnableIconLockChat(bool) {}
    void EnableIconBangHoi(bool) {}
    void EnableIconBoardBlackList(bool) {}
    void addItemBar(const std::string&, const std::string&, bool = false, const std::string& = "") {
    }
    void setItemBarPosition(int32_t) {}
    void changeStatus(bool) {}

  protected:
    // What the panel redraws when one of its properties is set.
    virtual void sexChanged() {}
    virtual void levelChanged() {}
    virtual void userIdChanged() {}
    virtual void tooltipSideChanged(int32_t) {}
    virtual void ownerIconSideChanged(int32_t) {}
    virtual void toggleSideChanged(int32_t) {}
};

}  // namespace host
