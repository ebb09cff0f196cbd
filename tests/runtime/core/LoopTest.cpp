#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/Loop.h"
#include "runtime/core/Timer.h"

using runtime::FrameDemand;
using runtime::Loop;
using runtime::Timer;
using runtime::TimerEvent;

namespace {

struct ManualLoop : ::testing::Test {
    Loop loop{Loop::ClockMode::Manual};
};

}  // namespace

TEST_F(ManualLoop, RepeatingTimerOfHundredTicksCompletesQuickly) {
    const auto start = std::chrono::steady_clock::now();
    Timer timer(3000, 100);
    int ticks = 0, completes = 0;
    std::vector<double> tickTimes;
    timer.addEventListener(TimerEvent::TIMER, [&](runtime::Event&) {
        ++ticks;
        tickTimes.push_back(loop.now());
    });
    timer.addEventListener(TimerEvent::TIMER_COMPLETE, [&](runtime::Event&) { ++completes; });
    timer.start();
    loop.advance(2999);
    EXPECT_EQ(ticks, 0) << "the first tick comes one period after the start";
    loop.advance(300000);
    EXPECT_EQ(ticks, 100);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(timer.currentCount(), 100);
    EXPECT_FALSE(timer.running());
    EXPECT_DOUBLE_EQ(tickTimes.front(), 3000);
    EXPECT_DOUBLE_EQ(tickTimes.back(), 300000);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

TEST_F(ManualLoop, TimerResetRestartsAFullCount) {
    Timer timer(100, 3);
    int ticks = 0;
    timer.addEventListener(TimerEvent::TIMER, [&](runtime::Event&) { ++ticks; });
    timer.start();
    loop.advance(1000);
    EXPECT_EQ(ticks, 3);
    timer.start();  // spent: does nothing until reset
    loop.advance(1000);
    EXPECT_EQ(ticks, 3);
    timer.reset();
    timer.start();
    loop.advance(250);
    EXPECT_EQ(timer.currentCount(), 2);
    timer.stop();
    loop.advance(1000);
    EXPECT_EQ(timer.currentCount(), 2);
}

TEST_F(ManualLoop, TimerDestroyedByItsOwnListenerIsSafe) {
    auto* timer = new Timer(10, 1);
    bool completed = false;
    timer->addEventListener(TimerEvent::TIMER, [&](runtime::Event&) { delete timer; });
    timer->addEventListener(TimerEvent::TIMER_COMPLETE, [&](runtime::Event&) { completed = true; });
    timer->start();
    loop.advance(50);
    EXPECT_FALSE(completed);
}

TEST_F(ManualLoop, DelayedCallCancelledInsideAnotherCallDoesNotRun) {
    std::vector<std::string> ran;
    uint32_t second = 0;
    loop.setTimeout(
        [&] {
            ran.push_back("first");
            loop.clearTimeout(second);
        },
        100);
    second = loop.setTimeout([&] { ran.push_back("second"); }, 100);
    loop.advance(500);
    EXPECT_EQ(ran, std::vector<std::string>{"first"});
    loop.clearTimeout(second);  // already cancelled: nothing happens
}

TEST_F(ManualLoop, IdsAreNeverReused) {
    uint32_t a = loop.setTimeout([] {}, 1);
    loop.advance(5);
    uint32_t b = loop.setTimeout([] {}, 1);
    EXPECT_NE(a, b);
    bool ran = false;
    uint32_t c = loop.setTimeout([&] { ran = true; }, 10);
    loop.clearTimeout(a);  // an id that already ran does not touch the others
    loop.advance(20);
    EXPECT_TRUE(ran);
    EXPECT_FALSE(loop.isPending(c));
}

TEST_F(ManualLoop, TimersIntervalsAndFramesRunInTimeOrder) {
    std::vector<std::string> order;
    loop.setInterval([&] { order.push_back("i" + std::to_string(static_cast<int>(loop.now()))); },
                     8.3);
    loop.setTimeout([&] { order.push_back("t10"); }, 10);
    auto frame = loop.addFrameHandler(
        [&](double) { order.push_back("f" + std::to_string(static_cast<int>(loop.now()))); });
    loop.advance(20);
    EXPECT_EQ(order, (std::vector<std::string>{"i8", "t10", "i16", "f16"}));
    loop.removeFrameHandler(frame);
}

TEST_F(ManualLoop, DelaysBeyondAnyRangeNeverComeRatherThanAtOnce) {
    int ran = 0;
    for (double delay : {1e300, double(INFINITY), 9.3e15})
        loop.setTimeout([&] { ++ran; }, delay);
    Timer timer(1e300, 1);
    timer.addEventListener(TimerEvent::TIMER, [&](runtime::Event&) { ++ran; });
    timer.start();
    loop.advance(1e9);
    EXPECT_EQ(ran, 0);
}

TEST_F(ManualLoop, FractionalIntervalKeepsItsPeriod) {
    int n = 0;
    uint32_t id = loop.setInterval([&] { ++n; }, 8.3);
    loop.advance(83);
    EXPECT_EQ(n, 10);
    loop.clearInterval(id);
    loop.advance(100);
    EXPECT_EQ(n, 10);
}

TEST_F(ManualLoop, FrameHandlersGetElapsedTime) {
    std::vector<double> elapsed;
    loop.addFrameHandler([&](double ms) { elapsed.push_back(ms); });
    loop.advance(51);
    ASSERT_EQ(elapsed.size(), 3u);
    EXPECT_NEAR(elapsed[0], 1000.0 / 60, 0.01);
}

TEST_F(ManualLoop, ThrowingCallbackDoesNotStopTheLoop) {
    bool later = false;
    loop.setTimeout([] { throw std::runtime_error("boom"); }, 1);
    loop.setTimeout([&] { later = true; }, 2);
    loop.advance(5);
    EXPECT_TRUE(later);
}

TEST(LoopCurrent, NewestLoopIsCurrentAndTheOldComesBack) {
    Loop outer(Loop::ClockMode::Manual);
    {
        Loop inner(Loop::ClockMode::Manual);
        EXPECT_EQ(&Loop::current(), &inner);
    }
    EXPECT_EQ(&Loop::current(), &outer);

    // Gone in the order they came: the current loop is never one that is gone.
    auto first = std::make_unique<Loop>(Loop::ClockMode::Manual);
    auto second = std::make_unique<Loop>(Loop::ClockMode::Manual);
    first.reset();
    EXPECT_EQ(&Loop::current(), second.get());
    second.reset();
    EXPECT_EQ(&Loop::current(), &outer);
}

TEST(LoopCurrent, RealClockRunsDueCallsUntilQuit) {
    Loop loop;
    int n = 0;
    loop.setInterval(
        [&] {
            if (++n == 3) loop.quit();
        },
        1);
    loop.run();
    EXPECT_EQ(n, 3);
}

TEST_F(ManualLoop, FramesOnRequestComeOnTheBeatOnlyWhenAskedFor) {
    std::vector<std::string> order;
    std::vector<double> elapsed;
    loop.addFrameHandler([&](double) { order.push_back("last"); }, FrameDemand::OnRequestLast);
    loop.addFrameHandler(
        [&](double ms) {
            order.push_back("f" + std::to_string(static_cast<int>(loop.now())));
            elapsed.push_back(ms);
        },
        FrameDemand::OnRequest);
    loop.advance(100);
    EXPECT_TRUE(order.empty());
    EXPECT_FALSE(loop.frameQueued());

    loop.requestFrame();
    loop.requestFrame();  // one frame, however often asked
    loop.advance(100);
    // The first beat from 100 ms on (the sixth of 16.667 ms), drawing handlers last.
    EXPECT_EQ(order, (std::vector<std::string>{"f100", "last"}));
    ASSERT_EQ(elapsed.size(), 1u);
    EXPECT_NEAR(elapsed[0], 1000.0 / 60, 0.01);

    // A continuous handler brings every beat until it goes.
    order.clear();
    auto ticking = loop.addFrameHandler([&](double) { order.push_back("c"); });
    loop.advance(30);
    EXPECT_EQ(order, (std::vector<std::string>{"f200", "c", "last", "f216", "c", "last"}));
    loop.removeFrameHandler(ticking);
    order.clear();
    loop.advance(100);
    EXPECT_LE(order.size(), 2u);  // at most the beat already queued
    EXPECT_FALSE(loop.frameQueued());
}
