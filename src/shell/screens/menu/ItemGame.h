#pragma once

#include <functional>
#include <memory>

#include "runtime/display/Bitmap.h"
#include "runtime/display/Sprite.h"
#include "shell/assets/GameIconTexture.h"

namespace shell {

// One game tile of the main menu. An open tile enters its game on a quick tap: the release must
// come within TAP_MS of the press; a closed tile is greyed and takes no input. A game that is
// not there yet says so across its tile.
class ItemGame : public runtime::Sprite {
  public:
    static constexpr double SIZE = 200;
    static constexpr double TAP_MS = 150;
    static constexpr const char* NOT_AVAILABLE = "Sắp có";

    void ParseData(const GameIconTexture& entry, std::function<void(int)> onTap);

    int gameId() const { return gameId_; }
    bool isOpen() const { return isOpen_; }
    bool available() const { return available_; }
    const std::shared_ptr<runtime::Bitmap>& icon() const { return icon_; }

  private:
    void grow(bool pressed);

    int gameId_ = 0;
    bool isOpen_ = true;
    bool available_ = true;
    double pressedAt_ = -1;
    double homeX_ = 0, homeY_ = 0;
    std::shared_ptr<runtime::Bitmap> icon_;
};

}  // namespace shell
