/*
 * Works out a bet ceiling from the Inputs alone, keeping no state. maxBet chooses by game id
 * between a fixed limit, a share of the coin and the group's own maximum; games without a case of
 * their own fall to levelRule, except in tournament rooms.
 */
#include "host/session/BetLimits.h"

#include <cmath>

#include "host/api/GlobalConstants.h"

namespace host {

namespace {

using G = GlobalConstants;

// The share of the coin, raised to the group's lowest bet, in whole thousands.
double shareAtLeastMin(const BetLimits::Inputs& in, double divisor) {
    // A coin of 1234567 with divisor 10 gives 123457 and then 123000; with a minBet of 200000 the
    // result is 200000.
    const double share = BetLimits::nearestUnit(in.coin / divisor);
    return BetLimits::floorTo1000(share < in.minBet ? in.minBet : share);
}

// Multiplies the group's maximum by the level and by the largest factor that applies, then lets
// the million grant, the rich player's 5 percent and minBet each raise the result. The cap by the
// coin comes last, so it overrides even minBet. Example: maxBet 1000, level 10, maxItem 1 and an
// owner at guild level 3 (factor 5) give 50000, if the coin covers it.
double levelRule(const BetLimits::Inputs& in) {
    const double base = in.maxBet * in.level;
    double factor = in.maxItem;
    if (in.isGuildOwner) {
        const double owner = BetLimits::ownerFactor(in.guildLevel);
        if (owner > factor) factor = owner;
    } else if (in.isGuildSubOwner) {
        const double sub = BetLimits::subOwnerFactor(in.guildLevel);
        if (sub > factor) factor = sub;
    }
    double rich = 0;
    if (in.coin >= 1000000000)
        rich = BetLimits::floorTo1000(BetLimits::nearestUnit(in.coin * 0.05));
    double result = base * factor;
    // A NaN grant compares false and changes nothing.
    if (in.maxMillionItem * 1000000 > result) result = in.maxMillionItem * 1000000;
    if (rich > result) result = rich;
    if (in.minBet > result) result = in.minBet;
    return BetLimits::floorTo1000(in.coin > result ? result : in.coin);
}

}  // namespace

double BetLimits::nearestUnit(double amount) {
    return std::floor(amount + 0.5);
}

double BetLimits::floorTo1000(double amount) {
    return amount - std::fmod(amount, 1000);
}

double BetLimits::ownerFactor(int32_t guildLevel) {
    static constexpr double factors[] = {1, 2, 3, 5, 6, 8, 10, 15};
    return guildLevel >= 0 && guildLevel <= 7 ? factors[guildLevel] : 20;
}

double BetLimits::subOwnerFactor(int32_t guildLevel) {
    static constexpr double factors[] = {1, 1, 2, 3, 4, 5, 8, 12};
    return guildLevel >= 0 && guildLevel <= 7 ? factors[guildLevel] : 15;
}

double BetLimits::maxBet(const Inputs& in) {
    switch (in.gameId) {
        case G::TaiXiuId:
            return in.coin < G::MAXBET_TAIXIU ? floorTo1000(in.coin) : G::MAXBET_TAIXIU;
        case G::PokerGameId:
        case G::LiengId: {
            const double half = nearestUnit(in.coin / 2);
            // When half the coin cannot reach minBet, the whole coin becomes the limit: with
            // minBet 10000, a coin of 15000 gives 15000, while 50000 gives 25000.
            return floorTo1000(half < in.minBet ? in.coin : half);
        }
        case G::CoCaNguaId:
            return floorTo1000(nearestUnit(in.coin / 5));
        case G::SamId:
            return shareAtLeastMin(in, 10);
        case G::CoUpid:
        case G::CoTuongGameId:
            return nearestUnit(in.coin);
        case G::XocDiaId:
            return in.maxBet;
        case G::TienlenMNGameId:
        case G::TienlenMNGame41Id:
            return shareAtLeastMin(in, 8);
        case G::U9LaGameId:
            return shareAtLeastMin(in, 10);
        case G::BinhGameId:
        case G::DanhChanBetaId:
            return shareAtLeastMin(in, 20);
        default:
            return in.isTourRoom ? in.maxBet : levelRule(in);
    }
}

}  // namespace host
