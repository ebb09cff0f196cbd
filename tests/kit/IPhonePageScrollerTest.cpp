/*
 * Drives a page scroller on a simulated stage with pointer, wheel and frame calls, then checks
 * positions, visibility, events and clicks. A test calls build() first, which lays out the pages
 * and normally hooks the scroller to the loop, then acts and runs frames to let the content ease
 * to its target. Focus events and button clicks collect in lists on the fixture, in order. One
 * test leaves the frames unhooked and calls process() itself, with exact times.
 */
#include "kit/scrolling/IPhonePageScroller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kit/scrolling/IconPage.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "support/StageFixture.h"

using kit::IPhonePageScroller;
using kit::IPhonePageScrollerEvents;
using runtime::MouseEvent;
using runtime::Sprite;

namespace {

// Pages 1100 units apart in a 1100 x 510 page area, as the main menu lays out its games; the
// menu stands at the stage's origin, unscaled. Each page holds a button at (100, 100).
class PageScroller : public support::StageFixture {
  protected:
    PageScroller() : StageFixture(1280, 720) { stage->addChild(menu); }
    ~PageScroller() override {
        // The handler captures this and calls scroller, so it has to be off the loop before the
        // members go. Zero means that none was registered.
        if (frameHandler) loop.removeFrameHandler(frameHandler);
    }

    // The pages are in content and content is in menu before the scroller is constructed; the
    // tests look for its background among the pages and for its dots and mask on the menu. With
    // onFrames false, process() runs only when a test calls it.
    void build(int count, bool onFrames = true) {
        for (int i = 0; i < count; ++i) {
            auto page = std::make_shared<Sprite>();
            page->graphics().beginFill(0x102030);
            page->graphics().drawRect(0, 0, 1100, 510);
            page->graphics().endFill();
            page->setX(i * 1100);
            page->setName("page" + std::to_string(i));
            auto button = std::make_shared<Sprite>();
            button->graphics().beginFill(0xFFFFFF);
            button->graphics().drawRect(0, 0, 200, 200);
            button->graphics().endFill();
            button->setX(100);
            button->setY(100);
            button->addEventListener(MouseEvent::CLICK,
                                     [this, i](runtime::Event&) { clicks.push_back(i); });
            page->addChild(button);
            content->addChild(page);
            buttons.push_back(button);
        }
        menu->addChild(content);
        scroller = std::make_unique<IPhonePageScroller>(content, stage, 1100, 510);
        // Records type, space and page name, as in "iphone_events_PAGE_FOCUS_START page1", so one
        // comparison covers kind, target and order.
        for (const char* type :
             {IPhonePageScrollerEvents::PAGE_FOCUS_START, IPhonePageScrollerEvents::PAGE_FOCUS_END})
            scroller->addEventListener<IPhonePageScrollerEvents>(
                type, [this, type](IPhonePageScrollerEvents& e) {
                    events.push_back(std::string(type) + " " + e.transport()->name());
                });
        if (onFrames)
            frameHandler = loop.addFrameHandler([this](double ms) { scroller->process(ms); });
    }

    // Presses at (x, 300), moves by dx a frame for each step, and releases.
    void swipe(double x, double dx, int steps) {
        stage->pointerMove(x, 300);
        stage->pointerPress(x, 300);
        for (int i = 1; i <= steps; ++i) {
            stage->pointerMove(x + dx * i, 300);
            // A frame after each move makes the step count the drag's duration too: 5 steps of -60
            // and 60 steps of -5 both cover 300, but only the first is quick.
            frames(1);
        }
        stage->pointerRelease(x + dx * steps, 300);
    }

    std::vector<bool> visiblePages() const {
        std::vector<bool> shown;
        for (auto& page : scroller->pages())
            shown.push_back(page->visible());
        return shown;
    }

    std::shared_ptr<Sprite> menu = std::make_shared<Sprite>();
    std::shared_ptr<Sprite> content = std::make_shared<Sprite>();
    std::vector<std::shared_ptr<Sprite>> buttons;
    std::unique_ptr<IPhonePageScroller> scroller;
    std::vector<std::string> events;
    std::vector<int> clicks;
    uint32_t frameHandler = 0;
};

// Written out, not taken from IPhonePageScrollerEvents, so that a changed value of those constants
// fails the tests.
const char* const START = "iphone_events_PAGE_FOCUS_START";
const char* const END = "iphone_events_PAGE_FOCUS_END";

}  // namespace

TEST_F(PageScroller, BuildsABackgroundEvenlySpacedDotsAndAMaskOverThePages) {
    build(3);
    EXPECT_EQ(content->getChildAt(0), scroller->background());
    EXPECT_EQ(scroller->background()->width(), 3300);
    EXPECT_EQ(scroller->background()->height(), 510);
    EXPECT_EQ(visiblePages(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(scroller->pageWidth(), 1100);

    auto& dots = scroller->dots()->dots();
    ASSERT_EQ(dots.size(), 3u);
    EXPECT_EQ(dots[0]->x(), 0);
    EXPECT_EQ(dots[1]->x(), 26);
    EXPECT_EQ(dots[2]->x(), 52);
    // Frame 2 marks the dot of the current page, frame 1 the others.
    EXPECT_EQ(dots[0]->currentFrame(), 2);
    EXPECT_EQ(dots[2]->currentFrame(), 1);
    EXPECT_EQ(scroller->dots()->parent(), menu.get());
    EXPECT_EQ(scroller->dots()->y(), 520);
    EXPECT_EQ(scroller->dots()->x(), (1100 - 68) / 2);
    ASSERT_TRUE(menu->mask());
    // The mask lies on the menu, which also holds the dots, so it has to reach below their top at
    // 520 or it would hide them.
    EXPECT_EQ(menu->mask()->height(), 520 + 37);

    // Page 7 of three: a number without a dot is accepted and leaves no dot lit.
    scroller->dots()->UpdatePage(7);
    for (auto& dot : dots)
        EXPECT_EQ(dot->currentFrame(), 1);
}

TEST_F(PageScroller, ASinglePageShowsNoDots) {
    build(1);
    EXPECT_TRUE(scroller->dots()->dots().empty());
    EXPECT_EQ(scroller->dots()->numChildren(), 0);
}

TEST_F(PageScroller, ASwipePicksThePageItAimsAtAndEasesOntoIt) {
    struct Case {
        const char* what;
        double dx;
        int steps;
        int page;
    };
    // One scroller runs through the cases in order, each starting where the last one ended: on
    // page 0, then twice on page 1. Reordered, they would need other target pages.
    const Case cases[] = {
        {"300 left in about 80 ms goes on to the next page", -60, 5, 1},
        {"300 left over a second comes back", -5, 60, 1},
        {"300 right from the second page goes back to the first", 60, 5, 0},
    };
    build(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        events.clear();
        const double before = content->x();
        swipe(600, c.dx, c.steps);
        // The content follows the pointer one to one, to -300 in the first case and from -1100 to
        // -1400 in the second.
        EXPECT_EQ(content->x(), before + c.dx * c.steps);
        EXPECT_TRUE(scroller->moving());
        const std::string name = "page" + std::to_string(c.page);
        // The target is announced by the release, even when it is the page the drag began on; the
        // end event waits for the arrival.
        EXPECT_EQ(events, (std::vector<std::string>{std::string(START) + " " + name}));
        EXPECT_EQ(visiblePages(), (std::vector<bool>{true, true, true}));  // while it moves

        // The dots turn to the target before the content arrives.
        bool dotsFirst = false;
        // The size is checked again after the frame, so dots that turn only in the frame of
        // arrival don't count as first.
        for (int i = 0; i < 120 && events.size() < 2; ++i) {
            frames(1);
            if (events.size() < 2 && scroller->dots()->dots()[c.page]->currentFrame() == 2)
                dotsFirst = true;
        }
        EXPECT_TRUE(dotsFirst);
        EXPECT_EQ(events.back(), std::string(END) + " " + name);
        EXPECT_EQ(content->x(), 0 - c.page * 1100);
        EXPECT_FALSE(scroller->moving());
        EXPECT_EQ(scroller->currentPage(), scroller->pages()[c.page]);
        std::vector<bool> shown(3, false);
        shown[c.page] = true;
        EXPECT_EQ(visiblePages(), shown);
        EXPECT_TRUE(scroller->background()->visible());
    }
}

TEST_F(PageScroller, ButtonsStayClickableUntilTheDragHasLastedAWhile) {
    build(3);
    // Within the threshold, however long: nothing moves and the button takes the click.
    stage->pointerMove(200, 200);
    stage->pointerPress(200, 200);
    stage->pointerMove(210, 200);
    frames(30);
    EXPECT_TRUE(buttons[0]->mouseEnabled());
    stage->pointerRelease(210, 200);
    EXPECT_EQ(content->x(), 0);
    // 10 units over 30 frames still count as a click: time alone doesn't make a drag.
    EXPECT_EQ(clicks, (std::vector<int>{0}));
    EXPECT_EQ(events, (std::vector<std::string>{std::string(START) + " page0"}));

    // A drag past 100 ms takes presses from the buttons until the release.
    stage->pointerPress(200, 200);
    for (int i = 1; i <= 20; ++i) {
        stage->pointerMove(200 + 2 * i, 200);
        frames(1);
    }
    EXPECT_FALSE(buttons[0]->mouseEnabled());
    EXPECT_FALSE(buttons[1]->mouseChildren());
    stage->pointerRelease(240, 200);
    // The release at x 240 is still over the first button, 200 wide from x 100 and shifted by 40
    // at most, so its position is not what keeps a second click out.
    EXPECT_EQ(clicks, (std::vector<int>{0}));
    EXPECT_TRUE(buttons[0]->mouseEnabled());
    EXPECT_TRUE(buttons[1]->mouseChildren());
}

// Without a swipe: a notch of the wheel over the pages turns one page, a click on a dot goes
// to its page.
TEST_F(PageScroller, TheWheelAndTheDotsTurnThePages) {
    build(3);
    const auto arrived = [&] {
        frames(120);
        return scroller->currentPage() ? scroller->currentPage()->name() : std::string();
    };
    stage->wheel(600, 300, -1);
    EXPECT_EQ(visiblePages(), (std::vector<bool>{true, true, true})) << "they pass by";
    EXPECT_EQ(arrived(), "page1");
    EXPECT_EQ(content->x(), -1100);
    stage->wheel(600, 300, -1);
    stage->wheel(600, 300, -1);  // past the last page: stays there
    EXPECT_EQ(arrived(), "page2");
    stage->wheel(600, 300, 1);
    EXPECT_EQ(arrived(), "page1");
    EXPECT_EQ(scroller->dots()->dots()[1]->currentFrame(), 2);

    const auto& dot = scroller->dots()->dots()[0];
    const auto r = dot->getBounds(nullptr);
    stage->pointerMove(r.x + r.width / 2, r.y + r.height / 2);
    EXPECT_TRUE(stage->handCursorShown());
    stage->pointerPress(r.x + r.width / 2, r.y + r.height / 2);
    stage->pointerRelease(r.x + r.width / 2, r.y + r.height / 2);
    EXPECT_EQ(arrived(), "page0");
    EXPECT_EQ(content->x(), 0);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(PageScroller, FrameTimeSetsTheShareOfTheGapClosed) {
    build(3, false);
    scroller->forceFocusOnPage(std::make_shared<Sprite>());  // not a page: ignored
    EXPECT_TRUE(events.empty());
    scroller->forceFocusOnPage(scroller->pages()[1]);
    EXPECT_EQ(events, (std::vector<std::string>{std::string(START) + " page1"}));
    // 100 ms closes half of the gap, 1100 to 550. The next call, with 200 ms, closes all that is
    // left, so the content lands exactly on -1100 instead of creeping towards it.
    scroller->process(100);
    EXPECT_EQ(content->x(), -550);
    EXPECT_EQ(scroller->dots()->dots()[1]->currentFrame(), 1);  // 550 still to go
    scroller->process(200);
    EXPECT_EQ(content->x(), -1100);
    EXPECT_EQ(events.back(), std::string(END) + " page1");

    // Released, it takes no more presses.
    scroller->release();
    // Neither this drag nor the process() call after it may move the content or add to the two
    // events.
    swipe(600, -60, 5);
    scroller->process(100);
    EXPECT_EQ(content->x(), -1100);
    EXPECT_EQ(events.size(), 2u);
}
