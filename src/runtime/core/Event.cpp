/*
 * Manages the state that a dispatch writes into an event, so that an event can be dispatched again
 * or cloned without its old target, phase and stop flags.
 */
#include "runtime/core/Event.h"

namespace runtime {

Event::Event(std::string type, bool bubbles, bool cancelable)
    : type_(std::move(type)), bubbles_(bubbles), cancelable_(cancelable) {}

Event::~Event() = default;

std::unique_ptr<Event> Event::clone() const {
    auto copy = std::make_unique<Event>(*this);
    copy->resetDispatchState();
    return copy;
}

// Unlike resetDispatchState, leaves defaultPrevented_ as it was.
void Event::beginDispatch(EventDispatcher* target) {
    target_ = target;
    currentTarget_ = nullptr;
    phase_ = Phase::None;
    stopped_ = immediateStopped_ = false;
}

void Event::resetDispatchState() {
    target_ = currentTarget_ = nullptr;
    phase_ = Phase::None;
    stopped_ = immediateStopped_ = defaultPrevented_ = false;
}

}  // namespace runtime
