/*
 * Keeps account of running timers and tweens so that those of a match, or all of them, can be
 * stopped together. Timers are listed by id and leave the list when they fire or are cancelled;
 * tweens are listed by weak reference, so listing one does not keep it alive.
 */
#include "games/chan/view/PendingSteps.h"

#include <algorithm>

#include "runtime/core/Loop.h"
#include "runtime/media/Tween.h"

namespace danhchan {

PendingSteps::PendingSteps() = default;

PendingSteps::~PendingSteps() {
    cancelAll();
    *alive_ = false;
}

// Returns 0 when there is no loop, and the step is then not scheduled; cancel ignores that id.
uint32_t PendingSteps::after(double ms, std::function<void()> step, Scope scope) {
    auto* loop = runtime::Loop::currentOrNull();
    if (!loop) return 0;
    std::weak_ptr<bool> alive = alive_;
    // The id is known only once setTimeout has returned, so the callback reads it through a shared
    // cell.
    auto id = std::make_shared<uint32_t>(0);
    *id = loop->setTimeout(
        [this, alive, id, step = std::move(step)] {
            if (!alive.lock()) return;
            // Taken off before the step runs, so the step no longer counts as pending and may
            // schedule another.
            std::erase_if(steps_, [&](const Step& s) { return s.id == *id; });
            step();
        },
        ms);
    steps_.push_back({*id, scope});
    return *id;
}

void PendingSteps::hold(std::shared_ptr<runtime::Tween> tween, Scope scope) {
    std::erase_if(tweens_, [](const Held& h) {
        auto t = h.tween.lock();
        return !t || !t->active();
    });
    if (tween) tweens_.push_back({tween, scope});
}

void PendingSteps::cancel(uint32_t id) {
    if (!id) return;
    if (auto* loop = runtime::Loop::currentOrNull()) loop->clearTimeout(id);
    std::erase_if(steps_, [&](const Step& s) { return s.id == id; });
}

void PendingSteps::cancelWhere(bool all) {
    auto* loop = runtime::Loop::currentOrNull();
    std::vector<Step> kept;
    for (const Step& s : steps_) {
        if (all || s.scope == Scope::Match) {
            if (loop) loop->clearTimeout(s.id);
        } else {
            kept.push_back(s);
        }
    }
    steps_ = std::move(kept);
    std::vector<Held> held;
    for (const Held& h : tweens_) {
        auto t = h.tween.lock();
        if (!t || !t->active()) continue;
        if (all || h.scope == Scope::Match)
            t->kill();
        else
            held.push_back(h);
    }
    tweens_ = std::move(held);
}

void PendingSteps::cancelMatch() {
    cancelWhere(false);
}

void PendingSteps::cancelAll() {
    cancelWhere(true);
}

bool PendingSteps::isPending(uint32_t id) const {
    return std::any_of(steps_.begin(), steps_.end(), [&](const Step& s) { return s.id == id; });
}

size_t PendingSteps::pendingCount() const {
    return steps_.size();
}

}  // namespace danhchan
