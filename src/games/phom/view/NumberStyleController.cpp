/*
 * Shows a whole number on up to three digit clips by putting each on its digit's frame and lining
 * them up around x = 0. showNumberOf splits the number, shows the clips it needs and hides the
 * others; it places three digits itself and leaves one or two to alignMovieInCenter.
 */
#include "games/phom/view/NumberStyleController.h"

#include "runtime/display/MovieClip.h"

namespace u {

namespace {
std::shared_ptr<runtime::MovieClip> digit(runtime::DisplayObjectContainer& pair, const char* name) {
    return pair.getChildByName<runtime::MovieClip>(name);
}
void show(const std::shared_ptr<runtime::MovieClip>& clip, int d) {
    if (!clip) return;
    clip->gotoAndStop(d + 1);
    clip->setVisible(true);
}
void hide(const std::shared_ptr<runtime::MovieClip>& clip) {
    if (clip) clip->setVisible(false);
}
}  // namespace

// Highest digit first, for 0 to 999: 305 gives {3, 0, 5} and 42 gives {4, 2}. The caller picks the
// layout by the length of the list.
std::vector<int> NumberStyleController::getNumberInSpit(int n) {
    if (n >= 100) return {n / 100, n % 100 / 10, n % 10};
    if (n >= 10) return {n / 10, n % 10};
    return {n};
}

void NumberStyleController::showNumberOf(runtime::DisplayObjectContainer& pair, int n) {
    pair.setVisible(true);
    auto hundreds = digit(pair, "hangtram");
    auto tens = digit(pair, "hangchuc");
    auto units = digit(pair, "hangdonvi");
    // Negative numbers are treated like 0; the container itself stays visible with its digits
    // hidden.
    if (n <= 0) {
        hideAllNumberOf(pair);
        return;
    }
    const auto d = getNumberInSpit(n);
    if (d.size() == 3) {
        // Digits in a row, the hundreds left of the tens.
        show(hundreds, d[0]);
        show(tens, d[1]);
        show(units, d[2]);
        // With units 20 wide the clips go to -30, -10 and 10. If one is missing, none is moved.
        if (hundreds && tens && units) {
            const double w = units->width();
            hundreds->setX(-1.5 * w);
            tens->setX(-0.5 * w);
            units->setX(0.5 * w);
        }
        return;
    }
    hide(hundreds);
    if (d.size() == 2) {
        show(tens, d[0]);
        show(units, d[1]);
        alignMovieInCenter(pair, 2);
    } else {
        hide(tens);
        show(units, d[0]);
        alignMovieInCenter(pair, 1);
    }
}

// Call it once the digits are on their frames, because the units' width sets both places: at 20
// wide, one digit goes to -10, two go to -20 and 2.
void NumberStyleController::alignMovieInCenter(runtime::DisplayObjectContainer& pair, int count) {
    auto tens = digit(pair, "hangchuc");
    auto units = digit(pair, "hangdonvi");
    if (!units) return;
    if (count == 1) {
        units->setX(-units->width() / 2);
    } else if (count == 2) {
        if (tens) tens->setX(-units->width());
        units->setX(2);
    }
}

void NumberStyleController::hideAllNumberOf(runtime::DisplayObjectContainer& pair) {
    hide(digit(pair, "hangtram"));
    hide(digit(pair, "hangchuc"));
    hide(digit(pair, "hangdonvi"));
}

}  // namespace u
