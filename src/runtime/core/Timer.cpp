/*
 * Turns one loop interval into counted timer events. start() registers tick() and keeps the task
 * id, where zero means stopped. Two tokens guard lifetimes: one tells whether the loop still
 * exists before it is touched, the other whether a listener destroyed the timer during dispatch.
 */
#include "runtime/core/Timer.h"

#include <stdexcept>

#include "runtime/core/Loop.h"

namespace runtime {

Timer::Timer(double delayMs, int repeatCount)
    : loop_(&Loop::current()),
      loopAlive_(loop_->aliveToken()),
      delayMs_(delayMs),
      repeatCount_(repeatCount) {
    // Negated so that NaN is refused as well.
    if (!(delayMs >= 0)) throw std::invalid_argument("Timer delay must not be negative");
}

Timer::~Timer() {
    alive_.reset();
    stop();
}

void Timer::start() {
    if (running() || loopAlive_.expired()) return;
    if (repeatCount_ > 0 && currentCount_ >= repeatCount_) return;
    taskId_ = loop_->setInterval([this] { tick(); }, delayMs_);
}

void Timer::stop() {
    if (!taskId_) return;
    if (!loopAlive_.expired()) loop_->clearInterval(taskId_);
    taskId_ = 0;
}

void Timer::reset() {
    stop();
    currentCount_ = 0;
}

void Timer::setRepeatCount(int count) {
    repeatCount_ = count;
    if (repeatCount_ > 0 && currentCount_ >= repeatCount_) stop();
}

void Timer::setDelay(double delayMs) {
    if (!(delayMs >= 0)) throw std::invalid_argument("Timer delay must not be negative");
    delayMs_ = delayMs;
    if (running()) {
        // A running interval is replaced, so the new delay counts from now and the tick count is
        // kept.
        stop();
        start();
    }
}

void Timer::tick() {
    ++currentCount_;
    const bool last = repeatCount_ > 0 && currentCount_ >= repeatCount_;
    if (last) stop();
    // A listener may stop, reset or even destroy the timer.
    std::weak_ptr<bool> alive = alive_;
    TimerEvent tickEvent(TimerEvent::TIMER);
    dispatchEvent(tickEvent);
    if (alive.expired()) return;
    // Checked again because a listener that reset the timer or raised the repeat count has ticks
    // still to come.
    if (last && currentCount_ >= repeatCount_) {
        TimerEvent done(TimerEvent::TIMER_COMPLETE);
        dispatchEvent(done);
    }
}

}  // namespace runtime
