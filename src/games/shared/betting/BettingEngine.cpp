/*
 * Keeps one match's betting as per-seat counters and derives turns, pots and payouts from them.
 * startRound() picks the first player to act; act(), forceRaise() and leave() then change a seat,
 * move toAct_ on through advance() and report through finish(). Stakes build up in contributed
 * over all rounds, while roundBet and currentBet_ cover a single round. Once betting is over,
 * endRound() has to run before settle(), so that unmatched chips go back before pots() splits the
 * rest.
 */
#include "games/shared/betting/BettingEngine.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace betting {

// A unit of zero or less becomes 1, because isLegal() takes the remainder by it.
BettingEngine::BettingEngine(std::vector<int64_t> stacks, int64_t raiseUnit)
    : raiseUnit_(raiseUnit > 0 ? raiseUnit : 1) {
    for (int64_t s : stacks) {
        Seat seat;
        // A seat that starts with no chips is not folded, so it counts as all-in and in the hand,
        // but never gets a turn.
        seat.stack = std::max<int64_t>(s, 0);
        seats_.push_back(seat);
    }
}

const BettingEngine::Seat& BettingEngine::seat(int pn) const {
    if (pn < 1 || pn > players()) throw std::out_of_range("no player number " + std::to_string(pn));
    return seats_[pn - 1];
}

BettingEngine::Seat& BettingEngine::seat(int pn) {
    return const_cast<Seat&>(static_cast<const BettingEngine*>(this)->seat(pn));
}

bool BettingEngine::allIn(int pn) const {
    const Seat& s = seat(pn);
    return !s.folded && s.stack == 0;
}

int BettingEngine::inHand() const {
    return static_cast<int>(
        std::count_if(seats_.begin(), seats_.end(), [](const Seat& s) { return !s.folded; }));
}

int BettingEngine::canStillBet() const {
    return static_cast<int>(std::count_if(seats_.begin(), seats_.end(),
                                          [](const Seat& s) { return !s.folded && s.stack > 0; }));
}

// put() and endRound() only move chips between stack and contributed, so this sum stays the same
// through the betting.
int64_t BettingEngine::totalInPlay() const {
    int64_t sum = 0;
    for (const Seat& s : seats_)
        sum += s.stack + s.contributed;
    return sum;
}

// Not capped by the stack: owing 3000 with 1000 left gives 3000 here, and legal() and put() cut it
// to 1000.
int64_t BettingEngine::toCall(int pn) const {
    const Seat& s = seat(pn);
    return s.folded ? 0 : std::max<int64_t>(0, currentBet_ - s.roundBet);
}

bool BettingEngine::canAct(int pn) const {
    const Seat& s = seat(pn);
    if (s.folded || s.stack == 0 || !s.needsToAct || inHand() < 2) return false;
    // Alone with chips and owing nothing, a player has nobody to bet against.
    return toCall(pn) > 0 || canStillBet() >= 2;
}

// Leaves roundBet alone. act() and forceRaise() add the result to it themselves, so chips from
// post() count for the pots but not towards matching the round's bet.
int64_t BettingEngine::put(int pn, int64_t amount) {
    Seat& s = seat(pn);
    const int64_t in = std::clamp<int64_t>(amount, 0, s.stack);
    s.stack -= in;
    s.contributed += in;
    return in;
}

int64_t BettingEngine::post(int pn, int64_t amount) {
    return put(pn, amount);
}

// Tries the seats after from in circular order and from itself last: with 4 players and from 3,
// the order is 4, 1, 2, 3. toAct_ stays 0 when nobody can act, which is what ends the round.
void BettingEngine::advance(int from) {
    toAct_ = 0;
    for (int i = 1; i <= players(); ++i) {
        const int pn = (from - 1 + i) % players() + 1;
        if (canAct(pn)) {
            toAct_ = pn;
            return;
        }
    }
}

void BettingEngine::startRound(int opener) {
    currentBet_ = 0;
    for (Seat& s : seats_) {
        s.roundBet = 0;
        s.needsToAct = !s.folded && s.stack > 0;
    }
    // advance() starts after its argument: from the seat before the opener.
    const int n = players();
    // With 4 players and opener 1 this passes 4, so seat 1 is tried first; an opener who cannot
    // act is passed over.
    advance((std::clamp(opener, 1, n) + n - 2) % n + 1);
}

int BettingEngine::nextAction() const {
    if (toAct_ != 0) return toCall(toAct_) > 0 ? FOLLOW_OR_NOT : TO_OR_NOT;
    return bettingFinished() ? NO_ACTION : END_ROUND;
}

bool BettingEngine::bettingFinished() const {
    if (inHand() <= 1) return true;
    // With at most one player holding chips, betting goes on only while that player still owes a
    // call. Folded seats owe 0 and do not hold it open.
    if (canStillBet() >= 2) return false;
    for (int pn = 1; pn <= players(); ++pn)
        if (seat(pn).stack > 0 && toCall(pn) > 0) return false;
    return true;
}

BettingEngine::Legal BettingEngine::legal() const {
    Legal l;
    if (toAct_ == 0) return l;
    const Seat& s = seat(toAct_);
    const int64_t owed = toCall(toAct_);
    if (owed == 0) {
        l.check = true;
        l.raise = true;
        // A stack below the unit can still go in whole: with 700 left and a unit of 1000, both
        // limits are 700.
        l.minRaise = std::min(raiseUnit_, s.stack);
        l.maxRaise = s.stack;
    } else {
        l.call = true;
        l.fold = true;
        l.callAmount = std::min(owed, s.stack);
    }
    return l;
}

bool BettingEngine::isLegal(Act act, int64_t amount) const {
    const Legal l = legal();
    switch (act) {
        case Act::Check:
            return l.check;
        case Act::Call:
            return l.call;
        case Act::Fold:
            return l.fold;
        case Act::Raise:
            // With a stack of 2500 and a unit of 1000, the amounts 1000, 2000 and 2500 pass and
            // 1500 does not.
            return l.raise && amount >= l.minRaise && amount <= l.maxRaise &&
                   (amount % raiseUnit_ == 0 || amount == l.maxRaise);
    }
    return false;
}

BettingEngine::Turn BettingEngine::act(Act act, int64_t amount) {
    if (!isLegal(act, amount))
        throw std::logic_error("not a legal move for player " + std::to_string(toAct_));
    const int pn = toAct_;
    Seat& s = seat(pn);
    int64_t in = 0;
    switch (act) {
        case Act::Check:
            break;
        case Act::Raise:
        case Act::Call:
            in = put(pn, act == Act::Raise ? amount : toCall(pn));
            s.roundBet += in;
            // Only a raise gets past this test, since a call at most equals currentBet_. Everyone
            // else with chips must then answer again, even after a check.
            if (s.roundBet > currentBet_) {
                currentBet_ = s.roundBet;
                for (Seat& other : seats_)
                    if (&other != &s && !other.folded && other.stack > 0) other.needsToAct = true;
            }
            break;
        case Act::Fold:
            s.folded = true;
            break;
    }
    // Cleared before advance(), which could otherwise hand the turn straight back to the same
    // player.
    s.needsToAct = false;
    advance(pn);
    return finish(pn, act, in);
}

// Skips the unit and minimum checks of isLegal(). An amount of 0 leaves currentBet_ as it is, so
// the next player owes nothing and may still check or raise.
BettingEngine::Turn BettingEngine::forceRaise(int64_t amount) {
    if (toAct_ == 0 || toCall(toAct_) != 0)
        throw std::logic_error("a forced raise needs an opener who owes nothing");
    const int pn = toAct_;
    Seat& s = seat(pn);
    const int64_t in = put(pn, amount);
    s.roundBet += in;
    if (s.roundBet > currentBet_) {
        currentBet_ = s.roundBet;
        for (Seat& other : seats_)
            if (&other != &s && !other.folded && other.stack > 0) other.needsToAct = true;
    }
    s.needsToAct = false;
    advance(pn);
    return finish(pn, Act::Raise, in);
}

BettingEngine::Turn BettingEngine::leave(int pn) {
    Seat& s = seat(pn);
    if (s.stack > 0) s.folded = true;
    s.needsToAct = false;
    // The turn also moves when somebody else's leaving means the player to act has nobody left to
    // bet against.
    if (toAct_ != 0 && (toAct_ == pn || !canAct(toAct_))) advance(pn);
    return finish(pn, Act::Fold, 0);
}

// Reads toAct_, so it must come after advance().
BettingEngine::Turn BettingEngine::finish(int pn, Act act, int64_t amount) {
    Turn t;
    t.playerNo = pn;
    t.act = act;
    t.amount = amount;
    t.nextPlayer = toAct_ != 0 ? toAct_ : pn;
    t.nextAction = nextAction();
    t.toCall = toAct_ != 0 ? toCall(toAct_) : 0;
    return t;
}

std::vector<BettingEngine::Refund> BettingEngine::endRound() {
    std::vector<Refund> refunds;
    int top = 0;
    for (int pn = 1; pn <= players(); ++pn)
        if (!seat(pn).folded && (top == 0 || seat(pn).contributed > seat(top).contributed))
            top = pn;
    if (top != 0) {
        int64_t others = 0;
        // Folded players' chips count as matching. Stakes of 5000 and 3000 return 2000 to the
        // first player, but only 1000 if a folded player had put in 4000.
        for (int pn = 1; pn <= players(); ++pn)
            if (pn != top) others = std::max(others, seat(pn).contributed);
        Seat& s = seat(top);
        const int64_t excess = s.contributed - others;
        if (excess > 0) {
            s.contributed -= excess;
            s.stack += excess;
            s.roundBet = std::max<int64_t>(0, s.roundBet - excess);
            refunds.push_back({top, excess});
        }
    }
    for (Seat& s : seats_)
        s.needsToAct = false;
    currentBet_ = 0;
    for (Seat& s : seats_)
        s.roundBet = 0;
    toAct_ = 0;
    return refunds;
}

std::vector<BettingEngine::Pot> BettingEngine::pots() const {
    std::vector<int64_t> levels;
    for (const Seat& s : seats_)
        if (!s.folded && s.contributed > 0) levels.push_back(s.contributed);
    std::sort(levels.begin(), levels.end());
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());

    std::vector<Pot> out;
    int64_t prev = 0;
    for (int64_t level : levels) {
        Pot pot;
        for (int pn = 1; pn <= players(); ++pn) {
            const Seat& s = seat(pn);
            // Each seat adds its slice between the previous level and this one. Stakes of 1000,
            // 3000 and 3000 plus a folded 2000 give pots of 4000 and 5000, the second for the two
            // players at 3000.
            pot.amount += std::min(s.contributed, level) - std::min(s.contributed, prev);
            if (!s.folded && s.contributed >= level) pot.players.push_back(pn);
        }
        out.push_back(pot);
        prev = level;
    }
    // Folded players' chips above every level (or with nobody in the hand having put in any).
    int64_t above = 0;
    for (const Seat& s : seats_)
        above += std::max<int64_t>(0, s.contributed - prev);
    if (above > 0) {
        if (out.empty()) {
            Pot pot;
            for (int pn = 1; pn <= players(); ++pn)
                if (!seat(pn).folded) pot.players.push_back(pn);
            out.push_back(pot);
        }
        out.back().amount += above;
    }
    return out;
}

std::vector<BettingEngine::Win> BettingEngine::settle(const std::function<bool(int, int)>& better) {
    std::vector<Win> wins;
    // Taken before any payout, from contributed, which stays untouched until the loop is done.
    const auto all = pots();
    for (size_t k = 0; k < all.size(); ++k) {
        const Pot& pot = all[k];
        std::vector<int> winners;
        for (int p : pot.players) {
            bool beaten = false;
            for (int q : pot.players)
                if (q != p && better(q, p)) beaten = true;
            if (!beaten) winners.push_back(p);
        }
        if (winners.empty()) winners = pot.players;  // an order that is not one: share it
        if (winners.empty()) continue;
        const int64_t n = static_cast<int64_t>(winners.size());
        for (size_t i = 0; i < winners.size(); ++i) {
            // The remainder goes out one chip each from the lowest number: 1000 among three pays
            // 334, 333, 333.
            const int64_t share = pot.amount / n + (static_cast<int64_t>(i) < pot.amount % n);
            seat(winners[i]).stack += share;
            wins.push_back({static_cast<int>(k), winners[i], share});
        }
    }
    // Paid chips now sit in the stacks; leaving them here would count them twice in totalInPlay()
    // and pay them again on another settle().
    for (Seat& s : seats_)
        s.contributed = 0;
    return wins;
}

}  // namespace betting
