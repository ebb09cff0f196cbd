#include "games/shared/betting/Chips.h"

#include <cmath>
#include <cstdint>

namespace betting {

int Chips::Counts::total() const {
    int n = 0;
    for (int c : count)
        n += c;
    return n;
}

namespace {

// Every kind at or above one chip, at most cap chips of a kind.
Chips::Rule everyKind(int cap, bool clampHigh) {
    Chips::Rule r;
    for (auto& k : r.kinds)
        k.cap = cap;
    r.clampHigh = clampHigh;
    return r;
}

}  // namespace

Chips::Rule Chips::liengBet() {
    return everyKind(15, true);
}

Chips::Rule Chips::liengPot() {
    Rule r;
    for (int i = 0; i < 3; ++i)
        r.kinds[i] = {true, true, 3};
    r.kinds[3] = {true, false, 0};
    r.kinds[4].used = false;
    r.atLeastOne = 3;
    return r;
}

Chips::Rule Chips::xiToBet() {
    return everyKind(16, true);
}

Chips::Rule Chips::xiToPot() {
    return everyKind(16, false);
}

Chips::Counts Chips::decompose(double amount, double bet, const Rule& rule, int countedBefore) {
    Counts out;
    if (!(bet > 0) || std::isnan(amount)) return out;
    // An amount beyond any stack (an infinite sum of pots) is drawn as the most a pile shows.
    double left = std::isinf(amount) && amount > 0 ? MAX_AMOUNT : amount;
    if (rule.clampHigh && left > MAX_AMOUNT)
        left = MAX_AMOUNT;
    else if (left < bet / 10)
        left = bet / 10;
    for (int i = 0; i < KINDS; ++i) {
        const Kind& kind = rule.kinds[i];
        if (!kind.used) continue;
        const double unit = bet * TENTHS[i] / 10;
        if (kind.strict ? !(left > unit) : !(left >= unit)) continue;
        // More chips than an int holds are more than any cap draws.
        const double whole = std::floor(left / unit);
        int n = whole < INT32_MAX ? static_cast<int>(whole) : INT32_MAX;
        left = std::fmod(left, unit);
        if (kind.cap > 0 && n > kind.cap) n = kind.cap;
        out.count[i] = n;
    }
    if (rule.atLeastOne >= 0 && out.count[rule.atLeastOne] == 0) {
        int counted = countedBefore;
        for (int i = 0; i < rule.atLeastOne; ++i)
            counted += out.count[i];
        if (counted == 0) out.count[rule.atLeastOne] = 1;
    }
    out.remainder = left;
    return out;
}

}  // namespace betting
