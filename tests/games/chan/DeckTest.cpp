/*
 * Pins down the Chắn deck rules as pure functions on integer card ids, with no table or host
 * involved. A hand-written table of groups is the reference for what an id means, and the pairing,
 * counting and chíu checks then build on that numbering. Ids outside the deck run through the same
 * functions and must give neutral results. The last test covers the room's comma-separated rule
 * codes. The tests share no mutable state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include "ChanCards.h"
#include "games/chan/rules/DanhChanRule.h"
#include "games/chan/rules/RuleCodes.h"

namespace {

using danhchan::CardTriple;
using danhchan::DanhChanRule;
using danhchan::RuleCodes;
using namespace chantest;

// Chi Chi is stored with kind 2 and number 0, a number no other group has, so matching by number
// cannot link it to another group.
struct GroupRow {
    int group, kind, number;
    const char* name;
    bool red;
};

// The 25 groups as the card table lists them.
const GroupRow kGroups[] = {
    {0, 1, 2, "Nhị Vạn", false},   {1, 1, 3, "Tam Vạn", false},    {2, 1, 4, "Tứ Vạn", false},
    {3, 1, 5, "Ngũ Vạn", false},   {4, 1, 6, "Lục Vạn", false},    {5, 1, 7, "Thất Vạn", false},
    {6, 1, 8, "Bát Vạn", true},    {7, 1, 9, "Cửu Vạn", true},     {8, 2, 0, "Chi Chi", true},
    {9, 2, 2, "Nhị Văn", false},   {10, 2, 3, "Tam Văn", false},   {11, 2, 4, "Tứ Văn", false},
    {12, 2, 5, "Ngũ Văn", false},  {13, 2, 6, "Lục Văn", false},   {14, 2, 7, "Thất Văn", false},
    {15, 2, 8, "Bát Văn", false},  {16, 2, 9, "Cửu Văn", false},   {17, 3, 2, "Nhị Sách", false},
    {18, 3, 3, "Tam Sách", false}, {19, 3, 4, "Tứ Sách", false},   {20, 3, 5, "Ngũ Sách", false},
    {21, 3, 6, "Lục Sách", false}, {22, 3, 7, "Thất Sách", false}, {23, 3, 8, "Bát Sách", true},
    {24, 3, 9, "Cửu Sách", true},
};

TEST(ChanDeck, EveryIdOfEveryGroupHasItsKindNumberCopyNameAndColour) {
    for (const auto& g : kGroups) {
        for (int copy = 1; copy <= 4; ++copy) {
            // Four consecutive ids make a group, and copies count from 1. Group 8, copy 3 gives 4
            // * 8 + 3 - 1 = 34, and the last group ends at 4 * 24 + 4 - 1 = 99.
            const int id = 4 * g.group + copy - 1;
            SCOPED_TRACE(id);
            EXPECT_EQ(DanhChanRule::GetCard(id), (CardTriple{g.kind, g.number, copy}));
            EXPECT_EQ(DanhChanRule::getSoCard(id), g.number);
            EXPECT_EQ(DanhChanRule::getLoaiCard(id), g.kind);
            EXPECT_EQ(DanhChanRule::getCardName(id), g.name);
            EXPECT_EQ(DanhChanRule::checkCardDo(id), g.red);
        }
    }
}

TEST(ChanDeck, IdsOutsideTheDeckAreNoCard) {
    // 100 is the first id past the deck, so it catches a bound that is off by one.
    for (int id : {-1, 100, 101, 102, 1000, -100}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(DanhChanRule::GetCard(id).has_value());
        EXPECT_EQ(DanhChanRule::getSoCard(id), -1);
        EXPECT_EQ(DanhChanRule::getLoaiCard(id), 0);
        EXPECT_EQ(DanhChanRule::getCardName(id), "");
        EXPECT_FALSE(DanhChanRule::checkCardDo(id));
        EXPECT_FALSE(DanhChanRule::isChan(id, id));
        // Ids 0 here and 36 below are real cards, so the bad id alone has to make the pair fail.
        EXPECT_FALSE(DanhChanRule::isChan(id, 0));
        EXPECT_FALSE(DanhChanRule::isCa(id, 36));
        EXPECT_TRUE(DanhChanRule::GetListCardChiu(id).empty());
    }
    // No group has the number 1 or the kind 4, so both lookups fall back to empty text.
    EXPECT_EQ(DanhChanRule::getTextCotCard(1), "");
    EXPECT_EQ(DanhChanRule::getTextHangCard(4), "");
}

TEST(ChanDeck, ChanIsTwoCopiesAndCaIsOneNumberInTwoKinds) {
    struct Case {
        int a, b;
        bool chan, ca;
    };
    const Case cases[] = {
        {V(2), V(2), false, false},  // a card never pairs with itself
        {V(2), V(2, 4), true, false}, {V(2), VN(2), false, true},   {VN(2, 3), S(2), false, true},
        {V(2), V(3), false, false},   {V(9), S(9, 2), false, true}, {CC(1), CC(3), true, false},
        {CC(1), VN(2), false, false},  // Chi Chi has no cạ
        {V(8), VN(8), false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + "," + std::to_string(c.b));
        EXPECT_EQ(DanhChanRule::isChan(c.a, c.b), c.chan);
        // Both argument orders are checked because the pair rules must be symmetric.
        EXPECT_EQ(DanhChanRule::isChan(c.b, c.a), c.chan);
        EXPECT_EQ(DanhChanRule::isCa(c.a, c.b), c.ca);
        EXPECT_EQ(DanhChanRule::isCa(c.b, c.a), c.ca);
    }
    // One card is listed twice and 101 is no card, which shows how each counter treats repeats and
    // bad ids.
    const std::vector<int> list = {V(4), V(4, 2), V(4, 3), VN(4), S(4), V(4), 101};
    EXPECT_EQ(DanhChanRule::DemChan(list, V(4)), 2);  // the card itself is not counted
    // Here the asked copy is not in the list, so all four entries of its group count, the repeated
    // one twice.
    EXPECT_EQ(DanhChanRule::DemChan3So(list, V(4, 4)), 4);
    // Only the two entries with the same number in other kinds count.
    EXPECT_EQ(DanhChanRule::DemCa3So(list, V(4)), 2);
}

TEST(ChanDeck, ListOperations) {
    std::vector<int> list = {5, 7, 5, 9};
    // Removing by value drops just the first match, so the second 5 stays.
    DanhChanRule::spliceArrFromVal(list, 5);
    EXPECT_EQ(list, (std::vector<int>{7, 5, 9}));
    // 42 is not in the list and is skipped without disturbing the other removals.
    DanhChanRule::spliceArrFromArr(list, {9, 42, 7});
    EXPECT_EQ(list, (std::vector<int>{5}));
    EXPECT_TRUE(DanhChanRule::isNonExist(list, 7));
    EXPECT_FALSE(DanhChanRule::isNonExist(list, 5));
    // The inner lists are appended in order, and an empty one adds nothing.
    DanhChanRule::AddList(list, {{1, 2}, {}, {3}});
    EXPECT_EQ(list, (std::vector<int>{5, 1, 2, 3}));
}

TEST(ChanDeck, ChiuTakesTheThreeOtherCopiesAndOnlyAHandHoldingThemAll) {
    // 45 is the second copy of group 11, whose ids run from 44 to 47. The result leaves out the
    // card itself and is in ascending order.
    EXPECT_EQ(DanhChanRule::GetListCardChiu(45), (std::vector<int>{44, 46, 47}));
    EXPECT_EQ(DanhChanRule::GetListCardChiu(99), (std::vector<int>{96, 97, 98}));
    EXPECT_TRUE(DanhChanRule::isCanChiu(44, 45));
    EXPECT_FALSE(DanhChanRule::isCanChiu(44, -1));
    // Neither the hand's order nor an unrelated card such as 3 matters.
    EXPECT_TRUE(DanhChanRule::hasChiuCards({47, 3, 44, 46}, 45));
    EXPECT_FALSE(DanhChanRule::hasChiuCards({47, 44, 3}, 45));  // one copy short
    EXPECT_FALSE(DanhChanRule::hasChiuCards({47, 44, 46}, -1));
}

TEST(ChanRuleCodes, CodesCountOnlyAsWholeEntries) {
    struct Case {
        const char* rules;
        bool bao, boU, nuoiGa;
    };
    // The rows show code 1 for báo, 2 for bỏ ù and 6 for nuôi gà, in any order and with stray
    // commas allowed.
    const Case cases[] = {
        {"", false, false, false},         {"1", true, false, false},
        {"1,2,6,", true, true, true},      {"2,6", false, true, true},
        {"12", false, false, false},       {",,1,,", true, false, false},
        {"21,61,11", false, false, false}, {"3,2", false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rules);
        EXPECT_EQ(RuleCodes::hasRuleBao(c.rules), c.bao);
        EXPECT_EQ(RuleCodes::hasRuleBoU(c.rules), c.boU);
        EXPECT_EQ(RuleCodes::hasRuleNuoiGa(c.rules), c.nuoiGa);
    }
    // The gap between the two commas must not count as an entry that matches an empty code.
    EXPECT_FALSE(RuleCodes::hasRule("1,,2", ""));
}

}  // namespace
