#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "host/api/Property.h"
#include "kit/disposable/VTSprite.h"

namespace runtime {
class Timer;
}

namespace host {

class CompoClock;
class CompoTooltipChat;
class UserInGame_mc;

// A player's seat panel: avatar (or a playing emotion), nickname, coin, level stars, owner
// icon, turn clock, chat balloon and the win or lose coin effect. Each game names its panels
// "compoUserInfoPlay_" and the board position; the host finds them by that name.
class CompoUserInfoPlay : public kit::VTSprite {
  public:
    static constexpr const char* COLLAPSE_EXPAND = "COLLAPSE_EXPAND";
    // Sides of the placement setters.
    static constexpr int32_t LEFT = 1;
    static constexpr int32_t RIGHT = 2;
    static constexpr int MAX_NICK_UNITS = 12;

    CompoUserInfoPlay();
    ~CompoUserInfoPlay() override;

    // --- the parts ---
    std::shared_ptr<UserInGame_mc> main_movie;
    std::shared_ptr<CompoClock> clock_mc;
    std::shared_ptr<CompoTooltipChat> tooltipChat_mc;

    // --- values the games set ---
    const std::string& NickName() const { return nickName_; }
    void setNickName(const std::string& nick);
    double Coin() const { return coin_; }
    void setCoin(double coin);
    const std::string& Avatar() const { return avatar_; }
    void setAvatar(const std::string& address);
    Property<std::string> Sex;
    Property<int32_t> Level;
    bool IsOwner() const { return isOwner_; }
    void setIsOwner(bool owner);
    // The seat's player number in the match (0: not playing); the body is dimmed at 0.
    int32_t NoPlayer() const { return noPlayer_; }
    void setNoPlayer(int32_t playerNo);
    // Setting it decides again whether a hidden-name stage shows this panel's coin.
    Property<double> UserId;
    bool isMe = false;
    bool IsMe() const { return isMe; }
    void setIsMe(bool me);
    int32_t PositionSeat = -1;
    // The seat counted from the own seat (1 = mine).
    int32_t IndexStartFromMe = 1;
    Property<int32_t> TooltipChatPosition;
    Property<int32_t> BoardOwnerIconPosition;
    Property<int32_t> IconExpandCollapsePosition;
    int32_t IconShopAssetsPosition = 1;
    int32_t PopUpDirection = 1;
    int32_t UserType = 0;
    int32_t IsBangChu = 0;
    int32_t MyInfoUserType = 0;
    std::string BangName;
    std::string LevelBang;
    const std::string& currency() const { return currency_; }
    void setCurrency(const std::string& currency);
    const std::string& ItemBetPath() const { return itemBetPath_; }
    void setItemBetPath(const std::string& path);
    int emotionTime = 10000;
    std::string largeEmotionPath;
    bool isAlwayHighest = false;
    bool lockChat = false;
    bool IsLockChat() const { return lockChat; }

    // --- operations ---
    void StartClock(int32_t timeCount, bool needDispatchEvent = true);
    void StopClock();
    void ShowClock();
    void setUpdateTimerClockFunction(std::function<void(double elapsedSeconds)> callback);
    void AppendChat(const std::string& str, int time = 1500);
    void showEffectCoin(double coin, const std::string& noteAtferCoin = "");
    void ShowFunnyEmotion(const std::string& emotionName);
    void addAssets(const std::string& assetsPath);
    void Expand();
    void dispose() override;

    // Operations the games call that show nothing.
    void EnableIconInviteFriend(bool) {}
    void EnableIconStandUp(bool) {}
    void EnableIconCastMoney(bool) {}
    void EnableIconLockChat(bool) {}
    void EnableIconBangHoi(bool) {}
    void EnableIconBoardBlackList(bool) {}
    void addItemBar(const std::string&, const std::string&, bool = false, const std::string& = "") {}
    void setItemBarPosition(int32_t) {}
    void changeStatus(bool) {}

    // --- what the panel shows, for the host and tests ---
    bool clockRunning() const;
    bool clockShown() const;
    int32_t clockTimeCount() const;
    bool emotionPlaying() const { return emotionPlaying_; }
    // The emotion prefix playing or played last.
    std::string lastEmotion() const;
    // The address the avatar holder was last asked to load (the guest picture after a failure).
    const std::string& avatarLoaded() const { return avatarLoaded_; }

  private:
    static bool hiddenNames();
    void showCoin();
    void applySex();
    void drawStars();
    void placeTooltip();
    void userInfoEvent();
    void endEmotion();
    void loadAvatar(const std::string& url, bool withFallback);
    void stopTimers();

    std::string nickName_;
    double coin_ = 0;
    std::string avatar_;
    std::string avatarLoaded_;
    std::string currency_ = "G";
    std::string itemBetPath_;
    bool isOwner_ = false;
    int32_t noPlayer_ = 1;
    bool emotionPlaying_ = false;
    runtime::ListenerHandle emotionTap_;
    bool emotionTapOn_ = false;
    std::unique_ptr<runtime::Timer> emotionTimer_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace host
