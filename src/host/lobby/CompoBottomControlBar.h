#pragma once

#include <memory>
#include <string>

#include "kit/disposable/VTSprite.h"

namespace runtime {
class MovieClip;
class TextField;
}  // namespace runtime

namespace shell {
class IShellServices;
}

namespace host {

// The player's own block of the lobby bar: avatar, nickname and coin.
class UserInfoMC : public kit::VTSprite {
  public:
    static constexpr double AVATAR_SIZE = 70;

    UserInfoMC();
    ~UserInfoMC() override;

    std::shared_ptr<runtime::Sprite> avatarLoader;
    std::shared_ptr<runtime::TextField> txtNickName;
    std::shared_ptr<runtime::TextField> txtCoin;
};

// The lobby's bottom bar: play now, create a board, friends and top-up, and the player's own
// block, whose tap opens the personal information. It only raises events.
class CompoBottomControlBar : public kit::VTSprite {
  public:
    static constexpr double HEIGHT = 90;
    static constexpr size_t NICK_UNITS = 8;

    CompoBottomControlBar();
    ~CompoBottomControlBar() override;

    shell::IShellServices* shell = nullptr;
    std::shared_ptr<runtime::MovieClip> panel;
    std::shared_ptr<UserInfoMC> userInfoMc;

    const std::string& NickName() const { return nickName_; }
    void setNickName(const std::string& nick);
    double Coin() const { return coin_; }
    void setCoin(double coin);
    const std::string& currency() const { return currency_; }
    void setCurrency(const std::string& currency);
    const std::string& Avatar() const { return avatar_; }
    void setAvatar(const std::string& address);
    void ShowNapGoldButton(bool isShow);
    void ShowBtnTaoBan(bool isShow);
    bool taoBanShown() const;
    bool napGoldShown() const;
    // How many times the avatar was drawn again.
    int avatarShows() const { return avatarShows_; }

  private:
    void showCoin();
    void showAvatar();

    std::string nickName_;
    double coin_ = 0;
    std::string currency_ = "G";
    std::string avatar_;
    int avatarShows_ = 0;
};

}  // namespace host
