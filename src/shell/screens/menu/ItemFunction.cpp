/*
 * Draws a tappable row of an icon over a label and reports taps by action id. Init() builds the
 * picture, the label and the listeners, and has to run before a press can be shown, since press()
 * works on the icon made there. The count badge is separate: it is created by the first
 * showNotification(), hidden by a tap on most rows, and read back through notification().
 */
#include "shell/screens/menu/ItemFunction.h"

#include "runtime/display/BitmapData.h"
#include "runtime/display/DisplayEvents.h"
#include "shell/widgets/TextLine.h"

namespace shell {

namespace {

// Centres the icon in the row: (160 - 100) / 2 = 30 on each side.
constexpr double kIconX = (ItemFunction::WIDTH - ItemFunction::ICON) / 2;
constexpr double kGrowShift = 6.75;

}  // namespace

// Meant for one call per row: each call adds another icon, label and set of listeners.
void ItemFunction::Init(int actionId, std::shared_ptr<runtime::BitmapData> icon,
                        const std::string& label, std::function<void(int)> onTap) {
    actionId_ = actionId;
    setName("itemFunction" + std::to_string(actionId));
    icon_ = std::make_shared<runtime::Bitmap>(std::move(icon), true);
    // A missing picture leaves an empty bitmap, which has no size to scale, so sizing is skipped
    // here and in press().
    if (icon_->bitmapData()) {
        icon_->setWidth(ICON);
        icon_->setHeight(ICON);
    }
    icon_->setX(kIconX);
    addChild(icon_);
    // The label: one bold white line under the icon, with a dark shadow behind it.
    for (const auto& [colour, shift] : {std::pair{0x101010u, 2.0}, std::pair{0xFFFFFFu, 0.0}}) {
        auto text = makeTextLine(runtime::TextFormat{.font = "Arial",
                                                     .size = 20,
                                                     .color = colour,
                                                     .bold = true,
                                                     .align = runtime::TextFormatAlign::Center},
                                 WIDTH, 30, false);
        text->setText(label);
        text->setX(shift);
        text->setY(ICON + 4 + shift);
        text->setName(shift == 0 ? "label" : "labelShadow");
        addChild(text);
    }
    // An invisible fill over the icon and the label, 160 by 134, makes the gaps between them take
    // the press as well. With the children's mouse input off, events arrive at the row itself.
    graphics().beginFill(0x000000, 0);
    graphics().drawRect(0, 0, WIDTH, ICON + 34);
    graphics().endFill();
    setButtonMode(true);
    setMouseChildren(false);
    addEventListener(runtime::MouseEvent::MOUSE_DOWN, [this](runtime::Event&) { press(true); });
    // Rolling out counts as a release, so a finger dragged off the row does not leave the icon
    // enlarged.
    for (const char* out : {runtime::MouseEvent::ROLL_OUT, runtime::MouseEvent::MOUSE_UP})
        addEventListener(out, [this](runtime::Event&) { press(false); });
    addEventListener(runtime::MouseEvent::CLICK, [this, onTap = std::move(onTap)](runtime::Event&) {
        if (onTap) onTap(actionId_);
        // The count is taken as seen once the row is tapped, after onTap has run; the NOTICES row
        // keeps its badge.
        if (actionId_ != NOTICES) hideNotification();
    });
}

// A pressed icon is 110 wide and starts at 30 - 6.75 = 23.25, so it grows to both sides and
// upwards. Both states are set from constants, so repeated calls do not add up.
void ItemFunction::press(bool down) {
    if (icon_->bitmapData()) {
        const double size = down ? ICON * 1.1 : ICON;
        icon_->setWidth(size);
        icon_->setHeight(size);
    }
    icon_->setX(down ? kIconX - kGrowShift : kIconX);
    icon_->setY(down ? -kGrowShift : 0);
}

void ItemFunction::showNotification(int count) {
    if (!badge_) {
        badge_ = std::make_shared<runtime::Sprite>();
        badge_->setName("badge");
        badge_->graphics().beginFill(0xE53935);
        badge_->graphics().drawCircle(16, 16, 16);
        badge_->graphics().endFill();
        badgeText_ = makeTextLine(runtime::TextFormat{.font = "Arial",
                                                      .size = 18,
                                                      .color = 0xFFFFFF,
                                                      .bold = true,
                                                      .align = runtime::TextFormatAlign::Center},
                                  32, 26, false);
        badgeText_->setY(4);
        badge_->addChild(badgeText_);
        // Puts the badge over the icon's upper right corner: x is 30 + 100 - 24 = 106, so its 32
        // wide circle reaches 8 beyond the icon.
        badge_->setX(kIconX + ICON - 24);
        badge_->setY(-4);
        badge_->setMouseEnabled(false);
        addChild(badge_);
    }
    badgeText_->setText(std::to_string(count));
    badge_->setVisible(count > 0);
}

void ItemFunction::hideNotification() {
    if (badge_) badge_->setVisible(false);
}

// The count is kept only as the badge's text, which showNotification() writes with std::to_string,
// so std::stoi can read it back. A hidden badge keeps its old text, hence the visibility test.
int ItemFunction::notification() const {
    return badge_ && badge_->visible() ? std::stoi(badgeText_->text()) : 0;
}

}  // namespace shell
