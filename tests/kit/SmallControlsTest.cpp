#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kit/controllers/SSButton.h"
#include "runtime/BitmapData.h"
#include "runtime/Stage.h"
#include "support/StageFixture.h"

using runtime::BitmapData;

namespace {

class SmallControls : public support::StageFixture {
  protected:
    SmallControls() : StageFixture(400, 300) {}

    uint32_t pixel(int x, int y) { return stage->snapshot()->getPixel32(x, y) & 0xFFFFFF; }
};

}  // namespace

TEST_F(SmallControls, SSButtonShowsItsSecondPictureWhilePressed) {
    auto red = std::make_shared<BitmapData>(40, 20, false, 0xFFFF0000);
    auto blue = std::make_shared<BitmapData>(40, 20, false, 0xFF0000FF);
    stage->setColor(0x000000);
    auto button =
        std::make_shared<kit::SSButton>(red, runtime::Point{0, 0}, blue, runtime::Point{-5, -3});
    button->setX(100);
    button->setY(100);
    stage->addChild(button);

    stage->pointerMove(110, 110);
    EXPECT_EQ(pixel(110, 110), 0xFF0000u);
    EXPECT_EQ(pixel(97, 98), 0x000000u);
    stage->pointerPress(110, 110);
    EXPECT_EQ(pixel(110, 110), 0x0000FFu);
    EXPECT_EQ(pixel(97, 98), 0x0000FFu);
    stage->pointerRelease(110, 110);
    EXPECT_EQ(pixel(97, 98), 0x000000u);

    // One picture at one place for both: pressing changes nothing on screen.
    auto same =
        std::make_shared<kit::SSButton>(red, runtime::Point{0, 0}, red, runtime::Point{0, 0});
    same->setX(200);
    same->setY(200);
    stage->addChild(same);
    stage->pointerMove(210, 210);
    auto up = stage->snapshot();
    stage->pointerPress(210, 210);
    auto down = stage->snapshot();
    EXPECT_EQ(same->state(), runtime::SimpleButton::State::Down);
    for (int y = 190; y < 230; ++y)
        for (int x = 190; x < 250; ++x)
            ASSERT_EQ(up->getPixel32(x, y), down->getPixel32(x, y)) << x << "," << y;
}
