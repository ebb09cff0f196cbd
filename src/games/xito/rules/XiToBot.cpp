#include "games/xito/rules/XiToBot.h"

#include <algorithm>

#include "games/xito/rules/XiToHandUtils.h"

namespace xito {

XiToBot::Move XiToBot::decide(const XiToMatch& match) {
    const auto& engine = match.engine();
    const int pn = engine.toAct();
    const auto legal = engine.legal();
    // The groups of the own cards: 0 nothing, 1 a pair, 2 two pairs, 3 a three, 4 a four.
    const int64_t score = XiToHandUtils::faceUpScore(match.cards(pn));
    const int kind = static_cast<int>(score >> 26);
    const int high = static_cast<int>(score >> 22 & 0xF);
    const int strength = kind * 4 + (high >= 12 ? 2 : high >= 10 ? 1 : 0);
    const int64_t unit = std::max<int64_t>(1000, match.bet() / 10 / 1000 * 1000);

    if (legal.check) {
        if (legal.raise && strength >= 5) {
            int64_t raise =
                std::clamp<int64_t>(unit * (strength - 3), legal.minRaise, legal.maxRaise);
            if (raise != legal.maxRaise) raise = raise / 1000 * 1000;
            if (raise >= legal.minRaise) return {XiToMatch::Act::Raise, raise};
        }
        return {XiToMatch::Act::Check};
    }
    // What the hand is worth calling: more with every group.
    const int64_t worth = unit * (2 + 3 * strength);
    if (legal.callAmount <= worth || legal.callAmount * 10 <= engine.stack(pn))
        return {XiToMatch::Act::Call};
    return {XiToMatch::Act::Fold};
}

}  // namespace xito
