#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace games {

// The timers a match schedules on the loop. A step runs only while its owner lives: the owner's
// end, or cancelAll (a new deal, the board left), cancels every step still waiting.
class MatchTimers {
  public:
    MatchTimers() = default;
    ~MatchTimers();
    MatchTimers(const MatchTimers&) = delete;
    MatchTimers& operator=(const MatchTimers&) = delete;

    // The step after ms milliseconds, once; its id, 0 when no loop runs (nothing is scheduled).
    uint32_t after(double ms, std::function<void()> step);
    // The tick every ms milliseconds, count times (0: until cancelled), then done.
    uint32_t every(double ms, int count, std::function<void()> tick,
                   std::function<void()> done = {});
    void cancel(uint32_t id);
    void cancelAll();
    bool isPending(uint32_t id) const;
    // How many steps wait.
    size_t pending() const { return ids_.size(); }

  private:
    void forget(uint32_t id);

    std::vector<uint32_t> ids_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace games
