/*
 * SamLocPlayout adapts SamLocMatch to the shared playout runner, which plays random matches
 * through it and reports the first broken rule as text. A state holds the match, the deck it was
 * dealt from and a separate record of passes; legal lists the moves, apply makes one, and check
 * compares the states before and after it. check relies on apply having updated the pass record
 * and the stored refusal. The tests run it for two, three and four players with random choices,
 * and once with players who prefer to pass.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <sstream>

#include "games/samloc/rules/SamLocMatch.h"
#include "games/samloc/rules/SamLocRule.h"
#include "support/Playout.h"

namespace {

using samloc::CardList;
using samloc::SamLocMatch;
using samloc::SamLocRule;

// Random matches of two to four players with legal moves only: every play is a subset of the
// hand, and passing whenever it is allowed. The adapter keeps its own record of who passed in
// the round, so the round rules are checked against it rather than against the match itself.
struct SamLocPlayout {
    // The tests set this through SamLocPlayout{n}, which works only while the struct stays an
    // aggregate without constructors.
    int players = 4;

    struct State {
        SamLocMatch match;
        // Kept as dealt, so that check can compare the cards in all zones with it after a move.
        CardList deck;
        std::vector<bool> passed;  // in the current round, by the moves made
        // apply stores the answer of the match here because it returns nothing itself; check reads
        // it first.
        SamLocMatch::Refusal refusal = SamLocMatch::Refusal::NONE;
    };
    struct Action {
        int player = 0;
        bool pass = false;
        CardList cards;
    };

    State deal(std::mt19937_64& rng) const {
        CardList deck(52);
        std::iota(deck.begin(), deck.end(), 0);
        std::shuffle(deck.begin(), deck.end(), rng);
        // The starter comes from the same generator as the shuffle, so one seed fixes both.
        const int first = std::uniform_int_distribution<int>(0, players - 1)(rng);
        return {SamLocMatch(deck, players, first), deck, std::vector<bool>(players, false)};
    }
    std::vector<Action> legal(const State& s) const {
        std::vector<Action> actions;
        const int p = s.match.turn();
        for (auto& cards : s.match.legalPlays())
            actions.push_back({p, false, std::move(cards)});
        // The pass goes in last, and the pass-first chooser below relies on that by looking only
        // at the back of the list.
        if (s.match.checkPass(p) == SamLocMatch::Refusal::NONE) actions.push_back({p, true, {}});
        return actions;
    }
    void apply(State& s, const Action& a) const {
        s.refusal = a.pass ? s.match.pass(a.player) : s.match.play(a.player, a.cards);
        if (a.pass) s.passed[a.player] = true;
        // A free round after a move means a new round has begun, so the record is cleared. At that
        // point after.passed is all false, and check has to use before.passed to see who had
        // passed.
        if (s.match.isFreeRound()) s.passed.assign(players, false);
    }
    bool over(const State& s) const { return s.match.isOver(); }

    std::string check(const State& before, const Action& a, const State& after) const {
        const SamLocMatch& b = before.match;
        const SamLocMatch& m = after.match;
        // This comes first because the checks below assume that the move took place.
        if (after.refusal != SamLocMatch::Refusal::NONE) return "a legal move was refused";
        // Played cards, undealt cards and the hands together have to be the dealt deck again, with
        // nothing lost or doubled.
        std::vector<const CardList*> zones = {&m.playedCards(), &m.undealt()};
        for (int p = 0; p < players; ++p)
            zones.push_back(&m.hand(p));
        std::string lost = support::playout::checkCardsConserved(zones, after.deck);
        if (!lost.empty()) return lost;
        if (a.player != b.turn()) return "a player moved out of turn";
        if (before.passed[a.player]) return "a player who passed played again in the round";
        if (a.pass) {
            if (b.isFreeRound()) return "the leader of a free round passed";
        } else {
            if (SamLocRule::getType(a.cards) == 0) return "a play with no type";
            CardList table = b.currentCards(), cards = a.cards;
            if (!b.isFreeRound() && !SamLocRule::checkToDown(table, cards))
                return "a play that does not beat the play in force";
            // For example, a hand of 7 after a play of 3 has to come from a hand of 10.
            if (m.hand(a.player).size() + a.cards.size() != b.hand(a.player).size())
                return "the cards played did not leave the hand";
            if (!m.isOver() && m.currentCards() != cards) return "the play is not in force";
        }
        // A finished match returns here, since the turn and round rules below apply only while it
        // goes on.
        if (m.isOver()) {
            // Only the player who just moved can win, so an ending caused by a pass fails here
            // too.
            if (m.winner() != a.player || !m.hand(a.player).empty())
                return "the match ended without an empty hand";
            return {};
        }
        for (int p = 0; p < players; ++p)
            if (m.hand(p).empty()) return "a hand is empty and the match goes on";
        // Only passes end a round: after a play someone else is always still in it.
        if (!a.pass && m.isFreeRound()) return "a play ended the round";
        // The pass just made counts as well. With three players, if 0 has the play in force and 1
        // passed earlier, a pass by 2 ends the round: before.passed holds 1, the action supplies
        // 2, and 0 has to lead.
        if (!b.isFreeRound() && m.isFreeRound()) {
            // The round ended: everyone but the player of the play in force passed.
            for (int p = 0; p < players; ++p)
                if (p != b.lastPlayer() && !(before.passed[p] || (a.pass && p == a.player)))
                    return "a round ended before everyone else passed";
            if (m.turn() != b.lastPlayer()) return "the round's last player does not lead";
        }
        // This check also guards the loop below: it proves that at least one entry of passed is
        // false, so the search for the next player stops.
        if (after.passed[m.turn()]) return "the turn came to a player who passed";
        if (!m.isFreeRound()) {
            // With four players, a move by 1 and an earlier pass by 2, the search starts at 2,
            // skips it and expects 3; the modulo takes it from 3 back to 0.
            int next = (a.player + 1) % players;
            while (after.passed[next])
                next = (next + 1) % players;
            if (m.turn() != next) return "the turn skipped a player still in the round";
        }
        if (m.isFreeRound() && m.checkPass(m.turn()) != SamLocMatch::Refusal::MUST_LEAD)
            return "the leader of a free round may pass";
        return {};
    }
    // A play of ids 14 and 15 by player 2 reads "player 2 plays 14 15", and a pass has no ids to
    // add.
    std::string describe(const Action& a) const {
        std::ostringstream os;
        os << "player " << a.player << (a.pass ? " passes" : " plays");
        for (int id : a.cards)
            os << ' ' << id;
        return os.str();
    }
};

class SamLocPlayoutByPlayers : public ::testing::TestWithParam<int> {};

TEST_P(SamLocPlayoutByPlayers, RandomMatchesFollowTheRoundRulesToTheirEnd) {
    const int players = GetParam();
    // Adding the number of players gives each parameter its own seed: 29, 30 and 31.
    const auto r =
        support::playout::run(SamLocPlayout{players}, {.seed = 27u + players, .matches = 1000});
    EXPECT_TRUE(r.ok()) << r.failure;
    // Checking the count as well makes sure the run got through all its matches and did not just
    // end without a failure.
    EXPECT_EQ(r.matches, 1000);
}

INSTANTIATE_TEST_SUITE_P(TwoToFour, SamLocPlayoutByPlayers, ::testing::Values(2, 3, 4));

// A match of players who always pass when they may runs into round ends all the time.
TEST(SamLocPlayout, PlayersWhoPassWheneverTheyMayStillEndTheMatch) {
    support::playout::Chooser<SamLocPlayout> passFirst =
        [](const SamLocPlayout::State&, const std::vector<SamLocPlayout::Action>& actions,
           std::mt19937_64& rng) {
            // The pass is the last entry if there is one, so its index is size() - 1. Without one
            // the player leads a round and picks a random play, which keeps the match moving
            // towards an empty hand.
            if (actions.back().pass) return actions.size() - 1;
            return std::uniform_int_distribution<size_t>(0, actions.size() - 1)(rng);
        };
    const auto r = support::playout::run(SamLocPlayout{3}, {.seed = 9, .matches = 300}, passFirst);
    EXPECT_TRUE(r.ok()) << r.failure;
}

}  // namespace
