/*
 * Pins down the card arithmetic, meld tests, finders and helpers of U9LaRule. A card's rank is id
 * / 4 + 1 and its suit id % 4 + 1 for ids 0 to 51; other ids have rank 0 and suit 0 and must not
 * form melds. The plain predicates read a list in the order given and expect the highest card
 * first, whereas IsPhom sorts its list before testing. Which functions reorder their argument is
 * part of what is checked, since callers see the change.
 */
#include "games/phom/rules/U9LaRule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <vector>

#include "PhomCards.h"

namespace {

using phomtest::cards;
using phomtest::cardsOf;
using phomtest::text;
using u::Cards;
using u::Phom;
using u::U9LaRule;

TEST(U9LaRuleCards, TheTableGivesRankAndSuitOfEveryCardAndNothingOutsideIt) {
    for (int id = 0; id < 52; ++id) {
        EXPECT_EQ(U9LaRule::GetCard(id), id / 4 + 1) << id;
        EXPECT_EQ(U9LaRule::getStyle(id), id % 4 + 1) << id;
        // The expected array stands in extra parentheses because the macro would otherwise split
        // it at its commas.
        EXPECT_EQ((U9LaRule::CARDS[static_cast<size_t>(id)]),
                  (std::array<int, 2>{U9LaRule::GetCard(id), U9LaRule::getStyle(id)}));
        EXPECT_EQ(U9LaRule::getSSCardId(id), id);
    }
    // Ties the suit constants to real ids, apart from the formula above: 33 gives rank 33 / 4 + 1
    // = 9 and suit 33 % 4 + 1 = 2, which must be _CHUON.
    struct Named {
        int id, rank, suit;
    };
    for (const Named& c :
         {Named{0, 1, U9LaRule::_BICH}, Named{3, 1, U9LaRule::_CO}, Named{4, 2, U9LaRule::_BICH},
          Named{48, 13, U9LaRule::_BICH}, Named{51, 13, U9LaRule::_CO}, Named{26, 7, U9LaRule::_RO},
          Named{33, 9, U9LaRule::_CHUON}}) {
        EXPECT_EQ(U9LaRule::GetCard(c.id), c.rank) << c.id;
        EXPECT_EQ(U9LaRule::getStyle(c.id), c.suit) << c.id;
    }
    // No card: no rank, no suit, and a back for the card pool.
    for (int id : {-1, 52, 53, 99, -5, INT_MAX, INT_MIN}) {
        // The range has to be tested before dividing: C++ rounds toward zero, so -1 / 4 + 1 is 1
        // and -1 would pass for an ace.
        EXPECT_EQ(U9LaRule::GetCard(id), 0) << id;
        EXPECT_EQ(U9LaRule::getStyle(id), 0) << id;
        EXPECT_EQ(U9LaRule::getSSCardId(id), 52) << id;
    }
}

TEST(U9LaRulePredicates, SetsFoursAndRunsByTheThreeCardTests) {
    struct Case {
        const char* name;
        Cards cards;
        bool ba, tuqui, day;
        int type;
    };
    // IsBA looks only at the first three cards: 27, 26, 25, 20 passes although the 6 does not
    // belong, while an 8 in front of three 7s hides them. A true result therefore says nothing
    // about the cards after the third.
    const Case cases[] = {
        {"A-2-3 of hearts", {11, 7, 3}, false, false, true, U9LaRule::_DAY},
        {"Q-K-A of hearts", {51, 47, 3}, false, false, false, 0},
        {"K-A-2 of hearts", {51, 7, 3}, false, false, false, 0},
        {"ascending run", {3, 7, 11}, false, false, false, 0},
        {"run of four", {31, 27, 23, 19}, false, false, true, U9LaRule::_DAY},
        {"three 7s", {27, 26, 25}, true, false, false, U9LaRule::_BA},
        {"four 7s", {27, 26, 25, 24}, true, true, false, U9LaRule::_BA},
        {"three 7s and a 6", {27, 26, 25, 20}, true, false, false, U9LaRule::_BA},
        {"an 8 and three 7s", {28, 27, 26, 25}, false, false, false, 0},
        {"three aces", {2, 1, 0}, true, false, false, U9LaRule::_BA},
        {"two cards", {27, 26}, false, false, false, 0},
        {"two-card run", {27, 23}, false, false, false, 0},
        {"nothing", {}, false, false, false, 0},
        // Ids that are no card make no meld, though their arithmetic would.
        {"run into -1", {7, 3, -1}, false, false, false, 0},
        {"run above the K", {55, 51, 47}, false, false, false, 0},
        {"three backs", {52, 52, 52}, false, false, false, 0},
        {"no cards", {-1, -1, -1}, false, false, false, 0},
        {"ids past the table", {55, 54, 53, 52}, false, false, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(U9LaRule::IsBA(c.cards), c.ba);
        EXPECT_EQ(U9LaRule::IsTUQUI(c.cards), c.tuqui);
        EXPECT_EQ(U9LaRule::IsDAY(c.cards), c.day);
        EXPECT_EQ(U9LaRule::getType(c.cards), c.type);
    }
}

// Unlike IsDAY, which refuses 3, 7, 11 as it stands, IsPhom puts the list in descending order
// first and so finds the run 3-2-A.
TEST(U9LaRulePredicates, IsPhomSortsItsListAndTestsTheThreeHighestCards) {
    struct Case {
        Cards cards;
        bool phom;
        Cards after;
    };
    const Case cases[] = {
        {{3, 7, 11}, true, {11, 7, 3}},
        {{20, 25, 26, 27}, true, {27, 26, 25, 20}},
        {{28, 27, 26, 25}, false, {28, 27, 26, 25}},
        {{23, 31, 19, 27}, true, {31, 27, 23, 19}},
        {{3, 51, 47}, false, {51, 47, 3}},
        {{9, 5}, false, {9, 5}},
        {{-1, 7, 3}, false, {7, 3, -1}},
        {{}, false, {}},
    };
    // Copied by value because IsPhom sorts the list it is given, and the cases are const.
    for (auto c : cases) {
        SCOPED_TRACE(text(c.cards));
        EXPECT_EQ(U9LaRule::IsPhom(c.cards), c.phom);
        EXPECT_EQ(c.cards, c.after);
    }
    // Q-K-A is no run in any order.
    Cards qka = {3, 47, 51};
    do {
        // Test a copy: IsPhom would leave qka itself in descending order, which is the last
        // permutation, and the loop would end after one pass instead of six.
        Cards copy = qka;
        EXPECT_FALSE(U9LaRule::IsPhom(copy)) << text(qka);
    } while (std::next_permutation(qka.begin(), qka.end()));
}

TEST(U9LaRuleFinders, FindersListTheirMeldsInOrderAsFreshRecords) {
    struct Case {
        const char* name;
        // A plain function pointer, which works because the lambdas below capture nothing.
        std::vector<Phom> (*find)(Cards&);
        Cards cards;
        std::vector<Cards> found;
        // GetBas and GetTuQuys leave the argument sorted from high to low; GetDAYs and GetDAYs2
        // leave it as it was, so their callers must sort it by suit first.
        Cards after;  // the argument afterwards
    };
    auto bas = [](Cards& c) { return U9LaRule::GetBas(c); };
    auto tuquys = [](Cards& c) { return U9LaRule::GetTuQuys(c); };
    auto days = [](Cards& c) { return U9LaRule::GetDAYs(c); };
    auto days2 = [](Cards& c) { return U9LaRule::GetDAYs2(c); };
    // Results may overlap, so a caller cannot lay them all down together. A four gives two sets
    // that share two cards. The run 31, 27, 23, 19 is one stretch for GetDAYs but two windows for
    // GetDAYs2, 31-27-23 and 27-23-19; the step from 19 to 18 changes suit and ends both.
    const Case cases[] = {
        {"a four gives two sets",
         bas,
         {24, 25, 26, 27},
         {{27, 26, 25}, {26, 25, 24}},
         {27, 26, 25, 24}},
        {"one four", tuquys, {24, 25, 26, 27}, {{27, 26, 25, 24}}, {27, 26, 25, 24}},
        {"sets of two ranks",
         bas,
         {4, 27, 6, 26, 5, 25},
         {{27, 26, 25}, {6, 5, 4}},
         {27, 26, 25, 6, 5, 4}},
        {"no set across ranks", bas, {28, 27, 26, 21}, {}, {28, 27, 26, 21}},
        {"backs are no set", bas, {52, 27, 52, 52}, {}, {52, 52, 52, 27}},
        {"stretches",
         days,
         {31, 27, 23, 19, 18, 14, 10},
         {{31, 27, 23, 19}, {18, 14, 10}},
         {31, 27, 23, 19, 18, 14, 10}},
        {"windows",
         days2,
         {31, 27, 23, 19, 18, 14, 10},
         {{31, 27, 23}, {27, 23, 19}, {18, 14, 10}},
         {31, 27, 23, 19, 18, 14, 10}},
        {"a repeated id ends a stretch", days, {27, 27, 23, 19}, {{27, 23, 19}}, {27, 27, 23, 19}},
        {"and a window", days2, {27, 23, 23, 19, 15}, {{23, 19, 15}}, {27, 23, 23, 19, 15}},
        {"runs are not sorted for", days, {19, 23, 27}, {}, {19, 23, 27}},
        {"ace low", days, {11, 7, 3, 51, 47}, {{11, 7, 3}}, {11, 7, 3, 51, 47}},
        {"no run through ids that are no card", days, {7, 3, -1, -5}, {}, {7, 3, -1, -5}},
        {"nor a window", days2, {59, 55, 51, 47}, {}, {59, 55, 51, 47}},
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.name);
        const auto found = c.find(c.cards);
        EXPECT_EQ(cardsOf(found), c.found);
        EXPECT_EQ(c.cards, c.after);
        // The finders fill in only the cards. Id, eaten card and player stay -1 and the lists of
        // added cards stay empty, so nothing carries over from a meld on the table.
        for (const auto& m : found) {
            EXPECT_EQ(m.id(), -1);
            EXPECT_EQ(m.cardAnId(), -1);
            EXPECT_EQ(m.playerNo(), -1);
            EXPECT_FALSE(m.isLAO());
            EXPECT_TRUE(m.appendCards().empty());
            EXPECT_EQ(m.numGa(), 0);
            EXPECT_TRUE(m.listCardGuiNoiCuaUserKhac.empty());
        }
    }
}

TEST(U9LaRuleHelpers, SuitsSortsPointsAndComparisons) {
    // Hearts, diamonds, clubs, spades, each descending; ids that are no card go last.
    EXPECT_EQ(U9LaRule::sortStyle({0, 1, 2, 3, 48, 49, 50, 51}),
              (Cards{51, 3, 50, 2, 49, 1, 48, 0}));
    // 51 is a heart, 13 a club and 0 a spade, hence that order; -1 and 52 follow in the order they
    // came. The argument itself is not changed.
    const Cards mixed = {0, -1, 51, 13, 52};
    EXPECT_EQ(U9LaRule::sortStyle(mixed), (Cards{51, 13, 0, -1, 52}));
    EXPECT_EQ(mixed, (Cards{0, -1, 51, 13, 52}));

    // Keeps one suit, highest card first; the spades 0 and 4 drop out.
    EXPECT_EQ(U9LaRule::TachBai({0, 3, 7, 51, 4, -1}, U9LaRule::_CO), (Cards{51, 7, 3}));
    // Suit 0 is what getStyle gives for an id that is no card, yet asking for it returns nothing,
    // not even -1 and 52.
    EXPECT_EQ(U9LaRule::TachBai({0, 3, -1, 52}, 0), Cards{});

    // Only the returned list loses the duplicate. The argument is sorted but keeps both 5s, so a
    // caller must use the result.
    Cards similar = {5, 9, 5, 1};
    EXPECT_EQ(U9LaRule::DeleteCardSimilar(similar), (Cards{9, 5, 1}));
    EXPECT_EQ(similar, (Cards{9, 5, 5, 1}));

    // Each card counts its rank: 1 for the ace, 13 for the king and 7 make 21. Ids that are no
    // card add nothing.
    EXPECT_EQ(U9LaRule::CalculatePointListCard({0, 51, 27}), 21);
    EXPECT_EQ(U9LaRule::CalculatePointListCard({-1, 52, 4}), 2);
    EXPECT_EQ(U9LaRule::CalculatePointListCard({}), 0);

    // Compares position by position, so both lists must be in the same order beforehand.
    EXPECT_TRUE(U9LaRule::IsEqualPhom({27, 23, 19}, {27, 23, 19}));
    EXPECT_FALSE(U9LaRule::IsEqualPhom({27, 23, 19}, {19, 23, 27}));
    EXPECT_FALSE(U9LaRule::IsEqualPhom({27, 23, 19}, {27, 23, 19, 15}));
}

TEST(U9LaRuleHelpers, MeldComparisonsShareCardsOrTheirThreeHighest) {
    auto meld = [](Cards c) { return Phom(-1, -1, -1, std::move(c), false, {}); };
    EXPECT_TRUE(U9LaRule::hasCardEqualIn2Phom(meld({27, 26, 25}), meld({31, 27, 23})));
    EXPECT_FALSE(U9LaRule::hasCardEqualIn2Phom(meld({27, 26, 25}), meld({31, 35, 39})));
    // Both melds hold -1, but an id that is no card does not count as shared.
    EXPECT_FALSE(U9LaRule::hasCardEqualIn2Phom(meld({-1, 26, 25}), meld({-1, 35, 39})));

    // Both melds are sorted first, then their top three compared: 31, 27, 23 on each side, so the
    // extra 19 in a makes no difference.
    Phom a = meld({19, 23, 27, 31});
    Phom b = meld({23, 31, 27});
    EXPECT_TRUE(U9LaRule::is2PhomSimilar(a, b));
    EXPECT_EQ(a.listCards(), (Cards{31, 27, 23, 19}));
    EXPECT_EQ(b.listCards(), (Cards{31, 27, 23}));
    Phom c = meld({27, 23, 19});
    // All of c's cards are in a, but its top three are 27, 23, 19 and not 31, 27, 23.
    EXPECT_FALSE(U9LaRule::is2PhomSimilar(a, c));
    // Too short to have three highest cards.
    Phom d = meld({27, 23}), e = meld({23, 27});
    EXPECT_FALSE(U9LaRule::is2PhomSimilar(d, e));
}

}  // namespace
