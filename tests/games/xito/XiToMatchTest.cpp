/*
 * Tests the Xì tố match rules without a table on screen. An adapter hands the playout runner its
 * deals, legal actions, copied next states and checks, and the runner takes moves by its own
 * choice or the bot's. Fixed decks then pin down the opening raise and the fold stake, and pairs
 * of matches on one deck show that stepwise play ends like straight play. The last test holds hand
 * comparison to a consistent order. Card ids run from 0 to 51, four suits to a rank, from the twos
 * at 0 to the aces at 48.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "games/xito/rules/XiToBot.h"
#include "games/xito/rules/XiToHandUtils.h"
#include "games/xito/rules/XiToMatch.h"
#include "support/Playout.h"

using xito::XiToHand;
using xito::XiToHandUtils;
using xito::XiToMatch;
using Act = XiToMatch::Act;

namespace {

// A seed repeats its deck within one standard library, but std::shuffle promises no fixed order
// across libraries, so a test that needs particular cards must list them itself.
std::vector<int> shuffledDeck(std::mt19937_64& rng) {
    std::vector<int> deck(52);
    std::iota(deck.begin(), deck.end(), 0);
    std::shuffle(deck.begin(), deck.end(), rng);
    return deck;
}

struct XiToAdapter {
    XiToMatch::Rules rules;

    // The total and the deck stay as dealt and are the yardsticks for later checks; an empty
    // trouble means the cards were in order. Copying a State copies only the pointer, so two
    // states can share one match.
    struct State {
        std::shared_ptr<XiToMatch> match;
        int64_t total = 0;
        std::vector<int> deck;
        std::string trouble;
    };
    struct Action {
        Act act;
        int64_t amount = 0;
    };

    State deal(std::mt19937_64& rng) const {
        std::uniform_int_distribution<int> players(2, 5), gold(0, 400), bets(0, 3);
        const int64_t bet = std::array<int64_t, 4>{1000, 5000, 10000, 50000}[bets(rng)];
        std::vector<int64_t> stacks;
        const int n = players(rng);
        for (int i = 0; i < n; ++i) {
            int64_t g = 1000 * gold(rng) + (gold(rng) % 3 == 0 ? 500 : 0);
            stacks.push_back(XiToMatch::tableStack(g, bet, rules.maxStack));
        }
        State s;
        s.deck = shuffledDeck(rng);
        s.match = std::make_shared<XiToMatch>(stacks, bet, rules, s.deck);
        for (int64_t st : stacks)
            s.total += st;
        // The ten-bet limit holds only while maxStack is off. At a bet of 1,000 it is 10,000 and
        // often cuts the drawn amount; at 50,000 it is 500,000, above the largest draw of 400,500.
        if (!rules.maxStack)
            for (int64_t st : stacks)
                if (st > 10 * bet) s.trouble = "a stack above ten bets";
        s.trouble += cardTrouble(*s.match, s.deck);
        return s;
    }

    std::vector<Action> legal(const State& s) const {
        std::vector<Action> out;
        if (s.match->over()) return out;
        const auto l = s.match->engine().legal();
        if (l.check) out.push_back({Act::Check});
        if (l.call) out.push_back({Act::Call});
        if (l.fold) out.push_back({Act::Fold});
        // Only the two ends of the raise range are offered, so a playout never tries an amount
        // between them. If both ends are equal, the same raise stands in the list twice.
        if (l.raise) {
            out.push_back({Act::Raise, l.minRaise});
            out.push_back({Act::Raise, l.maxRaise});
        }
        return out;
    }

    // The action runs on a copy because act() changes a match in place, and check() still compares
    // the round of the state before with the one after.
    void apply(State& s, const Action& a) const {
        auto next = std::make_shared<XiToMatch>(*s.match);  // states stay independent copies
        next->act(a.act, a.amount);
        s.match = next;
        s.trouble = cardTrouble(*s.match, s.deck);
    }

    bool over(const State& s) const { return s.match->over(); }

    // Two cards, then one a round to the players still in; rule "2" hides the fifth card;
    // rule "1" leaves no round-1 call to the player.
    std::string cardTrouble(const XiToMatch& m, const std::vector<int>& deck) const {
        const auto& e = m.engine();
        std::vector<int> dealt;
        for (int pn = 1; pn <= m.players(); ++pn) {
            const auto& c = m.cards(pn);
            dealt.insert(dealt.end(), c.begin(), c.end());
            // Round 1 means two cards and round 4 five. A folded player may hold fewer than this,
            // as he gets no more cards, but still at least two.
            const size_t want = static_cast<size_t>(m.round()) + 1;
            if (!e.folded(pn) && c.size() != want)
                return "player " + std::to_string(pn) + " holds " + std::to_string(c.size());
            if (c.size() > want || c.size() < 2) return "cards of a folded player";
            const auto up = m.faceUpCards(pn);
            // The hole card is hidden, and with hiddenFifth the fifth card too, so a hand of five
            // then shows three cards instead of four.
            const size_t hidden = 1 + (rules.hiddenFifth && c.size() == 5 ? 1 : 0);
            if (up.size() != c.size() - hidden) return "the face-up cards are wrong";
        }
        // The deck holds each id once, so matching its first cards after sorting also rules out a
        // card dealt twice or skipped. Sorting drops the order: who received which card is not
        // checked here.
        std::vector<int> first(deck.begin(), deck.begin() + static_cast<long>(dealt.size()));
        std::sort(first.begin(), first.end());
        std::sort(dealt.begin(), dealt.end());
        if (first != dealt) return "cards not from the deck's front, or twice";
        if (rules.autoCall && !m.over() && m.round() == 1 && e.toCall(e.toAct()) > 0)
            return "a round-1 call left to the player under rule 1";
        return {};
    }

    std::string check(const State& before, const Action&, const State& after) const {
        if (!after.trouble.empty()) return after.trouble;
        const auto& e = after.match->engine();
        // What a player has left plus what he has staked, summed over the table, must stay at the
        // dealt total: a stake of 1,250 from 100,000 leaves 98,750, and the sum is unchanged.
        int64_t held = 0;
        for (int pn = 1; pn <= e.players(); ++pn)
            held += e.stack(pn) + e.contributed(pn);
        if (held != after.total) return "coins not conserved";
        if (after.match->round() < before.match->round()) return "the round went back";
        // The round-1 opener's forced raise comes first, and a rule-"1" call is automatic.
        const auto& turns = after.match->turns();
        if (!turns.empty() && turns[0].act != Act::Raise) return "no opening raise";
        return {};
    }

    std::string describe(const Action& a) const {
        std::ostringstream os;
        os << "act " << static_cast<int>(a.act) << " " << a.amount;
        return os.str();
    }
};

}  // namespace

TEST(XiToMatch, RandomMatchesUnderEveryRuleCombination) {
    for (int mask = 0; mask < 8; ++mask) {
        XiToAdapter adapter;
        // Each bit of the mask sets one flag, so 0 to 7 give the eight combinations; 5, for
        // example, is true, false, true.
        adapter.rules = {(mask & 1) != 0, (mask & 2) != 0, (mask & 4) != 0};
        support::playout::Options opt;
        opt.seed = 30 + mask;
        opt.matches = 1500;
        const auto report = support::playout::run(adapter, opt);
        EXPECT_TRUE(report.ok()) << "rules " << mask << ": " << report.failure;
        // A run that stopped early without reporting a failure would be caught here.
        EXPECT_EQ(report.matches, opt.matches);
    }
}

TEST(XiToMatch, ComputerPlayersFinishMatches) {
    XiToAdapter adapter;
    adapter.rules = {true, true, false};
    support::playout::Options opt;
    opt.seed = 7;
    opt.matches = 500;
    const auto report = support::playout::run(
        adapter, opt,
        [](const XiToAdapter::State& s, const std::vector<XiToAdapter::Action>& actions,
           std::mt19937_64&) {
            const auto m = xito::XiToBot::decide(*s.match);
            for (size_t i = 0; i < actions.size(); ++i)
                if (actions[i].act == m.act &&
                    (m.act != Act::Raise || actions[i].amount == m.amount))
                    return i;
            // The bot may raise by an amount between the two offered. If the engine accepts it,
            // the first raise in the list, the minimum, is played instead: with 1,000 and 9,000
            // offered, a legal 4,000 becomes 1,000.
            if (m.act == Act::Raise && s.match->engine().isLegal(m.act, m.amount))
                for (size_t i = 0; i < actions.size(); ++i)
                    if (actions[i].act == Act::Raise) return i;
            // One past the last index names no action; this is reached when the bot's move is
            // neither offered nor a legal raise.
            return actions.size();
        });
    EXPECT_TRUE(report.ok()) << report.failure;
}

TEST(XiToMatch, TheRoundOneOpenerRaisesByForceAndAFoldStakesFivePercent) {
    // Player 2 shows the ace: he opens.
    std::vector<int> deck = {0, 48, 4, 8, 12, 16, 20, 24, 28, 32, 36, 40, 44, 49, 50, 51};
    // Fills the deck up to 52 distinct cards behind the chosen ones; id 0 is already at the front,
    // so the search starts at 1.
    for (int id = 1; id < 52; ++id)
        if (std::find(deck.begin(), deck.end(), id) == deck.end()) deck.push_back(id);
    XiToMatch m({100000, 100000, 100000}, 25000, {}, deck);
    EXPECT_EQ(m.opener(), 2);
    ASSERT_EQ(m.turns().size(), 1u);
    EXPECT_EQ(m.turns()[0].playerNo, 2);
    // A tenth of 25,000 is 2,500, and the raise is that cut to whole thousands. For the bet of
    // 5,000 below, a tenth is 500, which leaves 0.
    EXPECT_EQ(m.turns()[0].amount, 2000);
    EXPECT_EQ(m.engine().toAct(), 3);
    m.act(Act::Fold);
    EXPECT_EQ(m.engine().contributed(3), 1250);  // 5 % of 25,000
    EXPECT_EQ(m.engine().stack(3), 98750);

    // Below 10,000 the opening raise is 0, and the others owe nothing.
    XiToMatch low({20000, 20000}, 5000, {}, deck);
    EXPECT_EQ(low.turns()[0].amount, 0);
    EXPECT_EQ(low.engine().nextAction(), betting::TO_OR_NOT);
}

// A server plays stepwise: the opening raise waits for the opener, and each card dealt to a round
// without betting waits to be shown; the match ends as the straight one does, leaves included.
TEST(XiToMatch, StepwiseTheOpeningAndEachCardWithoutBettingWaitAndTheMatchEndsTheSame) {
    std::mt19937_64 rng(11);
    int paused = 0, left = 0;
    for (int i = 0; i < 400; ++i) {
        // The divisors 2, 3 and 5 share no factor, so any 30 matches in a row meet all eight rule
        // combinations.
        const XiToMatch::Rules rules{i % 2 == 0, i % 3 == 0, i % 5 == 0};
        std::vector<int64_t> stacks;
        const int n = 2 + i % 4;
        for (int k = 0; k < n; ++k)
            stacks.push_back(std::uniform_int_distribution<int64_t>(1, 30)(rng) * 1000);
        const auto deck = shuffledDeck(rng);
        XiToMatch straight(stacks, 10000, rules, deck);
        XiToMatch step(stacks, 10000, rules, deck, true);
        ASSERT_TRUE(step.awaitingOpen());
        EXPECT_TRUE(step.turns().empty());
        EXPECT_THROW(step.act(Act::Check), std::logic_error);
        step.open();
        // Brings the stepwise match up to the next decision. While it is paused nobody is to act,
        // and each proceed() moves on by exactly one round or ends the match.
        const auto showCards = [&] {
            while (step.paused()) {
                const int round = step.round();
                EXPECT_EQ(step.engine().toAct(), 0);
                step.proceed();
                ++paused;
                EXPECT_TRUE(step.over() || step.round() == round + 1);
            }
        };
        while (!straight.over()) {
            // The straight match has already run past rounds without betting, so the pauses must
            // be cleared before the two can agree on who acts.
            showCards();
            ASSERT_FALSE(step.over());
            ASSERT_EQ(step.engine().toAct(), straight.engine().toAct());
            // About one turn in ten becomes a leave by a random player, on turn or not. It may end
            // the match, so the loop starts again before another move is asked for.
            if (std::uniform_int_distribution<int>(0, 9)(rng) == 0) {
                const int pn = std::uniform_int_distribution<int>(1, n)(rng);
                straight.leave(pn);
                step.leave(pn);
                ++left;
                continue;
            }
            // One decision serves both matches, so a difference at the end can only come from the
            // stepping.
            const auto move = xito::XiToBot::decide(straight);
            straight.act(move.act, move.amount);
            step.act(move.act, move.amount);
        }
        showCards();
        ASSERT_TRUE(step.over());
        for (int pn = 1; pn <= n; ++pn) {
            EXPECT_EQ(step.engine().stack(pn), straight.engine().stack(pn)) << i << " " << pn;
            EXPECT_EQ(step.cards(pn), straight.cards(pn));
        }
    }
    // Without these two counts the test could pass with no pause or leave ever tried.
    EXPECT_GT(paused, 0);
    EXPECT_GT(left, 0);
}

TEST(XiToHand, TheComparisonIsATotalOrderThatFollowsTheCodes) {
    std::mt19937_64 rng(30);
    std::vector<XiToHand> hands;
    for (int i = 0; i < 3000; ++i) {
        auto deck = shuffledDeck(rng);
        hands.push_back(XiToHandUtils::classify({deck[0], deck[1], deck[2], deck[3], deck[4]}));
    }
    for (size_t i = 0; i + 2 < hands.size(); ++i) {
        const auto &a = hands[i], &b = hands[i + 1], &c = hands[i + 2];
        ASSERT_EQ(XiToHandUtils::compare(a, b), -XiToHandUtils::compare(b, a));
        // Different codes settle the comparison alone; with equal codes the result is left to the
        // cards and not checked here.
        if (a.code != b.code) {
            ASSERT_EQ(XiToHandUtils::compare(a, b) > 0, a.code > b.code);
        }
        // Transitivity can be tested only on neighbours already in falling order; other triples
        // are passed over.
        if (XiToHandUtils::compare(a, b) >= 0 && XiToHandUtils::compare(b, c) >= 0) {
            ASSERT_GE(XiToHandUtils::compare(a, c), 0);
        }
    }
    auto h = [](std::array<int, 5> c) { return XiToHandUtils::classify(c); };
    // The wheel is the lowest straight; an ace-high straight the highest.
    EXPECT_LT(XiToHandUtils::compare(h({48, 1, 6, 11, 12}), h({0, 5, 10, 15, 16})), 0);
    EXPECT_GT(XiToHandUtils::compare(h({32, 37, 42, 47, 48}), h({28, 33, 38, 43, 44})), 0);
    // A full house by its three; a pair's kickers; suits split.
    EXPECT_LT(XiToHandUtils::compare(h({0, 1, 2, 44, 45}), h({40, 41, 4, 5, 6})), 0);
    EXPECT_GT(XiToHandUtils::compare(h({0, 1, 48, 8, 12}), h({2, 3, 44, 8, 12})), 0);
    // Both are two to six, each with one card in another suit, so they are straights without a
    // flush and tie.
    EXPECT_EQ(XiToHandUtils::compare(h({0, 4, 8, 12, 17}), h({1, 5, 9, 13, 18})), 0);
}
