#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "runtime/core/Event.h"

namespace runtime {

namespace detail {
struct ListenerTable;
}

using Listener = std::function<void(Event&)>;

// Names one registration; removing through it is safe after the dispatcher is gone.
class ListenerHandle {
  public:
    ListenerHandle() = default;
    ListenerHandle(std::weak_ptr<detail::ListenerTable> table, uint64_t id)
        : table_(std::move(table)), id_(id) {}
    void remove();
    bool active() const;
    // The dispatcher is gone (or the handle was removed): nothing left to remove.
    bool expired() const { return table_.expired(); }
    uint64_t id() const { return id_; }

  private:
    friend class EventDispatcher;
    std::weak_ptr<detail::ListenerTable> table_;
    uint64_t id_ = 0;
};

// Registrations an owner holds; all are removed when it goes (a subscription that does not
// keep its owner alive, without dangling).
class ListenerGroup {
  public:
    ListenerGroup() = default;
    ListenerGroup(const ListenerGroup&) = delete;
    ListenerGroup& operator=(const ListenerGroup&) = delete;
    ~ListenerGroup() { removeAll(); }
    // Handles of dispatchers that are gone are dropped on the way, so an owner that keeps
    // subscribing to short-lived dispatchers does not pile them up.
    void add(ListenerHandle handle);
    ListenerGroup& operator+=(ListenerHandle handle) {
        add(std::move(handle));
        return *this;
    }
    void removeAll();
    size_t size() const { return handles_.size(); }

  private:
    std::vector<ListenerHandle> handles_;
};

// Listeners by type text, ordered by priority (higher first) and then by registration.
// Dispatch is synchronous. A listener removed during a dispatch is not called afterwards; one
// added during a dispatch first runs on the next dispatch.
class EventDispatcher {
  public:
    EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    virtual ~EventDispatcher();

    ListenerHandle addEventListener(const std::string& type, Listener listener,
                                    bool useCapture = false, int priority = 0);

    // Typed form: the listener gets the event as E (events of another class are skipped).
    template <class E, class F>
    requires(!std::is_same_v<E, Event>) ListenerHandle
        addEventListener(const std::string& type, F&& listener, bool useCapture = false,
                         int priority = 0) {
        return addEventListener(
            type,
            [fn = std::forward<F>(listener)](Event& e) mutable {
                if (auto* typed = dynamic_cast<E*>(&e)) fn(*typed);
            },
            useCapture, priority);
    }

    // A handle of another dispatcher removes nothing here.
    void removeEventListener(const ListenerHandle& handle);
    void removeEventListeners(const std::string& type);
    void removeAllEventListeners();
    bool hasEventListener(const std::string& type) const;

    // Returns false when a listener prevented the default action.
    virtual bool dispatchEvent(Event& event);
    bool dispatchEvent(Event&& event) { return dispatchEvent(event); }

  protected:
    // After a listener of that type was added.
    virtual void listenerAdded(const std::string& /*type*/) {}
    // Runs this dispatcher's listeners for one phase; capture listeners run only while capturing.
    void invokeListeners(Event& event, Event::Phase phase);
    bool hasListenersFor(const std::string& type, bool capture) const;

  private:
    std::shared_ptr<detail::ListenerTable> table_;
};

}  // namespace runtime
