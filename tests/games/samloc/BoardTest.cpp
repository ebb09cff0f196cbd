// The board: player lists, the play check, and the cards it lays on the table.
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "games/shared/table/CardPool.h"
#include "runtime/media/Tween.h"

namespace {

using namespace samloctest;
using samloc::CardList;

class BoardTest : public TableFixture {
  protected:
    // The ids of the table's cards in their order left to right, as they landed.
    CardList row(const CardList& ids) {
        std::vector<std::pair<double, int>> at;
        for (int id : ids)
            if (auto c = table().getChildByName("card_" + std::to_string(id))) at.push_back({c->x(), id});
        std::sort(at.begin(), at.end());
        CardList out;
        for (auto& [x, id] : at) out.push_back(id);
        return out;
    }
    std::shared_ptr<games::Card_mc> tableCard(int id) {
        return table().getChildByName<games::Card_mc>("card_" + std::to_string(id));
    }
    // A play as the move protocol lays it: the cards, then the previous play into the heap.
    void play(int pn, const CardList& cards) {
        auto& b = mainBoard();
        auto p = table().getCompoUserInfoPlayByPlayerNo(pn);
        const runtime::Point at{p->x(), p->y()};
        tableCards().addDownCards(cards, at, at, p->IndexStartFromMe);
        const int before = b.prePlayerNoDownCard;
        b.currentCards = cards;
        b.previousPlayer = pn;
        if (!b.currentCards.empty() && !b.previousCardsDown.empty())
            tableCards().addThrowCards(b.previousCardsDown, before, pn);
        if (before == pn) tableCards().removeCardsThrew();
        b.previousCardsDown = b.currentCards;
        b.prePlayerNoDownCard = pn;
        loop.advance(400);
    }
};

TEST_F(BoardTest, AStraightHoldingATwoShowsItsAceAndTwoLow) {
    inMatch(cards("3s 4c 5d 6h 7s 8c 9d 10h Js Qc"));
    struct Case {
        const char* play;
        const char* shown;
    } cases[] = {{"3s 4c Ad 2h", "Ad 2h 3s 4c"}, {"3s 4c 2h", "2h 3s 4c"}, {"5s 6c 7d", "5s 6c 7d"},
                 {"9s 9c", "9s 9c"}};
    for (const auto& c : cases) {
        tableCards().addDownCards(cards(c.play), {0, 0}, {300, 200});
        loop.advance(400);
        EXPECT_EQ(row(cards(c.play)), cards(c.shown)) << c.play;
        for (int id : cards(c.play)) table().removeChild(tableCard(id));
    }
    // The right-hand seat's row ends at the landing point; each card lies over its left one.
    tableCards().addDownCards(cards("5s 6c 7d"), {0, 0}, {600, 200}, 2);
    loop.advance(400);
    EXPECT_DOUBLE_EQ(tableCard(cards("5s")[0])->x(), 600 - 106);
    EXPECT_DOUBLE_EQ(tableCard(cards("7d")[0])->x(), 600);
    EXPECT_LT(table().getChildIndex(tableCard(cards("5s")[0]).get()),
              table().getChildIndex(tableCard(cards("6c")[0]).get()));
}

TEST_F(BoardTest, ThreePlaysInARowLeaveTheSecondInTheHeap) {
    inMatch(cards("3s 4c 5d 6h 7s 8c 9d 10h Js Qc"), 2);
    play(2, cards("4s"));
    play(3, cards("8s"));
    play(4, cards("Ks"));
    EXPECT_FALSE(onTable(cards("4s")[0]));
    EXPECT_EQ(tableCards().listCardsThrew, cards("8s"));
    EXPECT_TRUE(tableCard(cards("8s")[0])->coverShown());
    EXPECT_FALSE(tableCard(cards("Ks")[0])->coverShown());
    // The same player again, after everybody passed: no heap stays.
    mainBoard().currentCards.clear();
    play(4, cards("3h"));
    EXPECT_TRUE(tableCards().listCardsThrew.empty());
    EXPECT_FALSE(onTable(cards("8s")[0]));
    EXPECT_TRUE(onTable(cards("3h")[0]));
}

TEST_F(BoardTest, TheHeapLiesOnItsPlayersSide) {
    // The local player at the bottom (1) and the top player (3) alternate: the local player's
    // own cards lie 100 right of the bottom base, the top player's 150 left of the top base; a
    // player on a side has no offset.
    inMatch(cards("3s 4c 5d 6h 7s 8c 9d 10h Js Qc"), 1);
    const auto near = [&](int id, double x, double y) {
        auto c = tableCard(id);
        ASSERT_TRUE(c);
        EXPECT_GE(c->x(), x);
        EXPECT_LT(c->x(), x + 10);
        EXPECT_GE(c->y(), y);
        EXPECT_LT(c->y(), y + 4);
        EXPECT_GE(c->rotation(), -45);
        EXPECT_LT(c->rotation(), 45);
    };
    play(1, cards("3s"));
    play(3, cards("5s"));
    near(cards("3s")[0], 660 + 100, 258);
    play(1, cards("7s"));
    near(cards("5s")[0], 650 - 150, 258);
    play(2, cards("9s"));
    near(cards("7s")[0], 660, 258);
    play(3, cards("Js"));
    near(cards("9s")[0], 760, 250);
}

TEST_F(BoardTest, TheViewersHeapsAllGoLeft) {
    seatBoard(-1);
    inMatch({}, 1, {{1002, 1, 1, 0}, {1003, 2, 2, 0}, {1004, 3, 3, 0}});
    EXPECT_EQ(table().MPlayerNo, 0);
    play(1, cards("3s"));
    play(3, cards("5s"));
    EXPECT_LT(tableCard(cards("3s")[0])->x(), 660 - 140);
}

TEST_F(BoardTest, PlayersAndThePlayCheck) {
    inMatch(cards("3s 4c 5d 6h 7s 8c 9d 10h Js Qc"), 1);
    auto& b = mainBoard();
    EXPECT_EQ(b.getNextUser(4), 1);
    EXPECT_EQ(b.getNextUser(2), 3);
    auto me = b.getUserByPlayerNo(1);
    CardList pair = cards("4c 4d"), single = cards("8c"), junk = cards("3s 8c");
    EXPECT_TRUE(b.checkCardsToDown(single, me.get()));
    EXPECT_FALSE(b.checkCardsToDown(junk, me.get()));
    b.currentCards = cards("7h");
    EXPECT_TRUE(b.checkCardsToDown(single, me.get()));
    EXPECT_FALSE(b.checkCardsToDown(pair, me.get()));
    CardList three = cards("3s 4c 5d");
    b.currentCards.clear();
    EXPECT_TRUE(b.checkCardsToDown(three, me.get()));
    EXPECT_EQ(three, cards("5d 4c 3s"));
    b.currentPlayer = 0;
    EXPECT_FALSE(b.checkCardsToDown(single, me.get()));
    EXPECT_FALSE(b.haveUserSam());
    b.samUserNo = 3;
    EXPECT_TRUE(b.haveUserSam());
    match().clearUIForNewMatch();
    EXPECT_FALSE(b.haveUserSam());
}

TEST_F(BoardTest, ANewPlayerListLeavesNoPanelWithAnEarlierNumber) {
    inMatch({}, 1);
    EXPECT_EQ(panel(4)->NoPlayer(), 4);
    // The next match is played by three: seat 4 sits it out.
    match().updatePlayerInfo(players(3));
    EXPECT_EQ(panel(4)->NoPlayer(), 0);
    EXPECT_EQ(table().getCompoUserInfoPlayByPlayerNo(4), nullptr);
    EXPECT_EQ(mainBoard().totalPlayer, 3);
    // An absent list changes nothing.
    match().updatePlayerInfo(std::nullopt);
    EXPECT_EQ(mainBoard().totalPlayer, 3);
}

TEST_F(BoardTest, ShowingTheResultKeepsThePlayInForce) {
    inMatch(cards("3s 4c 5d 6h 7s 8c 9d 10h Js Qc"), 2);
    play(2, cards("4s"));
    play(3, cards("8s"));
    tableCards().removeAllForShowResultAndOpenCard();
    EXPECT_TRUE(onTable(cards("8s")[0]));
    EXPECT_FALSE(onTable(cards("4s")[0]));
    EXPECT_TRUE(hand().cards().empty());
    EXPECT_TRUE(seat(3)->getBoxCards()->cards().empty());
}

}  // namespace
