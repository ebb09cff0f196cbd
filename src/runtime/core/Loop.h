#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>

#include "runtime/core/Clock.h"

namespace asio {
class io_context;
}

namespace runtime {

// Something with I/O the loop drives besides Asio: HTTP transfers, window input.
class IoSource {
  public:
    virtual ~IoSource() = default;
    // Handles whatever is ready; never blocks.
    virtual void poll() = 0;
    // Work is in flight that poll() must be called for soon.
    virtual bool busy() const = 0;
    // Otherwise, how long the loop may wait for other I/O before calling poll() again (ms).
    // Infinite: the source wakes the loop through Asio (or needs nothing until other work).
    virtual double pollWithinMs() const { return std::numeric_limits<double>::infinity(); }
};

// Whether a frame handler keeps frames coming while it is there. Frames run at the frame
// rate while any Continuous handler is there; otherwise only when a frame is asked for
// (Loop::requestFrame), as a window redraws only what changed. OnRequestLast handlers run
// after all the others of the frame (drawing what they changed).
enum class FrameDemand { Continuous, OnRequest, OnRequestLast };

// The one loop of the program: timers, delayed calls, frames and I/O, all on one thread.
// The newest living Loop is the current one; everything made without a loop argument uses it.
class Loop {
  public:
    enum class ClockMode { Real, Manual };

    explicit Loop(ClockMode mode = ClockMode::Real);
    Loop(const Loop&) = delete;
    Loop& operator=(const Loop&) = delete;
    ~Loop();

    static Loop& current();  // throws std::logic_error when no loop exists
    static Loop* currentOrNull();

    bool isManual() const;
    double now() const;  // ms since the loop started
    int64_t nowMicros() const;

    // Delayed calls. Ids are never reused; clearing an id that ran or was cleared does nothing.
    uint32_t setTimeout(std::function<void()> fn, double delayMs);
    uint32_t setInterval(std::function<void()> fn, double periodMs);
    void clearTimeout(uint32_t id);
    void clearInterval(uint32_t id) { clearTimeout(id); }
    bool isPending(uint32_t id) const;

    // Frame ticks at frameRate() per second; the handler gets the ms since the previous frame
    // (one frame's time for the first frame after a pause). Frames keep their times through
    // pauses: they only ever fall on the frame rate's beat.
    uint32_t addFrameHandler(std::function<void(double elapsedMs)> fn,
                             FrameDemand demand = FrameDemand::Continuous);
    void removeFrameHandler(uint32_t id);
    // One more frame, at the next beat (during a frame: the one after it).
    void requestFrame();
    // A frame is due or running.
    bool frameQueued() const;
    void setFrameRate(double fps);
    double frameRate() const;

    asio::io_context& io();
    void addSource(IoSource* source);
    void removeSource(IoSource* source);

    // Real clock: runs until quit().
    void run();
    void quit();
    bool quitRequested() const;

    // Manual clock: moves time forward, running every timer, interval and frame due in that
    // span in time order, and polling I/O between them.
    void advance(double ms);

    // Handles I/O (waiting in real time) and due tasks until pred holds or realTimeoutMs has
    // passed (generous, for loaded test machines). Manual time does not move. Returns pred().
    bool runUntil(const std::function<bool()>& pred, double realTimeoutMs = 30000);

    // One pass: poll I/O, run due tasks, wait up to maxWaitMs for I/O.
    void runOnce(double maxWaitMs = 0);

    // Expires with the loop; objects that may outlive it check it before cancelling.
    std::weak_ptr<void> aliveToken() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace runtime
