/*
 * Holds the state behind the raise and call controls and works out amounts from the bet and the
 * stack. showTo or showTheo picks the mode, and moveIn makes presses count; pressChip then builds
 * up the raise, press turns a button into a move without changing anything, and sent closes the
 * mode afterwards. The two rule sets differ in how chips are rounded, which chips may be pressed
 * and when the panel comes in.
 */
#include "games/shared/betting/RaisePanel.h"

#include <algorithm>
#include <cmath>

namespace betting {

namespace {

double floor1000(double v) {
    return std::floor(v / 1000) * 1000;
}

}  // namespace

RaisePanel::Rules RaisePanel::lieng() {
    Rules r;
    r.moveInNeedsMatch = true;
    r.maxMultiple = 9999999;
    return r;
}

RaisePanel::Rules RaisePanel::xiTo() {
    Rules r;
    r.flooredChips = true;
    r.chipAvailability = true;
    r.maxMultiple = 999999;
    return r;
}

RaisePanel::RaisePanel(Rules rules) : rules_(rules) {}

void RaisePanel::reset(double bet) {
    betCoin = bet;
    chipLimit_.reset();
}

void RaisePanel::showTo() {
    playedCoin = 0;
    isShowTo = true;
    isShowTheo = false;
    // Fixed at opening, so a chip's availability does not change as the raise grows or when moveIn
    // takes a new stack.
    if (rules_.chipAvailability) chipLimit_ = kenCoin;
}

void RaisePanel::showTo(double stack) {
    kenCoin = stack;
    showTo();
}

void RaisePanel::showTheo(double toCall, double stack) {
    kenCoin = stack;
    playedCoin = std::min(toCall, stack);
    isShowTo = false;
    isShowTheo = true;
    chipLimit_.reset();
}

bool RaisePanel::moveIn(double stack, bool matchRunning) {
    if (rules_.moveInNeedsMatch && !matchRunning) return false;
    isShow = true;
    kenCoin = stack;
    return true;
}

void RaisePanel::moveOut() {
    isShow = false;
}

double RaisePanel::chipAmount(double multiple) const {
    const double raw = betCoin * multiple;
    // Floored per press, so two chips worth 1500 add 2000, not 3000.
    return rules_.flooredChips ? floor1000(raw) : raw;
}

bool RaisePanel::chipAvailable(double multiple) const {
    // The Max chip is exempt: its amount is meant to exceed the stack, and check() cuts it down.
    if (!chipLimit_ || isMax(multiple)) return true;
    return !(multiple * betCoin > *chipLimit_);
}

bool RaisePanel::pressChip(double multiple) {
    if (!isShow || !isShowTo || !chipAvailable(multiple)) return false;
    playedCoin += chipAmount(multiple);
    check();
    return true;
}

void RaisePanel::check() {
    if (playedCoin > kenCoin) playedCoin = kenCoin;
    // With a stack of 10700, a raise of 10700 rounds to 11000 and is then cut to 10000; a stack
    // below 1000 leaves 0, which press refuses as a raise.
    playedCoin = std::floor(playedCoin / 1000 + 0.5) * 1000;
    // Rounding up could pass the stack; no raise the server takes is above it.
    playedCoin = std::min(playedCoin, std::max(0.0, floor1000(kenCoin)));
}

double RaisePanel::minCoinTo() const {
    return floor1000(betCoin / 10);
}

std::optional<RaisePanel::Move> RaisePanel::press(Button button) const {
    if (!isShow) return std::nullopt;
    switch (button) {
        case Button::Check:
            if (isShowTo) return Move{button, 0};
            break;
        case Button::Raise:
            if (isShowTo && playedCoin != 0) return Move{button, playedCoin};
            break;
        case Button::Call:
            if (isShowTheo) return Move{button, playedCoin};
            break;
        case Button::Fold:
            if (isShowTheo) return Move{button, 0};
            break;
    }
    return std::nullopt;
}

void RaisePanel::sent(const Move& move) {
    switch (move.button) {
        case Button::Check:
            isShowTo = false;
            isShowTheo = false;
            moveOut();
            break;
        case Button::Raise:
            playedCoin = 0;
            isShowTo = false;
            moveOut();
            break;
        case Button::Call:
            playedCoin = 0;
            isShowTheo = false;
            break;
        case Button::Fold:
            isShowTheo = false;
            break;
    }
}

}  // namespace betting
