#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>

#include "runtime/core/Loop.h"

namespace standin {

// The stand-in's pending timeouts on the loop: each forgets itself when it fires, and those
// still pending are cleared when the timers go, so that none calls into a server that is gone.
class Timers {
  public:
    explicit Timers(runtime::Loop& loop) : loop_(loop) {}
    ~Timers() {
        for (uint32_t id : pending_)
            loop_.clearTimeout(id);
    }
    Timers(const Timers&) = delete;
    Timers& operator=(const Timers&) = delete;

    uint32_t later(double ms, std::function<void()> fn) {
        auto id = std::make_shared<uint32_t>(0);
        std::weak_ptr<bool> guard = alive_;
        *id = loop_.setTimeout(
            [this, guard, id, fn = std::move(fn)] {
                if (guard.expired()) return;
                pending_.erase(*id);
                fn();
            },
            ms);
        pending_.insert(*id);
        return *id;
    }
    // Id 0 is no timer.
    void cancel(uint32_t id) {
        if (!id) return;
        loop_.clearTimeout(id);
        pending_.erase(id);
    }

  private:
    runtime::Loop& loop_;
    std::set<uint32_t> pending_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace standin
