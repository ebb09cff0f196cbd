/*
 * Fixed hands and seeded random deals take SamLocMatch through the deal, refused moves, rounds and
 * the end of a match. deckOf turns hands written as text into a full deck, and because the match
 * deals ten cards per player from the front, a test knows what each player holds. The tests share
 * no match: each builds its own and moves it on with play and pass, so the moves have to follow
 * the turn order. The last test checks legalPlays against bySubsets, a brute-force search that
 * asks SamLocRule about the subsets of a hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <random>
#include <stdexcept>

#include "SamLocTestCards.h"
#include "games/samloc/rules/SamLocMatch.h"
#include "games/samloc/rules/SamLocRule.h"

namespace {

using samloc::CardList;
using samloc::SamLocMatch;
using samloctest::cards;
using R = SamLocMatch::Refusal;

// The given hands in order, then the rest of the deck.
CardList deckOf(const std::vector<std::string>& hands) {
    // Each text has to name exactly ten cards to land on one player: with nine in the first,
    // player 0 would also get the first card of the second.
    CardList deck;
    for (const auto& h : hands) {
        const CardList c = cards(h);
        deck.insert(deck.end(), c.begin(), c.end());
    }
    // The filler goes in by ascending id and skips ids already placed, so the deck has 52
    // different cards as long as the hands share none.
    for (int id = 0; id < 52; ++id)
        if (std::find(deck.begin(), deck.end(), id) == deck.end()) deck.push_back(id);
    return deck;
}

// Player 2 holds one suit with an unbroken run from 3 to J and a lone K, which the count of legal
// plays below depends on.
const std::vector<std::string> kHands = {
    "3s 3c 5s 7s 9s Js Ks 2s 4h 6h",
    "4s 4c 6s 8s 10s Qs As 2c 5h 7h",
    "3d 5d 7d 9d Jd Kd 4d 6d 8d 10d",
};

TEST(SamLocMatch, DealsTenCardsEachAndKeepsTheRest) {
    SamLocMatch m(deckOf(kHands), 3, 1);
    EXPECT_EQ(m.players(), 3);
    EXPECT_EQ(m.hand(0), cards(kHands[0]));
    EXPECT_EQ(m.hand(2), cards(kHands[2]));
    // Three hands of ten leave 52 - 30 = 22 cards.
    EXPECT_EQ(m.undealt().size(), 22u);
    EXPECT_EQ(m.turn(), 1);
    EXPECT_TRUE(m.isFreeRound());
    EXPECT_FALSE(m.isOver());
    EXPECT_EQ(m.winner(), -1);
}

TEST(SamLocMatch, RefusesABadDeal) {
    CardList deck = deckOf(kHands);
    EXPECT_THROW(SamLocMatch(deck, 1, 0), std::invalid_argument);
    // Five hands would need only 50 cards, so this is refused for the number of players and not
    // for a short deck.
    EXPECT_THROW(SamLocMatch(deck, 5, 0), std::invalid_argument);
    // Players count from 0, so with three of them the first to move can be 2 at most.
    EXPECT_THROW(SamLocMatch(deck, 3, 3), std::invalid_argument);
    // 29 cards are one short of three full hands.
    EXPECT_THROW(SamLocMatch(CardList(deck.begin(), deck.begin() + 29), 3, 0),
                 std::invalid_argument);
    CardList twice = deck;
    // The deck still has 52 entries, so only a check for repeated ids can refuse it.
    twice[1] = twice[0];
    EXPECT_THROW(SamLocMatch(twice, 2, 0), std::invalid_argument);
    CardList faceDown = deck;
    faceDown[0] = 53;
    EXPECT_THROW(SamLocMatch(faceDown, 2, 0), std::invalid_argument);
}

TEST(SamLocMatch, ARoundEndsWhenAllOthersPassedAndItsLastPlayerLeads) {
    SamLocMatch m(deckOf(kHands), 3, 0);
    EXPECT_EQ(m.checkPass(0), R::MUST_LEAD);  // the first player opens the match
    ASSERT_EQ(m.play(0, cards("3s")), R::NONE);
    EXPECT_EQ(m.turn(), 1);
    ASSERT_EQ(m.pass(1), R::NONE);
    EXPECT_FALSE(m.isInRound(1));
    EXPECT_EQ(m.turn(), 2);
    ASSERT_EQ(m.play(2, cards("5d")), R::NONE);
    EXPECT_EQ(m.turn(), 0);  // the player who passed is skipped
    // Player 1 does hold the ace, but the turn is checked before the cards.
    EXPECT_EQ(m.play(1, cards("As")), R::NOT_YOUR_TURN);
    ASSERT_EQ(m.play(0, cards("7s")), R::NONE);
    EXPECT_EQ(m.turn(), 2);
    EXPECT_EQ(m.currentCards(), cards("7s"));
    EXPECT_EQ(m.lastPlayer(), 0);

    ASSERT_EQ(m.pass(2), R::NONE);  // everyone else is out: the round ends
    EXPECT_TRUE(m.isFreeRound());
    EXPECT_EQ(m.turn(), 0);
    for (int p = 0; p < 3; ++p)
        EXPECT_TRUE(m.isInRound(p));
    EXPECT_EQ(m.checkPass(0), R::MUST_LEAD);
    EXPECT_EQ(m.pass(0), R::MUST_LEAD);
    // The played cards build up over the whole match in the order they were laid, and the end of a
    // round does not clear them.
    EXPECT_EQ(m.playedCards(), cards("3s 5d 7s"));
}

TEST(SamLocMatch, ThePlayerWhoBeatLastLeadsTheNextRound) {
    SamLocMatch m(deckOf(kHands), 2, 0);
    ASSERT_EQ(m.play(0, cards("Js")), R::NONE);
    ASSERT_EQ(m.play(1, cards("Qs")), R::NONE);
    // With two players one pass ends the round, and lastPlayer still names player 1 although no
    // cards are in force any more.
    ASSERT_EQ(m.pass(0), R::NONE);
    EXPECT_TRUE(m.isFreeRound());
    EXPECT_EQ(m.turn(), 1);
    EXPECT_EQ(m.lastPlayer(), 1);
}

TEST(SamLocMatch, RefusedMovesChangeNothing) {
    SamLocMatch m(deckOf(kHands), 3, 0);
    ASSERT_EQ(m.play(0, cards("9s")), R::NONE);
    // The reasons have an order. Js is in player 0's hand, yet the turn decides; 4s 6s would not
    // beat 9s either, yet the missing type is reported first. The ace given twice counts as not in
    // hand because player 1 holds just one.
    struct Case {
        int player;
        CardList cards;
        R why;
    };
    const Case cases[] = {
        {0, cards("Js"), R::NOT_YOUR_TURN},
        {1, cards("3d"), R::NOT_IN_HAND},
        {1, {cards("As")[0], cards("As")[0]}, R::NOT_IN_HAND},
        {1, {53}, R::NOT_IN_HAND},
        {1, cards("4s 6s"), R::NO_PLAY_TYPE},
        {1, {}, R::NO_PLAY_TYPE},
        {1, cards("8s"), R::DOES_NOT_BEAT},
        {1, cards("4s 4c"), R::DOES_NOT_BEAT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.cards));
        // A copy taken per case shows that neither checkPlay nor the refused play moved the turn,
        // the hand or the cards in force.
        const SamLocMatch before = m;
        EXPECT_EQ(m.checkPlay(c.player, c.cards), c.why);
        EXPECT_EQ(m.play(c.player, c.cards), c.why);
        EXPECT_EQ(m.hand(c.player), before.hand(c.player));
        EXPECT_EQ(m.turn(), before.turn());
        EXPECT_EQ(m.currentCards(), before.currentCards());
    }
    EXPECT_EQ(m.pass(2), R::NOT_YOUR_TURN);
    // A legal move still goes through after all the refusals: it is still player 1's turn and 10s
    // beats the 9s on the table.
    EXPECT_EQ(m.play(1, cards("10s")), R::NONE);
}

TEST(SamLocMatch, LegalPlaysAreTheSubsetsThatBeat) {
    SamLocMatch m(deckOf(kHands), 3, 0);
    ASSERT_EQ(m.play(0, cards("Ks")), R::NONE);
    // The comparison includes the order: 2c comes before As because the plays are built from the
    // hand sorted by descending id.
    EXPECT_EQ(m.legalPlays(), (std::vector<CardList>{cards("2c"), cards("As")}));

    SamLocMatch open(deckOf(kHands), 3, 2);
    const auto plays = open.legalPlays();  // a free round: every play the hand holds
    // Nine ranks in a row give 7 straights of three cards, 6 of four, and so on down to 1 of nine:
    // 7+6+5+4+3+2+1 = 28. The K joins none of them, as the hand has no Q.
    EXPECT_EQ(plays.size(), 10u + 28u);    // ten singles, and the straights within 3 to J
    EXPECT_NE(std::find(plays.begin(), plays.end(), cards("Jd 10d 9d 8d 7d 6d 5d 4d 3d")),
              plays.end());
}

TEST(SamLocMatch, TheMatchEndsWhenAHandIsEmpty) {
    // Player 0 gets a straight from 3 to Q, so a single play empties the hand.
    SamLocMatch m(deckOf({"3s 4c 5d 6h 7s 8c 9d 10h Js Qc", "2s 2c 2d 2h As Ac Ad Ah Ks Kc"}), 2,
                  0);
    ASSERT_EQ(m.play(0, m.hand(0)), R::NONE);
    EXPECT_TRUE(m.isOver());
    EXPECT_EQ(m.winner(), 0);
    EXPECT_TRUE(m.hand(0).empty());
    // The end of the match is reported before anything else is looked at, even for a card the
    // player holds.
    EXPECT_EQ(m.play(1, cards("2s")), R::MATCH_OVER);
    EXPECT_EQ(m.pass(1), R::MATCH_OVER);
    EXPECT_TRUE(m.legalPlays().empty());
}

}  // namespace

namespace {

// Every subset of the hand of the player to move that has a type and beats the play in force.
std::vector<CardList> bySubsets(const SamLocMatch& m) {
    CardList hand = m.hand(m.turn());
    // The sort fixes the order of the result as well as the cards inside each play, and the test
    // compares both with legalPlays.
    std::sort(hand.begin(), hand.end(), std::greater<>());
    std::vector<CardList> plays;
    // Bit i of the mask picks hand[i]; starting at 1 leaves out the empty set, and a full hand of
    // ten gives 1023 masks. Mask 5, for example, picks hand[0] and hand[2].
    for (unsigned mask = 1; mask < (1u << hand.size()); ++mask) {
        CardList set;
        for (size_t i = 0; i < hand.size(); ++i)
            if (mask & (1u << i)) set.push_back(hand[i]);
        // checkToDown works on copies, so the set stored below keeps its descending order whatever
        // the call does with its arguments.
        CardList table = m.currentCards(), cards = set;
        if (samloc::SamLocRule::getType(set) == 0) continue;
        if (!m.isFreeRound() && !samloc::SamLocRule::checkToDown(table, cards)) continue;
        plays.push_back(set);
    }
    return plays;
}

TEST(SamLocMatch, LegalPlaysAreExactlyTheSubsetsThatMayBePlayed) {
    // The fixed seed repeats the same deals on each run with the same standard library.
    std::mt19937_64 rng(8);
    CardList deck(52);
    std::iota(deck.begin(), deck.end(), 0);
    for (int i = 0; i < 120; ++i) {
        std::shuffle(deck.begin(), deck.end(), rng);
        SamLocMatch m(deck, 2, 0);
        ASSERT_EQ(m.legalPlays(), bySubsets(m));
        const auto opening = m.legalPlays();
        // The opening list cannot be empty, since a single card is a play in a free round, so
        // size() - 1 does not wrap around.
        ASSERT_EQ(
            m.play(0, opening[std::uniform_int_distribution<size_t>(0, opening.size() - 1)(rng)]),
            R::NONE);
        // An opening straight of ten cards ends the match at once and leaves no reply to compare.
        if (m.isOver()) continue;
        ASSERT_EQ(m.legalPlays(), bySubsets(m)) << ::testing::PrintToString(m.currentCards());
    }
}

}  // namespace
