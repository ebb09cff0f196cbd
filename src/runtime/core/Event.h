#pragma once

#include <memory>
#include <string>

namespace runtime {

class EventDispatcher;

// A string-typed event. Subclasses carry their own payload and override clone().
class Event {
  public:
    enum class Phase { None = 0, Capturing = 1, AtTarget = 2, Bubbling = 3 };

    // Common type texts of the runtime.
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* CHANGE = "change";
    static constexpr const char* CLOSE = "close";
    static constexpr const char* CONNECT = "connect";
    static constexpr const char* CANCEL = "cancel";
    static constexpr const char* OPEN = "open";

    explicit Event(std::string type, bool bubbles = false, bool cancelable = false);
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;
    virtual ~Event();

    // A fresh copy, not yet dispatched (no target, phase or stop flags).
    virtual std::unique_ptr<Event> clone() const;

    const std::string& type() const { return type_; }
    bool bubbles() const { return bubbles_; }
    bool cancelable() const { return cancelable_; }
    EventDispatcher* target() const { return target_; }
    EventDispatcher* currentTarget() const { return currentTarget_; }
    Phase eventPhase() const { return phase_; }

    void stopPropagation() { stopped_ = true; }
    void stopImmediatePropagation() { stopped_ = immediateStopped_ = true; }
    void preventDefault() {
        if (cancelable_) defaultPrevented_ = true;
    }
    bool isDefaultPrevented() const { return defaultPrevented_; }
    bool propagationStopped() const { return stopped_; }
    bool immediatePropagationStopped() const { return immediateStopped_; }

    // Used by dispatch implementations (plain dispatchers and the display tree).
    void beginDispatch(EventDispatcher* target);
    void setCurrentTarget(EventDispatcher* current, Phase phase) {
        currentTarget_ = current;
        phase_ = phase;
    }

  protected:
    // Copies the type and flags only; dispatch state starts fresh.
    void resetDispatchState();

  private:
    std::string type_;
    bool bubbles_;
    bool cancelable_;
    EventDispatcher* target_ = nullptr;
    EventDispatcher* currentTarget_ = nullptr;
    Phase phase_ = Phase::None;
    bool stopped_ = false;
    bool immediateStopped_ = false;
    bool defaultPrevented_ = false;
};

// Helper for subclasses: clone() that keeps the payload and drops dispatch state.
template <class Derived, class Base = Event>
class EventOf : public Base {
  public:
    using Base::Base;
    std::unique_ptr<Event> clone() const override {
        auto copy = std::make_unique<Derived>(static_cast<const Derived&>(*this));
        copy->resetDispatchState();
        return copy;
    }
};

}  // namespace runtime
