#pragma once

#include <memory>
#include <string>

#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"

namespace shell {

class PreLoader;

// The player badge of the main menu: avatar, nick and gold.
class MyInfoMC : public runtime::Sprite {
  public:
    MyInfoMC();
    void showAvatar(const std::string& url);
    void clear();

    std::shared_ptr<runtime::TextField> txtNickName;
    std::shared_ptr<runtime::TextField> txtCoin;
    PreLoader* preLoader = nullptr;
    const std::string& avatarUrl() const { return avatarUrl_; }

  private:
    std::string avatarUrl_;
};

}  // namespace shell
