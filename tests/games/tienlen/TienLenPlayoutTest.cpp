/*
 * Plays random matches of four to their end and checks each move against several judges: the rule
 * class, the client's board and the enumeration of legal plays. A State goes from deal() through
 * rounds of legal(), which lists the moves, and apply(), which makes one; check() then compares
 * the states before and after it. Two more tests take the enumeration alone, against a brute-force
 * search of small hands and on hands with known answers. Seeds are fixed, so a failure can be
 * replayed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>

#include "CardNames.h"
#include "games/tienlen/rules/CombinationUtils.h"
#include "games/tienlen/rules/SmartSelection.h"
#include "games/tienlen/rules/TienLenBoard.h"
#include "games/tienlen/rules/TienLenMNRule.h"
#include "games/tienlen/rules/TienLenPlays.h"
#include "support/Playout.h"

namespace {

using tlmn::Cards;
using tlmn::TienLenPlays;
using R = tlmn::TienLenMNRule;

// Four players to the end of a match, as a server runs it: the holder of the 3 of spades opens
// with it; a player on turn plays or, unless leading, passes; a player who passed is out of
// the round and may only chop with a run of four or more pairs; when everybody else has passed
// since the last play, its player (or, gone out, the next one) leads a new round.
struct TienLenMatch {
    // The four hands, the table and the pile together hold the 52 cards, each once, after every
    // move; check() relies on it.
    struct State {
        Cards hands[4];
        Cards table, pile;
        bool inRound[4] = {true, true, true, true};
        int turn = 0;
        // Stays -1 until the opening play. No pass is offered on an empty table, so the first move
        // sets it before apply() looks for the next leader.
        int lastPlayer = -1;
        int passes = 0;  // since the last play
        // The card the opening play must hold, here id 0, the 3 of spades; -1 once a play is made.
        // Tests for it use >= 0 because 0 is a real card.
        int cardFirstPlay = 0;
        int moves = 0;
        std::vector<int> finished;
    };
    struct Action {
        Cards cards;  // empty: a pass
        bool fromFinder = false;
    };

    State deal(std::mt19937_64& rng) const {
        Cards deck(52);
        std::iota(deck.begin(), deck.end(), 0);
        std::shuffle(deck.begin(), deck.end(), rng);
        State s;
        for (int p = 0; p < 4; ++p) {
            s.hands[p].assign(deck.begin() + 13 * p, deck.begin() + 13 * (p + 1));
            // Just one hand holds id 0, so the turn is set once.
            if (std::count(s.hands[p].begin(), s.hands[p].end(), 0)) s.turn = p;
        }
        return s;
    }

    bool done(const State& s, int p) const {
        return std::count(s.finished.begin(), s.finished.end(), p) > 0;
    }

    std::vector<Action> legal(const State& s) const {
        const Cards& hand = s.hands[s.turn];
        const bool inRound = s.inRound[s.turn];
        std::vector<Action> actions;
        for (Cards& c : TienLenPlays::legalPlays(hand, s.table, inRound, s.cardFirstPlay))
            actions.push_back({std::move(c), false});
        // What the finders and a tapping player's smart selection offer, when the board takes it.
        for (Cards& c : finderPlays(s))
            if (boardAccepts(s, c)) actions.push_back({std::move(c), true});
        // A leader gets no pass: with an empty table there is nothing to pass on, and a round in
        // which nobody played could not end.
        if (!s.table.empty()) actions.push_back({});
        return actions;
    }

    // Each move taps one card of the hand (leading, it and its neighbour), picked by the move
    // number so that a match replays alike.
    std::vector<Cards> finderPlays(const State& s) const {
        const Cards& hand = s.hands[s.turn];
        std::vector<Cards> found;
        // Drops null and empty alike, since finders use either to say they found nothing.
        auto add = [&](const std::optional<Cards>& c) {
            if (c && !c->empty()) found.push_back(*c);
        };
        // The move number turns through both directions and the lengths 6, 8 and 10: move 4 looks
        // for 8 cards from the low end, move 5 for 10 from the high end.
        add(R::getDoiToCheckDoiThong(hand, s.moves % 2 == 1, 6 + 2 * (s.moves % 3)));
        // Sorted first so that cards of one value are neighbours; getDoi steps over cards between
        // partners and would miss pairs otherwise.
        const Cards pairs = R::getDoi(tlmn::CombinationUtils::sortedAsc(hand), true);
        for (size_t i = 0; i + 1 < pairs.size(); i += 2)
            found.push_back({pairs[i], pairs[i + 1]});
        const size_t n = hand.size();
        {
            // The player on turn still holds cards, as nextActive() skips those gone out, so n is
            // not zero. At move 2 with 13 cards the index is 17 % 13 = 4.
            const size_t i = static_cast<size_t>(s.moves * 7 + 3) % n;
            add(R::getTuQuy(hand, R::getCardValue(hand[i])));
            if (!s.table.empty())
                add(tlmn::SmartSelection::selectCardAutomatically({hand[i]}, s.table, hand,
                                                                  s.inRound[s.turn]));
            else if (n > 2)
                add(tlmn::SmartSelection::
                        arrangeRaiseCardWhenDontHaveCurrentCardAndHaveTwoSelectedCards(
                            {hand[i], hand[(i + 1) % n]}, hand)
                            .raise);
        }
        return found;
    }

    // The client's judge of the same play, on a board in the same state.
    bool boardAccepts(const State& s, Cards cards) const {
        tlmn::TienLenBoard board;
        board.user1 = std::make_shared<tlmn::TienLenUser>();
        board.currentPlayer = 1;
        board.currentCards = s.table;
        tlmn::TienLenUser me;
        me.isInRound = s.inRound[s.turn];
        me.isFirstPlay = s.cardFirstPlay >= 0;
        me.cardFirstPlay = s.cardFirstPlay;
        return board.checkCardsToDown(cards, &me);
    }

    // Players who have passed are visited too, since they may still chop. The loop runs to 4 so
    // that p itself comes last.
    int nextActive(const State& s, int p) const {
        for (int k = 1; k <= 4; ++k)
            if (!done(s, (p + k) % 4)) return (p + k) % 4;
        return p;
    }

    void apply(State& s, const Action& a) const {
        const int p = s.turn;
        ++s.moves;
        if (a.cards.empty()) {
            s.inRound[p] = false;
            ++s.passes;
        } else {
            for (int c : a.cards)
                R::removeAnCardInArr(s.hands[p], c);
            // The beaten cards move to the pile before the table is overwritten; otherwise the
            // card count in check() would come up short.
            s.pile.insert(s.pile.end(), s.table.begin(), s.table.end());
            s.table = a.cards;
            s.lastPlayer = p;
            s.passes = 0;
            s.cardFirstPlay = -1;
            s.inRound[p] = true;
            if (s.hands[p].empty()) s.finished.push_back(p);
        }
        if (over(s)) return;
        // Counts the players who must pass before the round ends. With nobody out it is 4 - 0 - 1
        // = 3. If the last player has just gone out first, finished already counts him, so it is 4
        // - 1 - 0 = 3.
        const int others =
            4 - static_cast<int>(s.finished.size()) - (done(s, s.lastPlayer) ? 0 : 1);
        if (s.passes >= others) {  // everybody else passed: a new round
            s.pile.insert(s.pile.end(), s.table.begin(), s.table.end());
            s.table.clear();
            s.passes = 0;
            std::fill(std::begin(s.inRound), std::end(s.inRound), true);
            s.turn = done(s, s.lastPlayer) ? nextActive(s, s.lastPlayer) : s.lastPlayer;
        } else {
            s.turn = nextActive(s, p);
        }
    }

    bool over(const State& s) const { return s.finished.size() >= 3; }

    // Returns "" for a good move, else the reason. The play is judged against the state before it,
    // as the table afterwards already holds the play itself.
    std::string check(const State& before, const Action& a, const State& after) const {
        Cards deck(52);
        std::iota(deck.begin(), deck.end(), 0);
        std::string lost = support::playout::checkCardsConserved(
            {&after.hands[0], &after.hands[1], &after.hands[2], &after.hands[3], &after.table,
             &after.pile},
            deck);
        if (!lost.empty()) return lost;
        const int p = before.turn;
        if (a.cards.empty()) return before.table.empty() ? "passed on an empty table" : "";

        for (int c : a.cards)
            if (!std::count(before.hands[p].begin(), before.hands[p].end(), c))
                return "played a card not in the hand";
        if (R::getType(a.cards) == 0) return "no play type";
        // Copies, because checkToDown sorts both lists in place.
        Cards table = before.table, play = a.cards;
        if (!table.empty() && !R::checkToDown(table, play)) return "does not beat the table";
        if (!before.inRound[p] && !(R::getType(a.cards) == R::DOITHONG && a.cards.size() >= 8))
            return "out of the round, and no chop";
        if (before.cardFirstPlay >= 0 &&
            !std::count(a.cards.begin(), a.cards.end(), before.cardFirstPlay))
            return "the opening play lacks the 3 of spades";
        if (a.fromFinder) {
            auto all = TienLenPlays::legalPlays(before.hands[p], before.table, before.inRound[p],
                                                before.cardFirstPlay);
            // The enumeration lists its plays highest card first, while finders may answer lowest
            // first; without this sort the same play would count as missed.
            Cards sorted = a.cards;
            std::sort(sorted.rbegin(), sorted.rend());
            if (std::find(all.begin(), all.end(), sorted) == all.end())
                return "a finder's play that the enumeration of plays misses";
        }
        return "";
    }

    std::string describe(const Action& a) const {
        return a.cards.empty() ? "pass" : "play " + tlmntest::names(a.cards);
    }
};

// 2,000 matches in four runs of their own seeds, which the test runner spreads over its cores.
class TienLenPlayout : public ::testing::TestWithParam<uint64_t> {};

TEST_P(TienLenPlayout, RandomMatchesEndWithLegalPlaysOnly) {
    const auto report = support::playout::run(TienLenMatch{}, {.seed = GetParam(), .matches = 500});
    EXPECT_TRUE(report.ok()) << report.failure;
    EXPECT_EQ(report.matches, 500);
}
INSTANTIATE_TEST_SUITE_P(FourSeeds, TienLenPlayout, ::testing::Values(18, 19, 20, 21));

TEST(TienLenPlays, TheEnumerationMatchesTheJudgeOnEverySubset) {
    std::mt19937_64 rng(7);
    const std::vector<Cards> tables = {{},
                                       tlmntest::cards("9S"),
                                       tlmntest::cards("2C"),
                                       tlmntest::cards("6S 6D"),
                                       tlmntest::cards("2S 2D"),
                                       tlmntest::cards("8C 8D 8H"),
                                       tlmntest::cards("5S 6S 7S 8S"),
                                       tlmntest::cards("6S 6C 6D 6H"),
                                       tlmntest::cards("4S 4C 5S 5C 6S 6C"),
                                       tlmntest::cards("4S 4C 5S 5C 6S 6C 7S 7C")};
    for (int round = 0; round < 10; ++round) {
        Cards deck(52);
        std::iota(deck.begin(), deck.end(), 0);
        std::shuffle(deck.begin(), deck.end(), rng);
        // Hands grow from 8 to 12 cards and start over: round 7 deals 8 + 7 % 5 = 10, which makes
        // 1,023 subsets to judge.
        const Cards hand(deck.begin(), deck.begin() + 8 + round % 5);
        for (const Cards& table : tables)
            for (bool inRound : {true, false}) {
                std::set<Cards> judged;
                const size_t n = hand.size();
                // Each bit of the mask stands for one card of the hand; starting at 1 leaves out
                // the empty set, which is a pass and not a play.
                for (uint32_t mask = 1; mask < (1u << n); ++mask) {
                    Cards subset;
                    for (size_t i = 0; i < n; ++i)
                        if (mask & (1u << i)) subset.push_back(hand[i]);
                    if (TienLenPlays::isLegal(subset, table, inRound)) {
                        std::sort(subset.rbegin(), subset.rend());
                        judged.insert(subset);
                    }
                }
                const auto listed = TienLenPlays::legalPlays(hand, table, inRound);
                ASSERT_EQ(std::set<Cards>(listed.begin(), listed.end()), judged)
                    << tlmntest::names(hand) << " on " << tlmntest::names(table);
                // The sets compared above would hide a play listed twice; the sizes show it.
                ASSERT_EQ(listed.size(), judged.size());  // each play once
            }
    }
}

TEST(TienLenPlays, OutOfTheRoundOnlyLongRunsOfPairsAndTheOpeningCard) {
    // The 9s cannot lengthen a run because the hand has no 8s, and 2H has no partner.
    const Cards hand = tlmntest::cards("3S 3C 4S 4C 5S 5C 6S 6C 7S 7C 2H 9D 9H");
    for (const Cards& play : TienLenPlays::legalPlays(hand, {}, false)) {
        EXPECT_EQ(R::getType(play), R::DOITHONG) << tlmntest::names(play);
        EXPECT_GE(play.size(), 8u);
    }
    // Runs of 4 and 5 pairs: 3-6, 4-7 (each 2^4 suit choices... here one pair per value), 3-7.
    EXPECT_EQ(TienLenPlays::legalPlays(hand, {}, false).size(), 3u);
    const auto opening = TienLenPlays::legalPlays(hand, {}, true, 0);
    EXPECT_FALSE(opening.empty());
    for (const Cards& play : opening)
        EXPECT_TRUE(std::count(play.begin(), play.end(), 0));
    // Without the required card in the hand there is no opening play at all.
    EXPECT_TRUE(TienLenPlays::legalPlays(tlmntest::cards("4S 5S"), {}, true, 0).empty());
    // A hand of 17 cards is refused with an exception, not answered with an empty list.
    EXPECT_THROW(TienLenPlays::legalPlays(Cards(17, 1), {}, true), std::invalid_argument);
}

}  // namespace
