// The own hand every seated game shares, under a real pointer on a headless stage.
#include <gtest/gtest.h>

#include "games/shared/table/BoxCardsOwner.h"
#include "games/shared/table/CardPool.h"
#include "host/Pointer.h"
#include "support/StageFixture.h"

namespace {

class Hand : public games::BoxCardsOwner {
  public:
    using games::BoxCardsOwner::BoxCardsOwner;
    bool myTurn = true;

  protected:
    bool isMyTurn() const override { return myTurn; }
};

int asBack(int) {
    return 52;
}

class HandTest : public support::StageFixture {
  protected:
    HandTest() : support::StageFixture(1280, 720) {}

    Hand& deal(games::HandSettings settings = {}) {
        box = std::make_shared<kit::VTSprite>();
        box->setX(100);
        box->setY(400);
        stage->addChild(box);
        games::HandHooks hooks;
        hooks.pointerArea = [this]() -> runtime::EventDispatcher* { return stage.get(); };
        hand = std::make_unique<Hand>(box, 113, 1, &pool, 1, settings, hooks);
        hand->AddCards({40, 36, 32, 28, 24, 20, 16, 12, 8, 4});
        hand->showAll();
        hand->defragment2(hand->spread());
        return *hand;
    }
    // Inside the part of a card its right neighbour leaves uncovered.
    runtime::Point on(int id) {
        const auto b = hand->getCardMC(id)->getBounds(nullptr);
        return {b.x + 20, b.y + 60};
    }
    double y(int id) { return hand->getCardMC(id)->y(); }

    games::CardPool pool{&asBack};
    std::shared_ptr<kit::VTSprite> box;
    std::unique_ptr<Hand> hand;
    hosttest::Pointer pointer{*stage};
};

TEST_F(HandTest, AMouseMovingOverTheHandWithNoButtonDownSelectsNothing) {
    deal();
    // A swipe over three cards, let go away from the hand.
    pointer.press(on(40));
    pointer.move(on(36));
    pointer.move(on(32));
    pointer.move({640, 100});
    pointer.release({640, 100});
    EXPECT_EQ(hand->selectedCards, (std::vector<int>{40, 36, 32}));
    // The pointer then passes over the hand with its button up.
    for (int id : {28, 24, 20, 16}) pointer.move(on(id));
    pointer.move({640, 100});
    EXPECT_EQ(hand->selectedCards, (std::vector<int>{40, 36, 32}));
    EXPECT_DOUBLE_EQ(y(28), 0);
}

TEST_F(HandTest, APressTogglesAtOnceWhereTheGameSaysSo) {
    games::HandSettings settings;
    settings.toggleOnPress = true;
    settings.raise = 20;
    deal(settings);
    pointer.press(on(24));
    EXPECT_DOUBLE_EQ(y(24), -20);
    // While the finger stays down every card it leaves toggles, the pressed one too (down
    // again); the release toggles nothing.
    pointer.move(on(20));
    pointer.move(on(16));
    pointer.release(on(16));
    EXPECT_EQ(hand->selectedCards, (std::vector<int>{20}));
    EXPECT_DOUBLE_EQ(y(24), 0);
    EXPECT_DOUBLE_EQ(y(16), 0);
    // Outside the own turn a tap toggles too.
    hand->myTurn = false;
    pointer.tap(on(12));
    EXPECT_DOUBLE_EQ(y(12), -20);
}

TEST_F(HandTest, TheStepFollowsTheNumberOfCards) {
    games::HandSettings settings;
    settings.fullFrom = 10;
    settings.fullExtra = 10;
    auto& h = deal(settings);
    struct Case {
        size_t n;
        double step;
    } cases[] = {{10, 123}, {9, 133}, {7, 133}, {6, 151}, {1, 151}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(h.spread(c.n), c.step) << c.n;
    // Playing from seven cards to six widens the row and centres it again.
    h.removeCards({40, 36, 32});
    EXPECT_DOUBLE_EQ(h.getCardMC(24)->x(), 133);
    h.removeCards({28});
    EXPECT_DOUBLE_EQ(h.getCardMC(20)->x(), 151);
    EXPECT_DOUBLE_EQ(box->x(), -258 + (1280 - (5 * 151 + 151)) / 2.0);
}

}  // namespace
