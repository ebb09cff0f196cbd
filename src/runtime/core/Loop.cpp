#include "runtime/core/Loop.h"

#include <algorithm>
#include <asio.hpp>
#include <chrono>
#include <exception>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <map>
#include <queue>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/core/Guarded.h"
#include "runtime/core/Log.h"

namespace runtime {

namespace {

// The living loops of this thread, the newest last; whichever order they go in, the current
// one is always a living one.
thread_local std::vector<Loop*> gLoops;

constexpr int64_t kMinPeriodMicros = 1000;

struct Task {
    int64_t due;
    uint64_t seq;
    int64_t period;  // 0: one-shot
    std::shared_ptr<std::function<void()>> fn;
};

struct QueueEntry {
    int64_t due;
    uint64_t seq;
    uint32_t id;
    bool operator>(const QueueEntry& o) const { return due != o.due ? due > o.due : seq > o.seq; }
};

struct FrameHandler {
    uint32_t id;
    std::shared_ptr<std::function<void(double)>> fn;
    FrameDemand demand;
};

}  // namespace

struct Loop::Impl {
    std::unique_ptr<Clock> clock;
    ManualClock* manual = nullptr;
    asio::io_context io;
    asio::executor_work_guard<asio::io_context::executor_type> work{io.get_executor()};
    std::vector<IoSource*> sources;

    std::map<uint32_t, Task> tasks;
    std::priority_queue<QueueEntry, std::vector<QueueEntry>, std::greater<>> queue;
    uint32_t nextId = 1;
    uint64_t nextSeq = 1;

    std::vector<FrameHandler> frameHandlers;
    uint32_t nextFrameHandlerId = 1;
    uint32_t frameTask = 0;
    double fps = 60.0;
    int64_t lastFrame = 0;
    int64_t lastDue = 0;  // the time of the latest frame queued (or run)
    bool requested = false;
    bool inFrame = false;

    bool quit = false;
    std::shared_ptr<int> alive = std::make_shared<int>(0);

    int64_t now() const { return clock->nowMicros(); }

    uint32_t schedule(std::function<void()> fn, int64_t delay, int64_t period) {
        uint32_t id = nextId++;
        if (nextId == 0) nextId = 1;
        Task t{now() + std::max<int64_t>(delay, 0), nextSeq++, period,
               std::make_shared<std::function<void()>>(std::move(fn))};
        queue.push({t.due, t.seq, id});
        tasks.emplace(id, std::move(t));
        return id;
    }

    // Drops stale queue entries; the due time of the next live task, if any.
    const QueueEntry* peek() {
        while (!queue.empty()) {
            const auto& top = queue.top();
            auto it = tasks.find(top.id);
            if (it != tasks.end() && it->second.seq == top.seq) return &top;
            queue.pop();
        }
        return nullptr;
    }

    // Runs the task at the head of the queue (the caller checked it is due).
    void runTop() {
        QueueEntry top = queue.top();
        queue.pop();
        auto it = tasks.find(top.id);
        if (it == tasks.end() || it->second.seq != top.seq) return;
        auto fn = it->second.fn;
        if (it->second.period > 0) {
            Task& t = it->second;
            t.due += t.period;
            // A real loop that fell behind does not fire a burst to catch up.
            if (!manual && t.due < now()) t.due = now();
            t.seq = nextSeq++;
            queue.push({t.due, t.seq, top.id});
        } else {
            tasks.erase(it);
        }
        guarded("delayed call", *fn);
    }

    void runDue() {
        // Only tasks queued before this pass, so a zero-delay chain cannot starve I/O.
        const uint64_t limit = nextSeq;
        while (const QueueEntry* top = peek()) {
            if (top->due > now() || top->seq >= limit) break;
            runTop();
        }
    }

    void pollIo() {
        if (io.stopped()) io.restart();
        try {
            io.poll();
        } catch (const std::exception& e) {
            log::error(std::string("I/O handler failed: ") + e.what());
        }
        auto snapshot = sources;
        for (IoSource* s : snapshot) {
            if (std::find(sources.begin(), sources.end(), s) == sources.end()) continue;
            guarded("I/O source", [s] { s->poll(); });
        }
    }

    // How long the sources let the loop wait for I/O.
    int64_t sourcesWait(int64_t wait) const {
        for (IoSource* s : sources) {
            if (s->busy()) return std::min<int64_t>(wait, 1000);
            const double within = s->pollWithinMs();
            if (within < 1e9) wait = std::min(wait, msToMicros(within));
        }
        return wait;
    }

    // What the program freed (pictures, decoded images, a closed screen) stays in the process
    // until the allocator hands it back; a loop about to rest gives it back, once a second at
    // most, and only when something ran since (a loop at rest has freed nothing).
    std::chrono::steady_clock::time_point lastGiveBack;
    uint64_t seqAtGiveBack = 0;
    void giveBackFreedMemory() {
#if defined(__GLIBC__)
        if (nextSeq == seqAtGiveBack) return;
        const auto t = std::chrono::steady_clock::now();
        if (t - lastGiveBack < std::chrono::seconds(1)) return;
        lastGiveBack = t;
        seqAtGiveBack = nextSeq;
        malloc_trim(0);
#endif
    }

    void waitIo(int64_t maxWaitMicros) {
        maxWaitMicros = sourcesWait(maxWaitMicros);
        if (maxWaitMicros <= 0) return;
        if (io.stopped()) io.restart();
        try {
            io.run_one_for(std::chrono::microseconds(maxWaitMicros));
        } catch (const std::exception& e) {
            log::error(std::string("I/O handler failed: ") + e.what());
        }
    }

    void onFrame() {
        const int64_t t = now();
        frameTask = 0;
        inFrame = true;
        requested = false;
        const double elapsed = static_cast<double>(t - lastFrame) / 1000.0;
        lastFrame = t;
        // The next frame is queued before this one's handlers run, so that it keeps its place
        // before what they schedule for the same moment; dropped below when nobody wants it.
        scheduleFrame(lastDue + period());
        auto snapshot = frameHandlers;
        auto stillThere = [this](uint32_t id) {
            return std::any_of(frameHandlers.begin(), frameHandlers.end(),
                               [&](const FrameHandler& f) { return f.id == id; });
        };
        for (bool last : {false, true}) {
            for (auto& h : snapshot) {
                if ((h.demand == FrameDemand::OnRequestLast) != last || !stillThere(h.id)) continue;
                guarded("frame handler", [&] { (*h.fn)(elapsed); });
            }
        }
        inFrame = false;
        if (!wantsFrames() && frameTask) {
            tasks.erase(frameTask);
            frameTask = 0;
        }
    }

    int64_t period() const { return std::max<int64_t>(msToMicros(1000.0 / fps), kMinPeriodMicros); }

    bool wantsFrames() const {
        if (requested) return true;
        return std::any_of(frameHandlers.begin(), frameHandlers.end(), [](const FrameHandler& h) {
            return h.demand == FrameDemand::Continuous;
        });
    }

    void scheduleFrame(int64_t due) {
        // A real loop that fell behind does not fire a burst to catch up.
        if (!manual && due < now()) due = now();
        lastDue = due;
        frameTask = schedule([this] { onFrame(); }, due - now(), 0);
    }

    // Frames come back after a pause on the times they would have had all along; the first one
    // reports one frame's time as elapsed.
    void resumeFrames() {
        if (frameTask || inFrame || frameHandlers.empty()) return;
        const int64_t p = period();
        const int64_t behind = now() - lastDue;
        const int64_t steps = std::max<int64_t>(1, (behind + p - 1) / p);
        const int64_t due = lastDue + steps * p;
        lastFrame = std::max(lastFrame, due - p);
        scheduleFrame(due);
    }

    // The next beat after now while frames pause (none while they run or no handler is there).
    int64_t idleBeat() const {
        if (frameTask || inFrame || frameHandlers.empty()) return INT64_MAX;
        const int64_t p = period();
        return lastDue + ((now() - lastDue) / p + 1) * p;
    }

    // A fresh start of the frame times, from now.
    void restartFrames() {
        if (frameTask) {
            tasks.erase(frameTask);
            frameTask = 0;
        }
        lastFrame = lastDue = now();
        if (wantsFrames()) resumeFrames();
    }
};

Loop::Loop(ClockMode mode) : impl_(std::make_unique<Impl>()) {
    if (mode == ClockMode::Manual) {
        auto clock = std::make_unique<ManualClock>();
        impl_->manual = clock.get();
        impl_->clock = std::move(clock);
    } else {
        impl_->clock = std::make_unique<SteadyClock>();
    }
    gLoops.push_back(this);
}

Loop::~Loop() {
    impl_->alive.reset();
    gLoops.erase(std::remove(gLoops.begin(), gLoops.end(), this), gLoops.end());
}

Loop& Loop::current() {
    if (gLoops.empty()) throw std::logic_error("no runtime::Loop exists on this thread");
    return *gLoops.back();
}

Loop* Loop::currentOrNull() {
    return gLoops.empty() ? nullptr : gLoops.back();
}

bool Loop::isManual() const {
    return impl_->manual != nullptr;
}
double Loop::now() const {
    return static_cast<double>(impl_->now()) / 1000.0;
}
int64_t Loop::nowMicros() const {
    return impl_->now();
}

uint32_t Loop::setTimeout(std::function<void()> fn, double delayMs) {
    return impl_->schedule(std::move(fn), msToMicros(delayMs), 0);
}

uint32_t Loop::setInterval(std::function<void()> fn, double periodMs) {
    const int64_t period = std::max<int64_t>(msToMicros(periodMs), kMinPeriodMicros);
    return impl_->schedule(std::move(fn), period, period);
}

void Loop::clearTimeout(uint32_t id) {
    if (id == impl_->frameTask) return;  // frames are not the caller's to cancel
    impl_->tasks.erase(id);
}

bool Loop::isPending(uint32_t id) const {
    return impl_->tasks.count(id) != 0;
}

uint32_t Loop::addFrameHandler(std::function<void(double)> fn, FrameDemand demand) {
    uint32_t id = impl_->nextFrameHandlerId++;
    const bool first = impl_->frameHandlers.empty();
    impl_->frameHandlers.push_back(
        {id, std::make_shared<std::function<void(double)>>(std::move(fn)), demand});
    if (first)
        impl_->restartFrames();
    else if (demand == FrameDemand::Continuous)
        impl_->resumeFrames();
    return id;
}

void Loop::removeFrameHandler(uint32_t id) {
    auto& hs = impl_->frameHandlers;
    hs.erase(
        std::remove_if(hs.begin(), hs.end(), [id](const FrameHandler& h) { return h.id == id; }),
        hs.end());
    if (hs.empty() && impl_->frameTask) {
        impl_->tasks.erase(impl_->frameTask);
        impl_->frameTask = 0;
    }
}

void Loop::requestFrame() {
    impl_->requested = true;
    impl_->resumeFrames();
}

bool Loop::frameQueued() const {
    return impl_->frameTask != 0 || impl_->inFrame;
}

void Loop::setFrameRate(double fps) {
    if (!(fps > 0)) throw std::invalid_argument("frame rate must be positive");
    impl_->fps = fps;
    if (impl_->frameTask) impl_->restartFrames();
}

double Loop::frameRate() const {
    return impl_->fps;
}

asio::io_context& Loop::io() {
    return impl_->io;
}

void Loop::addSource(IoSource* source) {
    if (std::find(impl_->sources.begin(), impl_->sources.end(), source) == impl_->sources.end())
        impl_->sources.push_back(source);
}

void Loop::removeSource(IoSource* source) {
    auto& s = impl_->sources;
    s.erase(std::remove(s.begin(), s.end(), source), s.end());
}

void Loop::run() {
    if (isManual()) throw std::logic_error("Loop::run needs the real clock; use advance()");
    impl_->quit = false;
    while (!impl_->quit) {
        // Nothing due: the loop sleeps until I/O wakes it (a second at most, as a safeguard).
        int64_t wait = 1000000;
        if (const QueueEntry* top = impl_->peek())
            wait = std::clamp<int64_t>(top->due - impl_->now(), 0, wait);
        runOnce(static_cast<double>(wait) / 1000.0);
    }
}

void Loop::quit() {
    impl_->quit = true;
}
bool Loop::quitRequested() const {
    return impl_->quit;
}

void Loop::runOnce(double maxWaitMs) {
    impl_->pollIo();
    impl_->runDue();
    int64_t wait = msToMicros(maxWaitMs);
    if (!isManual()) {
        if (const QueueEntry* top = impl_->peek())
            wait = std::min<int64_t>(wait, std::max<int64_t>(top->due - impl_->now(), 0));
    }
    if (wait > 0) {
        if (!isManual() && wait >= 50000) impl_->giveBackFreedMemory();
        impl_->waitIo(wait);
        impl_->pollIo();
        impl_->runDue();
    }
}

void Loop::advance(double ms) {
    if (!isManual()) throw std::logic_error("Loop::advance needs the manual clock");
    const int64_t target = impl_->now() + msToMicros(ms);
    for (;;) {
        impl_->pollIo();
        const QueueEntry* top = impl_->peek();
        // I/O is polled on every frame beat, as if frames ran, though none is wanted: what
        // arrives meanwhile is handled at the times it always was.
        const int64_t beat = impl_->idleBeat();
        if (beat <= target && (!top || beat < top->due)) {
            impl_->manual->setMicros(beat);
            continue;
        }
        if (!top || top->due > target) break;
        impl_->manual->setMicros(top->due);
        impl_->runTop();
    }
    impl_->manual->setMicros(target);
    impl_->pollIo();
    impl_->runDue();
}

bool Loop::runUntil(const std::function<bool()>& pred, double realTimeoutMs) {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::microseconds(msToMicros(realTimeoutMs));
    for (;;) {
        impl_->pollIo();
        impl_->runDue();
        if (pred()) return true;
        const auto left = std::chrono::duration_cast<std::chrono::microseconds>(
                              deadline - std::chrono::steady_clock::now())
                              .count();
        if (left <= 0) return pred();
        impl_->waitIo(std::min<int64_t>(left, 5000));
    }
}

std::weak_ptr<void> Loop::aliveToken() const {
    return impl_->alive;
}

}  // namespace runtime
