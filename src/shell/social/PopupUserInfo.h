#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"

namespace shell {

class IPanelHost;
class ShellButton;

// Another player's card over the whole screen: avatar, nick, account code, gold, gender,
// guild, VIP points and time played, with transfer, guild-invite and message buttons. Laid out
// on the 1280 x 720 design grid; the shell stretches it to the screen.
class PopupUserInfo : public runtime::Sprite {
  public:
    static constexpr double AVATAR = 139.5;

    explicit PopupUserInfo(IPanelHost& shell);
    ~PopupUserInfo() override;

    // Fills the card from the first record of a "userinfo" reply (nothing: stays empty) and
    // shows it on top.
    void show(const nlohmann::json& row);
    void showEmpty();
    void clearAllInfo();
    void showAvatar(const std::string& address);
    void hide();

    void setGold(double gold);
    void setGender(const std::string& text) { lblGender->setText(text); }
    void setAssociation(const std::string& text) { lblAss->setText(text); }
    void setID(const std::string& text) { lblID->setText(text); }
    void setNickName(const std::string& text) { lblNickName->setText(text); }
    void setVipPoint(const std::string& text) { lblVipPoint->setText(text); }
    void setTimePlayed(const std::string& text) { lbTimePlayed->setText(text); }

    const std::string& avatar() const { return avatar_; }
    int64_t userId() const { return userId_; }

    std::shared_ptr<runtime::Sprite> avatarContainer;
    std::shared_ptr<runtime::TextField> lblNickName, lblID, lblGold, lblGender, lblAss, lblVipPoint,
        lbTimePlayed;
    std::shared_ptr<ShellButton> btnTransferGold, btnInviteAss, btnSendMessage, btnClose;

  private:
    void onPress(const std::string& name);

    IPanelHost& shell_;
    std::string avatar_;
    int64_t userId_ = 0;
};

}  // namespace shell
