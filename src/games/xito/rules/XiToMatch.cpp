/*
 * Drives a match from the deal to the showdown on top of the betting engine. Every entry point
 * changes the engine and then calls runOn(), which makes automatic calls, ends rounds, deals and
 * settles until a player must decide, the match is over or a stepwise pause is due. awaitingOpen_
 * and paused_ mark the stepwise waits, during which act() throws; open() and proceed() each end
 * their own.
 */
#include "games/xito/rules/XiToMatch.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "games/shared/betting/TopUp.h"
#include "games/xito/rules/XiToHandUtils.h"

namespace xito {

int64_t XiToMatch::tableStack(int64_t gold, int64_t bet, bool maxStack) {
    betting::TopUp t;
    t.gold = static_cast<double>(gold);
    t.stack = 0.0;
    t.bet = static_cast<double>(bet);
    t.maxStack = maxStack;
    return static_cast<int64_t>(t.cap());
}

XiToMatch::XiToMatch(std::vector<int64_t> stacks, int64_t bet, Rules rules, std::vector<int> deck,
                     bool stepwise)
    : engine_(std::move(stacks)), bet_(bet), rules_(rules), deck_(std::move(deck)),
      stepwise_(stepwise) {
    // Checked before the first deal, because dealCard() advances through the deck without a bounds
    // check.
    if (deck_.size() < 5 * static_cast<size_t>(engine_.players()))
        throw std::invalid_argument("a deck too short for five cards each");
    cards_.resize(engine_.players());
    dealCard();
    dealCard();
    round_ = 1;
    startRound();
    if (stepwise_ && !engine_.roundOver()) {
        awaitingOpen_ = true;
        return;
    }
    if (!engine_.roundOver()) {
        // The opener must open; the raise may be 0 in a room below 10,000.
        turns_.push_back(engine_.forceRaise(bet_ / 10 / 1000 * 1000));
    }
    runOn();
}

void XiToMatch::open() {
    if (!awaitingOpen_) throw std::logic_error("no opening raise is due");
    awaitingOpen_ = false;
    // Integer division drops the part below a thousand: a bet of 25,000 gives 2,500 and then
    // 2,000, a bet of 8,000 gives 0.
    turns_.push_back(engine_.forceRaise(bet_ / 10 / 1000 * 1000));
    runOn();
}

void XiToMatch::proceed() {
    if (!paused_) throw std::logic_error("the match does not wait");
    paused_ = false;
    runOn();
}

void XiToMatch::leave(int pn) {
    if (over_) return;
    engine_.leave(pn);
    if (awaitingOpen_) {
        // The opening raise falls to whoever opens now; alone, nobody opens.
        if (!engine_.roundOver()) {
            // The engine has already moved the turn on, so opener_ must follow it.
            opener_ = engine_.toAct();
            return;
        }
        awaitingOpen_ = false;
    }
    // A paused match stays paused after a departure; only proceed() lets the next card come.
    if (!paused_) runOn();
}

std::vector<int> XiToMatch::faceUpCards(int pn) const {
    std::vector<int> out;
    const auto& c = cards(pn);
    for (size_t k = 0; k < c.size(); ++k)
        if (faceUp(static_cast<int>(k))) out.push_back(c[k]);
    return out;
}

void XiToMatch::dealCard() {
    // Folded players get no more cards, so their rows stay shorter than five.
    for (int pn = 1; pn <= players(); ++pn)
        if (!engine_.folded(pn)) cards_[pn - 1].push_back(deck_[next_++]);
}

void XiToMatch::startRound() {
    opener_ = 0;
    // Starting below 0 lets a player without a countable card still open. On equal scores the
    // lowest player number keeps the opening.
    int64_t best = -1;
    for (int pn = 1; pn <= players(); ++pn) {
        if (engine_.folded(pn)) continue;
        const int64_t score = XiToHandUtils::faceUpScore(faceUpCards(pn));
        if (score > best) {
            best = score;
            opener_ = pn;
        }
    }
    engine_.startRound(opener_);
}

void XiToMatch::runOn() {
    while (!over_) {
        if (!engine_.roundOver()) {
            // Only a player who owes chips is called for; one who could check gets the choice.
            const bool owes = engine_.toCall(engine_.toAct()) > 0;
            if (!(rules_.autoCall && round_ == 1 && owes)) return;  // the player decides
            turns_.push_back(engine_.act(Act::Call));
            continue;
        }
        refunds_ = engine_.endRound();
        if (engine_.inHand() <= 1 || round_ == 4) {
            wins_ = engine_.settle([&](int a, int b) {
                // Five cards are read from each hand, so the players compared must have stayed in
                // through the last deal. Equal hands give false both ways round.
                std::array<int, 5> ha{}, hb{};
                std::copy_n(cards(a).begin(), 5, ha.begin());
                std::copy_n(cards(b).begin(), 5, hb.begin());
                return XiToHandUtils::compare(XiToHandUtils::classify(ha),
                                              XiToHandUtils::classify(hb)) > 0;
            });
            over_ = true;
            return;
        }
        dealCard();
        ++round_;
        justOne_ = engine_.canStillBet() <= 1;
        startRound();
        if (stepwise_) {
            // If nobody can bet, proceed() has to continue. Returning here skips no automatic
            // call, since those belong to round 1.
            paused_ = engine_.roundOver();
            return;
        }
    }
}

XiToMatch::Turn XiToMatch::act(Act act, int64_t amount) {
    if (over_) throw std::logic_error("the match is over");
    if (awaitingOpen_ || paused_) throw std::logic_error("the match waits");
    // Kept before acting, because the engine moves the turn on.
    const int pn = engine_.toAct();
    const Turn t = engine_.act(act, amount);
    // Must precede runOn(), which may settle the pot at once. A bet of 10,000 costs the folder
    // 500.
    if (act == Act::Fold && round_ == 1) engine_.post(pn, bet_ * 5 / 100);
    turns_.push_back(t);
    runOn();
    return t;
}

}  // namespace xito
