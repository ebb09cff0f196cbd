/*
 * Plays thousands of random betting matches through BettingEngine and holds a PotLedger beside it
 * to the same pots. The playout runner deals a State, picks among the legal moves, applies one and
 * asks for a check of the result. Each payment goes to both engine and ledger; at the end of a
 * round the engine's pot list is applied to the ledger and the two are compared. What goes wrong
 * inside a move is kept as text in the state, and check reports it along with lost coins and wins
 * that are too large.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "games/shared/betting/BettingEngine.h"
#include "games/shared/betting/PotLedger.h"
#include "support/Playout.h"

using betting::BettingEngine;
using betting::PotLedger;
using Act = BettingEngine::Act;

namespace {

// Matches of betting rounds as Liêng plays them: an ante, then rounds from the player after the
// dealer until a round passes without a raise or nobody can bet any more. The table's pot list
// after every round feeds a ledger kept the way the client keeps its pots.
struct BettingAdapter {
    struct State {
        BettingEngine engine{{}};
        // At most six players are dealt, and n players make at most n - 1 pots, so five are
        // enough.
        PotLedger ledger{5};
        std::vector<int> strength;  // by player number; equal strengths split
        int dealer = 1;
        int64_t total = 0;
        // Covers the current round only; startRound clears it.
        bool raised = false;
        bool over = false;
        std::vector<int64_t> contributedAtEnd;
        std::vector<int64_t> won;
        std::string trouble;  // found while applying a move
    };
    struct Action {
        Act act;
        int64_t amount = 0;
    };

    State deal(std::mt19937_64& rng) const {
        std::uniform_int_distribution<int> players(2, 6), kind(0, 3), thousands(0, 60), odd(1, 999),
            strength(0, 4);
        State s;
        const int n = players(rng);
        std::vector<int64_t> stacks;
        for (int i = 0; i < n; ++i) {
            const int k = kind(rng);
            // Kind 0 gives 1 to 999 coins, kind 1 thousands plus an odd part, kinds 2 and 3 plain
            // thousands. Thousands may be 0, so a player can be dealt in with nothing.
            int64_t stack = 1000 * thousands(rng);
            if (k == 0) stack = odd(rng);  // short of one raise, or of the ante
            if (k == 1) stack += odd(rng);
            stacks.push_back(stack);
            s.strength.push_back(strength(rng));
        }
        // A filler at index 0 lets player numbers, which start at 1, index the strengths directly.
        s.strength.insert(s.strength.begin(), 0);
        s.engine = BettingEngine(stacks);
        // Taken before the antes. From here on, stacks plus contributions must add up to this sum
        // after every move.
        s.total = s.engine.totalInPlay();
        s.dealer = std::uniform_int_distribution<int>(1, n)(rng);
        const int64_t ante = 1000 * std::uniform_int_distribution<int>(1, 3)(rng);
        // The ledger gets what post returns and not the ante itself, because a stack of 700 cannot
        // cover an ante of 1,000.
        for (int pn = 1; pn <= n; ++pn)
            s.ledger.plusCoinForCurrentGroupCoin(s.engine.post(pn, ante));
        startRound(s);
        return s;
    }

    void startRound(State& s) const {
        s.raised = false;
        // The player after the dealer opens, wrapping round: with 4 players, dealer 3 gives 4 and
        // dealer 4 gives 1.
        s.engine.startRound(s.dealer % s.engine.players() + 1);
        // A round may be over before anyone acts, when the antes took the stacks. As raised was
        // just cleared, endRound then settles the match and does not call back here, so the two
        // cannot recurse without end.
        if (s.engine.roundOver()) endRound(s);
    }

    void endRound(State& s) const {
        // Refunds come before the pots are read, so that unmatched chips are not listed as a pot.
        s.engine.endRound();  // refunds change the stacks; the client's pots wait for the list
        std::vector<PotLedger::Record> list;
        const auto pots = s.engine.pots();
        for (size_t k = 0; k < pots.size(); ++k)
            list.push_back(
                {static_cast<int>(k), static_cast<double>(pots[k].amount), pots[k].players});
        // The highest contribution is matched by someone or refunded down to the next. All-ins of
        // 1,000, 2,000 and 3,000 refund 1,000 and leave pots of 3,000 and 2,000: two pots for
        // three players.
        if (pots.size() > static_cast<size_t>(std::max(1, s.engine.players() - 1)))
            s.trouble = std::to_string(pots.size()) + " pots for " +
                        std::to_string(s.engine.players()) + " players";
        if (!s.ledger.applyPotList(list).ignored.empty()) s.trouble = "a pot beyond the table";
        for (int pot = 1; pot <= s.ledger.pots(); ++pot) {
            // Pots the list does not name must hold 0 in the ledger. Ledger pots count from 1, the
            // list from 0.
            const double want = pot <= static_cast<int>(pots.size()) ? pots[pot - 1].amount : 0;
            if (s.ledger.getCoinOfGroupCoin(pot) != want)
                s.trouble = "the ledger's pot " + std::to_string(pot) + " differs from the table's";
        }
        if (s.engine.bettingFinished() || !s.raised) {
            // Copied before settle pays the pots into the stacks: afterwards stacks plus
            // contributions must still equal the total, so the contributions no longer show what
            // each player put in.
            for (int pn = 1; pn <= s.engine.players(); ++pn)
                s.contributedAtEnd.push_back(s.engine.contributed(pn));
            s.won.assign(s.engine.players() + 1, 0);
            // The comparison is strict, so with equal strengths neither player beats the other and
            // they split. Amounts are added up because one player can win several pots.
            for (const auto& w :
                 s.engine.settle([&](int a, int b) { return s.strength[a] > s.strength[b]; }))
                s.won[w.playerNo] += w.amount;
            s.over = true;
            return;
        }
        startRound(s);
    }

    std::vector<Action> legal(const State& s) const {
        std::vector<Action> out;
        if (s.over) return out;
        const auto l = s.engine.legal();
        if (l.check) out.push_back({Act::Check});
        if (l.call) out.push_back({Act::Call});
        if (l.fold) out.push_back({Act::Fold});
        if (l.raise) {
            out.push_back({Act::Raise, l.minRaise});
            // Half the largest raise, cut to thousands: 7,700 gives 3,000. From 3,000 it gives
            // 1,000, which is dropped when it is no more than the smallest raise already listed.
            const int64_t half = l.maxRaise / 2 / 1000 * 1000;
            if (half > l.minRaise) out.push_back({Act::Raise, half});
            out.push_back({Act::Raise, l.maxRaise});  // all-in
        }
        return out;
    }

    void apply(State& s, const Action& a) const {
        const auto t = s.engine.act(a.act, a.amount);
        s.ledger.plusCoinForCurrentGroupCoin(static_cast<double>(t.amount));
        // A raise of nothing does not count, so it cannot keep the match going for another round.
        if (a.act == Act::Raise && t.amount > 0) s.raised = true;
        // The turn must be compared before endRound, which may start a new round and change who is
        // to act and what he owes.
        s.trouble = turnTrouble(s.engine, t);
        if (s.engine.roundOver()) endRound(s);
    }

    // What the server would tell the table after the move against the table itself.
    static std::string turnTrouble(const BettingEngine& e, const BettingEngine::Turn& t) {
        // Once the round is over no next player is judged, only the closing code: NO_ACTION if
        // betting is finished for good, END_ROUND if more may follow.
        if (e.roundOver()) {
            if (t.nextAction != (e.bettingFinished() ? betting::NO_ACTION : betting::END_ROUND))
                return "a finished round named " + std::to_string(t.nextAction);
            return {};
        }
        if (e.toAct() != t.nextPlayer) return "the turn is not the named player's";
        if (e.folded(t.nextPlayer) || e.stack(t.nextPlayer) == 0)
            return "a turn for who cannot bet";
        const bool owes = e.toCall(t.nextPlayer) > 0;
        if (t.nextAction == betting::TO_OR_NOT && owes) return "90 for a player who owes";
        if (t.nextAction == betting::FOLLOW_OR_NOT && !owes)
            return "91 for a player who owes nothing";
        if (t.toCall != e.toCall(t.nextPlayer)) return "the amount to call is not what is owed";
        return {};
    }

    bool over(const State& s) const { return s.over; }

    std::string check(const State&, const Action&, const State& after) const {
        if (!after.trouble.empty()) return after.trouble;
        const BettingEngine& e = after.engine;
        int64_t held = 0;
        for (int pn = 1; pn <= e.players(); ++pn)
            held += e.stack(pn) + e.contributed(pn);
        if (held != after.total) return "coins not conserved";
        if (after.over) {
            const auto& c = after.contributedAtEnd;
            for (int p = 1; p <= e.players(); ++p) {
                // A player can take from each contributor, himself included, no more than he put
                // in himself. With contributions of 4,000, 2,000 and 4,000, the second can win at
                // most 6,000 and the others 10,000.
                int64_t matched = 0;
                for (int q = 1; q <= e.players(); ++q)
                    matched += std::min(c[q - 1], c[p - 1]);
                if (after.won[p] > matched)
                    return "player " + std::to_string(p) + " won more than he matched";
                if (after.won[p] > 0 && e.folded(p)) return "a folded player won";
            }
        }
        return {};
    }

    std::string describe(const Action& a) const {
        std::ostringstream os;
        os << "act " << static_cast<int>(a.act) << " " << a.amount;
        return os.str();
    }
};

}  // namespace

TEST(BettingPlayout, RandomMatchesConserveCoinsAndEveryPotListMatchesTheLedger) {
    support::playout::Options opt;
    // A fixed seed asks for the same run each time, so a failure can be repeated.
    opt.seed = 29;
    opt.matches = 4000;
    const auto report = support::playout::run(BettingAdapter{}, opt);
    EXPECT_TRUE(report.ok()) << report.failure;
    EXPECT_EQ(report.matches, opt.matches);
    // More moves than matches shows that play went on past the deal and did not just settle antes.
    EXPECT_GT(report.moves, opt.matches);
}
