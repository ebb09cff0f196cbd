#include "games/taixiu/rules/Countdown.h"

namespace taixiu {

Countdown::Tick Countdown::tick(int config, int k) {
    Tick t;
    const int r = config - k - 1;
    if (r > 0) t.digits = r;
    t.hetGio = r > 0 && r < 6;
    t.tenSeconds = r == 10;
    t.hideBanner = k >= 3;
    return t;
}

Countdown::Digits Countdown::digitsOf(int value) {
    Digits d;
    if (value <= 0) return d;
    if (value >= 10) {
        // Above 99 only the last two digits show, both in the normal style.
        d.tensFrame = value / 10 % 10 + 1;
        d.unitsFrame = value % 10 + 1;
    } else {
        d.unitsFrame = value <= 5 ? value + 11 : value + 1;
    }
    return d;
}

}  // namespace taixiu
