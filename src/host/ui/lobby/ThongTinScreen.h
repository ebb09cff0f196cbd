/*
 * Stores the avatar address, two plain pointers that start null and are not deleted here, and a
 * count of load calls; setting the address draws nothing by itself.
 */
#pragma once

#include <string>

#include "kit/manager/VTSprite.h"

namespace shell {
class PreLoader;
}

namespace host {

class GameLoader;

// The lobby's player-information screen.
class ThongTinScreen : public kit::VTSprite {
  public:
    ThongTinScreen();
    ~ThongTinScreen() override;

    shell::PreLoader* preLoader = nullptr;
    GameLoader* gameLoader = nullptr;
    const std::string& Avatar() const { return avatar_; }
    void setAvatar(const std::string& address) { avatar_ = address; }
    void loadDataThongTinScreen();
    int loads() const { return loads_; }

  private:
    std::string avatar_;
    int loads_ = 0;
};

}  // namespace host
