/*
 * Moves named numeric properties of targets towards end values as a loop's frames pass. A runner
 * per loop owns the tweens and keeps a frame handler installed while its list is not empty; on a
 * tick each tween waits out its delay, reads its start values, then eases and writes. Ending a
 * tween just sets a flag, and a later tick takes it off the list. Callbacks may kill or create
 * tweens, so passes run over copies and the flag is read again after a callback. A timeline stores
 * entries and turns them into fresh tweens on every play.
 */
#include "runtime/media/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "runtime/core/Guarded.h"
#include "runtime/core/Loop.h"

namespace runtime {

namespace ease {

namespace {
constexpr double kPi = std::numbers::pi;
constexpr double kBack = 1.70158;
}  // namespace

double linear(double t) {
    return t;
}

double quadIn(double t) {
    return t * t;
}
double quadOut(double t) {
    return t * (2 - t);
}
// The two halves meet at t = 0.5, where both formulas give 0.5, so there is no jump at the switch.
double quadInOut(double t) {
    return t < 0.5 ? 2 * t * t : -1 + (4 - 2 * t) * t;
}

double cubicIn(double t) {
    return t * t * t;
}
double cubicOut(double t) {
    double u = t - 1;
    return u * u * u + 1;
}
double cubicInOut(double t) {
    if (t < 0.5) return 4 * t * t * t;
    double u = 2 * t - 2;
    return 0.5 * u * u * u + 1;
}

double quartIn(double t) {
    return t * t * t * t;
}
double quartOut(double t) {
    double u = t - 1;
    return 1 - u * u * u * u;
}
double quartInOut(double t) {
    if (t < 0.5) return 8 * t * t * t * t;
    double u = t - 1;
    return 1 - 8 * u * u * u * u;
}

double sineIn(double t) {
    return 1 - std::cos(t * kPi / 2);
}
double sineOut(double t) {
    return std::sin(t * kPi / 2);
}
double sineInOut(double t) {
    return -0.5 * (std::cos(kPi * t) - 1);
}

// The power alone would give 2^-10, about 0.001, at t = 0; the explicit case makes the curve start
// exactly at 0.
double expoIn(double t) {
    return t <= 0 ? 0 : std::pow(2, 10 * (t - 1));
}
double expoOut(double t) {
    return t >= 1 ? 1 : 1 - std::pow(2, -10 * t);
}
double expoInOut(double t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return t < 0.5 ? 0.5 * std::pow(2, 20 * t - 10) : 1 - 0.5 * std::pow(2, -20 * t + 10);
}

// Dips below 0 before rising: t = 0.5 gives about -0.088. Callers must accept results outside 0 to
// 1.
double backIn(double t) {
    return t * t * ((kBack + 1) * t - kBack);
}
double backOut(double t) {
    double u = t - 1;
    return u * u * ((kBack + 1) * u + kBack) + 1;
}
double backInOut(double t) {
    constexpr double s = kBack * 1.525;
    if (t < 0.5) {
        double u = 2 * t;
        return 0.5 * u * u * ((s + 1) * u - s);
    }
    double u = 2 * t - 2;
    return 0.5 * (u * u * ((s + 1) * u + s) + 2);
}

// Amplitude 1, period 0.3 of the duration (0.45 for in-out).
double elasticIn(double t) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    // The shift of a quarter period puts the sine at -1 when t = 1, so the curve arrives at
    // exactly the end value.
    constexpr double p = 0.3, s = p / 4;
    return -std::pow(2, 10 * (t - 1)) * std::sin((t - 1 - s) * 2 * kPi / p);
}
double elasticOut(double t) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    constexpr double p = 0.3, s = p / 4;
    return std::pow(2, -10 * t) * std::sin((t - s) * 2 * kPi / p) + 1;
}
double elasticInOut(double t) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    constexpr double p = 0.45, s = p / 4;
    double u = 2 * t - 1;
    if (u < 0) return -0.5 * std::pow(2, 10 * u) * std::sin((u - s) * 2 * kPi / p);
    return 0.5 * std::pow(2, -10 * u) * std::sin((u - s) * 2 * kPi / p) + 1;
}

// Four parabolas that touch 1 where they join. With d * d equal to n, the first reaches 1 at t = 1
// / d; the second dips to 0.75 at 1.5 / d and is back at 1 at 2 / d. Changing one constant alone
// opens gaps between the arcs.
double bounceOut(double t) {
    constexpr double n = 7.5625, d = 2.75;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}
double bounceIn(double t) {
    return 1 - bounceOut(1 - t);
}
double bounceInOut(double t) {
    return t < 0.5 ? 0.5 * (1 - bounceOut(1 - 2 * t)) : 0.5 * (1 + bounceOut(2 * t - 1));
}

}  // namespace ease

namespace {

void callback(const std::function<void()>& fn, const char* what) {
    if (fn) guarded(what, fn);
}

// Frame times and end times come from different sums; this much apart they are the same moment.
constexpr double kSameMs = 1e-6;

// NaN, infinities and negative numbers all become 0, so an infinite delay means no delay.
double nonNegative(double v) {
    return std::isfinite(v) && v > 0 ? v : 0;
}

// The first match wins when a name is listed twice. The pointer points into props and lasts only
// while that vector is unchanged.
const double* find(const TweenProps& props, const std::string& name) {
    for (auto& [n, v] : props)
        if (n == name) return &v;
    return nullptr;
}

}  // namespace

// The tweens of one loop and the frame handler that drives them while any runs.
struct TweenRunner {
    Loop* loop;
    std::weak_ptr<void> alive;
    // 0 means that no handler is installed.
    uint32_t handler = 0;
    std::vector<std::shared_ptr<Tween>> tweens;

    // The handler captures this, which stays valid when the list of runners grows because each
    // runner is allocated separately.
    void add(std::shared_ptr<Tween> t) {
        tweens.push_back(std::move(t));
        if (!handler) handler = loop->addFrameHandler([this](double) { tick(); });
    }

    void tick() {
        const double now = loop->now();
        // In creation order, so of two tweens of one property the later one shows. Tweens
        // made by callbacks during this pass first move on the next frame.
        auto snapshot = tweens;
        // The copy keeps each tween alive through its own callbacks and lets those callbacks
        // append to the real list without upsetting this iteration.
        for (auto& t : snapshot)
            t->advance(now, false);
        std::erase_if(tweens, [](const std::shared_ptr<Tween>& t) { return t->done_; });
        if (tweens.empty() && handler) {
            loop->removeFrameHandler(handler);
            handler = 0;
        }
    }

    static std::vector<std::unique_ptr<TweenRunner>>& all() {
        static std::vector<std::unique_ptr<TweenRunner>> runners;
        return runners;
    }

    // Expired runners go first, so a new loop at the address of a dead one cannot be matched to
    // the old runner.
    static TweenRunner& of(Loop& loop) {
        auto& rs = all();
        // Runners of loops that are gone (their frame handlers went with them).
        std::erase_if(rs, [](const std::unique_ptr<TweenRunner>& r) { return r->alive.expired(); });
        for (auto& r : rs)
            if (r->loop == &loop) return *r;
        rs.push_back(std::make_unique<TweenRunner>());
        rs.back()->loop = &loop;
        rs.back()->alive = loop.aliveToken();
        return *rs.back();
    }

    template <class F>
    static void forEachLive(F&& fn) {
        for (auto& r : all()) {
            if (r->alive.expired()) continue;
            // A copy again, since fn may run completion callbacks that add tweens. done_ is tested
            // just before each call, so a tween ended by an earlier call is passed over.
            auto snapshot = r->tweens;
            for (auto& t : snapshot)
                if (!t->done_) fn(*t);
        }
    }
};

Tween::Tween(Loop& loop, TweenTarget* target, double seconds, TweenProps props,
             TweenOptions options)
    : loop_(&loop),
      target_(target),
      token_(target ? target->tweenToken() : std::weak_ptr<void>()),
      startMs_(loop.now() + nonNegative(options.delay) * 1000),
      durationMs_(nonNegative(seconds) * 1000),
      endValues_(std::move(props)),
      options_(std::move(options)) {
    if (!options_.ease) options_.ease = ease::DEFAULT;
}

// The runner holds a strong reference, so the tween runs on even if the caller drops the result.
std::shared_ptr<Tween> Tween::make(TweenTarget* target, double seconds, TweenProps props,
                                   TweenOptions options) {
    Loop& loop = Loop::current();
    std::shared_ptr<Tween> t(
        new Tween(loop, target, seconds, std::move(props), std::move(options)));
    TweenRunner::of(loop).add(t);
    return t;
}

std::shared_ptr<Tween> Tween::to(TweenTarget& target, double seconds, TweenProps props,
                                 TweenOptions options) {
    return make(&target, seconds, std::move(props), std::move(options));
}

// With no target and zero duration, the first frame at or after the delay starts and completes it
// in one step.
std::shared_ptr<Tween> Tween::call(double seconds, std::function<void()> fn) {
    TweenOptions o;
    o.delay = seconds;
    o.onComplete = std::move(fn);
    return make(nullptr, 0, {}, std::move(o));
}

void Tween::killTweensOf(const TweenTarget& target, bool complete) {
    TweenRunner::forEachLive([&](Tween& t) {
        if (!t.sameTarget(target)) return;
        if (complete)
            t.complete();
        else
            t.kill();
    });
}

bool Tween::isTweening(const TweenTarget& target) {
    bool any = false;
    TweenRunner::forEachLive([&](Tween& t) { any = any || t.sameTarget(target); });
    return any;
}

// Sets the flag alone, which makes it usable from inside the tween's own callbacks: advance()
// checks it after each one.
void Tween::kill() {
    done_ = true;
}

// Skips any remaining delay and repeats. A tween that has not started still goes through begin()
// and onStart first, so its properties are known before the end values are written.
void Tween::complete() {
    if (!loop_ || done_) return;
    advance(loop_->now(), true);
}

bool Tween::targetGone() const {
    return target_ && token_.expired();
}

// Neither token ordering before the other means both share one owner. Unlike comparing addresses,
// this still works after the target is gone.
bool Tween::sameTarget(const TweenTarget& t) const {
    if (!target_) return false;
    auto other = t.tweenToken();
    return !token_.owner_before(other) && !other.owner_before(token_);
}

void Tween::advance(double nowMs, bool toEnd) {
    if (done_) return;
    if (targetGone()) {
        done_ = true;
        return;
    }
    if (!toEnd && nowMs + kSameMs < startMs_) return;
    // Start values are read here, on the first frame after the delay and before onStart, so
    // changes made while the tween waited are picked up.
    if (!started_) {
        begin();
        callback(options_.onStart, "tween start callback");
        if (done_ || targetGone()) {
            done_ = true;
            return;
        }
    }
    double fraction = 1;
    bool finished = true;
    // With a duration of 1000 ms and repeat 1, elapsed 1250 is pass 1 at fraction 0.25; elapsed
    // 2000 is pass 2, beyond the repeats, so the tween finishes at fraction 1. A zero duration
    // finishes at once whatever repeat says.
    if (!toEnd && durationMs_ > 0) {
        const double elapsed = std::max(0.0, nowMs - startMs_ + kSameMs);
        const double pass = std::floor(elapsed / durationMs_);
        if (options_.repeat < 0 || pass <= options_.repeat) {
            fraction = (elapsed - pass * durationMs_) / durationMs_;
            finished = false;
        }
    }
    apply(fraction);
    callback(options_.onUpdate, "tween update callback");
    if (done_ || targetGone()) {
        done_ = true;
        return;
    }
    if (finished) {
        // Set before the callback, so the tween already counts as inactive there and a complete()
        // from inside it does nothing.
        done_ = true;
        callback(options_.onComplete, "tween completion callback");
    }
}

void Tween::begin() {
    started_ = true;
    if (!target_) return;
    for (auto& [name, end] : endValues_) {
        Prop p;
        p.name = name;
        p.end = end;
        double current = 0;
        if (!target_->tweenGet(name, current)) continue;  // not a property of this target
        // An explicit start value replaces the current one, but the target must still know the
        // property.
        const double* from = find(options_.from, name);
        p.start = from ? *from : current;
        if (const double* via = find(options_.via, name)) {
            p.via = *via;
            p.hasVia = true;
        }
        props_.push_back(std::move(p));
    }
    if (!options_.overwrite) return;
    // Only tweens that have started lose properties; one still waiting for its delay keeps its own
    // and will run alongside.
    TweenRunner::forEachLive([&](Tween& t) {
        if (&t != this && t.started_ && t.target_ == target_ && t.sameTarget(*target_))
            t.dropProps(props_);
    });
}

void Tween::dropProps(const std::vector<Prop>& taken) {
    std::erase_if(props_, [&](const Prop& p) {
        return std::any_of(taken.begin(), taken.end(),
                           [&](const Prop& q) { return q.name == p.name; });
    });
    if (props_.empty()) done_ = true;
}

void Tween::apply(double fraction) {
    if (!target_) return;
    const bool atEnd = fraction >= 1;
    // The ends bypass the easing, so the last write is exactly the end value, free of rounding. In
    // between, e may leave 0 to 1 and the value then overshoots.
    const double e = atEnd ? 1 : fraction <= 0 ? 0 : options_.ease(fraction);
    for (const Prop& p : props_) {
        double v;
        if (atEnd)
            v = p.end;
        else if (p.hasVia)
            v = (1 - e) * (1 - e) * p.start + 2 * (1 - e) * e * p.via + e * e * p.end;
        else
            v = p.start + (p.end - p.start) * e;
        target_->tweenSet(p.name, v);
    }
}

Timeline::Timeline(Options options) : options_(std::move(options)) {}

Timeline::~Timeline() {
    kill();
}

// Keeps a raw pointer with its token, so play() can skip a target that has died since. A run in
// progress is not affected.
Timeline& Timeline::add(TweenTarget& target, double seconds, TweenProps props,
                        TweenOptions options) {
    entries_.push_back(
        {&target, target.tweenToken(), seconds, std::move(props), std::move(options)});
    return *this;
}

// Delay 0.5, 2 seconds and repeat 1 give 0.5 + 2 * 2 = 4.5. One endless entry makes the result
// infinite, and no entries give 0.
double Timeline::duration() const {
    double d = 0;
    for (const Entry& e : entries_) {
        double length = e.options.repeat < 0 ? std::numeric_limits<double>::infinity()
                                             : nonNegative(e.seconds) * (e.options.repeat + 1);
        d = std::max(d, nonNegative(e.options.delay) + length);
    }
    return d;
}

// Takes effect at the next play(). Negative or non-finite input becomes 0, which is a real length
// and not a return to the natural one.
void Timeline::setTotalDuration(double seconds) {
    total_ = nonNegative(seconds);
}

void Timeline::play() {
    kill();
    // A natural length of 4 with a total of 2 gives scale 0.5, so an entry with delay 1 and 3
    // seconds runs with 0.5 and 1.5. An empty or endless timeline is not scaled, and an endless
    // one gets no completion call.
    const double natural = duration();
    const double scale =
        total_ >= 0 && natural > 0 && std::isfinite(natural) ? total_ / natural : 1;
    const double start = nonNegative(options_.delay);
    for (const Entry& e : entries_) {
        if (e.token.expired()) continue;
        // Works on a copy, so the entry keeps its unscaled delay for the next play().
        TweenOptions o = e.options;
        o.delay = start + nonNegative(o.delay) * scale;
        running_.push_back(Tween::make(e.target, nonNegative(e.seconds) * scale, e.props, o));
    }
    // The end is a call of its own, after every tween (made last, so it runs last in a frame).
    if (std::isfinite(natural))
        running_.push_back(Tween::call(start + natural * scale, options_.onComplete));
}

// The references are weak because the runner owns the tweens; those that ended and were removed
// simply fail to lock.
void Timeline::kill() {
    for (auto& w : running_)
        if (auto t = w.lock()) t->kill();
    running_.clear();
}

// The closing call counts too, so the timeline stays active until that call has ended, even if its
// other tweens were killed.
bool Timeline::active() const {
    return std::any_of(running_.begin(), running_.end(), [](const std::weak_ptr<Tween>& w) {
        auto t = w.lock();
        return t && t->active();
    });
}

}  // namespace runtime
