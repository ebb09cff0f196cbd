/*
 * Works out whether and how much gold can move to the table stack; refusal() tells if the dialog
 * may open, and Amount holds what is entered in it, bounded by the cap passed to each call.
 */
#include "games/shared/betting/TopUp.h"

#include <algorithm>
#include <cmath>

namespace betting {

namespace {

double floor1000(double v) {
    return std::floor(v / 1000) * 1000;
}

}  // namespace

TopUp::Refusal TopUp::refusal() const {
    if (stack) {
        if (gold - *stack < 1000) return Refusal::AllMoved;
        if (*stack >= 10 * bet && !maxStack) return Refusal::OverLimit;
    }
    return cap() <= 0 ? Refusal::AllMoved : Refusal::None;
}

double TopUp::cap() const {
    const double onTable = stack.value_or(0);
    double room = gold - onTable;
    if (!maxStack) room = std::min(room, 10 * bet - onTable);
    return std::max(0.0, floor1000(room));
}

void TopUp::Amount::set(double sum, double cap) {
    // The unrounded sum is kept, so that small chips still add up: two presses of 500 show 0, then
    // 1000.
    sum_ = std::clamp(sum, 0.0, std::max(cap, 0.0));
    amount_ = floor1000(sum_);
}

bool TopUp::Amount::add(double more, double cap) {
    if (sum_ >= cap) return false;
    set(sum_ + more, cap);
    return true;
}

void TopUp::Amount::max(double cap) {
    set(cap, cap);
}

// The cap is applied again because it may have dropped since the last press.
std::optional<double> TopUp::Amount::confirm(double cap) {
    set(sum_, cap);
    if (amount_ < 1000) return std::nullopt;
    const double sent = amount_;
    clear();
    return sent;
}

void TopUp::Amount::clear() {
    sum_ = 0;
    amount_ = 0;
}

}  // namespace betting
