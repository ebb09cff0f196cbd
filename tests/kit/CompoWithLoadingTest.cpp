/*
 * Checks the overlay that covers a screen while it loads: where it, its bar and its caption stand,
 * how long it lasts and which mouse events get past it. The tree is stage, shell, screen, and the
 * shell listens for the time-out, so the event has to bubble up from the screen to be recorded.
 * startLoad begins or moves the overlay; endLoad or the time-out takes it down. The clock is moved
 * with loop.advance.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kit/events/CustomEvent.h"
#include "kit/popups/CompoWithLoading.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"
#include "support/StageFixture.h"

using kit::CustomEvent;
using runtime::MouseEvent;

namespace {

struct Screen : kit::CompoWithLoading {
    using CompoWithLoading::bg;
    using CompoWithLoading::loadding;
    using CompoWithLoading::timeOutId;
    using CompoWithLoading::txt_loading;
};

struct Loading : support::StageFixture {
    Loading() : StageFixture(1280, 720) {
        stage->addChild(shell);
        shell->addChild(screen);
        // A filled area below the overlay, so that a press has something to hit once the overlay
        // is gone.
        auto row = std::make_shared<runtime::Sprite>();
        row->graphics().beginFill(0xFFFFFF);
        row->graphics().drawRect(0, 0, 1280, 720);
        screen->addChild(row);
        shell->addEventListener(CustomEvent::LOADING_TIME_OUT, [this](runtime::Event& e) {
            // Notes whether the screen still counts as loading at the moment of the event, which
            // fixes the order: first the event, then the end of loading.
            timeOuts.push_back(std::string(e.bubbles() ? "bubbling" : "direct") +
                               (screen->isLoading() ? " while loading" : " after"));
        });
    }
    // As an argument of startLoad this is worked out before the call runs, so it is the last index
    // as it stood until then.
    int top() const { return screen->numChildren() - 1; }

    std::shared_ptr<runtime::Sprite> shell = std::make_shared<runtime::Sprite>();
    std::shared_ptr<Screen> screen = std::make_shared<Screen>();
    std::vector<std::string> timeOuts;
};

}  // namespace

TEST_F(Loading, TimeOutIsHeardWhileLoadingThenTheOverlayGoes) {
    screen->startLoad(0, 100, 1280, 620, top());
    EXPECT_TRUE(screen->isLoading());
    EXPECT_EQ(screen->getChildIndex(screen->bg.get()), top() - 1) << "under the loading text";
    EXPECT_EQ(screen->getChildIndex(screen->txt_loading.get()), top());
    EXPECT_TRUE(screen->loadding->isPlaying());
    // Centred in the overlay: (1280 - 205) >> 1 and (620 - 20) >> 1.
    EXPECT_EQ(screen->loadding->x(), 537);
    EXPECT_EQ(screen->loadding->y(), 300);
    EXPECT_FALSE(screen->txt_loading->visible());

    loop.advance(14999);
    EXPECT_TRUE(timeOuts.empty());
    loop.advance(1);
    EXPECT_EQ(timeOuts, std::vector<std::string>{"bubbling while loading"});
    EXPECT_FALSE(screen->isLoading());
    EXPECT_FALSE(screen->bg->visible());
    EXPECT_EQ(screen->loadding->currentFrame(), 1);
    EXPECT_FALSE(screen->loadding->isPlaying());
}

TEST_F(Loading, ASecondStartLoadMovesTheOverlayAndRestartsTheTimeOut) {
    screen->startLoad(0, 0, 1280, 720, top(), 15000);
    loop.advance(10000);
    screen->startLoad(100, 50, 400, 300, top(), 8000, 0.5, true);
    EXPECT_EQ(screen->numChildren(), 3) << "one overlay";
    EXPECT_EQ(screen->bg->x(), 100);
    EXPECT_EQ(screen->bg->getBounds(screen.get()).width, 400);
    EXPECT_TRUE(screen->txt_loading->visible());
    // The bar is at (400 - 205) >> 1 = 97 and (300 - 20) >> 1 = 140 inside the overlay, so the
    // caption stands at x 147 and y 240 on the screen.
    EXPECT_EQ(screen->txt_loading->x(), 100 + screen->loadding->x() - 50);
    EXPECT_EQ(screen->txt_loading->y(), 50 + screen->loadding->y() + 50);
    // This reaches 17999 ms, past the first deadline of 15000; the new one falls at 10000 + 8000 =
    // 18000.
    loop.advance(7999);
    EXPECT_TRUE(timeOuts.empty()) << "the first time-out was replaced";
    loop.advance(1);
    EXPECT_EQ(timeOuts.size(), 1u);

    // Without a time-out of its own, a second call keeps the first one's.
    screen->startLoad(0, 0, 1280, 720, top(), 15000);
    loop.advance(5000);
    // Passing -1 leaves the running deadline alone: 5000 + 10000 reaches the 15000 ms set by the
    // call before.
    screen->startLoad(0, 0, 640, 720, top(), -1);
    loop.advance(10000);
    EXPECT_EQ(timeOuts.size(), 2u);
    EXPECT_FALSE(screen->isLoading());
}

TEST_F(Loading, TheCaptionSaysItIsLoadingOnEveryFrame) {
    screen->startLoad(0, 0, 1280, 720, top(), 0, 0.2, true);
    auto& caption = *screen->txt_loading;
    for (int frame = 1; frame <= caption.totalFrames(); ++frame) {
        caption.gotoAndStop(frame);
        auto text = caption.getChildByName<runtime::TextField>("caption");
        ASSERT_TRUE(text) << frame;
        EXPECT_EQ(text->text(), "Đang tải") << frame;
        EXPECT_TRUE(text->visible()) << frame;
    }
}

TEST_F(Loading, PressesStopAtTheOverlayEvenWhenItIsInvisible) {
    std::vector<std::string> heard;
    auto note = [&heard](const char* what) {
        return [&heard, what](runtime::Event& e) { heard.push_back(what + (":" + e.type())); };
    };
    screen->getChildAt(1)->addEventListener(MouseEvent::MOUSE_DOWN, note("below"));
    screen->addEventListener(MouseEvent::MOUSE_DOWN, note("screen"));
    shell->addEventListener(MouseEvent::MOUSE_DOWN, note("shell"));
    shell->addEventListener(MouseEvent::MOUSE_UP, note("shell"));

    screen->startLoad(0, 0, 1280, 720, top(), 0, 0);
    // Added after startLoad and expected to stay silent: the press is stopped before it reaches
    // later listeners on the overlay itself. The release does get through to the shell.
    screen->bg->addEventListener(MouseEvent::MOUSE_DOWN, note("overlay"));
    for (auto [x, y] : {std::pair{10.0, 10.0}, std::pair{640.0, 360.0}}) {  // overlay, bar
        stage->pointerPress(x, y);
        stage->pointerRelease(x, y);
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"shell:mouseUp", "shell:mouseUp"}));

    heard.clear();
    screen->endLoad();
    stage->pointerPress(10, 10);
    EXPECT_EQ(heard,
              (std::vector<std::string>{"below:mouseDown", "screen:mouseDown", "shell:mouseDown"}));
}

TEST_F(Loading, ChildIndexOutOfRangeIsTakenToTheNearestValidOne) {
    // Negative indexes, like one that is too large, end with the caption as the last child.
    for (int index : {99, -7, -1}) {
        screen->startLoad(0, 0, 1280, 720, index, 0);
        EXPECT_EQ(screen->getChildIndex(screen->txt_loading.get()), top()) << index;
        EXPECT_TRUE(screen->bg->visible());
        screen->endLoad();
    }
    auto fresh = std::make_shared<Screen>();
    fresh->endLoad();  // before any startLoad
    EXPECT_FALSE(fresh->isLoading());
    fresh->startLoad(0, 0, 10, 10, 5, 0);
    EXPECT_EQ(fresh->getChildIndex(fresh->bg.get()), 0);
}

TEST_F(Loading, TheBarScalesWithTheFullScreenWhenOnTheStage) {
    stage->resize(640, 360);
    screen->startLoad(0, 0, 640, 360, top());
    // The stage is half of 1280 by 720, so the 205 by 20 bar is halved. The component off the
    // stage keeps the full size, whatever area it is given.
    EXPECT_DOUBLE_EQ(screen->loadding->width(), 102.5);
    EXPECT_DOUBLE_EQ(screen->loadding->height(), 10);

    auto offStage = std::make_shared<Screen>();
    offStage->startLoad(0, 0, 300, 100);
    EXPECT_DOUBLE_EQ(offStage->loadding->width(), 205);
    EXPECT_DOUBLE_EQ(offStage->loadding->height(), 20);
}

TEST_F(Loading, ALongTimeOutNeverFiresAndAGoneComponentIsNeverCalled) {
    screen->startLoad(0, 0, 1280, 720, top(), 300000000);
    loop.advance(1000);
    EXPECT_TRUE(loop.isPending(screen->timeOutId)) << "still about 83 hours away";
    EXPECT_TRUE(timeOuts.empty());

    // A listener that lets go of the component on time-out; another component dropped while
    // loading.
    shell->addEventListener(CustomEvent::LOADING_TIME_OUT, [this](runtime::Event&) {
        shell->removeChild(screen);
        screen.reset();
    });
    auto dropped = std::make_shared<Screen>();
    dropped->startLoad(0, 0, 10, 10, 0, 1000);
    // Its call was due at 1000 ms, and the advance below passes that time with the object gone.
    dropped.reset();
    screen->startLoad(0, 0, 1280, 720, top(), 1000);
    loop.advance(2000);
    EXPECT_EQ(timeOuts.size(), 1u);
    EXPECT_EQ(screen, nullptr);
}
