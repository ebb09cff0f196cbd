// The deal animation: where the cards land, the events, the instant form, a stop in mid-deal
// and a larger stage.
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "kit/events/DealCardEvent.h"

namespace {

using namespace binhtest;
using binh::CompoChiaBai;

// One FINISH event as it arrived: n is the card's index within its seat, user the seat, and the
// rest the card's place at that moment.
struct Landing {
    int n, user;
    double x, y, rotation;
};

class DealTest : public hosttest::HostFixture {
  protected:
    explicit DealTest(int w = 1280, int h = 720) : HostFixture(w, h) {
        deal = runtime::UIComponent::create<CompoChiaBai>();
        deal->Speed = 0.1;
        stage->addChild(deal);
        deal->addEventListener<kit::DealCardEvent>(kit::DealCardEvent::FINISH, [this](kit::DealCardEvent& e) {
            const auto& card = e.Card_mc();
            // Read before the card is taken off the layer below, so the values are those of the
            // landing itself.
            landings.push_back({e.data().at("CurrentNumCard").get<int>(),
                                e.data().at("UserIndex").get<int>(), card->x(), card->y(),
                                card->rotation()});
            events.push_back("FINISH");
            // As the controller does: a landed card leaves the layer.
            if (card->parent() == deal->mainMovie.get()) deal->mainMovie->removeChild(card);
        });
        deal->addEventListener(kit::DealCardEvent::FINISH_ALL,
                               [this](runtime::Event&) { events.push_back("FINISH_ALL"); });
    }
    // Loads the layout each time, because DealCards deals nothing without new data after a deal
    // was stopped. Thirteen cards for each of two seats make 26 flights.
    void start(const std::string& layout, int style, bool viewer, bool animate = true) {
        deal->LoadData(layout);
        deal->Style = style;
        deal->isViewer = viewer;
        deal->setVisible(true);
        deal->NumCards(13);
        deal->DealCards(animate);
    }
    // Filters all landings since the list was last cleared, in order of arrival. A test that deals
    // twice gets both deals unless it clears landings between them.
    std::vector<Landing> of(int user) {
        std::vector<Landing> out;
        for (const auto& l : landings)
            if (l.user == user) out.push_back(l);
        return out;
    }
    // Flying cards share the layer with other children such as the deck, so they are picked out by
    // name. Null when none is in the air.
    std::shared_ptr<runtime::DisplayObject> firstFlying() {
        for (int i = 0; i < deal->mainMovie->numChildren(); ++i)
            if (deal->mainMovie->getChildAt(i)->name() == CompoChiaBai::FLYING)
                return deal->mainMovie->getChildAt(i);
        return nullptr;
    }

    std::shared_ptr<CompoChiaBai> deal;
    std::vector<Landing> landings;
    std::vector<std::string> events;
};

// One entry per seat, split by a bar. As the checks below use them, the first two numbers are the
// seat's position, the third its rotation, the fourth its UserIndex and the last two the step
// between cards. The first entry here is thus user 1, the own hand.
const std::string LAYOUT = "306,0,0,1,1,1,153,172|515,105,0,0,1,1,10,0";

TEST_F(DealTest, TheOwnCardsLandInThreeRowsAndTheOthersInOne) {
    start(LAYOUT, 1, false);
    EXPECT_EQ(deal->flyingCards(), 26);
    // The last card lands at 12/9 + 0.03 + 0.1 = 1.463 s, so some must still be flying after 1000
    // ms and none after the 700 ms that follow.
    loop.advance(1000);
    EXPECT_LT(landings.size(), 26u);
    loop.advance(700);
    ASSERT_EQ(events.size(), 27u);
    EXPECT_EQ(std::count(events.begin(), events.end(), "FINISH"), 26);
    EXPECT_EQ(events.back(), "FINISH_ALL");
    const auto own = of(1);
    ASSERT_EQ(own.size(), 13u);
    // Rows of 3, 5 and 5 with steps of 153 and 172. Card 4 is the second of the middle row: x =
    // 306 + 153 = 459, y = 172.
    const double xs[13] = {306, 459, 612, 306, 459, 612, 765, 918, 306, 459, 612, 765, 918};
    const double ys[13] = {0, 0, 0, 172, 172, 172, 172, 172, 344, 344, 344, 344, 344};
    // Looked up by card index, so the order of arrival does not matter.
    for (const auto& l : own) {
        EXPECT_DOUBLE_EQ(l.x, xs[l.n]) << l.n;
        EXPECT_DOUBLE_EQ(l.y, ys[l.n]) << l.n;
    }
    const auto other = of(0);
    ASSERT_EQ(other.size(), 13u);
    for (const auto& l : other) {
        EXPECT_DOUBLE_EQ(l.x, 515 + 10 * l.n);
        EXPECT_DOUBLE_EQ(l.y, 105);
        EXPECT_DOUBLE_EQ(l.rotation, 0);
    }
    // The last card starts 12/9 + 0.03 s in and lands 0.1 s later; nothing comes after.
    loop.advance(2000);
    EXPECT_EQ(events.size(), 27u);
    EXPECT_EQ(deal->soundDealCard_mc->currentFrame(), 2);
}

TEST_F(DealTest, StyleZeroDealsTheFirstSeatInOneRow) {
    start(LAYOUT, 0, false);
    loop.advance(2000);
    for (const auto& l : of(1)) {
        EXPECT_DOUBLE_EQ(l.x, 306 + 153 * l.n);
        // The single row lies at the height of the third row of style 1, 344.
        EXPECT_DOUBLE_EQ(l.y, 2 * 172);
    }
}

TEST_F(DealTest, OtherSeatsStartAtTheirSeatUnlessWatched) {
    // With isViewer false, the first seat's cards leave from the deck and the second seat's from
    // their own place.
    start("515,500,0,0,1,1,10,0|937,370,-90,1,1,1,0,10", 0, false);
    deal->mainMovie->getChildAt(0);
    // The second flying card is the first of the right seat.
    std::vector<std::shared_ptr<runtime::DisplayObject>> cards;
    for (int i = 0; i < deal->mainMovie->numChildren(); ++i)
        if (deal->mainMovie->getChildAt(i)->name() == CompoChiaBai::FLYING)
            cards.push_back(deal->mainMovie->getChildAt(i));
    ASSERT_GE(cards.size(), 2u);
    EXPECT_DOUBLE_EQ(cards[1]->x(), 937);
    EXPECT_DOUBLE_EQ(cards[1]->y(), 370);
    EXPECT_DOUBLE_EQ(cards[0]->x(), deal->deck()->x());
    // The running deal has to end first, since DealCards schedules nothing while one is under way.
    deal->stopDealCard();
    // For a viewer the second seat's cards leave from the deck too.
    start("515,500,0,0,1,1,10,0|937,370,-90,1,1,1,0,10", 0, true);
    cards.clear();
    for (int i = 0; i < deal->mainMovie->numChildren(); ++i)
        if (deal->mainMovie->getChildAt(i)->name() == CompoChiaBai::FLYING)
            cards.push_back(deal->mainMovie->getChildAt(i));
    EXPECT_DOUBLE_EQ(cards[1]->x(), deal->deck()->x());
    EXPECT_DOUBLE_EQ(cards[1]->y(), deal->deck()->y());
    EXPECT_DOUBLE_EQ(deal->deck()->x(), 547);
    EXPECT_DOUBLE_EQ(deal->deck()->y(), 290);
    loop.advance(2000);
    for (const auto& l : of(1)) EXPECT_DOUBLE_EQ(l.rotation, -90);
}

TEST_F(DealTest, TheInstantFormRaisesEverythingInsideTheCallSilently) {
    start(LAYOUT, 1, false, false);
    // The loop has not been advanced, so all 27 events were raised by DealCards itself.
    ASSERT_EQ(events.size(), 27u);
    EXPECT_EQ(events.back(), "FINISH_ALL");
    EXPECT_EQ(of(1)[4].x, 459);
    EXPECT_EQ(of(1)[4].y, 172);
    // The sound clip stays on frame 1; an animated deal leaves it on frame 2.
    EXPECT_EQ(deal->soundDealCard_mc->currentFrame(), 1);
    EXPECT_EQ(deal->currentNumCard, 0);
}

TEST_F(DealTest, AStopInMidDealEndsTheFlightsAndRaisesNothingMore) {
    start(LAYOUT, 1, false);
    loop.advance(600);
    const size_t landed = events.size();
    ASSERT_GT(landed, 0u);
    ASSERT_LT(landed, 26u);
    deal->stopDealCard();
    EXPECT_EQ(deal->flyingCards(), 0);
    loop.advance(3000);
    // Neither the cheated-off flights nor a closing FINISH_ALL may arrive after the stop.
    EXPECT_EQ(events.size(), landed);
    // Dealing again without new data deals nothing; new data deals a whole deal.
    deal->DealCards();
    loop.advance(3000);
    EXPECT_EQ(events.size(), landed);
    events.clear();
    start(LAYOUT, 1, false);
    loop.advance(3000);
    EXPECT_EQ(events.size(), 27u);
    // A second call while the deal runs schedules nothing.
    events.clear();
    start(LAYOUT, 1, false);
    deal->DealCards();
    // Still 26 and not 52.
    EXPECT_EQ(deal->flyingCards(), 26);
}

TEST_F(DealTest, AnEmptyLayoutKeepsTheLastOne) {
    deal->LoadData("");
    deal->NumCards(13);
    deal->DealCards();
    EXPECT_EQ(deal->flyingCards(), 0);
    EXPECT_TRUE(events.empty());
}

class LargeStageDealTest : public DealTest {
  protected:
    LargeStageDealTest() : DealTest(1920, 1080) {}
};

TEST_F(LargeStageDealTest, ALargerStageDealsAsTheDesignDoesScaled) {
    // Set before start, so that the layout and the flights are both handled with this factor.
    deal->appScaleSize = 1.5;
    start(LAYOUT, 1, false);
    const auto first = firstFlying();
    ASSERT_NE(first, nullptr);
    EXPECT_DOUBLE_EQ(first->scaleX(), 1.5);
    std::vector<std::shared_ptr<runtime::DisplayObject>> cards;
    for (int i = 0; i < deal->mainMovie->numChildren(); ++i)
        if (deal->mainMovie->getChildAt(i)->name() == CompoChiaBai::FLYING)
            cards.push_back(deal->mainMovie->getChildAt(i));
    // The second seat's card starts at its seat, scaled like its target.
    EXPECT_DOUBLE_EQ(cards[1]->x(), 515 * 1.5);
    EXPECT_DOUBLE_EQ(cards[1]->y(), 105 * 1.5);
    loop.advance(2000);
    for (const auto& l : of(1)) {
        // Turns the card index into its column in rows of 3, 5 and 5: card 9 is column 1, so x =
        // (306 + 153) * 1.5 = 688.5.
        EXPECT_DOUBLE_EQ(l.x, (306 + 153 * (l.n < 3 ? l.n : l.n < 8 ? l.n - 3 : l.n - 8)) * 1.5);
    }
    // Without this, of(0)[2] would still be a landing of the animated deal.
    landings.clear();
    start(LAYOUT, 1, false, false);
    // Card 2 is two steps of 10 along, and the steps scale with the seat: 535 * 1.5 = 802.5.
    EXPECT_DOUBLE_EQ(of(0)[2].x, (515 + 20) * 1.5);
    EXPECT_DOUBLE_EQ(of(0)[2].y, 105 * 1.5);
}

}  // namespace
