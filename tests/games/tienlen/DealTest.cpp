// The deal animation and the card pool on their own.
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "games/tienlen/view/CardPool.h"
#include "games/tienlen/view/CompoChiaBai.h"
#include "kit/events/DealCardEvent.h"

namespace {

using namespace tlmntest;

class DealTest : public TableFixture {};

TEST_F(DealTest, CardsFlyAndReportEveryLanding) {
    auto deal = std::make_shared<tlmn::CompoChiaBai>();
    stage->addChild(deal);
    std::vector<std::pair<int, int>> landed;
    int all = 0;
    deal->addEventListener<kit::DealCardEvent>(kit::DealCardEvent::FINISH, [&](kit::DealCardEvent& e) {
        landed.push_back({e.data()["CurrentNumCard"], e.data()["UserIndex"]});
    });
    deal->addEventListener(kit::DealCardEvent::FINISH_ALL, [&](runtime::Event&) { ++all; });
    deal->LoadData("");
    EXPECT_TRUE(deal->visible());
    deal->DealCards();
    loop.advance(3000);
    EXPECT_TRUE(landed.empty());
    deal->Speed = 0.3;
    deal->LoadData("100,100,0,1,1,1,30,0,1|10,300,-90,2,1,1,0,-15,4");
    deal->NumCards(2);
    deal->DealCards();
    EXPECT_EQ(deal->cardIndex(), 2);
    loop.advance(1000);
    // The deal goes round by round: card 0 to seats 1 and 2, then card 1 to both, with cards
    // counted from 0. FINISH_ALL comes once for the whole deal, not once per seat.
    EXPECT_EQ(landed, (std::vector<std::pair<int, int>>{{0, 1}, {0, 2}, {1, 1}, {1, 2}}));
    EXPECT_EQ(all, 1);
    // Seat index 4 stacks downward: the step is taken away.
    landed.clear();
    deal->LoadData("10,300,-90,2,1,1,0,-15,4");
    deal->DealCards();
    loop.advance(250);
    deal->stopDealCards();
    // Stopped after 250 ms, before the first landing. The further 2 s show that cancelled flights
    // never report.
    loop.advance(2000);
    EXPECT_TRUE(landed.empty());
    EXPECT_EQ(deal->flyingCards(), 0);
    EXPECT_FALSE(deal->visible());
}

// Equal ids still give separate objects while both are in use. After reset() they are handed out
// again in the order they were created, a before b.
TEST_F(DealTest, ThePoolReusesCardsUntilCleared) {
    tlmn::CardPool pool;
    auto a = pool.createCardById(53), b = pool.createCardById(53);
    EXPECT_NE(a, b);
    pool.reset();
    EXPECT_EQ(pool.createCardById(53), a);
    EXPECT_EQ(pool.createCardById(53), b);
    // Unlike reset(), this blanks the old cards to id -1 and forgets them, so the next request
    // makes a new object.
    pool.clearUI();
    EXPECT_EQ(a->cardId, -1);
    EXPECT_NE(pool.createCardById(53), a);
}

}  // namespace
