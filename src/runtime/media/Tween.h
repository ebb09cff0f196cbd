#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/display/TweenTarget.h"

namespace runtime {

class Loop;

// An easing maps the elapsed fraction of a tween (0 to 1) to the fraction of the change.
using Easing = double (*)(double);

namespace ease {
double linear(double t);
double quadIn(double t);
double quadOut(double t);
double quadInOut(double t);
double cubicIn(double t);
double cubicOut(double t);
double cubicInOut(double t);
double quartIn(double t);
double quartOut(double t);
double quartInOut(double t);
double sineIn(double t);
double sineOut(double t);
double sineInOut(double t);
double expoIn(double t);
double expoOut(double t);
double expoInOut(double t);
double backIn(double t);
double backOut(double t);
double backInOut(double t);
double elasticIn(double t);
double elasticOut(double t);
double elasticInOut(double t);
double bounceIn(double t);
double bounceOut(double t);
double bounceInOut(double t);

// What a tween that names no easing uses.
inline constexpr Easing DEFAULT = &quadOut;
}  // namespace ease

// Property name -> value, in the order given.
using TweenProps = std::vector<std::pair<std::string, double>>;

struct TweenOptions {
    double delay = 0;  // seconds before the tween starts
    Easing ease = ease::DEFAULT;
    int repeat = 0;  // further passes after the first, -1 without end
    // Start values; properties not named here start from the target's values at the start.
    TweenProps from;
    // The bend of a curved path: a control point the values are drawn towards (quadratic
    // Bezier between the start and the end values).
    TweenProps via;
    // At its start, take these properties away from the running tweens of the same target (a
    // tween left with none stops, without completing). Off by default: tweens of the same
    // property then run side by side and the later one's value is the one that shows.
    bool overwrite = false;
    std::function<void()> onStart;     // once, when the delay has passed
    std::function<void()> onUpdate;    // after every change of the values
    std::function<void()> onComplete;  // once, after the last pass
};

// Moves numeric properties of a target over time on the current loop's frames (the frame
// handler is installed only while tweens run), from loop.now(), so on a manual clock a value
// at a given time is exact to within one frame. A tween whose target is destroyed stops by
// itself, without callbacks. Durations and delays are in seconds.
class Tween {
  public:
    static std::shared_ptr<Tween> to(TweenTarget& target, double seconds, TweenProps props,
                                     TweenOptions options = {});

    // Every tween of the target: stopped where it is, or (complete) jumped to its end with its
    // completion.
    static void killTweensOf(const TweenTarget& target, bool complete = false);
    static bool isTweening(const TweenTarget& target);

    // Stops where it is; no completion.
    void kill();
    // Jumps to the end values and completes now.
    void complete();
    // Not yet ended, killed or orphaned.
    bool active() const { return !done_; }
    bool started() const { return started_; }

  private:
    friend class Timeline;
    friend struct TweenRunner;

    Tween(Loop& loop, TweenTarget* target, double seconds, TweenProps props, TweenOptions options);

    struct Prop {
        std::string name;
        double start = 0, end = 0, via = 0;
        bool hasVia = false;
    };

    static std::shared_ptr<Tween> make(TweenTarget* target, double seconds, TweenProps props,
                                       TweenOptions options);
    // A tween with no target: a delayed call that completes after `seconds`.
    static std::shared_ptr<Tween> call(double seconds, std::function<void()> fn);

    void advance(double nowMs, bool toEnd);
    void begin();
    void apply(double fraction);
    bool targetGone() const;
    bool sameTarget(const TweenTarget& t) const;
    void dropProps(const std::vector<Prop>& taken);

    Loop* loop_;
    TweenTarget* target_;
    std::weak_ptr<void> token_;
    double startMs_;
    double durationMs_;
    TweenProps endValues_;
    TweenOptions options_;
    std::vector<Prop> props_;
    bool started_ = false;
    bool done_ = false;
};

struct TimelineOptions {
    double delay = 0;  // seconds, not stretched
    std::function<void()> onComplete;
};

// Tweens that start together, each after its own delay (TweenOptions::delay, from the start of
// the timeline); the timeline as a whole waits `delay` and completes when its last tween would
// end, whether or not that tween still runs. play() again starts it over. Destroying the
// timeline stops its run.
class Timeline {
  public:
    using Options = TimelineOptions;
    explicit Timeline(Options options = {});
    ~Timeline();
    Timeline(const Timeline&) = delete;
    Timeline& operator=(const Timeline&) = delete;

    Timeline& add(TweenTarget& target, double seconds, TweenProps props, TweenOptions options = {});
    void play();
    // Stops every tween of the current run; no completion.
    void kill();
    bool active() const;

    // Seconds from the start (after the timeline's own delay) to the end of its last tween.
    double duration() const;
    // Stretches (or shrinks) every delay and duration so the timeline lasts this long.
    void setTotalDuration(double seconds);

  private:
    struct Entry {
        TweenTarget* target;
        std::weak_ptr<void> token;
        double seconds;
        TweenProps props;
        TweenOptions options;
    };
    Options options_;
    std::vector<Entry> entries_;
    double total_ = -1;  // stretched length; < 0 keeps the natural one
    std::vector<std::weak_ptr<Tween>> running_;
};

}  // namespace runtime
