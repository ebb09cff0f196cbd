/*
 * Plays seeded random matches on the match model and checks the rules after each move. The playout
 * runner deals a state, asks for the legal moves, lets a chooser pick one and applies it; the
 * check then compares the state before the move with the one after it and returns a text that is
 * empty when nothing is broken. Hands, melds and the final results have checks of their own,
 * called from there. Counters filled along the way let the test prove that the random play reached
 * the paths it is meant to cover.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <random>
#include <sstream>

#include "games/phom/rules/PhomSearch.h"
#include "games/phom/rules/PhomUtils.h"
#include "games/phom/rules/U9LaConstants.h"
#include "games/phom/rules/U9LaMatch.h"
#include "games/phom/rules/U9LaRule.h"
#include "support/Playout.h"

namespace {

using u::Cards;
using u::Phom;
using u::PhomUtils;
using u::U9LaConstants;
using u::U9LaMatch;
using u::U9LaRule;
using Kind = U9LaMatch::Kind;

// What the playouts went through, so that a test can tell its paths were taken.
struct Seen {
    // Filled with ++ and read with [], which adds a missing kind with the count 0, so a kind that
    // did not occur reads as zero.
    std::map<Kind, int> moves;
    int uEnds = 0, khanEnds = 0, normalEnds = 0, leaveEnds = 0, changeable = 0, chotEats = 0,
        laoEats = 0;
};

// Random matches on the match model, with the client's own rules checked on every move.
struct PhomPlayout {
    // The test fills these fields by position, so their order matters. `seen` is not owned and may
    // be null, so each use is guarded; being a pointer, it lets the const check methods count.
    int players = 4;
    U9LaMatch::Rules rules;
    bool leaves = false;
    Seen* seen = nullptr;

    // The deck is kept as dealt, for the check that no card is lost or doubled. apply() returns
    // nothing, so the model's refusal is stored here for check() to find.
    struct State {
        U9LaMatch match;
        Cards deck;
        U9LaMatch::Refusal refusal = U9LaMatch::Refusal::NONE;
    };
    using Action = U9LaMatch::Action;

    // Card ids are 0 to 51 and player numbers start at 1. The randomness comes from `rng` alone,
    // so a seed gives the same deals again.
    State deal(std::mt19937_64& rng) const {
        Cards deck(52);
        std::iota(deck.begin(), deck.end(), 0);
        std::shuffle(deck.begin(), deck.end(), rng);
        const int first = std::uniform_int_distribution<int>(1, players)(rng);
        return {U9LaMatch(deck, players, first, rules), deck};
    }
    // LEAVE goes at the end of the list, where the chooser looks for it. It is not added to an
    // empty list, so a state without moves stays without moves.
    std::vector<Action> legal(const State& s) const {
        auto actions = s.match.legalActions();
        if (leaves && !actions.empty())
            actions.push_back({Kind::LEAVE, s.match.currentPlayer(), {}, {}});
        return actions;
    }
    void apply(State& s, const Action& a) const { s.refusal = s.match.apply(a); }
    bool over(const State& s) const { return s.match.over(); }

    std::string check(const State& before, const Action& a, const State& after) const {
        const U9LaMatch& b = before.match;
        const U9LaMatch& m = after.match;
        // Comes first because the checks below take the move as applied.
        if (after.refusal != U9LaMatch::Refusal::NONE) return "a legal move was refused";
        if (seen) ++seen->moves[a.kind];
        if (a.kind != Kind::LEAVE && a.kind != Kind::AUTO_WIN && a.playerNo != b.currentPlayer())
            return "a player moved out of turn";

        // These places together must hold the 52 dealt cards. An eaten card counts in the meld, so
        // it must have gone from the discards, or it would be found twice.
        std::vector<const Cards*> zones = {&m.pile()};
        for (int pn = 1; pn <= players; ++pn) {
            zones.push_back(&m.hand(pn));
            zones.push_back(&m.discards(pn));
            for (const auto& meld : m.melds(pn))
                zones.push_back(&meld.listCards());
        }
        std::string lost = support::playout::checkCardsConserved(zones, after.deck);
        if (!lost.empty()) return lost;

        // The hand check is the costly part, so it runs for players whose hand or number of melds
        // changed. A card sent to a meld changes neither for the meld's owner, which is why a SEND
        // checks every player.
        for (int pn = 1; pn <= players; ++pn) {
            if (m.discards(pn).size() > U9LaMatch::DISCARDS) return "more than four discards";
            // The hands and melds this move changed (and every one at the deal's first move).
            const bool changed = b.hand(pn) != m.hand(pn) ||
                                 b.melds(pn).size() != m.melds(pn).size() || a.kind == Kind::SEND ||
                                 b.lastCard() == -1;
            std::string broken = changed ? checkHand(m, pn) : std::string();
            if (!broken.empty()) return broken;
        }
        // The eaten card is read from the state before the move, since afterwards it lies in a
        // meld. With the two cards of the action it must pass the client's eat test; an eat that
        // fails it is allowed under anLao and counted.
        if (a.kind == Kind::EAT) {
            Cards three = {a.cards[0], a.cards[1], b.lastCard()};
            if (!U9LaRule::IsPhom(three)) {
                if (!rules.anLao) return "an eat the client's eat test refuses";
                if (seen) ++seen->laoEats;
            }
            if (b.previousPlayer() == a.playerNo) return "a player ate his own discard";
            if (seen && m.lastMove().anChot) ++seen->chotEats;
        }
        // The melds include those eaten earlier. With one meld of three, for example, six cards
        // must be left in the hand.
        if (a.kind == Kind::LAY_DOWN) {
            // Other clients count the hand as nine cards less those in the melds.
            size_t inMelds = 0;
            for (const auto& meld : m.melds(a.playerNo))
                inMelds += meld.listCards().size();
            if (m.hand(a.playerNo).size() + inMelds != 9) return "the hand is not nine less melds";
            for (const auto& meld : m.melds(a.playerNo))
                if (!meld.isLAO() && !PhomUtils::isWholePhom(meld.listCards()))
                    return "a laid-down meld is no meld";
        }
        // Looks at every player's melds, since a card may go to anyone's. A meld that has received
        // cards must still be whole with them included.
        if (a.kind == Kind::SEND)
            for (int pn = 1; pn <= players; ++pn)
                for (const auto& meld : m.melds(pn))
                    if (!meld.listCardGuiNoiCuaUserKhac.empty() &&
                        !PhomUtils::isWholePhom(meld.listCards()))
                        return "a card was sent onto a meld it does not fit";
        if (m.over()) return checkEnd(m, a);
        return {};
    }

    // GetListPhom and the change test on one player's hand and melds.
    std::string checkHand(const U9LaMatch& m, int pn) const {
        // A copy is passed to GetListPhom, so comparing it with the match's own hand afterwards
        // shows whether the call altered its argument.
        const Cards hand = m.hand(pn);
        const auto split = U9LaRule::GetListPhom(hand);
        if (hand != m.hand(pn)) return "GetListPhom changed the hand";
        Cards used;
        for (const auto& meld : split) {
            if (!PhomUtils::isWholePhom(meld.listCards())) return "GetListPhom gave no whole meld";
            used.insert(used.end(), meld.listCards().begin(), meld.listCards().end());
        }
        // Sorting puts equal ids side by side. If the split gave 7H 7D 7C and 7H 8H 9H, the id 27
        // would come up twice and be found here.
        std::sort(used.begin(), used.end());
        if (std::adjacent_find(used.begin(), used.end()) != used.end())
            return "GetListPhom gave melds that share a card";
        Cards sortedHand = PhomUtils::sortedDesc(hand);
        // std::includes needs both lists in the same ascending order, so the descending hand is
        // sorted again.
        std::sort(sortedHand.begin(), sortedHand.end());
        if (!std::includes(sortedHand.begin(), sortedHand.end(), used.begin(), used.end()))
            return "GetListPhom gave cards outside the hand";

        // Copies, so that whatever the change tests do to their arguments, the match under test
        // stays as it was.
        std::vector<Phom> melds = m.melds(pn);
        for (auto meld : melds)
            if (meld.cardAnId() == -1 && U9LaRule::CanChangePhom(meld, hand, rules.anLao))
                return "a meld without an eaten card is changeable";
        const bool changeable =
            U9LaRule::checkCanChangePhom(hand, melds, m.laidDown(pn), rules.anLao);
        if (changeable && m.laidDown(pn)) return "a meld of a laid-down player is changeable";
        if (seen && changeable) ++seen->changeable;
        return {};
    }

    std::string checkEnd(const U9LaMatch& m, const Action& a) const {
        const auto& r = m.results();
        // Must come before the rest: the results are indexed by player number and the ranks by
        // place below.
        if (static_cast<int>(r.size()) != players) return "no record for every player";
        std::vector<int> ranks;
        int64_t coins = 0;
        int us = 0;
        for (const auto& x : r) {
            ranks.push_back(x.winrank);
            coins += x.coin;
            us += x.uType > 0;
        }
        std::sort(ranks.begin(), ranks.end());
        // Shared places fail too: sorted ranks 1 2 2 4 break at k = 2, where 3 is expected.
        for (int k = 0; k < players; ++k)
            if (ranks[static_cast<size_t>(k)] != k + 1) return "the places are not 1 to n";
        if (coins != 0) return "the coins do not add up to nothing";
        int available = 0;
        for (int pn = 1; pn <= players; ++pn)
            available += m.available(pn);
        // A U can end the match at any point, so this returns before the test for four discards.
        // There must be exactly one U, and it must belong to the player of the last move, in first
        // place.
        if (a.kind == Kind::DECLARE_U || a.kind == Kind::AUTO_WIN) {
            if (us != 1 || r[static_cast<size_t>(a.playerNo - 1)].winrank != 1)
                return "a U that does not win";
            if (seen) ++(a.kind == Kind::AUTO_WIN ? seen->khanEnds : seen->uEnds);
            return {};
        }
        if (us != 0) return "a U nobody declared";
        // With fewer than two players left the match stops early, so rows with fewer than four
        // discards are allowed.
        if (available < 2) {
            if (seen) ++seen->leaveEnds;
            return {};
        }
        // The client's own end test: everyone still in has four discards.
        for (int pn = 1; pn <= players; ++pn)
            if (m.available(pn) && m.discards(pn).size() != U9LaMatch::DISCARDS)
                return "the match ended before every row had four discards";
        if (seen) ++seen->normalEnds;
        return {};
    }

    // Gives the cards as ids, then for a send the meld id and the first card sent: " ->7:35" is
    // card 35 to meld 7.
    std::string describe(const Action& a) const {
        std::ostringstream os;
        os << "player " << a.playerNo << " kind " << static_cast<int>(a.kind);
        for (int id : a.cards)
            os << ' ' << id;
        for (const auto& e : a.entries)
            os << " ->" << e.id() << ':' << e.listCards().front();
        return os.str();
    }
};

// Random, but as players play: a U is declared more often than not, an eat is taken about
// as often as a draw and mostly into a meld (also under "7"), half the discards keep the
// hand's melds, and a player leaves only now and then.
support::playout::Chooser<PhomPlayout> likeAPlayer =
    [](const PhomPlayout::State& s, const std::vector<U9LaMatch::Action>& a, std::mt19937_64& rng) {
        // roll(n) gives 0 to n - 1, so n must be at least 1. find() gives the first move of a
        // kind, or a.size() if there is none, which is why its results are compared with `end`
        // before use.
        auto roll = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
        auto find = [&](Kind kind) {
            return static_cast<size_t>(
                std::find_if(a.begin(), a.end(), [&](const auto& x) { return x.kind == kind; }) -
                a.begin());
        };
        // LEAVE can be the last entry only. It is taken once in fifty rolls; otherwise `end` drops
        // below it, so that none of the later picks can choose it. legal() adds it to other moves,
        // so at least one remains.
        size_t end = a.size();
        if (a.back().kind == Kind::LEAVE) {
            if (roll(50) == 0) return end - 1;
            --end;
        }
        // A win on offer is taken two times out of three; the rest of the time play goes on, so
        // that matches also run to their normal end.
        for (Kind win : {Kind::AUTO_WIN, Kind::DECLARE_U})
            if (find(win) < end && roll(3) != 0) return find(win);
        if (find(Kind::DRAW) < end && end > 1 && roll(2) == 0) return find(Kind::DRAW);
        // Under anLao the legal eats include some that make no meld. Those that do are gathered
        // here and preferred three times out of four.
        std::vector<size_t> wholeEats;
        for (size_t k = 0; k < end; ++k)
            if (a[k].kind == Kind::EAT &&
                PhomUtils::isWholePhom({a[k].cards[0], a[k].cards[1], s.match.lastCard()}))
                wholeEats.push_back(k);
        if (!wholeEats.empty() && roll(4) != 0)
            return wholeEats[static_cast<size_t>(roll(static_cast<int>(wholeEats.size())))];
        if (find(Kind::DISCARD) < end && roll(2) == 0) {
            // A copy of the hand with its best melds taken out. The highest id left is the highest
            // rank, as ids grow by rank first: of 3S (8) and QS (44), QS is discarded. If that
            // card is not among the legal discards, the random pick below decides.
            Cards spare = s.match.hand(s.match.currentPlayer());
            for (const auto& meld : u::PhomSearch::bestSplit(spare))
                PhomUtils::removeCards(spare, meld);
            if (!spare.empty()) {
                const int worst = *std::max_element(spare.begin(), spare.end());
                for (size_t k = 0; k < end; ++k)
                    if (a[k].kind == Kind::DISCARD && a[k].cards[0] == worst) return k;
            }
        }
        return static_cast<size_t>(roll(static_cast<int>(end)));
    };

// Two to four players under the rules that change play; every match on the same invariants.
TEST(PhomPlayout, RandomMatchesKeepTheClientsRulesToTheirEnd) {
    struct Config {
        int players;
        const char* rules;
        bool leaves;
    };
    const Config configs[] = {{2, "", false},    {3, "", false},   {4, "", false},
                              {4, "2,7", false}, {3, "8", true},   {4, "1,2,3", true},
                              {2, "7,8", true},  {3, "2,9", false}};
    Seen all;
    for (const auto& c : configs) {
        SCOPED_TRACE(std::to_string(c.players) + " players, rules \"" + c.rules + "\"");
        // New for each configuration, so that the checks below speak of its rules alone; the sums
        // in `all` cover what a single configuration may miss.
        Seen seen;
        const PhomPlayout game{c.players, U9LaMatch::Rules::fromText(c.rules), c.leaves, &seen};
        const int matches = 100;
        // The seed depends on the number of players alone: 43, 44 and 45 for two, three and four.
        // A failure therefore repeats on the next run.
        const auto r = support::playout::run(
            game, {.seed = 41u + static_cast<uint64_t>(c.players), .matches = matches},
            likeAPlayer);
        ASSERT_TRUE(r.ok()) << r.failure;
        EXPECT_EQ(r.matches, matches);
        // The expectations come from the parsed rules, not from the text. They work both ways: a
        // path must occur where the rules allow it and must not occur where they forbid it. That
        // it does occur rests on the seed, the 100 matches and the chooser's odds, so a change to
        // one of these can fail the test without any rule being broken.
        EXPECT_EQ(seen.moves[Kind::SEND] > 0, !game.rules.khongGui);
        EXPECT_EQ(seen.laoEats > 0, game.rules.anLao);
        EXPECT_EQ(seen.moves[Kind::LEAVE] > 0, c.leaves);
        for (const auto& [kind, n] : seen.moves)
            all.moves[kind] += n;
        all.uEnds += seen.uEnds;
        all.normalEnds += seen.normalEnds;
        all.leaveEnds += seen.leaveEnds;
        all.changeable += seen.changeable;
        all.chotEats += seen.chotEats;
    }
    // The playouts went through every part of the rules.
    for (Kind kind : {Kind::DRAW, Kind::EAT, Kind::DISCARD, Kind::DECLARE_U, Kind::LAY_DOWN,
                      Kind::SEND, Kind::SKIP_SEND, Kind::LEAVE})
        EXPECT_GT(all.moves[kind], 0) << static_cast<int>(kind);
    // Guards against a chooser or rule change that leaves the checks passing because the path they
    // check is no longer reached.
    EXPECT_GT(all.uEnds, 0);
    EXPECT_GT(all.normalEnds, 0);
    EXPECT_GT(all.leaveEnds, 0);
    EXPECT_GT(all.changeable, 0);
    EXPECT_GT(all.chotEats, 0);
}

}  // namespace
