#pragma once

#include <cstdint>
#include <functional>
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
};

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

    // Frame ticks at frameRate() per second; the handler gets the ms since the previous frame.
    uint32_t addFrameHandler(std::function<void(double elapsedMs)> fn);
    void removeFrameHandler(uint32_t id);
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
