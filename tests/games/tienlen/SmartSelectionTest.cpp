#include "games/tienlen/rules/SmartSelection.h"

#include <gtest/gtest.h>

#include "CardNames.h"

namespace {

using tlmn::Cards;
using tlmn::SmartSelection;
using tlmntest::card;
using tlmntest::cards;
using tlmntest::names;
using Kind = SmartSelection::Completion::Kind;

std::string shown(const std::optional<Cards>& found) {
    return found ? names(*found) : "null";
}

TEST(SmartSelectionAnswer, ATappedCardCompletesTheAnswerToTheTable) {
    struct Row {
        const char* table;
        const char* hand;
        const char* selected;
        bool inRound;
        const char* raised;
    };
    const Row rows[] = {
        // Pairs: neighbours in id order, the lower neighbour first; the top must beat.
        {"7S 7C", "3S 9S 9D 9H KC", "9H", true, "9D 9H"},
        {"7S 7C", "3S 9S 9D 9H KC", "9S", true, "9S 9D"},
        {"7S 7C", "3S 9S 9D 9H KC", "9D", true, "9S 9D"},
        {"KC KH", "KS KD 3S", "KD", true, "null"},
        {"AS AC", "2S 2D 3S", "2D", true, "2S 2D"},
        {"7S 7C", "3S 9S 9D 9H KC", "9S 9D", true, "null"},  // only for one selected card
        // Triples.
        {"5S 5C 5D", "3S 8S 8C 8D 8H", "8H", true, "8C 8D 8H"},
        {"2S 2C 2D", "AS AC AD AH", "AS", true, "null"},
        // Straights: the top keeps its suit, the cards below spend the lowest suits.
        {"3S 4S 5D", "4S 5H 6C 6H 7D", "5H", true, "5H 6C 7D"},
        {"3S 4S 5D", "4S 5H 6C 6H 7D", "4S", true, "4S 5H 6H"},
        {"3S 4S 5D", "3C 4C 5C", "4C", true, "null"},
        {"8S 9S 10S JS", "9C 10C JC QC KC AC", "10C", true, "10C JC QC KC"},
        {"8S 9S 10S JS", "9C 10C JC QC KC AC", "AC", true, "JC QC KC AC"},
        // A single 2: a four-pair run when the hand has one, else four of a kind or a
        // three-pair run while in the round.
        {"2H", "3S 3C 4S 4C 5S 5C 9S JS", "4C", true, "3S 3C 4S 4C 5S 5C"},
        {"2H", "3S 3C 4S 4C 5S 5C 9S JS", "4C", false, "null"},
        {"2H", "6S 6C 7S 7C 8S 8C 9S 9C JS JC JD JH", "JD", true, "null"},
        {"2H", "6S 6C 7S 7C 8S 8C 9S 9C JS JC JD JH", "7C", true, "6S 6C 7S 7C 8S 8C 9S 9C"},
        {"2H", "6S 6C 7S 7C 8S 8C 9S 9C JS JC JD JH", "7C", false, "6S 6C 7S 7C 8S 8C 9S 9C"},
        {"2H", "3S 3C 4S 4C 5S 5C JS JC JD JH", "JD", true, "JS JC JD JH"},
        {"2H", "JS JC JD JH", "JD", false, "null"},
        // Two 2s: a four-pair run, or four of a kind in the round; never three pairs.
        {"2S 2H", "3S 3C 4S 4C 5S 5C 9S", "4C", true, "null"},
        {"2S 2H", "9S 9C 9D 9H", "9D", true, "9S 9C 9D 9H"},
        // Four of a kind: only a higher four.
        {"7S 7C 7D 7H", "8S 8C 8D 8H", "8D", true, "8S 8C 8D 8H"},
        {"9S 9C 9D 9H", "8S 8C 8D 8H", "8D", true, "null"},
        // Three pairs: four pairs, four of a kind, or a higher three-pair run.
        {"5S 5C 6S 6C 7S 7C", "3S 3C 3D 3H 8S 8C 9S 9C 10S 10C", "3D", true, "3S 3C 3D 3H"},
        {"5S 5C 6S 6C 7S 7C", "8S 8C 9S 9C 10S 10C", "9C", true, "8S 8C 9S 9C 10S 10C"},
        {"5S 5C 6S 6C 7S 7C", "8S 8C 9S 9C 10S 10C", "9C", false, "null"},
        // Four or more pairs: a higher four-pair run, also out of the round.
        {"3S 3C 4S 4C 5S 5C 6S 6C", "4D 4H 5D 5H 6D 6H 7S 7C", "5D", false,
         "4D 4H 5D 5H 6D 6H 7S 7C"},
        // Nothing answers a single card or four 2s.
        {"9S", "9C 9D 10S", "9D", true, "null"},
        {"2S 2C 2D 2H", "3S 3C 4S 4C 5S 5C 6S 6C", "4C", true, "null"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.table) + " / " + r.selected + (r.inRound ? "" : " (out)"));
        EXPECT_EQ(shown(SmartSelection::selectCardAutomatically(cards(r.selected), cards(r.table),
                                                                cards(r.hand), r.inRound)),
                  r.raised);
    }
}

TEST(SmartSelectionLead, TwoCardsCompleteIntoTheLongestOrStrongestLead) {
    struct Row {
        const char* what;
        const char* hand;
        const char* selected;
        bool tried;
        const char* raised;
    };
    const Row rows[] = {
        {"straight grows from the lowest", "3D 4C 5S 6S 7H 9C JD", "5S 6S", true, "3D 4C 5S 6S 7H"},
        {"straight grows only from the ends of the pool", "3D 5S 6S 7H 9C JD KS", "6S 7H", true,
         "null"},
        {"three of a value", "8S 8D 8H 3S 5C", "8S 8H", true, "8S 8D 8H"},
        {"four of a value", "8S 8C 8D 8H 3S", "8H 8C", true, "8S 8C 8D 8H"},
        {"a pair alone gives nothing", "8S 8D 3S 5C", "8S 8D", true, "null"},
        {"three pairs", "8S 8C 9S 9C 10S 10C 3S", "8C 9S", true, "8S 8C 9S 9C 10S 10C"},
        {"three pairs, but four of the selected value", "8S 8C 8D 8H 9S 9C 10S 10C", "8S 8D", true,
         "8S 8C 8D 8H"},
        {"selected cards take the places of their values", "3S 3C 3D 4S 4C 5S 5C 6S 6C KH", "3D 6C",
         true, "3D 3C 4S 4C 5S 5C 6S 6C"},
        {"2s make no straight", "AS 2S 3S 4S KS", "AS 2S", true, "null"},
        {"one card selected", "3D 4C 5S", "5S", false, "null"},
        {"a hand of two", "3D 4C", "3D 4C", false, "null"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        const auto lead =
            SmartSelection::arrangeRaiseCardWhenDontHaveCurrentCardAndHaveTwoSelectedCards(
                cards(r.selected), cards(r.hand));
        EXPECT_EQ(lead.tried, r.tried);
        EXPECT_EQ(shown(lead.raise), r.raised);
    }
}

TEST(SmartSelectionLead, WithPairsTheStraightLeavesCardsForAnother) {
    // 3 4 5 6 7 with a second 5 and 6: 3-4-5-6 leaves 5 6 7 for another straight.
    EXPECT_EQ(
        shown(SmartSelection::findSanhHaveAllSelectedCardsAndLongestLengthForCaseHaveAnotherSanh(
            cards("3S 4S"), cards("3S 4S 5S 6S 7S 5H 6H"))),
        "3S 4S 5S 6S");
    // Without the repeated values the longest straight is taken.
    EXPECT_EQ(
        shown(SmartSelection::findSanhHaveAllSelectedCardsAndLongestLengthForCaseHaveAnotherSanh(
            cards("4S 3S"), cards("3S 4S 5S 6S 7S"))),
        "3S 4S 5S 6S 7S");
    // A 2 in the hand: the pool keeps only the run a selected card stands in.
    EXPECT_EQ(
        shown(SmartSelection::findSanhHaveAllSelectedCardsAndLongestLengthForCaseHaveAnotherSanh(
            cards("9S 10S"), cards("3S 4S 5S 9S 10S JS 2H"))),
        "9S 10S JS");
}

TEST(SmartSelectionLead, StepsOfTheStraightForALead) {
    EXPECT_EQ(names(SmartSelection::removeSimiliarCardInArray(cards("5H 5S 2C 3D 3C KS"))),
              "3D 5H KS");
    const auto runs = SmartSelection::findAllListSanhCanHave(cards("3S 4S 5S 7S QS KS AS"));
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(names(runs[0]), "3S 4S 5S");
    EXPECT_EQ(names(runs[1]), "QS KS AS");

    // Upward from the lowest card, then downward from the highest, each straight once.
    const auto found = SmartSelection::findAllListSanhCanMakeFromSelectedCards(
        cards("5S 6S"), cards("3D 4C 5S 6S 7H"));
    ASSERT_EQ(found.size(), 4u);
    EXPECT_EQ(names(found[0]), "3D 4C 5S 6S");
    EXPECT_EQ(names(found[1]), "3D 4C 5S 6S 7H");
    EXPECT_EQ(names(found[2]), "5S 6S 7H");
    EXPECT_EQ(names(found[3]), "4C 5S 6S 7H");
    // A gap stops the growth for good.
    EXPECT_EQ(SmartSelection::findAllListSanhCanMakeFromSelectedCards(cards("5S 6S"),
                                                                      cards("3D 5S 6S 9C"))
                  .size(),
              0u);
    EXPECT_TRUE(
        SmartSelection::findAllListSanhCanMakeFromSelectedCards(cards("5S 6S"), {}).empty());

    std::vector<Cards> byLength{cards("3S 4S 5S 6S"), cards("3S 4S 5S"), cards("4S 5S 6S")};
    SmartSelection::sortByLength(byLength);
    EXPECT_EQ(names(byLength[0]), "3S 4S 5S");
    EXPECT_EQ(names(byLength[1]), "4S 5S 6S");

    struct Row {
        const char* pool;
        bool repeated;
    };
    const Row rows[] = {
        {"3S 4S 5S", false},        // fewer than four
        {"5S 5C 5D 5H", false},     // one value
        {"3S 4S 4C 5S", false},     // four cards: only p1 with the last is compared
        {"3S 5S 5C 5D", true},      // p1 with the last
        {"3S 4S 4C 5S 6S", true},   // p1 with p2
        {"3S 3C 4S 5S 6S", false},  // p0 with p1 is not compared
        {"3S 4S 5S 6S 6C", false},  // the last two are not compared
        {"3S 4S 5S 5C 6S 7S", true},
    };
    for (const Row& r : rows)
        EXPECT_EQ(SmartSelection::checkHaveSanhLong(cards(r.pool)), r.repeated) << r.pool;

    EXPECT_TRUE(SmartSelection::checkRemainCardCanMakeSanh(cards("3S 4S 5S 6S"),
                                                           cards("3S 4S 5S 6S 7S 5H 6H")));
    EXPECT_FALSE(SmartSelection::checkRemainCardCanMakeSanh(cards("3S 4S 5S 6S 7S"),
                                                            cards("3S 4S 5S 6S 7S 5H 6H")));
    EXPECT_FALSE(
        SmartSelection::checkRemainCardCanMakeSanh(cards("3S 4S 5S"), cards("3S 4S 5S 9S 10S JS")));
}

class SmartSelectionTap : public ::testing::Test {
  protected:
    SmartSelectionTap() {
        board.user1 = std::make_shared<tlmn::TienLenUser>();
        board.currentPlayer = 1;
        tap.optionOn = true;
        tap.board = &board;
        tap.playerNo = 1;
    }
    SmartSelection::Completion select(const char* selected, const char* hand) {
        tap.selectedCards = cards(selected);
        tap.cards = cards(hand);
        return SmartSelection::afterSelectCard(tap);
    }
    tlmn::TienLenBoard board;
    SmartSelection::Tap tap;
};

TEST_F(SmartSelectionTap, AnAnswerReplacesTheSelection) {
    board.currentCards = cards("7S 7C");
    auto c = select("9H", "3S 9S 9D 9H");
    EXPECT_EQ(c.kind, Kind::Replace);
    EXPECT_EQ(names(c.cards), "9D 9H");
    EXPECT_TRUE(c.isAlreadySelectedAutomatically);

    // Nothing found: the next tap tries again.
    c = select("3S", "3S 9S 9D 9H");
    EXPECT_EQ(c.kind, Kind::None);
    EXPECT_FALSE(c.isAlreadySelectedAutomatically);
}

TEST_F(SmartSelectionTap, TheOptionTheFlagAndTheRoundDecide) {
    board.currentCards = cards("2H");
    const char* hand = "3S 3C 4S 4C 5S 5C 9S";
    tap.optionOn = false;
    EXPECT_EQ(select("4C", hand).kind, Kind::None);
    tap.optionOn = true;
    tap.isAlreadySelectedAutomatically = true;
    auto c = select("4C", hand);
    EXPECT_EQ(c.kind, Kind::None);
    EXPECT_TRUE(c.isAlreadySelectedAutomatically);
    tap.isAlreadySelectedAutomatically = false;
    EXPECT_EQ(select("4C", hand).kind, Kind::Replace);
    board.user1->isInRound = false;  // passed: three pairs no longer chop
    EXPECT_EQ(select("4C", hand).kind, Kind::None);
    tap.playerNo = 3;  // no board user for the hand: counts as in the round
    EXPECT_EQ(select("4C", hand).kind, Kind::Replace);
}

TEST_F(SmartSelectionTap, TakingTheTurnAnswersTheLastPlayShown) {
    tap.previousCardsDown = cards("7S 7C");
    EXPECT_EQ(select("9H", "3S 9D 9H").kind, Kind::None);  // a lead of one card
    board.isLayLuot = true;
    auto c = select("9H", "3S 9D 9H");
    EXPECT_EQ(c.kind, Kind::Replace);
    EXPECT_EQ(names(c.cards), "9D 9H");
}

TEST_F(SmartSelectionTap, ALeadIsTriedOnceWithTwoCards) {
    auto c = select("8S", "8S 8D 8H 3S");
    EXPECT_EQ(c.kind, Kind::None);
    EXPECT_FALSE(c.isAlreadySelectedAutomatically);
    c = select("8S 8H", "8S 8D 8H 3S");
    EXPECT_EQ(c.kind, Kind::Raise);
    EXPECT_EQ(names(c.cards), "8S 8D 8H");
    EXPECT_TRUE(c.isAlreadySelectedAutomatically);
    c = select("3S 8H", "8S 8D 8H 3S");
    EXPECT_EQ(c.kind, Kind::None);
    EXPECT_TRUE(c.isAlreadySelectedAutomatically);  // tried, even though nothing was found
}

}  // namespace
