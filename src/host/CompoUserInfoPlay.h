#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "kit/manager/VTSprite.h"
#include "runtime/net/WireValue.h"

namespace runtime {
class TextField;
}

namespace host {

// A player's seat panel: name, coin and what the host and the games put on it (balloons,
// emotions, items). Each game names its panels "compoUserInfoPlay_" and the seat number.
class CompoUserInfoPlay : public kit::VTSprite {
  public:
    static constexpr const char* COLLAPSE_EXPAND = "COLLAPSE_EXPAND";
    // Sides of the placement setters.
    static constexpr int32_t LEFT = 1;
    static constexpr int32_t RIGHT = 2;

    CompoUserInfoPlay();
    ~CompoUserInfoPlay() override;

    double UserId = runtime::wire::NaN;
    int32_t MyInfoUserType = 0;
    bool lockChat = false;
    bool IsLockChat() const { return lockChat; }
    std::string largeEmotionPath;
    int emotionTime = 10000;

    const std::string& Avatar() const { return avatar_; }
    void setAvatar(const std::string& address);
    const std::string& NickName() const { return nickName_; }
    void setNickName(const std::string& nick);
    double Coin() const { return coin_; }
    void setCoin(double coin);
    const std::string& currency() const { return currency_; }
    void setCurrency(const std::string& currency);

    void AppendChat(const std::string& text, int ms = 1500);
    const std::string& lastChat() const { return lastChat_; }
    void showEffectCoin(double amount, const std::string& note = "");
    void ShowFunnyEmotion(const std::string& name);
    const std::string& lastEmotion() const { return lastEmotion_; }
    void addAssets(const std::string& path);
    const std::string& ItemBetPath() const { return itemBetPath_; }
    void setItemBetPath(const std::string& path);
    // Shows nothing.
    void addItemBar(const std::string&, const std::string&, bool, const std::string&) {}

    // --- what the games set and drive ---
    // The seat's player number in the match (0: not playing); the body is dimmed at 0.
    int32_t NoPlayer() const { return noPlayer_; }
    void setNoPlayer(int32_t playerNo);
    int32_t PositionSeat = -1;
    // The seat counted from the own seat (1 = mine).
    int32_t IndexStartFromMe = 1;
    bool isMe = false;
    bool IsMe() const { return isMe; }
    void setIsMe(bool me) { isMe = me; }
    bool IsOwner() const { return isOwner_; }
    void setIsOwner(bool owner) { isOwner_ = owner; }
    int32_t Level = 0;
    std::string Sex;
    int32_t UserType = 0;
    int32_t IsBangChu = 0;
    std::string BangName;
    std::string LevelBang;
    bool isAlwayHighest = false;
    int32_t TooltipChatPosition = 1;
    int32_t BoardOwnerIconPosition = LEFT;
    int32_t IconExpandCollapsePosition = LEFT;
    int32_t IconShopAssetsPosition = LEFT;
    int32_t PopUpDirection = LEFT;
    void setItemBarPosition(int32_t) {}
    void Expand() {}

    // The turn clock: started for whole seconds, stopped (face hidden), made visible.
    void StartClock(int32_t timeCount, bool needDispatchEvent = true);
    void StopClock();
    void ShowClock() { clockShown_ = true; }
    bool clockRunning() const { return clockRunning_; }
    bool clockShown() const { return clockShown_; }
    int32_t clockTimeCount() const { return clockTimeCount_; }

    // Hooks that show nothing.
    void EnableIconInviteFriend(bool) {}
    void EnableIconStandUp(bool) {}
    void EnableIconCastMoney(bool) {}
    void EnableIconLockChat(bool) {}
    void EnableIconBangHoi(bool) {}
    void EnableIconBoardBlackList(bool) {}
    void changeStatus(bool) {}

  private:
    void showCoin();

    std::string avatar_;
    std::string nickName_;
    double coin_ = runtime::wire::NaN;
    std::string currency_;
    std::string lastChat_;
    std::string lastEmotion_;
    std::string itemBetPath_;
    int32_t noPlayer_ = 1;
    bool isOwner_ = false;
    bool clockRunning_ = false;
    bool clockShown_ = false;
    int32_t clockTimeCount_ = 0;
    std::shared_ptr<runtime::TextField> nick_;
    std::shared_ptr<runtime::TextField> coinText_;
};

}  // namespace host
