/*
 * Drags and wheels a 1000 high list under an IPhoneScroll and checks where it comes to rest.
 * Running frames is enough for the glide and the bounce; the tests make no call to the scroller
 * for them. The canvas of 400 gives the list a range from 0 down to 400 - 1000 = -600, on which
 * both tests rely.
 */
#include "kit/scrolling/IPhoneScroll.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "support/StageFixture.h"

using kit::IPhoneScroll;

namespace {

// A 1000 high list in a 400 high canvas at the stage's top.
class PhoneScroll : public support::StageFixture {
  protected:
    PhoneScroll() : StageFixture(1280, 720) {
        list->graphics().beginFill(0x224466);
        list->graphics().drawRect(0, 0, 300, 1000);
        list->graphics().endFill();
        stage->addChild(list);
        scroll = std::make_unique<IPhoneScroll>(list, stage);
        scroll->setCanvasHeight(400);
    }

    void drag(double dy, int steps) {
        stage->pointerMove(100, 300);
        stage->pointerPress(100, 300);
        for (int i = 1; i <= steps; ++i) {
            stage->pointerMove(100, 300 + dy * i);
            frames(1);
        }
        stage->pointerRelease(100, 300 + dy * steps);
    }

    std::shared_ptr<runtime::Sprite> list = std::make_shared<runtime::Sprite>();
    std::unique_ptr<IPhoneScroll> scroll;
};

}  // namespace

TEST_F(PhoneScroll, ItGlidesOnAfterTheReleaseAndBouncesBackIntoTheCanvas) {
    drag(-10, 10);
    EXPECT_EQ(list->y(), -100);
    frames(3);
    EXPECT_LT(list->y(), -100);  // the glide goes on upwards
    frames(600);
    const double rest = list->y();
    EXPECT_LT(rest, -100);
    EXPECT_GE(rest, -600);
    // The share of the way scrolled: a rest at -150 would give 0.25.
    EXPECT_NEAR(scroll->percPosition(), rest / (400 - 1000), 1e-12);

    // Pulled down past the top, it comes back to it.
    drag(15, 10);
    // The drag of 150 gets past the top only if the glide before it stopped short of -150.
    EXPECT_GT(list->y(), 0);
    frames(600);
    EXPECT_NEAR(list->y(), 0, 0.5);

    // Stopped, nothing moves it any more.
    scroll->setStarted(false);
    // 50 lies outside the canvas, where a running scroller would pull the list back to 0.
    list->setY(50);
    frames(60);
    EXPECT_EQ(list->y(), 50);
    scroll->release();
    EXPECT_EQ(scroll->myScrollElement(), nullptr);
}

TEST_F(PhoneScroll, TheWheelMovesTheListInsideItsCanvas) {
    stage->wheel(100, 300, -2);
    EXPECT_EQ(list->y(), -2 * IPhoneScroll::WHEEL_STEP);
    for (int i = 0; i < 20; ++i)
        stage->wheel(100, 300, -1);
    // Further notches stop at the edge at once, without a frame in between.
    EXPECT_EQ(list->y(), 400 - 1000);
    stage->wheel(100, 300, 50);
    EXPECT_EQ(list->y(), 0);
    frames(60);
    EXPECT_NEAR(list->y(), 0, 1e-9) << "no glide or bounce after a wheel";
}
