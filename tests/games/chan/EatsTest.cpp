// Eats and chíu on every client: the card taken out of the giver's lane, the pair or the four
// flying into the taker's eaten row (0.3 s, then 0.2 s), the reveal after 1200 ms, the countdown
// and shade carried onto the eaten card, the local player's eaten cards, a giver without a
// seat, a chíu given up, and each card's flight ending on the row card it becomes.
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "games/chan/view/SoundController.h"

namespace {

using namespace chantest;

class EatsTest : public TableFixture {
  protected:
    EatsTest() {
        room->setVariables(vars({{"rules", "1,2,3,"}, {"rti", 3}}));
        play().clearForStartMatch();
        playMatchOf({{ME, 1, 1}, {1002, 2, 2}, {1003, 3, 3}, {1004, 4, 4}});
        play().initBoxCards();
        play().initBoxCardOwner();
        play().CardOwner->AddCards({0, 1, 3, 9, 36, 40, 68, 25});
        play().CardOwner->SortManually();
        play().CardOwner->Defragment();
    }
    danhchan::BoxCard& lane(int position) { return *seat(position)->boxCuaChi; }
    danhchan::BoxCard& eaten(int position) { return *seat(position)->boxCardWin; }
    int flights() { return table().effectLayer()->numChildren(); }
    // A discard of player pn that has landed.
    void discarded(int pn, int card, int next, int action) {
        send({{"cmd", 2}, {"pn", pn}, {"c", card}, {"np", next}, {"na", action}});
        loop.advance(600);
    }
};

TEST_F(EatsTest, AnotherPlayersEatTakesTheCardAndKeepsTheTurn) {
    discarded(2, 44, 3, 90);
    send({{"cmd", 3}, {"pn", 3}, {"prp", 2}, {"lc", {45, 44}}, {"na", 2}, {"np", 4}});
    EXPECT_TRUE(lane(2).Cards.empty());
    EXPECT_EQ(eaten(3).Cards, (std::vector<int>{44, 45}));
    EXPECT_FALSE(eaten(3).GetCard(44)->visible());
    EXPECT_EQ(flights(), 2);
    EXPECT_EQ(play().mainBoard.currentPlayer, 3);
    EXPECT_EQ(play().lastWinCardId, -1);
    loop.advance(310);
    EXPECT_EQ(flights(), 2);
    loop.advance(210);
    EXPECT_EQ(flights(), 0);
    EXPECT_TRUE(eaten(3).GetCard(45)->visible());
}

TEST_F(EatsTest, TheLocalEatCarriesTheRingAndRecordsThePair) {
    // A red discard (Bát Vạn, 24) under bỏ ù: its ring runs on in the eaten row.
    discarded(4, 24, 1, 90);
    auto ring = lane(4).GetCard(24)->cardTimer;
    ASSERT_TRUE(ring->isRunning);
    send({{"cmd", 3}, {"pn", 1}, {"prp", 4}, {"lc", {25, 24}}, {"na", 2}});
    EXPECT_EQ(play().CardOwner->GetCard(25), nullptr);
    EXPECT_EQ(play().mainBoard.mylistCardAn, (std::vector<int>{25, 24}));
    EXPECT_EQ(play().lastWinCardId, 25);
    EXPECT_EQ(eaten(1).GetCard(24)->cardTimer, ring);
    EXPECT_EQ(table().soundController().actionSound.played().back().id, 78);
    loop.advance(1210);
    EXPECT_TRUE(eaten(1).GetCard(24)->visible());
    EXPECT_EQ(flights(), 0);
    // Another discard of Bát in another kind now offers the jokes of the last eat.
    table().soundController().random = [] { return 0.0; };
    discarded(2, 92, 3, 90);
    EXPECT_EQ(table().soundController().actionSound.played().back().id, 29);
}

TEST_F(EatsTest, WithoutTheGiversSeatTheCardStillLeavesTheHandAndTheGroupShowsLater) {
    send({{"cmd", 3}, {"pn", 1}, {"prp", 0}, {"lc", {0, 2}}, {"na", 2}});
    EXPECT_EQ(play().CardOwner->GetCard(0), nullptr);
    EXPECT_EQ(eaten(1).Cards, (std::vector<int>{2, 0}));
    EXPECT_EQ(flights(), 0);
    loop.advance(1210);
    EXPECT_TRUE(eaten(1).GetCard(2)->visible());
}

TEST_F(EatsTest, AnotherPlayersChiuStacksThreeCardsOntoTheTakenOne) {
    discarded(2, 2, 3, 94);
    send({{"cmd", 8}, {"pn", 3}, {"nbc", 2}, {"c", 2}, {"lc", {48, 49, 50}}, {"na", 2}});
    EXPECT_EQ(table().soundController().actionSound.played().back().id, 94);
    EXPECT_EQ(eaten(3).Cards, (std::vector<int>{48, 49, 50, 2}));
    ASSERT_EQ(flights(), 4);
    // The three start 24 apart from the fan.
    auto& layer = *table().effectLayer();
    EXPECT_EQ(layer.getChildAt(2)->x() - layer.getChildAt(1)->x(), 24);
    loop.advance(290);
    EXPECT_NEAR(layer.getChildAt(3)->y() - layer.getChildAt(0)->y(), 30, 1);
    loop.advance(240);
    EXPECT_EQ(flights(), 0);
    EXPECT_EQ(play().mainBoard.currentPlayer, 3);
    // In a room with nuôi gà the pot's message carries the line instead.
    room->setVariables(vars({{"rules", "1,2,6,3,"}}));
    discarded(4, 6, 1, 94);
    const auto before = table().soundController().actionSound.played().size();
    send({{"cmd", 8}, {"pn", 1}, {"nbc", 4}, {"c", 6}, {"lc", {4, 5, 7}}, {"na", 2}});
    EXPECT_EQ(table().soundController().actionSound.played().size(), before);
}

TEST_F(EatsTest, AChiuGivenUpKeepsThePreviousPlayer) {
    discarded(2, 44, 3, 94);
    play().mainBoard.previousPlayer = 2;
    send({{"cmd", 95}, {"pn", 3}, {"np", 3}, {"na", 90}, {"end", true}});
    EXPECT_EQ(play().mainBoard.previousPlayer, 2);
    EXPECT_EQ(play().mainBoard.currentPlayer, 3);
    for (int p = 1; p <= 4; ++p) EXPECT_FALSE(panel(p)->clockRunning()) << p;
}

// Each card of an eat ends its flight on the eaten row's card it becomes, at the row's size.
TEST_F(EatsTest, AnEatsCardsEndOnTheRowCardsTheyBecome) {
    struct Case {
        const char* what;
        int giver, card, eater;
        json eat;
    };
    const Case cases[] = {
        {"another's eat", 2, 44, 3,
         {{"cmd", 3}, {"pn", 3}, {"prp", 2}, {"lc", {45, 44}}, {"na", 2}, {"np", 4}}},
        {"the own eat", 4, 24, 1, {{"cmd", 3}, {"pn", 1}, {"prp", 4}, {"lc", {25, 24}}, {"na", 2}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        discarded(c.giver, c.card, c.eater, 90);
        send(c.eat);
        const auto ends = flightEnds();
        ASSERT_EQ(ends.size(), 2u);
        loop.advance(800);
        for (const auto& [id, flight] : ends) {
            SCOPED_TRACE(id);
            expectLandedOn(flight, eaten(c.eater).GetCard(id).get());
        }
    }
}

}  // namespace
