#pragma once

#include <chrono>
#include <cstdint>

namespace runtime {

// Time in microseconds since the clock's own start. The loop reads it; tests move a manual one.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual int64_t nowMicros() const = 0;
    double nowMs() const { return static_cast<double>(nowMicros()) / 1000.0; }
};

class SteadyClock final : public Clock {
  public:
    SteadyClock() : start_(std::chrono::steady_clock::now()) {}
    int64_t nowMicros() const override {
        return std::chrono::duration_cast<std::chrono::microseconds>(
                   std::chrono::steady_clock::now() - start_)
            .count();
    }

  private:
    std::chrono::steady_clock::time_point start_;
};

class ManualClock final : public Clock {
  public:
    int64_t nowMicros() const override { return now_; }
    void setMicros(int64_t t) {
        if (t > now_) now_ = t;  // time never runs backwards
    }

  private:
    int64_t now_ = 0;
};

// Milliseconds (fractions allowed, such as 8.3) to whole microseconds. Longer than about 30
// years (an infinite delay too) is held to that, so a due time never overflows.
inline int64_t msToMicros(double ms) {
    if (!(ms > 0)) return 0;
    constexpr double kLongestMs = 1e12;
    return static_cast<int64_t>((ms < kLongestMs ? ms : kLongestMs) * 1000.0 + 0.5);
}

}  // namespace runtime
