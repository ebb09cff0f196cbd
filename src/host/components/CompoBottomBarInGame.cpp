/*
 * Lays out a row of buttons that stays hidden until the expand button flips it. The constructor
 * fills the row from left to right through add, with x as the running width, and then places it
 * against the expand button. Clicks leave the bar as events, except for the sound button, which
 * acts on gameLoader directly. The last button in the row depends on isLobby_.
 */
#include "host/components/CompoBottomBarInGame.h"

#include "host/GameLoader.h"
#include "host/utils/Widgets.h"
#include "kit/VTolaEvents/CustomEvent.h"
#include "kit/VTolaEvents/HeaderEvent.h"

namespace host {

namespace {

constexpr double kBarWidth = 1280;
constexpr double kToggle = 64;

}  // namespace

CompoBottomBarInGame::CompoBottomBarInGame(bool isLobby) : isLobby_(isLobby) {
    row_ = std::make_shared<runtime::Sprite>();
    row_->setName("buttons");
    addChild(row_);
    double x = 0;
    add(widgets::button("Chat", 110, HEIGHT - 14, [this] { dispatchEvent(runtime::Event(CHAT)); }),
        x);
    add(widgets::button("Âm thanh", 130, HEIGHT - 14,
                        [this] {
                            // gameLoader is null until it is set from outside, and a click before
                            // then does nothing.
                            if (gameLoader) gameLoader->setSoundOn(!gameLoader->soundOn());
                        }),
        x);
    napGold_ = widgets::button("Nạp Gold", 130, HEIGHT - 14, [this] {
        dispatchEvent(kit::CustomEvent(kit::CustomEvent::OPEN_POPUP_NAP_GOLD, nullptr, true));
    });
    add(napGold_, x);
    if (isLobby_) {
        add(widgets::button("Hỗ trợ", 110, HEIGHT - 14,
                            [this] {
                                dispatchEvent(
                                    kit::CustomEvent(kit::CustomEvent::HOTLINE, nullptr, true));
                            }),
            x);
    } else {
        add(widgets::button("Cài đặt", 120, HEIGHT - 14,
                            [this] {
                                if (gameLoader) gameLoader->playSoundClick();
                                dispatchEvent(
                                    kit::HeaderEvent(kit::HeaderEvent::SETTING, nullptr, true));
                            }),
            x);
    }
    // The row opens to the left of the expand button, at the right end of the screen.
    widgets::box(*row_, -8, 0, x + 8, HEIGHT, 0x0B1A33, 0.9, 20);
    // x is now the width of the row with its gaps. Button widths of 110, 130, 130 and 110, each
    // plus 8, make 512, so the row starts at 1280 - 64 - 8 - 512 = 696 and ends at 1208, 8 short
    // of the expand button at 1216.
    row_->setX(kBarWidth - kToggle - 8 - x);
    row_->setVisible(false);
    auto expand = widgets::button("•••", kToggle - 8, HEIGHT - 14, [this] { toggle(); });
    expand->setName("btnExpand");
    expand->setX(kBarWidth - kToggle);
    expand->setY(7);
    addChild(expand);
}

CompoBottomBarInGame::~CompoBottomBarInGame() = default;

// x goes in as this button's place and comes out advanced by its width and a gap of 8, ready for
// the next call.
void CompoBottomBarInGame::add(const std::shared_ptr<runtime::PushButton>& button, double& x) {
    button->setX(x);
    button->setY(7);
    row_->addChild(button);
    x += button->componentWidth() + 8;
}

void CompoBottomBarInGame::toggle() {
    open_ = !open_;
    row_->setVisible(open_);
}

void CompoBottomBarInGame::reset() {
    open_ = false;
    row_->setVisible(false);
}

void CompoBottomBarInGame::ShowNapGoldButton(bool show) {
    showNapGold_ = show;
}

}  // namespace host
