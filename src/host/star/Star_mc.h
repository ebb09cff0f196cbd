#pragma once

#include <memory>

#include "kit/disposable/VTSprite.h"

namespace runtime {
class Bitmap;
class Sprite;
}  // namespace runtime

namespace host {

// The game screen's star button: whether the player collects stars for the gift exchange, and
// how many stars the player holds. A tap asks the server to switch; the look follows only the
// server's answer.
class Star_mc : public kit::VTSprite {
  public:
    // The button's size, and the top of the star count under it.
    static constexpr double SIZE = 80;
    static constexpr double COUNT_Y = 82;

    Star_mc();
    ~Star_mc() override;

    // Look 1 (collecting off) and look 2 (on); exactly one is visible.
    std::shared_ptr<runtime::Sprite> look1;
    std::shared_ptr<runtime::Sprite> look2;
    // The star count drawn as a picture under the star.
    std::shared_ptr<runtime::Bitmap> starCount;

    // Visible exactly when checkIsShowStar() holds.
    void show();
    // The feature is on, the room is no tournament room and the game is one of the eight.
    bool checkIsShowStar() const;
    // The shell's star switch; off without a shell.
    static bool getIsActiveSao();
    // Asks for the opposite of the present look.
    void onClick();
    void sendActiveStar(bool on);
    void setActive(bool on);
    void reset() { setActive(false); }
    bool isActive() const;
    void setCoinForToolTip(double stars);
};

}  // namespace host
