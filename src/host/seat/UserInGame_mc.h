#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "kit/disposable/VTSprite.h"

namespace runtime {
class MovieClip;
class TextField;
}  // namespace runtime

namespace host {

class CompoClock;
class EmotionMC;
class HUCong;
class HUTru;

// The drawn body of a seat panel: background with the owner icon, clock, avatar, nickname,
// coin, level stars, tap area, coin effects and the size toggle. Full it is 191 high; small, a
// 70-high strip at the bottom of the full area holds the nickname and the coin.
class UserInGame_mc : public kit::VTSprite {
  public:
    static constexpr int32_t EXPANDING = 1;
    static constexpr int32_t COLLAPSING = 2;
    static constexpr double WIDTH = 260;
    static constexpr double FULL_HEIGHT = 191;
    static constexpr double SMALL_HEIGHT = 70;
    static constexpr double AVATAR_SIZE = 121;

    UserInGame_mc();
    ~UserInGame_mc() override;

    std::shared_ptr<runtime::MovieClip> resource;
    std::shared_ptr<runtime::DisplayObject> bgUser_mc;
    std::shared_ptr<runtime::DisplayObjectContainer> owner_mc;
    std::shared_ptr<runtime::MovieClip> ownerIconLeft;
    std::shared_ptr<CompoClock> clock;
    std::shared_ptr<runtime::Sprite> avatarLoader;
    std::shared_ptr<runtime::TextField> txtNickName;
    std::shared_ptr<runtime::TextField> txtCoin;
    std::shared_ptr<runtime::MovieClip> starPanel_mc;
    std::shared_ptr<runtime::Sprite> itemBarLoader;
    std::shared_ptr<runtime::Sprite> itemBetLoader;
    std::shared_ptr<runtime::MovieClip> mask_mc;
    std::shared_ptr<HUTru> thua_mc;
    std::shared_ptr<HUCong> thang_mc;
    std::shared_ptr<runtime::MovieClip> collapse_expand;
    int32_t isCollapse_Expand = EXPANDING;

    // Made on first use, on top of the body over the avatar.
    const std::shared_ptr<EmotionMC>& emotionMC();
    bool hasEmotionMC() const { return emotion_ != nullptr; }
    // Set by the panel while an emotion plays: a full body then keeps the avatar hidden.
    bool emotionPlaying = false;

    // Flips the size state and lays the body out for it.
    void Collapse_Expand();
    // The top of the background in the present state.
    double backgroundTop() const;
    // Runs after every layout (the panel moves its balloon).
    std::function<void()> onLayout;
    void setOwnerOnLeft(bool left);
    void setToggleOnLeft(bool left);
    // The full body's size against the strip's, kept at the strip's foot and left edge: a
    // table with little room above its own strip asks less than 1. The body then owns its own
    // scale and y; the toggle keeps its place and size, so a second tap finds it.
    void setFullScale(double scale);
    double fullScale() const { return fullScale_; }

  private:
    void layoutOwner();
    void layoutScale();

    std::shared_ptr<EmotionMC> emotion_;
    bool ownerLeft_ = true;
    bool toggleLeft_ = true;
    double fullScale_ = 1;
};

}  // namespace host
