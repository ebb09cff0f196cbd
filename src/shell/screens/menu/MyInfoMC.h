#pragma once

#include <memory>
#include <string>

#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"

namespace shell {

class PreLoader;

// The main menu's player badge: a square avatar box with curved corners, the nick and the
// gold. A missing avatar is replaced by the guest picture of its folder.
class MyInfoMC : public runtime::Sprite {
  public:
    static constexpr double BOX = 105;
    static constexpr double PICTURE = 95;

    MyInfoMC();
    ~MyInfoMC() override;

    void showAvatar(const std::string& url);
    // The avatar picture removed, nick and gold emptied.
    void clear();

    std::shared_ptr<runtime::TextField> txtNickName;
    std::shared_ptr<runtime::TextField> txtCoin;
    // Set by the menu after building the badge.
    PreLoader* preLoader = nullptr;

    const std::string& avatarUrl() const { return avatarUrl_; }
    // The holder the avatar picture is drawn into.
    const std::shared_ptr<runtime::Sprite>& avatarBox() const { return avatar_; }
    // The guest picture of an address: up to its last "/", then "/guestavatar.gif".
    static std::string guestAvatarOf(const std::string& url);

  private:
    void removePicture();

    std::string avatarUrl_;
    std::shared_ptr<runtime::Sprite> avatar_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace shell
