/*
 * Plays a sequence driven by frame events: play resets the coin, enters state 1, and each
 * ENTER_FRAME moves one state on until the last one removes the listener. txt and direct_txt are
 * hidden fields that serve as inputs, so the game has to fill them before the states that read
 * them.
 */
#include "host/jackpot/WinJackpot_mc.h"

#include "host/util/Widgets.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/Shape.h"
#include "runtime/media/Tween.h"
#include "runtime/net/WireValue.h"

namespace host {

WinJackpot_mc::WinJackpot_mc() {
    txt = widgets::text("", 28, 0xFFFFFF, true);
    txt->setName("txt");
    txt->setVisible(false);
    addChild(txt);
    direct_txt = widgets::text("", 12, 0xFFFFFF);
    direct_txt->setName("direct_txt");
    direct_txt->setVisible(false);
    addChild(direct_txt);
    coinText_mc = std::make_shared<runtime::Sprite>();
    coinText_mc->setName("coinText_mc");
    coinText = widgets::text("", 34, 0xF5C542, true, 300, runtime::TextFormatAlign::Center);
    coinText->setName("txt");
    // Half of the 300 width to the left, which centres the amount on the clip's origin.
    coinText->setX(-150);
    coinText->setY(-60);
    coinText_mc->addChild(coinText);
    addChild(coinText_mc);
    coinFly_mc = std::make_shared<runtime::Shape>();
    coinFly_mc->setName("coinFly_mc");
    coinFly_mc->graphics().beginFill(0xF5C542);
    coinFly_mc->graphics().drawCircle(0, 0, 22);
    coinFly_mc->graphics().endFill();
    addChild(coinFly_mc);
}

WinJackpot_mc::~WinJackpot_mc() = default;

void WinJackpot_mc::play() {
    // A flight left from an earlier play would keep moving the coin after the reset below.
    runtime::Tween::killTweensOf(*coinFly_mc);
    coinFly_mc->setX(0);
    coinFly_mc->setY(0);
    coinFly_mc->setScaleX(1);
    coinFly_mc->setScaleY(1);
    state_ = 0;
    // State 1 is entered directly below, so the first frame event brings state 2.
    frames_ = addEventListener(runtime::DisplayEvent::ENTER_FRAME, [this](runtime::Event&) {
        enterState(state_ + 1);
    });
    enterState(1);
}

void WinJackpot_mc::stop() {
    frames_.remove();
}

void WinJackpot_mc::enterState(int state) {
    state_ = state;
    switch (state) {
        case 3:
        case 9:
        case 20:
            // Copied again at each of these states, so an amount changed in between is picked up.
            coinText->setText(txt->text());
            break;
        case FLY_STATE: {
            // Parentheses matter here: with braces the JSON library may build an array holding the
            // text.
            const nlohmann::json value(direct_txt->text());
            dir = runtime::wire::looseInt32(&value);
            // Places 1, 4 and 5 send the coin left, 2 and 3 right. With another value it shrinks
            // where it is.
            if (dir == 1 || dir == 4 || dir == 5) {
                _x = -350;
                _y = -20;
            } else if (dir == 2 || dir == 3) {
                _x = 350;
                _y = -20;
            } else {
                _x = 0;
                _y = 0;
            }
            // Timed in seconds, not states, so the flight does not depend on the frame rate.
            runtime::Tween::to(*coinFly_mc, FLY_SECONDS,
                               {{"x", _x}, {"y", _y}, {"scaleX", 0}, {"scaleY", 0}});
            break;
        }
        default:
            break;
    }
    // Tests for the end or beyond, so entering a higher state directly stops the play too.
    if (state >= TOTAL_STATES) stop();
}

}  // namespace host
