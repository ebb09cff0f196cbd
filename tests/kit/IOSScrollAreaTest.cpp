#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kit/scrolling/IOSScrollArea.h"
#include "kit/scrolling/IOSScrollThumb.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "support/StageFixture.h"

using kit::IOSScrollArea;
using runtime::MouseEvent;
using runtime::Sprite;

namespace {

std::shared_ptr<Sprite> rect(double w, double h) {
    auto s = std::make_shared<Sprite>();
    s->graphics().beginFill(0x336699);
    s->graphics().drawRect(0, 0, w, h);
    s->graphics().endFill();
    return s;
}

// A list of 50-unit rows in a 300 x 400 area at (100, 50) of a screen on a 1280 x 720 stage.
class ScrollArea : public support::StageFixture {
  protected:
    explicit ScrollArea(int width = 1280, int height = 720) : StageFixture(width, height) {}

    void build(double contentHeight, int type = IOSScrollArea::VERTICAL, bool thumbs = true,
               double contentWidth = 300, bool trackOver = false) {
        screen = std::make_shared<Sprite>();
        stage->addChild(screen);
        list = std::make_shared<Sprite>();
        for (int i = 0; i * 50 < contentHeight; ++i) {
            auto row = rect(contentWidth, 50);
            row->setY(i * 50);
            row->setName("row" + std::to_string(i));
            list->addChild(row);
        }
        list->setX(100);
        list->setY(50);
        list->setName("list");
        screen->addChild(list);
        area = std::make_shared<IOSScrollArea>(300, 400, thumbs);
        area->setX(100);
        area->setY(50);
        screen->addChild(area);
        area->Initialize(type, list, trackOver);
        area->InitFunctionHandler(
            {}, [this] { ++updates; }, [this] { ++completions; });
    }

    // Presses at (x, y), moves by (dx, dy) a frame for each of the steps, holds for the
    // extra frames and releases.
    void drag(double x, double y, double dx, double dy, int steps, int holdFrames = 0) {
        stage->pointerMove(x, y);
        stage->pointerPress(x, y);
        for (int i = 1; i <= steps; ++i) {
            stage->pointerMove(x + dx * i, y + dy * i);
            frames(1);
        }
        frames(holdFrames);
        stage->pointerRelease(x + dx * steps, y + dy * steps);
    }

    void settle() { loop.advance(5000); }

    std::shared_ptr<Sprite> screen, list;
    std::shared_ptr<IOSScrollArea> area;
    int completions = 0;
    int updates = 0;
};

}  // namespace

TEST_F(ScrollArea, HeldPastAnEndTheContentSettlesAtTwoThirdsOfThePullAndSpringsBackExactly) {
    struct Case {
        const char* what;
        double contentHeight, startY, pull, end;
    };
    // zero y is 50; 1000 high content in a 400 high area ends at 50 - 600 = -550.
    const Case cases[] = {
        {"past the start", 1000, 50, 150, 50},
        {"past the far end", 1000, -550, -150, -550},
        {"short content rests at its start", 200, 50, -150, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        build(c.contentHeight);
        list->setY(c.startY);
        drag(250, 250, 0, c.pull / 10, 10, 120);
        // The overshoot the pointer held still gave.
        EXPECT_NEAR(list->y() - c.end, c.pull * 2 / 3, 0.5);
        settle();
        EXPECT_EQ(list->y(), c.end);
        EXPECT_FALSE(area->isPlaying);
        EXPECT_EQ(completions, 1);
        completions = 0;
        stage->removeChild(screen);
    }
}

TEST_F(ScrollArea, AFlingCoastsSlowsDownAndStopsOrLandsOnTheEnd) {
    build(3000);
    drag(250, 400, 0, -8, 5);
    const double released = list->y();
    std::vector<double> steps;
    double last = released;
    while (area->isPlaying || steps.empty()) {
        loop.advance(IOSScrollArea::TICK_MS);
        steps.push_back(last - list->y());
        last = list->y();
        ASSERT_LT(steps.size(), 1000u);
    }
    // Coasting upwards, each step shorter than the one before, about v * v / 0.552 in all.
    ASSERT_GT(steps.size(), 10u);
    for (size_t i = 1; i < steps.size(); ++i)
        EXPECT_LT(steps[i], steps[i - 1]) << i;
    EXPECT_GT(steps.front(), 7);
    EXPECT_NEAR(released - list->y(), 8 * 8 / 0.552, 8);
    EXPECT_EQ(completions, 1);

    // A harder fling near the end runs past it and is pulled back onto it exactly.
    list->setY(-2500);
    drag(250, 400, 0, -40, 5);
    settle();
    EXPECT_EQ(list->y(), 50 - (3000 - 400));
}

TEST_F(ScrollArea, SidewaysTheContentResistsSpringsBackAndLandsOnTheEnd) {
    // 1000 wide content in a 300 wide area from zero x 100 ends at 100 - 700 = -600.
    struct Case {
        const char* what;
        double startX, pull, end;
    };
    const Case cases[] = {
        {"past the start", 100, 150, 100},
        {"past the far end", -600, -150, -600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        build(400, IOSScrollArea::HORIZONTAL, true, 1000);
        list->setX(c.startX);
        drag(250, 250, c.pull / 10, 3, 10, 120);
        EXPECT_NEAR(list->x() - c.end, c.pull * 2 / 3, 0.5);
        EXPECT_EQ(list->y(), 50) << "the other axis stays";
        EXPECT_GT(updates, 0) << "every sideways move tells the owner";
        settle();
        EXPECT_EQ(list->x(), c.end);
        EXPECT_EQ(completions, 1);
        completions = updates = 0;
        stage->removeChild(screen);
    }

    // A fling coasts sideways and lands on the far end exactly; the thumb runs along the bottom.
    build(400, IOSScrollArea::HORIZONTAL, true, 1000);
    auto thumb = area->horizontalThumb();
    ASSERT_NE(thumb, nullptr);
    EXPECT_EQ(area->verticalThumb(), nullptr);
    list->setX(-500);
    drag(250, 250, -40, 0, 5);
    settle();
    EXPECT_EQ(list->x(), -600);
    EXPECT_EQ(thumb->y(), 50 + 400 - 2);
    EXPECT_NEAR(thumb->x(), 102 + (300 - 4) - thumb->length(), 1e-9) << "at the far end";
}

TEST_F(ScrollArea, TrackingThePointerPressesCountOnlyOverTheContent) {
    // Content 200 wide in a 300 wide area: (380, y) is in the area but off the content.
    for (bool trackOver : {false, true}) {
        SCOPED_TRACE(trackOver ? "tracking" : "not tracking");
        build(1000, IOSScrollArea::VERTICAL, false, 200, trackOver);
        drag(380, 300, 0, -10, 5);  // the flag starts set: before any entry presses count
        settle();
        const double y = list->y();
        EXPECT_LT(y, 50);

        stage->pointerMove(250, 300);  // onto the content, then off it
        stage->pointerMove(380, 300);
        drag(380, 300, 0, -10, 5);
        settle();
        EXPECT_EQ(list->y() == y, trackOver);

        const double before = list->y();
        drag(250, 300, 0, -10, 5);  // over the content again
        settle();
        EXPECT_LT(list->y(), before);
        stage->removeChild(screen);
    }
}

TEST_F(ScrollArea, PressesThatStartNothing) {
    struct Case {
        const char* what;
        std::function<void()> setUp;
        double x, y;
    };
    const Case cases[] = {
        {"outside the area", [] {}, 450, 500},
        {"inactive", [this] { area->isActive = false; }, 250, 300},
        {"hidden owner", [this] { screen->setVisible(false); }, 250, 300},
        {"off the stage",
         [this] {
             stage->removeChild(screen);
             stage->addChild(list);  // the rows stay pressable, the area is gone
         },
         250, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        build(1000);
        const double y0 = list->y();
        c.setUp();
        drag(c.x, c.y, 0, -20, 5);
        settle();
        EXPECT_EQ(list->y(), y0);
        EXPECT_EQ(completions, 0);
        if (list->parent() == stage.get()) stage->removeChild(list);
        if (screen->parent()) stage->removeChild(screen);
    }
}

TEST_F(ScrollArea, TheFifthPointerMoveTakesPressesFromTheRowsUntilTheRelease) {
    build(1000);
    auto row = list->getChildByName<Sprite>("row2");  // y 150 to 200 on the stage
    int clicks = 0;
    row->addEventListener(MouseEvent::CLICK, [&](runtime::Event&) { ++clicks; });

    drag(200, 170, 0, 1, 4);
    EXPECT_EQ(clicks, 1);

    stage->pointerPress(200, 170);
    for (int i = 1; i <= 5; ++i)
        stage->pointerMove(200, 170 + i);
    EXPECT_FALSE(row->mouseEnabled());
    stage->pointerRelease(200, 175);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(row->mouseEnabled());
}

TEST_F(ScrollArea, NothingMovesAfterTheAreaLeavesTheStageOrIsGone) {
    build(3000);
    drag(250, 400, 0, -10, 5);
    loop.advance(50);
    ASSERT_TRUE(area->isPlaying);
    stage->removeChild(screen);
    const double y = list->y();
    settle();
    EXPECT_EQ(list->y(), y);
    EXPECT_FALSE(area->isPlaying);

    // An owner that drops the area: its stage listener goes with it.
    stage->addChild(screen);
    drag(250, 400, 0, -10, 5);
    std::weak_ptr<IOSScrollArea> weak = area;
    screen->removeChild(area);
    area.reset();
    EXPECT_TRUE(weak.expired());
    const double y2 = list->y();
    drag(250, 400, 0, -10, 5);
    settle();
    EXPECT_EQ(list->y(), y2);
}

TEST_F(ScrollArea, DeveloperMistakesAreReportedClearly) {
    build(1000);
    auto expectError = [](const std::function<void()>& fn, const std::string& text) {
        try {
            fn();
            ADD_FAILURE() << "no error for " << text;
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(e.what(), text);
        }
    };
    const std::string typeError = "Type must be 1, 2, or 1 | 2 (eg. 3)";
    expectError([&] { area->Initialize(0, list); }, typeError);
    expectError([&] { area->Initialize(4, list); }, typeError);
    expectError([&] { area->Initialize(1, "nothing"); }, "nothing is not a valid DisplayObject");
    expectError([&] { area->setItem(std::make_shared<Sprite>()); },
                "IOSScrollArea: the area and its content must be children of one parent");
    area->Initialize(IOSScrollArea::VERTICAL, "list");
    EXPECT_EQ(area->item(), list);
}

// The desktop's swipe: a notch of the wheel over the area moves the content, never past an end,
// and not while something else lies over the area.
TEST_F(ScrollArea, TheWheelMovesTheContentANotchAtATimeBetweenItsEnds) {
    build(1000);
    const double top = list->y();
    stage->wheel(200, 200, -1);  // towards the player: further down the list
    EXPECT_EQ(list->y(), top - IOSScrollArea::WHEEL_STEP);
    stage->wheel(200, 200, 3);
    EXPECT_EQ(list->y(), top) << "not past the top";
    for (int i = 0; i < 30; ++i)
        stage->wheel(200, 200, -1);
    EXPECT_EQ(list->y(), top - (1000 - 400)) << "not past the end";
    stage->wheel(600, 200, 1);  // outside the area
    EXPECT_EQ(list->y(), top - 600);

    // A panel laid over the list takes the wheel itself.
    auto panel = rect(1280, 720);
    stage->addChild(panel);
    stage->wheel(200, 200, 1);
    EXPECT_EQ(list->y(), top - 600);
    stage->removeChild(panel);
    area->isActive = false;
    stage->wheel(200, 200, 1);
    EXPECT_EQ(list->y(), top - 600);
    area->isActive = true;
    stage->wheel(200, 200, 1);
    EXPECT_EQ(list->y(), top - 600 + IOSScrollArea::WHEEL_STEP);

    // A short list has nowhere to go.
    screen->removeChild(area);
    build(200);
    stage->wheel(200, 200, -2);
    EXPECT_EQ(list->y(), 50);
}

TEST_F(ScrollArea, MaskAndThumbsArePlacedBesideTheArea) {
    build(1000, IOSScrollArea::VERTICAL | IOSScrollArea::HORIZONTAL, true, 600);
    // Parent order: content, mask, horizontal thumb, vertical thumb, area.
    EXPECT_EQ(screen->getChildIndex(area->maskShape().get()), 1);
    EXPECT_EQ(list->mask(), area->maskShape());
    auto h = area->horizontalThumb();
    auto v = area->verticalThumb();
    ASSERT_TRUE(h && v);
    EXPECT_EQ(screen->getChildIndex(h.get()), 2);
    EXPECT_EQ(screen->getChildIndex(v.get()), 3);

    EXPECT_EQ(v->x(), 100 + 300 - 7);
    EXPECT_EQ(v->y(), 52);
    EXPECT_EQ(v->initialLength(), 400 * 400 / 1000.0);
    EXPECT_EQ(h->x(), 102);
    EXPECT_EQ(h->y(), 50 + 400 - 2);
    EXPECT_EQ(h->rotation(), -90);
    EXPECT_EQ(h->initialLength(), 300 * 300 / 600.0);
    EXPECT_EQ(v->alpha(), 0);

    // Pulled 10 past the start the vertical thumb shrinks by 7 and shows, then fades away.
    drag(250, 250, 0, 15, 1, 120);
    const double pulled = list->y() - 50;
    EXPECT_NEAR(v->length(), 160 - pulled * 0.7, 1e-9);
    EXPECT_EQ(v->y(), 52);
    EXPECT_GT(v->alpha(), 0);
    settle();
    EXPECT_EQ(v->alpha(), 0);
    EXPECT_EQ(v->length(), 160);
}

TEST_F(ScrollArea, ThumbLengthFollowsTheContent) {
    struct Case {
        double contentHeight, expected;
    };
    for (Case c : {Case{800, 200}, Case{100000, 35}}) {
        build(c.contentHeight);
        EXPECT_EQ(area->verticalThumb()->initialLength(), c.expected) << c.contentHeight;
        EXPECT_EQ(area->horizontalThumb(), nullptr);
        stage->removeChild(screen);
    }
}

namespace {
class ScaledScrollArea : public ScrollArea {
  protected:
    ScaledScrollArea() : ScrollArea(640, 360) {}
};
}  // namespace

TEST_F(ScaledScrollArea, PointerMovesCountInDesignUnits) {
    build(3000);
    screen->setScaleX(0.5);
    screen->setScaleY(0.5);
    // 20 stage pixels up on a half-size screen move the content 40 design units.
    drag(125, 150, 0, -2, 10, 60);
    EXPECT_NEAR(list->y(), 50 - 40, 1e-9);
}
