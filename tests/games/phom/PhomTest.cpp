/*
 * Exercises a meld object on its own, built straight from ids without a table: moving the eaten
 * card, cloning and sorting.
 */
#include "games/phom/rules/Phom.h"

#include <gtest/gtest.h>

#include "PhomCards.h"

namespace {

using phomtest::text;
using u::Cards;
using u::Phom;

TEST(Phom, TheEatenCardMovesToTheThirdPlace) {
    const int X = 40;
    struct Case {
        int eaten;
        Cards cards, after;
    };
    const Case cases[] = {
        {X, {X, 1, 2}, {1, 2, X}},
        {X, {X, 1, 2, 3}, {1, 2, X, 3}},
        {X, {1, X, 2}, {1, 2, X}},
        {X, {1, 2, 3, X}, {1, 2, X, 3}},
        {X, {X, 1}, {1, X}},  // fewer than two left: to the end
        {X, {X}, {X}},
        {X, {1, 2, 3}, {1, 2, 3}},  // not in the meld
        {X, {}, {}},
        {-1, {-1, 1, 2}, {-1, 1, 2}},  // no eaten card
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(text(c.cards));
        Phom m(7, c.eaten, 2, c.cards, false, {});
        m.changeCardAnToThirdPosition();
        EXPECT_EQ(m.listCards(), c.after);
    }
}

TEST(Phom, ACloneKeepsTheFieldsAndNoSentCardsAndOwnsItsLists) {
    Phom m(12, 27, 3, {27, 26, 25}, true, {24}, 2);
    // Filled after construction so that the clone has something to leave out; the appended 24,
    // passed to the constructor, is carried over.
    m.listCardGuiNoiCuaUserKhac = {24};
    Phom c = m.clone();
    EXPECT_EQ(c.id(), 12);
    EXPECT_EQ(c.cardAnId(), 27);
    EXPECT_EQ(c.playerNo(), 3);
    EXPECT_TRUE(c.isLAO());
    EXPECT_EQ(c.numGa(), 2);
    EXPECT_EQ(c.appendCards(), Cards{24});
    EXPECT_EQ(c.listCards(), (Cards{27, 26, 25}));
    EXPECT_TRUE(c.listCardGuiNoiCuaUserKhac.empty());
    // The clone's list is lengthened and reordered here. If the two melds shared storage, the
    // original would no longer read 27, 26, 25.
    c.listCards().push_back(24);
    c.changeCardAnToThirdPosition();
    EXPECT_EQ(m.listCards(), (Cards{27, 26, 25}));

    Phom s(1, -1, 1, {19, 27, 23}, false, {});
    // Sorting goes by descending id: 19, 27, 23 are 5H, 7H, 6H and come out as the run 7H 6H 5H.
    s.sort();
    EXPECT_EQ(s.listCards(), (Cards{27, 23, 19}));
}

}  // namespace
