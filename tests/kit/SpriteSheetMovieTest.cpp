#include <gtest/gtest.h>

#include "kit/sprites/VTSpriteSheetMovie.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Stage.h"
#include "support/StageFixture.h"

using kit::VTSpriteSheetMovie;
using runtime::BitmapData;

namespace {

constexpr uint32_t RED = 0xFFFF0000, BLUE = 0xFF0000FF, GREEN = 0xFF00FF00, BLACK = 0xFF000000;

std::shared_ptr<BitmapData> picture(int w, int h, uint32_t colour) {
    return std::make_shared<BitmapData>(w, h, true, colour);
}

using Frames = std::vector<VTSpriteSheetMovie::Frame>;

class SpriteSheetMovie : public support::StageFixture {
  protected:
    SpriteSheetMovie() : StageFixture(100, 80) {}
};

}  // namespace

TEST_F(SpriteSheetMovie, FramesComeFromPicturesAndNestedMovies) {
    VTSpriteSheetMovie empty;
    empty.init({});
    EXPECT_EQ(empty.curFrame, -1);
    EXPECT_EQ(empty.numChildren(), 0);

    // A missing picture makes no frame: the later ones move up.
    auto nested = std::make_shared<VTSpriteSheetMovie>();
    nested->init({{picture(2, 2, RED), {}}, {picture(3, 3, BLUE), {}}});
    nested->gotoFrame(1);
    auto movie = std::make_shared<VTSpriteSheetMovie>();
    movie->init({{picture(4, 4, RED), {1, 2}},
                 {std::shared_ptr<BitmapData>(), {}},
                 {picture(6, 5, BLUE), {7, 8}},
                 {nested, {20, 30}}});
    ASSERT_EQ(movie->numFrames(), 3);
    EXPECT_EQ(movie->curFrame, 0);
    ASSERT_EQ(movie->numChildren(), 1);
    EXPECT_EQ(movie->getChildAt(0)->x(), 1);
    EXPECT_EQ(movie->getChildAt(0)->y(), 2);

    movie->gotoFrame(1);
    ASSERT_EQ(movie->numChildren(), 1);
    EXPECT_EQ(movie->getChildAt(0)->width(), 6);
    EXPECT_EQ(movie->getChildAt(0)->x(), 7);

    // A nested movie is placed at its point and keeps its own frame.
    movie->gotoFrame(2);
    EXPECT_EQ(movie->getChildAt(0), nested);
    EXPECT_EQ(nested->x(), 20);
    EXPECT_EQ(nested->curFrame, 1);

    // A later init appends, and shows frame 0 again.
    movie->init({{picture(9, 9, GREEN), {}}});
    EXPECT_EQ(movie->numFrames(), 4);
    EXPECT_EQ(movie->curFrame, 0);
    movie->gotoFrame(3);
    EXPECT_EQ(movie->getChildAt(0)->width(), 9);
}

TEST_F(SpriteSheetMovie, GotoFrameSwitchesWhatIsShown) {
    auto movie = std::make_shared<VTSpriteSheetMovie>();
    movie->init({{picture(10, 10, RED), {0, 0}},
                 {picture(10, 10, BLUE), {20, 0}},
                 {picture(10, 10, GREEN), {40, 0}}});
    stage->addChild(movie);
    auto pic = stage->snapshot();
    EXPECT_EQ(pic->getPixel32(5, 5), RED);
    EXPECT_EQ(pic->getPixel32(25, 5), BLACK);

    movie->gotoFrame(1);
    pic = stage->snapshot();
    EXPECT_EQ(pic->getPixel32(5, 5), BLACK);
    EXPECT_EQ(pic->getPixel32(25, 5), BLUE);

    // Out of range: nothing changes.
    for (int index : {3, -1, 100}) {
        movie->gotoFrame(index);
        EXPECT_EQ(movie->curFrame, 1);
        EXPECT_EQ(movie->numChildren(), 1);
    }

    // The frame shown again comes back on top of what was added meanwhile.
    auto cover = std::make_shared<runtime::Sprite>();
    movie->addChild(cover);
    movie->gotoFrame(1);
    EXPECT_EQ(movie->numChildren(), 2);
    EXPECT_EQ(movie->getChildIndex(cover.get()), 0);
    movie->gotoFrame(2);
    pic = stage->snapshot();
    EXPECT_EQ(pic->getPixel32(25, 5), BLACK);
    EXPECT_EQ(pic->getPixel32(45, 5), GREEN);
}

TEST_F(SpriteSheetMovie, PressEffectShrinksUntilAReleaseOverIt) {
    auto movie = std::make_shared<VTSpriteSheetMovie>();
    movie->init({{picture(100, 50, RED), {}}});
    movie->setX(10);
    movie->setY(20);
    movie->setScaleX(0.5);
    movie->setScaleY(0.5);
    stage->addChild(movie);
    movie->enableButton();
    EXPECT_EQ(movie->initPos, (runtime::Point{10, 20}));

    // Shown 50 x 25: it moves by 0.16 of that and takes the scale 0.8.
    stage->pointerPress(15, 25);
    EXPECT_DOUBLE_EQ(movie->x(), 18);
    EXPECT_DOUBLE_EQ(movie->y(), 24);
    EXPECT_DOUBLE_EQ(movie->scaleX(), 0.8);
    stage->pointerRelease(95, 78);  // outside: it stays pressed
    EXPECT_DOUBLE_EQ(movie->scaleX(), 0.8);

    stage->pointerPress(30, 30);
    stage->pointerRelease(30, 30);
    EXPECT_EQ(movie->x(), 10);
    EXPECT_EQ(movie->y(), 20);
    EXPECT_EQ(movie->scaleX(), 1);  // not back to 0.5
    EXPECT_EQ(movie->scaleY(), 1);

    movie->enableButton(false);
    stage->pointerPress(30, 30);
    EXPECT_EQ(movie->scaleX(), 1);
    EXPECT_EQ(movie->x(), 10);
}
