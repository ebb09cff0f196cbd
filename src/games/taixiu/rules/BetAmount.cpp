/*
 * Computes bet amounts and verdicts purely from the arguments. Nothing is stored, so the caller
 * keeps the running amount and passes it in with the limits at each step.
 */
#include "games/taixiu/rules/BetAmount.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "games/taixiu/rules/TextFields.h"

namespace taixiu {

namespace {

// Dots are dropped wherever they stand, so "5.000" and "50.00" both read as 5000 and no fraction
// can be entered with a dot.
std::optional<double> withoutDots(std::string_view text) {
    std::string plain;
    for (char c : text)
        if (c != '.') plain += c;
    return textfields::number(plain);
}

}  // namespace

BetAmount::Units BetAmount::unitsFor(double money) {
    Units units;
    units.millionShown = money >= MinBetTrieu;
    units.thousandShown = money >= MinBetNgan;
    // With 2,000,000 gold both units are offered and the million is switched on; with 1,500,000
    // only the thousand is.
    units.rate = units.millionShown ? G1trieu : G1Ngan;
    return units;
}

BetAmount::Refusal BetAmount::refuseOpen(const BetLimits& limits) {
    if (limits.roomMax && limits.alreadyBet >= *limits.roomMax) return Refusal::LIMIT_REACHED;
    if (!limits.isRoomDefault && limits.bankerGold && *limits.bankerGold < 1000)
        return Refusal::BANKER_CANNOT_PAY;
    return Refusal::NONE;
}

std::optional<double> BetAmount::add(double running, double value, const BetLimits& limits) {
    double amount = running + value;
    // Tested before the caps: with 50,000 gold, 40,000 plus 20,000 is refused even where a room
    // cap would have cut the sum to 30,000.
    if (amount > limits.money) return std::nullopt;
    if (limits.isRoomDefault) {
        amount = std::min(amount, MAX_BET_DEFAULT - limits.alreadyBet);
    } else {
        if (limits.roomMax) amount = std::min(amount, *limits.roomMax - limits.alreadyBet);
        if (limits.bankerGold) {
            // The lower of the banker's gold and the room's limit. With a limit of 100,000, 30,000
            // already bet and a banker holding 45,500, a sum of 70,000 becomes 45,500 and is then
            // rounded down to 45,000.
            const double bankerCap =
                limits.roomMax && *limits.bankerGold >= *limits.roomMax ? *limits.roomMax
                                                                        : *limits.bankerGold;
            amount = std::min(amount, bankerCap);
        }
    }
    // Written as a negation so that NaN gives 0 too, like a cap that is already used up.
    if (!(amount > 0)) return 0;
    return std::floor(amount / 1000) * 1000;
}

BetAmount::Typed BetAmount::typed(std::string_view text, double money) {
    const auto n = withoutDots(text);
    if (!n) return {Typing::EMPTY, 0};
    return {*n > money ? Typing::ABOVE_GOLD : Typing::SHOW, *n};
}

BetAmount::Confirm BetAmount::confirm(std::string_view fieldText, double money) {
    const double amount = fieldText.empty() ? 0 : withoutDots(fieldText).value_or(0);
    if (amount < MIN_BET) return {Verdict::TOO_LOW, amount};
    if (amount > money) return {Verdict::TOO_HIGH, amount};
    return {Verdict::SEND, amount};
}

}  // namespace taixiu
