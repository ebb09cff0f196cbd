// A stage that draws on frames draws only after something changed, and the loop runs no frames
// while nothing does.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "runtime/core/Loop.h"
#include "runtime/core/Paths.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/ClipLibrary.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Shape.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/display/StageOverlay.h"
#include "runtime/media/Tween.h"
#include "runtime/text/TextField.h"

using namespace runtime;

namespace {

// A native picture over the stage, as the web view has one.
class Overlay : public StageOverlay {
  public:
    Rectangle overlayBounds() const override { return {10, 10, 20, 20}; }
    // Hands out the shared picture itself, so a test can write into it and the stage must notice
    // without being told.
    std::shared_ptr<BitmapData> overlayPicture() const override { return picture; }
    void overlayPointer(Pointer, Point, int) override {}
    void overlayKey(bool, uint32_t) override {}
    void overlayText(const std::string&) override {}
    void overlayFocus(bool) override {}
    std::shared_ptr<BitmapData> picture = std::make_shared<BitmapData>(20, 20, false, 0xFFFFFFFF);
};

// Holds a stage that draws on frames without a window, under a clock that moves only when a test
// advances it. Tests compare counts of pictures drawn before and after a stretch of time, so the
// constructor ends by letting the first drawing pass.
class Frames : public ::testing::Test {
  protected:
    Frames() {
        Stage::Options o;
        o.width = 200;
        o.height = 100;
        o.headless = true;
        o.drawOnFrames = true;
        stage = Stage::create(o);
        stage->addChild(box);
        box->graphics().beginFill(0xFF0000);
        box->graphics().drawRect(0, 0, 10, 10);
        settle();
    }

    // Follows the loop's own rate, about 16.7 ms at 60 frames a second.
    double frameMs() const { return 1000.0 / loop.frameRate(); }
    // Pictures drawn over the next n frames.
    uint64_t drawnOver(int frames) {
        const uint64_t before = stage->framesDrawn();
        // The extra half millisecond makes sure rounding does not lose the last frame, and is too
        // short to let another one in.
        loop.advance(frames * frameMs() + 0.5);
        return stage->framesDrawn() - before;
    }
    // Lets what is pending be drawn.
    void settle() { loop.advance(10 * frameMs()); }

    // Declared before the stage, so it exists when the constructor creates the stage and is
    // destroyed after it.
    Loop loop{Loop::ClockMode::Manual};
    std::shared_ptr<Stage> stage;
    std::shared_ptr<Sprite> box = std::make_shared<Sprite>();
};

}  // namespace

TEST_F(Frames, NothingChangedDrawsNothingAndRunsNoFrames) {
    EXPECT_EQ(drawnOver(600), 0u);  // ten seconds
    EXPECT_FALSE(loop.frameQueued()) << "the loop waits for its next event, not the next beat";
    // Timers keep their times while no frame runs.
    double ranAt = -1;
    const double start = loop.now();
    // The delay is no whole number of frames (about 74.07 at 60 a second), so the exact time below
    // shows that the timer does not wait for a frame beat.
    loop.setTimeout([&] { ranAt = loop.now(); }, 1234.5);
    loop.advance(2000);
    EXPECT_DOUBLE_EQ(ranAt, start + 1234.5);
}

TEST_F(Frames, EachKindOfChangeDrawsTheNextFrameOnce) {
    auto child = std::make_shared<Shape>();
    auto picture = std::make_shared<BitmapData>(4, 4, false, 0xFF00FF00);
    auto bitmap = std::make_shared<Bitmap>(picture);
    box->addChild(bitmap);
    auto input = std::make_shared<TextField>();
    input->setType(TextFieldType::Input);
    input->setWidth(80);
    input->setHeight(20);
    stage->addChild(input);
    auto up = std::make_shared<Shape>();
    auto over = std::make_shared<Shape>();
    // Only the up state gets a drawing, from (100, 50) to (120, 70). The pointer row below moves
    // to (110, 60) inside it, and the switch to the empty over state changes the picture.
    auto button = std::make_shared<SimpleButton>(up, over);
    up->graphics().beginFill(0x0000FF);
    up->graphics().drawRect(100, 50, 20, 20);
    stage->addChild(button);
    Overlay overlay;
    settle();

    // The rows run in order and build on each other: the child must be added before it is
    // reordered or removed, and the field needs focus before typing. The box stays hidden after
    // the "visible" row, so the later rows that change it expect a drawing even though nothing of
    // it shows.
    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"x", [&] { box->setX(5); }},
        {"y", [&] { box->setY(7); }},
        {"alpha", [&] { box->setAlpha(0.5); }},
        {"visible", [&] { box->setVisible(false); }},
        {"scale", [&] { box->setScaleX(2); }},
        {"rotation", [&] { box->setRotation(30); }},
        {"matrix", [&] { box->setMatrix(Matrix::translation(1, 2)); }},
        {"child added", [&] { box->addChild(child); }},
        {"child order", [&] { box->setChildIndex(child.get(), 0); }},
        {"child removed", [&] { box->removeChild(child); }},
        {"drawing", [&] { box->graphics().drawRect(20, 20, 5, 5); }},
        {"picture's pixels", [&] { picture->fillRect(picture->rect(), 0xFF0000FF); }},
        {"another picture", [&] { bitmap->setBitmapData(std::make_shared<BitmapData>(2, 2)); }},
        {"text", [&] { input->setText("abc"); }},
        {"focus (the caret shows)", [&] { stage->setFocus(input); }},
        {"typing (the caret moves)", [&] { stage->textInput("d"); }},
        {"caret key", [&] { stage->keyDown(Keyboard::LEFT); }},
        {"pointer over a button", [&] { stage->pointerMove(110, 60); }},
        {"background", [&] { stage->setColor(0x123456); }},
        {"web page shown", [&] { stage->addOverlay(&overlay); }},
        {"web page's new frame",
         [&] {
             // Writes straight into the picture with no call on the stage, so the change has to be
             // noticed from the picture itself.
             overlay.picture->fillRect({0, 0, 5, 5}, 0xFF000000);
         }},
        {"web page gone", [&] { stage->removeOverlay(&overlay); }},
        {"resize", [&] { stage->resize(220, 110); }},
    };
    for (const auto& [what, change] : changes) {
        change();
        EXPECT_EQ(drawnOver(1), 1u) << what;
        // This holds for the focus row too: a shown caret causes no drawing by itself during the
        // following sixty frames.
        EXPECT_EQ(drawnOver(60), 0u) << what << ": drawn once, then nothing";
    }
    // The same value again changes nothing.
    box->setX(box->x());
    box->setAlpha(box->alpha());
    box->setVisible(box->visible());
    // Setters given the present value must not mark the stage as changed.
    EXPECT_EQ(drawnOver(5), 0u);
    stage->setFocus(nullptr);
}

TEST_F(Frames, ARunningTweenDrawsEveryFrameAndItsEndStopsThem) {
    bool completed = false;
    TweenOptions o;
    o.onComplete = [&] { completed = true; };
    Tween::to(*box, 0.5, {{"x", 100}}, o);
    // Half a second is 30 frames, so 15 is about the middle of the tween. One frame of leeway
    // covers where the start falls.
    EXPECT_NEAR(double(drawnOver(15)), 15, 1);
    EXPECT_FALSE(completed);
    // About a quarter of a second was left, so this runs well past the end.
    loop.advance(500);
    EXPECT_TRUE(completed);
    EXPECT_DOUBLE_EQ(box->x(), 100);
    EXPECT_EQ(drawnOver(60), 0u);
    EXPECT_FALSE(loop.frameQueued());
}

TEST_F(Frames, APlayingClipDrawsItsFramesUntilItStops) {
    ClipLibrary::setDirectory(std::filesystem::path(VTOLA_SOURCE_DIR) /
                              "tests/runtime/display/clips");
    auto clip = ClipLibrary::create("Tick_mc");
    // The directory is set for the whole library, not for this clip. It is put back before the
    // assertion, which could leave the test early.
    ClipLibrary::setDirectory(paths::assetsDir() / "clips");
    ASSERT_TRUE(clip);
    stage->addChild(clip);
    clip->play();
    EXPECT_NEAR(double(drawnOver(10)), 10, 1);
    const int at = clip->currentFrame();
    clip->stop();
    // One drawing is allowed for a change that was still pending when the clip stopped.
    EXPECT_LE(drawnOver(60), 1u);
    EXPECT_EQ(clip->currentFrame(), at);
    EXPECT_FALSE(loop.frameQueued());

    // Played again while the loop waited: frames come back by themselves.
    loop.advance(1000);
    // The loop has no frame queued at this point, so playing must itself get frames running again.
    clip->play();
    EXPECT_NEAR(double(drawnOver(4)), 4, 1);
    clip->stop();
}

TEST_F(Frames, EnterFrameListenersGetEveryFrameWhileTheyListen) {
    int heard = 0;
    auto handle = box->addEventListener(DisplayEvent::ENTER_FRAME, [&](Event&) { ++heard; });
    const uint64_t drawn = stage->framesDrawn();
    loop.advance(1000);
    EXPECT_EQ(heard, 60);
    // Running frames and drawing are separate: the listener keeps the loop beating, but with
    // nothing changed the stage draws no picture.
    EXPECT_EQ(stage->framesDrawn(), drawn) << "the listener changed nothing";
    handle.remove();
    settle();
    // With the last listener gone, the loop has no reason to queue frames.
    EXPECT_FALSE(loop.frameQueued());
}

TEST_F(Frames, AnExplicitRenderDrawsAndTheNextFrameDrawsNothingMore) {
    box->setX(30);
    // The explicit drawing takes up the pending move, so the following frames find nothing to do.
    stage->render();
    EXPECT_EQ(drawnOver(5), 0u);
    // The box now covers x 30 to 40, so the pixel at (32, 2) lies inside it and is opaque red.
    EXPECT_EQ(stage->snapshot()->getPixel32(32, 2), 0xFFFF0000u);
}

TEST(StageFit, TheStageScalesIntoTheWindowKeepingItsAspect) {
    struct Case {
        int windowWidth, windowHeight;
        double scale, x, y;
    };
    const Case cases[] = {
        {1280, 720, 1, 0, 0},     // the design size
        {960, 720, 0.75, 0, 90},  // narrower: bars above and below
        {1920, 720, 1, 320, 0},   // wider: bars left and right
        {2560, 1440, 2, 0, 0},    // larger, same ratio
        {640, 640, 0.5, 0, 140},
    };
    for (const Case& c : cases) {
        // The smaller of the two ratios wins and the rest is split into equal bars. For 640 by 640
        // the ratios are 0.5 and about 0.89, so the stage is 640 by 360 and each bar is (640 -
        // 360) / 2 = 140 high.
        const StageFit f = StageFit::of(1280, 720, c.windowWidth, c.windowHeight);
        EXPECT_DOUBLE_EQ(f.scale, c.scale) << c.windowWidth << "x" << c.windowHeight;
        EXPECT_DOUBLE_EQ(f.x, c.x) << c.windowWidth << "x" << c.windowHeight;
        EXPECT_DOUBLE_EQ(f.y, c.y) << c.windowWidth << "x" << c.windowHeight;
        // The window's centre is the stage's, and its corners map to the stage's corners.
        const Point centre = f.toStage({c.windowWidth / 2.0, c.windowHeight / 2.0});
        EXPECT_NEAR(centre.x, 640, 1);
        EXPECT_NEAR(centre.y, 360, 1);
        // The offset plus the scaled size is the lower right corner of the picture in the window.
        // For 1920 by 720 that is (320 + 1280, 720), which must map back to (1280, 720).
        const Point corner = f.toStage({c.x + 1280 * c.scale, c.y + 720 * c.scale});
        EXPECT_NEAR(corner.x, 1280, 1e-9);
        EXPECT_NEAR(corner.y, 720, 1e-9);
    }
}
