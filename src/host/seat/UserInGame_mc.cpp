/*
 * Assembles a seat panel's body from library clips and lays it out in two sizes. The constructor
 * adds the children in stacking order; Collapse_Expand flips the size state, places what depends
 * on it and leaves the rest to layoutOwner and layoutScale. Positions are in the full panel's
 * coordinates in both sizes, and backgroundTop tells the layout code where the visible panel
 * begins. onLayout runs last in Collapse_Expand and setFullScale, when the children already have
 * their new places.
 */
#include "host/seat/UserInGame_mc.h"

#include "host/seat/CompoClock.h"
#include "host/seat/EmotionMC.h"
#include "host/seat/HUCong.h"
#include "runtime/display/ClipLibrary.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace host {

namespace {

// 191 - 70 = 121, the y where the small strip begins; both sizes therefore share one bottom edge.
constexpr double kStripTop = UserInGame_mc::FULL_HEIGHT - UserInGame_mc::SMALL_HEIGHT;
constexpr double kAvatarX = 28;
constexpr double kAvatarY = 36;
constexpr double kNickY = 0;
constexpr double kCoinY = 156;
constexpr double kOwnerSide = 36;
constexpr double kClockMargin = 5;
constexpr double kEmotionScale = 1.5;

// Where a coin effect plays, drifting up a little: just above the coin line, over the avatar's
// foot, in the full panel; above the strip in the small one. The seat's name and coin stay in
// sight.
double coinEffectY(bool full) {
    // Full gives 156 - 48 = 108, small gives 121 - 46 = 75.
    return full ? kCoinY - 48 : kStripTop - 46;
}

std::shared_ptr<runtime::TextField> label(double size, uint32_t colour, double width, bool bold) {
    auto field = std::make_shared<runtime::TextField>();
    field->setDefaultTextFormat({.font = "Arial",
                                 .size = size,
                                 .color = colour,
                                 .bold = bold,
                                 .align = runtime::TextFormatAlign::Center});
    field->setWidth(width);
    field->setHeight(size + 8);
    field->setSelectable(false);
    field->setMouseEnabled(false);
    return field;
}

std::shared_ptr<runtime::Sprite> holder(const char* name, double x, double y) {
    auto sprite = std::make_shared<runtime::Sprite>();
    sprite->setName(name);
    sprite->setX(x);
    sprite->setY(y);
    sprite->setMouseEnabled(false);
    sprite->setMouseChildren(false);
    return sprite;
}

}  // namespace

UserInGame_mc::UserInGame_mc() {
    setName("UserInGame_mc");
    resource = runtime::ClipLibrary::create("UserInGame_mc_Resource");
    resource->setName("resource");
    resource->setMouseEnabled(false);
    resource->setMouseChildren(false);
    addChild(resource);
    bgUser_mc = resource->getChildByName("bgUser_mc");
    owner_mc = resource->getChildByName<runtime::DisplayObjectContainer>("owner_mc");
    ownerIconLeft = owner_mc->getChildByName<runtime::MovieClip>("ownerIconLeft");

    avatarLoader = holder("avatarLoader", kAvatarX, kAvatarY);
    addChild(avatarLoader);
    // Beneath the nickname and coin, which its last star reaches.
    starPanel_mc = runtime::ClipLibrary::create("StarPanel_mc");
    starPanel_mc->setName("starPanel_mc");
    starPanel_mc->setX(kAvatarX + AVATAR_SIZE + 19);
    starPanel_mc->setY(kAvatarY + 2);
    starPanel_mc->setMouseEnabled(false);
    starPanel_mc->setMouseChildren(false);
    addChild(starPanel_mc);
    txtNickName = label(28, 0xFFFF00, WIDTH - kOwnerSide - 6, false);
    txtNickName->setName("txtNickName");
    addChild(txtNickName);
    txtCoin = label(30, 0xFFFFFF, WIDTH, true);
    txtCoin->setName("txtCoin");
    txtCoin->setY(kCoinY);
    addChild(txtCoin);
    itemBarLoader = holder("itemBarLoader", -40, -40);
    addChild(itemBarLoader);
    // Where the item bet shows: just outside the upper right corner.
    itemBetLoader = holder("itemBetLoader", WIDTH - 34, -34);
    addChild(itemBetLoader);
    mask_mc = runtime::ClipLibrary::create("UInfoMask_mc");
    mask_mc->setName("mask_mc");
    mask_mc->setButtonMode(true);
    mask_mc->setMouseChildren(false);
    addChild(mask_mc);
    thua_mc = std::make_shared<HUTru>();
    thua_mc->setName("thua_mc");
    thang_mc = std::make_shared<HUCong>();
    thang_mc->setName("thang_mc");
    for (const std::shared_ptr<CoinEffectClip>& clip :
         {std::static_pointer_cast<CoinEffectClip>(thua_mc),
          std::static_pointer_cast<CoinEffectClip>(thang_mc)}) {
        clip->setX(5);
        clip->setY(coinEffectY(true));
        clip->setVisible(false);
        addChild(clip);
    }
    collapse_expand = runtime::ClipLibrary::create("collapse_expand_mc");
    collapse_expand->setName("collapse_expand");
    collapse_expand->setButtonMode(true);
    collapse_expand->setMouseChildren(false);
    addChild(collapse_expand);
    // Must follow the creation of collapse_expand, because layoutScale measures and places that
    // clip.
    setToggleOnLeft(true);

    clock = std::make_shared<CompoClock>();
    clock->setName("clock_mc");
    clock->setMouseEnabled(false);
    clock->setMouseChildren(false);
    // Inserted directly above resource, so the clock covers the background but stays beneath the
    // avatar, the labels and the tap area, although it is made last.
    addChildAt(clock, getChildIndex(resource.get()) + 1);
}

UserInGame_mc::~UserInGame_mc() = default;

// The first call may come while the panel is small, so the new clip takes its visibility from the
// present size state; later changes are made by Collapse_Expand.
const std::shared_ptr<EmotionMC>& UserInGame_mc::emotionMC() {
    if (!emotion_) {
        emotion_ = std::make_shared<EmotionMC>();
        emotion_->setX(kAvatarX);
        emotion_->setY(kAvatarY);
        emotion_->setScaleX(kEmotionScale);
        emotion_->setScaleY(kEmotionScale);
        emotion_->setButtonMode(true);
        emotion_->setVisible(isCollapse_Expand == EXPANDING);
        addChild(emotion_);
    }
    return emotion_;
}

double UserInGame_mc::backgroundTop() const {
    return isCollapse_Expand == COLLAPSING ? kStripTop : 0;
}

void UserInGame_mc::Collapse_Expand() {
    // The states are 1 and 2, so subtracting from 3 swaps them: 3 - 1 = 2 and 3 - 2 = 1. The same
    // number then selects the toggle's frame, which ties the constants to the clip's frame order.
    isCollapse_Expand = 3 - isCollapse_Expand;
    collapse_expand->gotoAndStop(isCollapse_Expand);
    const bool full = isCollapse_Expand == EXPANDING;
    const double top = backgroundTop();
    const double height = full ? FULL_HEIGHT : SMALL_HEIGHT;
    avatarLoader->setVisible(full && !emotionPlaying);
    if (auto back = resource->getChildByName("avatarBack")) back->setVisible(full);
    // Goes through the accessor, so the first toggle creates the emotion clip if nothing has asked
    // for it before.
    emotionMC()->setVisible(full);
    starPanel_mc->setVisible(full);
    bgUser_mc->setY(top);
    bgUser_mc->setHeight(height);
    mask_mc->setY(top);
    mask_mc->setHeight(height);
    clock->setX(-kClockMargin);
    clock->setY(top - kClockMargin);
    clock->setScaleX(1);
    clock->setScaleY(1);
    // The face is drawn at its own size; the clock is stretched to frame the background.
    const double faceWidth = CompoClock::FRAME_WIDTH;
    const double faceHeight = 124 * 1.6;
    // The margin counts on both sides. With a face height of 198.4, the full panel gives 201 /
    // 198.4, about 1.01, and the strip 80 / 198.4, about 0.40.
    clock->setScaleX((WIDTH + 2 * kClockMargin) / faceWidth);
    clock->setScaleY((height + 2 * kClockMargin) / faceHeight);
    txtNickName->setY(top + kNickY);
    for (runtime::DisplayObject* clip : {static_cast<runtime::DisplayObject*>(thua_mc.get()),
                                         static_cast<runtime::DisplayObject*>(thang_mc.get())})
        if (clip) clip->setY(coinEffectY(full));
    layoutOwner();
    layoutScale();
    if (onLayout) onLayout();
}

void UserInGame_mc::setFullScale(double scale) {
    // Zero, negative and NaN scales all fail the comparison and become 1, since layoutScale
    // divides by this value.
    fullScale_ = scale > 0 ? scale : 1;
    layoutScale();
    if (onLayout) onLayout();
}

void UserInGame_mc::layoutScale() {
    const double s = isCollapse_Expand == EXPANDING ? fullScale_ : 1;
    setScaleX(s);
    setScaleY(s);
    setY(FULL_HEIGHT * (1 - s));
    // Undoes the body's scale: the toggle stays where and as large as the strip's.
    collapse_expand->setScaleX(1 / s);
    collapse_expand->setScaleY(1 / s);
    // Measured in the toggle's own coordinates, so the 1 / s scale set above does not enter the
    // width.
    const double w = collapse_expand->getBounds(collapse_expand.get()).width;
    // Dividing by s cancels the body's scale. On the right at s = 0.8, x is 262 / 0.8 = 327.5,
    // which appears at 262; in y, 30 / s likewise keeps the toggle 30 above the foot.
    collapse_expand->setX((toggleLeft_ ? -w - 2 : WIDTH + 2) / s);
    collapse_expand->setY(FULL_HEIGHT - 30 / s);
}

void UserInGame_mc::setOwnerOnLeft(bool left) {
    ownerLeft_ = left;
    layoutOwner();
}

// Icon and nickname share one line without overlapping. The nickname field is 218 wide: with the
// icon on the left it runs from 38 to 256, with the icon on the right from 4 to 222, exactly where
// the icon then starts.
void UserInGame_mc::layoutOwner() {
    owner_mc->setX(ownerLeft_ ? 4 : WIDTH - kOwnerSide - 2);
    owner_mc->setY(backgroundTop() + 6);
    txtNickName->setX(ownerLeft_ ? kOwnerSide + 2 : 4);
}

void UserInGame_mc::setToggleOnLeft(bool left) {
    toggleLeft_ = left;
    layoutScale();
}

}  // namespace host
