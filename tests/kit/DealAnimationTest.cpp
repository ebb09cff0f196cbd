/*
 * Plays the card deal on a stage with a hand-moved clock and records what its owner hears.
 * LoadData sets the receivers, NumCards the passes, and DealCards starts the flights. One card
 * clip is used for all of them, with FINISH sent at a landing and FINISH_ALL at the end. ForceStop
 * or a new LoadData cuts a deal short.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "kit/events/DealCardEvent.h"
#include "kit/sprites/CompoChiaBai.h"
#include "runtime/display/MovieClip.h"
#include "support/StageFixture.h"

using kit::CompoChiaBai;
using kit::DealCardEvent;

namespace {

class DealAnimation : public support::StageFixture {
  protected:
    DealAnimation() {
        // The hook is set on the class, not on one clip, so the destructor has to take it off
        // before this fixture goes.
        runtime::MovieClip::setSoundHook(
            [this](const std::string& name) { sounds.push_back(name); });
        stage->addChild(table);
        table->addChild(deal);
        // Heard on the owner: both events bubble.
        table->addEventListener<DealCardEvent>(DealCardEvent::FINISH, [this](DealCardEvent& e) {
            landed.push_back(
                {e.data().at("CurrentNumCard").get<int>(), e.data().at("UserIndex").get<int>()});
            EXPECT_EQ(e.Card_mc(), deal->card_mc);
            where.push_back({e.Card_mc()->x(), e.Card_mc()->y()});
        });
        table->addEventListener(DealCardEvent::FINISH_ALL, [this](runtime::Event&) { ++finished; });
    }
    ~DealAnimation() override { runtime::MovieClip::setSoundHook(nullptr); }

    void ms(double n) { loop.advance(n); }

    std::shared_ptr<runtime::Sprite> table = std::make_shared<runtime::Sprite>();
    std::shared_ptr<CompoChiaBai> deal = std::make_shared<CompoChiaBai>();
    std::vector<std::pair<int, int>> landed;
    std::vector<runtime::Point> where;
    std::vector<std::string> sounds;
    int finished = 0;
};

}  // namespace

TEST_F(DealAnimation, EveryPassToEveryReceiverInOrder) {
    deal->NumCards(3);
    // Of an entry's fields the first two are the landing point, the fourth is the UserIndex
    // reported and the fifth the card's width: the first entry lands at (100, 200) as user 4.
    deal->LoadData("100,200,x,4,97,127|300.5,400,x,7,97,127");
    EXPECT_FALSE(deal->card_mc->visible());
    deal->DealCards();
    // Each flight starts one card's size right and down of the deck.
    EXPECT_EQ(deal->card_mc->x(), 597);
    EXPECT_EQ(deal->card_mc->y(), 177);
    EXPECT_DOUBLE_EQ(deal->card_mc->width(), 97);
    ms(250);
    EXPECT_TRUE(deal->card_mc->visible());
    EXPECT_TRUE(landed.empty());
    // Ends with the deal, or after twelve steps, so that a stalled deal fails instead of hanging.
    for (int i = 0; i < 12 && finished == 0; ++i)
        ms(500);

    // Three cards for two receivers make six flights, and both receivers are served before the
    // next card.
    EXPECT_EQ(landed,
              (std::vector<std::pair<int, int>>{{0, 4}, {0, 7}, {1, 4}, {1, 7}, {2, 4}, {2, 7}}));
    ASSERT_EQ(where.size(), 6u);
    EXPECT_EQ(where[0], (runtime::Point{100, 200}));
    EXPECT_EQ(where[1], (runtime::Point{300.5, 400}));
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(sounds, std::vector<std::string>(6, "deal"));
    EXPECT_EQ(deal->currentIndex, 0);
    EXPECT_EQ(deal->currentNumCard, 0);
    EXPECT_TRUE(deal->card_mc->visible());  // the owner shows its own card at the receiver
}

TEST_F(DealAnimation, DelayAndForceStop) {
    deal->NumCards(4);
    deal->Delay = 1;
    deal->LoadData("10,10,x,0|20,20,x,1");
    deal->DealCards();
    // Delay counts in seconds: at 900 ms nothing has begun, at 1100 ms the first card is out.
    ms(900);
    EXPECT_FALSE(deal->card_mc->visible());
    EXPECT_TRUE(sounds.empty());
    ms(200);
    EXPECT_TRUE(deal->card_mc->visible());

    // The card in flight still lands and reports, then the deal ends.
    deal->ForceStop();
    ms(1000);
    // Without the stop, four cards for two receivers would make eight landings.
    EXPECT_EQ(landed, (std::vector<std::pair<int, int>>{{0, 0}}));
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(deal->currentIndex, 0);
    EXPECT_EQ(deal->currentNumCard, 0);
    ms(5000);
    EXPECT_EQ(landed.size(), 1u);
}

TEST_F(DealAnimation, LoadDataCutsOffAFlightOrKeepsEverythingWhenEmpty) {
    deal->NumCards(1);
    deal->LoadData("10,10,x,0|20,20,x,1");
    deal->DealCards();
    ms(300);
    deal->LoadData("");  // nothing changes
    // Still 1: the empty text did not set it back to 0, as the filled one below does.
    EXPECT_EQ(deal->currentIndex, 1);
    ms(300);
    EXPECT_EQ(landed.size(), 1u);

    // A new deal cuts the flight off without its FINISH.
    deal->LoadData("5,6,x,9");
    EXPECT_EQ(deal->currentIndex, 0);
    // Long enough for the flight that was cut off to have landed. LoadData alone starts no flight
    // either; that takes DealCards.
    ms(2000);
    EXPECT_EQ(landed.size(), 1u);
    EXPECT_EQ(finished, 0);
    deal->DealCards();
    ms(600);
    EXPECT_EQ(landed.back(), (std::pair<int, int>{0, 9}));
    EXPECT_EQ(finished, 1);
}

TEST_F(DealAnimation, MalformedEntriesDoNotStopTheDeal) {
    deal->NumCards(1);
    // Numbers that are missing or cannot be read count as 0, and the entry still gets its card:
    // "7" gives the point (7, 0) and UserIndex 0.
    deal->LoadData("abc|,,|7");
    deal->DealCards();
    for (int i = 0; i < 10 && finished == 0; ++i)
        ms(600);
    EXPECT_EQ(landed, (std::vector<std::pair<int, int>>{{0, 0}, {0, 0}, {0, 0}}));
    EXPECT_EQ(where[2], (runtime::Point{7, 0}));
    EXPECT_EQ(finished, 1);

    // Without receivers there is nothing to deal.
    auto idle = std::make_shared<CompoChiaBai>();
    idle->DealCards();
    EXPECT_EQ(finished, 1);
}
