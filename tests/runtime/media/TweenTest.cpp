/*
 * Checks the easing functions as plain mathematics, then drives tweens and timelines on a manually
 * advanced loop. Targets are mostly small boxes that map property names to numbers, and callback
 * counters record starts, updates and completions. With a frame every 20 ms, each test moves to a
 * chosen time and compares the values with ones worked out by hand. The later tests cover tweens
 * that compete for a property, targets destroyed during a run, callbacks that throw, and restarted
 * timelines.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/core/Loop.h"
#include "runtime/display/Sprite.h"
#include "runtime/media/Tween.h"

using runtime::Loop;
using runtime::Timeline;
using runtime::Tween;
using runtime::TweenOptions;
namespace ease = runtime::ease;

namespace {

// A target with x, y and alpha; anything else is not a property of it.
struct Box : runtime::TweenTarget {
    double x = 0, y = 0, alpha = 1;
    std::vector<double> xs;  // every x written

    // The one place that knows the names. Null means the box has no such property, which the
    // getter reports as false and the setter ignores.
    double* field(std::string_view p) {
        return p == "x" ? &x : p == "y" ? &y : p == "alpha" ? &alpha : nullptr;
    }
    bool tweenGet(std::string_view p, double& v) const override {
        // The cast lets the const getter share the lookup above; it only reads through the
        // pointer.
        auto* f = const_cast<Box*>(this)->field(p);
        // For an unknown name v is left untouched, so the caller has to look at the result.
        if (f) v = *f;
        return f != nullptr;
    }
    void tweenSet(std::string_view p, double v) override {
        if (auto* f = field(p)) *f = v;
        if (p == "x") xs.push_back(v);
    }
};

// 50 frames a second: a frame every 20 ms, so times on that grid are exact.
struct Tweens : ::testing::Test {
    // Declared before the box, so the box is destroyed first, while the loop still exists.
    Loop loop{Loop::ClockMode::Manual};
    Box box;
    void SetUp() override { loop.setFrameRate(50); }

    // Advances to an absolute time in ms.
    void at(double ms) { loop.advance(ms - loop.now()); }
};

struct Counts {
    int start = 0, update = 0, complete = 0;
    // Takes the options by value and replaces the three callbacks, keeping delay, easing and the
    // rest. The callbacks hold this object's address, so it has to stay in place for as long as
    // the tween may run.
    TweenOptions options(TweenOptions o = {}) {
        o.onStart = [this] { ++start; };
        o.onUpdate = [this] { ++update; };
        o.onComplete = [this] { ++complete; };
        return o;
    }
};

}  // namespace

TEST(Easing, EveryEasingRunsFromZeroToOneAndItsFamilyIsSymmetric) {
    struct Family {
        const char* name;
        runtime::Easing in, out, inOut;
        bool firstHalfIsIn;  // back and elastic use other constants for in-out
    };
    const Family families[] = {
        {"quad", ease::quadIn, ease::quadOut, ease::quadInOut, true},
        {"cubic", ease::cubicIn, ease::cubicOut, ease::cubicInOut, true},
        {"quart", ease::quartIn, ease::quartOut, ease::quartInOut, true},
        {"sine", ease::sineIn, ease::sineOut, ease::sineInOut, true},
        {"expo", ease::expoIn, ease::expoOut, ease::expoInOut, true},
        {"back", ease::backIn, ease::backOut, ease::backInOut, false},
        {"elastic", ease::elasticIn, ease::elasticOut, ease::elasticInOut, false},
        {"bounce", ease::bounceIn, ease::bounceOut, ease::bounceInOut, true},
    };
    for (const auto& f : families) {
        for (auto fn : {f.in, f.out, f.inOut}) {
            EXPECT_NEAR(fn(0), 0, 1e-9) << f.name;
            EXPECT_NEAR(fn(1), 1, 1e-9) << f.name;
        }
        EXPECT_NEAR(f.inOut(0.5), 0.5, 1e-9) << f.name;
        for (double t : {0.1, 0.25, 0.4, 0.7, 0.9}) {
            // Ease-out is ease-in turned half round. For quad at 0.25: 0.0625 on one side, 1 -
            // 0.9375 on the other.
            EXPECT_NEAR(f.in(t), 1 - f.out(1 - t), 1e-9) << f.name << " at " << t;
            EXPECT_NEAR(f.inOut(t), 1 - f.inOut(1 - t), 1e-9) << f.name << " at " << t;
            if (f.firstHalfIsIn) {
                // The first half of in-out is ease-in at half size. For quad at t = 0.4:
                // inOut(0.2) = 0.08, half of in(0.4) = 0.16.
                EXPECT_NEAR(f.inOut(t / 2), f.in(t) / 2, 1e-9) << f.name << " at " << t;
            }
        }
    }
    EXPECT_DOUBLE_EQ(ease::linear(0.3), 0.3);
    EXPECT_DOUBLE_EQ(ease::quadOut(0.5), 0.75);
    // From the second arc of the bounce: 7.5625 * (0.5 - 1.5 / 2.75)^2 + 0.75 = 0.765625.
    EXPECT_NEAR(ease::bounceOut(0.5), 0.765625, 1e-9);
    EXPECT_LT(ease::backIn(0.2), 0) << "back eases pull back first";
    EXPECT_GT(ease::elasticOut(0.2), 1) << "elastic eases overshoot";
}

TEST_F(Tweens, ValuesAtChosenTimesFollowTheEasing) {
    struct Case {
        runtime::Easing ease;
        const char* name;
    };
    for (auto c : {Case{nullptr, "default"}, Case{ease::linear, "linear"},
                   Case{ease::cubicInOut, "cubicInOut"}, Case{ease::bounceOut, "bounceOut"},
                   Case{ease::elasticOut, "elasticOut"}}) {
        Box b;
        const double t0 = loop.now();
        TweenOptions o;
        // A null entry leaves the option alone, so that case tests the built-in default, expected
        // below to be quadOut.
        if (c.ease) o.ease = c.ease;
        Tween::to(b, 1.0, {{"x", 100}, {"alpha", 0}}, o);
        runtime::Easing expected = c.ease ? c.ease : ease::quadOut;
        // All three times are multiples of 20 ms, so a frame falls exactly on each. With quadOut
        // at 200 ms the progress is 0.36, giving x = 36 and alpha = 0.64.
        for (double ms : {200.0, 500.0, 740.0}) {
            at(t0 + ms);
            EXPECT_NEAR(b.x, 100 * expected(ms / 1000), 1e-6) << c.name << " at " << ms;
            EXPECT_NEAR(b.alpha, 1 - expected(ms / 1000), 1e-6) << c.name << " at " << ms;
        }
        at(t0 + 1000);
        // Compared without a margin: the last frame has to land on the end value itself, not on a
        // rounded result of the easing.
        EXPECT_EQ(b.x, 100) << c.name;
        EXPECT_EQ(b.alpha, 0) << c.name;
    }
}

TEST_F(Tweens, DelayStartAndCompletionComeOnce) {
    Counts n;
    TweenOptions o;
    o.delay = 0.3;
    // The box has no "nosuch" property. The tween has to pass over it and still move the other
    // two.
    auto t = Tween::to(box, 0.5, {{"x", 50}, {"y", -50}, {"nosuch", 1}}, n.options(o));
    // The last frame before the 300 ms delay is over.
    at(280);
    EXPECT_EQ(n.start, 0);
    EXPECT_FALSE(t->started());
    EXPECT_EQ(box.x, 0);
    at(300);
    EXPECT_EQ(n.start, 1);
    at(560);
    // 260 of 500 ms have passed since the delay ended, hence 0.52.
    EXPECT_NEAR(box.x, 50 * ease::quadOut(0.52), 1e-6);
    EXPECT_EQ(n.complete, 0);
    at(800);
    EXPECT_EQ(box.x, 50);
    EXPECT_EQ(box.y, -50);
    EXPECT_EQ(n.complete, 1);
    EXPECT_FALSE(t->active());
    // Remembered so that the long wait below can show that a finished tween gets no more updates.
    const int updates = n.update;
    at(5000);
    EXPECT_EQ(n.start, 1);
    EXPECT_EQ(n.complete, 1);
    EXPECT_EQ(n.update, updates);
    EXPECT_FALSE(Tween::isTweening(box));
}

TEST_F(Tweens, KillStopsWithoutCompletionAndCompleteJumpsToTheEnd) {
    Counts killed, completed;
    auto t = Tween::to(box, 1.0, {{"x", 100}}, killed.options());
    at(400);
    const double x = box.x;
    t->kill();
    at(2000);
    EXPECT_EQ(box.x, x) << "a killed tween leaves the value where it was";
    EXPECT_EQ(killed.complete, 0);

    Box other;
    // Two tweens on one box and one on another show that the kill goes by target: both of the
    // first end, the other runs on.
    Tween::to(box, 1.0, {{"y", 10}});
    Tween::to(box, 1.0, {{"alpha", 0}}, completed.options());
    Tween::to(other, 1.0, {{"x", 5}});
    EXPECT_TRUE(Tween::isTweening(box));
    Tween::killTweensOf(box);
    EXPECT_FALSE(Tween::isTweening(box));
    EXPECT_TRUE(Tween::isTweening(other));
    EXPECT_EQ(completed.complete, 0);

    // Completing a tween that has not started yet still gives its end and its callbacks once.
    TweenOptions late;
    late.delay = 5;
    Tween::to(box, 1.0, {{"alpha", 0}}, completed.options(late));
    // With true, the tweens are finished and not just dropped: end values are written and the
    // callbacks run. Without it, as above, nothing is completed.
    Tween::killTweensOf(box, true);
    EXPECT_EQ(box.alpha, 0);
    // Exactly 1, because the earlier tween sharing these counters was killed before its first
    // frame.
    EXPECT_EQ(completed.start, 1);
    EXPECT_EQ(completed.complete, 1);
    // Now is 2000 ms, so the tween would have ended by itself at 2000 + 5000 + 1000 = 8000. Going
    // past that shows it does not complete again.
    at(10000);
    EXPECT_EQ(completed.complete, 1);
}

TEST_F(Tweens, RepeatRunsEveryPassAndCompletesAfterTheLast) {
    Counts n;
    TweenOptions o;
    o.ease = ease::linear;
    // Two repeats make three passes, so the end comes at 3000 ms and 2980 is the last frame before
    // it.
    o.repeat = 2;
    Tween::to(box, 1.0, {{"x", 100}}, n.options(o));
    at(500);
    EXPECT_NEAR(box.x, 50, 1e-6);
    at(1500);
    EXPECT_NEAR(box.x, 50, 1e-6) << "the second pass starts from the start again";
    at(2980);
    EXPECT_EQ(n.complete, 0);
    at(3000);
    EXPECT_EQ(box.x, 100);
    EXPECT_EQ(n.complete, 1);
    EXPECT_EQ(n.start, 1);

    Counts endless;
    // A negative count repeats without end; only the kill below stops it, and that is no
    // completion.
    o.repeat = -1;
    auto strip = Tween::to(box, 1.0, {{"x", 0}}, endless.options(o));
    at(100000);
    EXPECT_TRUE(strip->active());
    strip->kill();
    at(101000);
    EXPECT_EQ(endless.complete, 0);
}

TEST_F(Tweens, LaterTweenOfTheSamePropertyShowsAndBothComplete) {
    Counts first, second;
    TweenOptions o;
    o.ease = ease::linear;
    Tween::to(box, 1.0, {{"x", 100}}, first.options(o));
    at(200);
    Tween::to(box, 0.5, {{"x", -100}}, second.options(o));
    at(400);
    // The second took its start, x = 22, at its first frame (220 ms), right after the first.
    EXPECT_NEAR(box.x, 22 + (-100 - 22) * 0.4, 1e-6);
    // The first tween writes x = 70 in this frame and the second then writes -100 over it. Once
    // the second has ended, the first one's values show again.
    at(700);
    EXPECT_EQ(box.x, -100);
    at(1000);
    EXPECT_EQ(box.x, 100) << "the first one still runs to its end";
    EXPECT_EQ(first.complete, 1);
    EXPECT_EQ(second.complete, 1);
}

TEST_F(Tweens, OverwriteTakesThePropertiesOfRunningTweens) {
    Counts first, second;
    TweenOptions o;
    o.ease = ease::linear;
    auto a = Tween::to(box, 1.0, {{"x", 100}}, first.options(o));
    // Given the plain options, so the second tween reports to no counter.
    auto b = Tween::to(box, 1.0, {{"x", 50}, {"y", 50}}, o);
    at(200);
    // Applies only to the tween created next; the two running ones got the options before this was
    // set.
    o.overwrite = true;
    Tween::to(box, 0.5, {{"x", -100}}, second.options(o));
    // One frame later the new tween has taken x from both. The first had nothing else and stops
    // without completing.
    at(220);
    EXPECT_FALSE(a->active()) << "left with nothing to move, it stops";
    EXPECT_TRUE(b->active()) << "it keeps y";
    at(2000);
    EXPECT_EQ(box.x, -100);
    EXPECT_EQ(box.y, 50);
    EXPECT_EQ(first.complete, 0);
    EXPECT_EQ(second.complete, 1);
}

TEST_F(Tweens, StartValuesAndACurvedPath) {
    TweenOptions o;
    o.ease = ease::linear;
    // The start comes from here and not from the box, whose x is 0. After 20 ms x is therefore 10
    // + 10 * 0.02 = 10.2.
    o.from = {{"x", 10}};
    // A control point that bends the path, not a stop along it. With y starting and ending at 0,
    // the curve gets no higher than 50.
    o.via = {{"y", 100}};
    box.y = 0;
    Tween::to(box, 1.0, {{"x", 20}, {"y", 0}}, o);
    at(20);
    EXPECT_NEAR(box.x, 10.2, 1e-6);
    at(500);
    EXPECT_NEAR(box.x, 15, 1e-6);
    EXPECT_NEAR(box.y, 50, 1e-6) << "halfway along the bend: 2 * 0.5 * 0.5 * 100";
    at(1000);
    EXPECT_EQ(box.y, 0);
}

TEST_F(Tweens, DestroyedTargetStopsItsTweensSilently) {
    auto doomed = std::make_unique<Box>();
    Counts n;
    Tween::to(*doomed, 1.0, {{"x", 100}}, n.options());
    auto survivor = Tween::to(box, 1.0, {{"x", 100}});
    at(300);
    EXPECT_EQ(n.start, 1);
    const int updates = n.update;
    doomed.reset();
    at(2000);
    EXPECT_EQ(n.update, updates);
    EXPECT_EQ(n.complete, 0);
    EXPECT_EQ(box.x, 100);

    // A target destroyed by a callback of its own tween.
    auto self = std::make_unique<Box>();
    TweenOptions o;
    // The target disappears inside its own tween's update, so after this callback nothing may be
    // written to it and no completion may follow.
    o.onUpdate = [&] { self.reset(); };
    o.onComplete = [&] { ADD_FAILURE() << "no completion for a target that is gone"; };
    Tween::to(*self, 0.1, {{"x", 1}}, o);
    at(3000);
    EXPECT_FALSE(self);
}

TEST_F(Tweens, CallbacksThatThrowOrStartTweensDoNotDisturbTheOthers) {
    TweenOptions bad;
    // Throws on the first update only. The tween itself has to survive that and still bring y to
    // 10.
    bad.onUpdate = [n = 0]() mutable {
        if (n++ == 0) throw std::runtime_error("listener bug");
    };
    Tween::to(box, 0.5, {{"y", 10}}, bad);
    Counts chained;
    TweenOptions o;
    // Starts a tween from inside a completion callback, while the frame is still being processed.
    // The new one runs from 500 to 1000 ms.
    o.onComplete = [&] { Tween::to(box, 0.5, {{"x", 0}}, chained.options()); };
    Tween::to(box, 0.5, {{"x", 100}}, o);
    at(500);
    EXPECT_EQ(box.x, 100);
    EXPECT_EQ(box.y, 10);
    at(1000);
    EXPECT_EQ(box.x, 0);
    EXPECT_EQ(chained.complete, 1);
}

TEST_F(Tweens, TimelineRunsItsTweensTogetherAndCompletesAfterTheLast) {
    Box other;
    int done = 0;
    Timeline tl({.delay = 0.1, .onComplete = [&] { ++done; }});
    TweenOptions linear;
    linear.ease = ease::linear;
    TweenOptions later = linear;
    later.delay = 0.3;
    tl.add(box, 0.2, {{"x", 100}}, linear).add(other, 0.4, {{"x", 100}}, later);
    // The longest reach among the tweens: 0.3 delay + 0.4 = 0.7 against 0.2. The timeline's own
    // 0.1 s delay is not included.
    EXPECT_DOUBLE_EQ(tl.duration(), 0.7);
    tl.play();
    at(200);
    EXPECT_NEAR(box.x, 50, 1e-6);
    EXPECT_EQ(other.x, 0);
    // 100 ms timeline delay + 300 ms tween delay + 200 ms of 400 puts the second tween at its
    // middle. It ends at 100 + 700 = 800 ms.
    at(600);
    EXPECT_NEAR(other.x, 50, 1e-6);
    at(780);
    EXPECT_EQ(done, 0);
    at(800);
    EXPECT_EQ(other.x, 100);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(tl.active());

    // Stretched to twice its length, started over from the values set again.
    box.x = other.x = 0;
    // Doubles the tweens' delays and lengths but not the timeline's delay. The first tween is
    // halfway at 100 + 200 ms, and the whole run ends at 100 + 1400 = 1500 ms.
    tl.setTotalDuration(1.4);
    const double t0 = loop.now();
    tl.play();
    at(t0 + 300);
    EXPECT_NEAR(box.x, 50, 1e-6);
    at(t0 + 1480);
    EXPECT_EQ(done, 1);
    at(t0 + 1500);
    EXPECT_EQ(done, 2);

    // Playing again during a run starts over without completing the old run.
    tl.play();
    at(loop.now() + 500);
    // The delay and the whole length count again from here. Had the interrupted run gone on, it
    // would have completed within the next 1480 ms.
    tl.play();
    at(loop.now() + 1480);
    EXPECT_EQ(done, 2);
    at(loop.now() + 20);
    EXPECT_EQ(done, 3);
}

TEST_F(Tweens, EmptyTimelineCompletesAndADestroyedOneStops) {
    int done = 0;
    Timeline empty({.onComplete = [&] { ++done; }});
    // With no tweens to wait for, the completion still has to come, and only once.
    empty.play();
    at(100);
    EXPECT_EQ(done, 1);

    auto tl = std::make_unique<Timeline>(Timeline::Options{.onComplete = [&] { ++done; }});
    tl->add(box, 1.0, {{"x", 100}});
    tl->play();
    at(300);
    tl.reset();
    // Holds at once, with no frame run after the timeline was destroyed.
    EXPECT_FALSE(Tween::isTweening(box));
    at(2000);
    EXPECT_EQ(done, 1);
}

TEST_F(Tweens, DisplayObjectsAreTargets) {
    auto sprite = std::make_shared<runtime::Sprite>();
    TweenOptions o;
    o.ease = ease::linear;
    auto t =
        Tween::to(*sprite, 1.0, {{"x", 200}, {"alpha", 0}, {"scaleX", 3}, {"rotation", 90}}, o);
    // Half of each way from the sprite's defaults: x 0 to 200, alpha 1 to 0, scaleX 1 to 3,
    // rotation 0 to 90.
    at(500);
    EXPECT_NEAR(sprite->x(), 100, 1e-6);
    EXPECT_NEAR(sprite->alpha(), 0.5, 1e-6);
    EXPECT_NEAR(sprite->scaleX(), 2, 1e-6);
    EXPECT_NEAR(sprite->rotation(), 45, 1e-6);
    sprite.reset();
    // One frame is enough for the tween to notice that its sprite is gone.
    at(520);
    EXPECT_FALSE(t->active());
}
