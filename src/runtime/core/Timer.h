#pragma once

#include <cstdint>
#include <memory>

#include "runtime/core/EventDispatcher.h"

namespace runtime {

class Loop;

class TimerEvent : public EventOf<TimerEvent> {
  public:
    static constexpr const char* TIMER = "timer";
    static constexpr const char* TIMER_COMPLETE = "timerComplete";
    using EventOf::EventOf;
};

// A repeating timer on the loop: "timer" every delay ms, and "timerComplete" after the
// repeatCount-th tick (0 repeats forever). The first tick comes one delay after start().
class Timer : public EventDispatcher {
  public:
    explicit Timer(double delayMs, int repeatCount = 0);
    ~Timer() override;

    void start();
    void stop();
    // Stops and sets the count back to zero.
    void reset();

    bool running() const { return taskId_ != 0; }
    int currentCount() const { return currentCount_; }
    int repeatCount() const { return repeatCount_; }
    void setRepeatCount(int count);
    double delay() const { return delayMs_; }
    void setDelay(double delayMs);

  private:
    void tick();

    Loop* loop_;
    std::weak_ptr<void> loopAlive_;
    double delayMs_;
    int repeatCount_;
    int currentCount_ = 0;
    uint32_t taskId_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace runtime
