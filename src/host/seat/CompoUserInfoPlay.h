#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "host/api/SeatPanel.h"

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
class CompoUserInfoPlay : public SeatPanel {
  public:
    static constexpr int MAX_NICK_UNITS = 12;

    CompoUserInfoPlay();
    ~CompoUserInfoPlay() override;

    // --- the parts ---
    std::shared_ptr<UserInGame_mc> main_movie;
    std::shared_ptr<CompoClock> clock_mc;
    std::shared_ptr<CompoTooltipChat> tooltipChat_mc;

    // --- values the games set ---
    const std::string& NickName() const override { return nickName_; }
    void setNickName(const std::string& nick) override;
    double Coin() const override { return coin_; }
    void setCoin(double coin) override;
    const std::string& Avatar() const override { return avatar_; }
    void setAvatar(const std::string& address) override;
    bool IsOwner() const override { return isOwner_; }
    void setIsOwner(bool owner) override;
    int32_t NoPlayer() const override { return noPlayer_; }
    void setNoPlayer(int32_t playerNo) override;
    void setIsMe(bool me) override;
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
    void StartClock(int32_t timeCount, bool needDispatchEvent = true) override;
    void StopClock() override;
    void ShowClock() override;
    void setUpdateTimerClockFunction(std::function<void(double elapsedSeconds)> callback) override;
    void AppendChat(const std::string& str, int time = 1500) override;
    void showEffectCoin(double coin, const std::string& noteAtferCoin = "") override;
    void ShowFunnyEmotion(const std::string& emotionName);
    void addAssets(const std::string& assetsPath);
    void Expand() override;
    void Collapse() override;
    void setFullScale(double scale) override;
    double bodyHeight() const override;
    double backgroundWidth() const override;
    double backgroundHeight() const override;
    void dispose() override;

    // --- what the panel shows, for the host and tests ---
    bool clockRunning() const override;
    bool clockShown() const;
    int32_t clockTimeCount() const;
    bool emotionPlaying() const { return emotionPlaying_; }
    // The emotion prefix playing or played last.
    std::string lastEmotion() const;
    // The address the avatar holder was last asked to load (the guest picture after a failure).
    const std::string& avatarLoaded() const { return avatarLoaded_; }

  protected:
    void sexChanged() override { applySex(); }
    void levelChanged() override { drawStars(); }
    void userIdChanged() override { showCoin(); }
    void tooltipSideChanged(int32_t side) override;
    void ownerIconSideChanged(int32_t side) override;
    void toggleSideChanged(int32_t side) override;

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
