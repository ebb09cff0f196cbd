/*
 * Schedules one-shot and repeating callbacks on the current loop and lists the ids still waiting,
 * so they can be cancelled singly or together. An id leaves the list before its last callback
 * runs. Callbacks hold the owner's flag weakly, so once the owner is gone they return before
 * touching it.
 */
#include "games/shared/match/MatchTimers.h"

#include <algorithm>

#include "runtime/core/Loop.h"

namespace games {

MatchTimers::~MatchTimers() {
    *alive_ = false;
    cancelAll();
}

uint32_t MatchTimers::after(double ms, std::function<void()> step) {
    auto* loop = runtime::Loop::currentOrNull();
    if (!loop || !step) return 0;
    // Shared because the loop returns the id only after the callback has been built; the callback
    // reads it when it fires.
    auto id = std::make_shared<uint32_t>(0);
    std::weak_ptr<bool> alive = alive_;
    *id = loop->setTimeout(
        [this, alive, id, step = std::move(step)] {
            if (alive.expired()) return;
            forget(*id);
            step();
        },
        ms);
    ids_.push_back(*id);
    return *id;
}

uint32_t MatchTimers::every(double ms, int count, std::function<void()> tick,
                            std::function<void()> done) {
    auto* loop = runtime::Loop::currentOrNull();
    if (!loop || !tick) return 0;
    auto id = std::make_shared<uint32_t>(0);
    auto left = std::make_shared<int>(count);
    std::weak_ptr<bool> alive = alive_;
    *id = loop->setInterval(
        [this, alive, id, left, tick = std::move(tick), done = std::move(done)] {
            if (alive.expired()) return;
            // With count 3, left goes 2, 1, 0 and the third tick is last; count 0 never counts
            // down.
            const bool last = *left > 0 && --*left == 0;
            if (last) cancel(*id);
            tick();
            // The tick may have destroyed the owner, so the flag is checked again.
            if (last && done && !alive.expired()) done();
        },
        ms);
    ids_.push_back(*id);
    return *id;
}

void MatchTimers::cancel(uint32_t id) {
    if (!id) return;
    forget(id);
    if (auto* loop = runtime::Loop::currentOrNull()) loop->clearTimeout(id);
}

void MatchTimers::cancelAll() {
    auto ids = std::move(ids_);
    ids_.clear();
    if (auto* loop = runtime::Loop::currentOrNull())
        for (uint32_t id : ids)
            loop->clearTimeout(id);
}

bool MatchTimers::isPending(uint32_t id) const {
    return id && std::find(ids_.begin(), ids_.end(), id) != ids_.end();
}

void MatchTimers::forget(uint32_t id) {
    ids_.erase(std::remove(ids_.begin(), ids_.end(), id), ids_.end());
}

}  // namespace games
