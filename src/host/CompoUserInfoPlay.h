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

  private:
    void showCoin();

    std::string avatar_;
    std::string nickName_;
    double coin_ = runtime::wire::NaN;
    std::string currency_;
    std::string lastChat_;
    std::string lastEmotion_;
    std::string itemBetPath_;
    std::shared_ptr<runtime::TextField> nick_;
    std::shared_ptr<runtime::TextField> coinText_;
};

}  // namespace host
