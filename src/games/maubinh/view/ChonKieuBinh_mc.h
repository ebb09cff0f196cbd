#pragma once

#include <functional>
#include <memory>

#include "games/shared/table/StoredPreference.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"

namespace binh {

// The chooser between the two ways of arranging: classic (true) and modern (false). The
// choice is kept under "BinhType" of the store "InterfaceStyle".
class ChonKieuBinh_mc : public runtime::Sprite {
  public:
    static constexpr const char* STORE = games::INTERFACE_STYLE;
    static constexpr const char* KEY = "BinhType";

    // changed: the player picked the other way (the table applies it).
    explicit ChonKieuBinh_mc(std::function<void()> changed = {});

    std::shared_ptr<runtime::MovieClip> BinhHienDai_btn, BinhTruyenThong_btn;
    bool selectedValue = true;

    // Sets the choice and its frames and stores it; with nothing stored yet the classic way is
    // stored instead. A store that fails is left as it is.
    void SetSelectedValue(bool value);
    bool GetSelectedValue() const { return selectedValue; }

  private:
    void showFrames();
    std::function<void()> changed_;
};

}  // namespace binh
