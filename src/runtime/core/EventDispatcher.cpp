#include "runtime/core/EventDispatcher.h"

#include <algorithm>
#include <map>

namespace runtime {

namespace detail {

struct ListenerEntry {
    uint64_t id;
    Listener fn;
    bool capture;
    int priority;
    bool removed = false;
};

struct ListenerTable {
    std::map<std::string, std::vector<std::shared_ptr<ListenerEntry>>, std::less<>> byType;
    uint64_t nextId = 1;

    void remove(uint64_t id) {
        for (auto it = byType.begin(); it != byType.end(); ++it) {
            auto& list = it->second;
            auto found =
                std::find_if(list.begin(), list.end(), [id](const auto& e) { return e->id == id; });
            if (found != list.end()) {
                (*found)->removed = true;
                list.erase(found);
                if (list.empty()) byType.erase(it);
                return;
            }
        }
    }
};

}  // namespace detail

void ListenerHandle::remove() {
    if (auto table = table_.lock()) table->remove(id_);
    table_.reset();
}

bool ListenerHandle::active() const {
    auto table = table_.lock();
    if (!table) return false;
    for (const auto& [type, list] : table->byType)
        for (const auto& e : list)
            if (e->id == id_) return true;
    return false;
}

void ListenerGroup::add(ListenerHandle handle) {
    // The sweep runs only when the list is full, and leaves it at most half full (growing it
    // when too few handles were gone): an add costs constant time on average.
    if (handles_.size() == handles_.capacity()) {
        std::erase_if(handles_, [](const ListenerHandle& h) { return h.expired(); });
        if (handles_.size() > handles_.capacity() / 2) handles_.reserve(2 * handles_.capacity());
    }
    handles_.push_back(std::move(handle));
}

void ListenerGroup::removeAll() {
    for (auto& h : handles_)
        h.remove();
    handles_.clear();
}

EventDispatcher::EventDispatcher() : table_(std::make_shared<detail::ListenerTable>()) {}

EventDispatcher::~EventDispatcher() {
    // Entries still referenced by a running dispatch must not be called any more.
    for (auto& [type, list] : table_->byType)
        for (auto& e : list)
            e->removed = true;
}

ListenerHandle EventDispatcher::addEventListener(const std::string& type, Listener listener,
                                                 bool useCapture, int priority) {
    auto entry = std::make_shared<detail::ListenerEntry>(
        detail::ListenerEntry{table_->nextId++, std::move(listener), useCapture, priority});
    auto& list = table_->byType[type];
    // After every entry of equal or higher priority: registration order within a priority.
    auto pos = std::find_if(list.begin(), list.end(),
                            [priority](const auto& e) { return e->priority < priority; });
    list.insert(pos, entry);
    ListenerHandle handle(table_, entry->id);
    listenerAdded(type);
    return handle;
}

void EventDispatcher::removeEventListener(const ListenerHandle& handle) {
    // Ids count per dispatcher: another's handle may carry the id of one of ours.
    if (handle.table_.lock() == table_) table_->remove(handle.id());
}

void EventDispatcher::removeEventListeners(const std::string& type) {
    auto it = table_->byType.find(type);
    if (it == table_->byType.end()) return;
    for (auto& e : it->second)
        e->removed = true;
    table_->byType.erase(it);
}

void EventDispatcher::removeAllEventListeners() {
    for (auto& [type, list] : table_->byType)
        for (auto& e : list)
            e->removed = true;
    table_->byType.clear();
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
    auto it = table_->byType.find(type);
    return it != table_->byType.end() && !it->second.empty();
}

bool EventDispatcher::hasListenersFor(const std::string& type, bool capture) const {
    auto it = table_->byType.find(type);
    if (it == table_->byType.end()) return false;
    return std::any_of(it->second.begin(), it->second.end(),
                       [capture](const auto& e) { return e->capture == capture; });
}

bool EventDispatcher::dispatchEvent(Event& event) {
    event.beginDispatch(this);
    invokeListeners(event, Event::Phase::AtTarget);
    event.setCurrentTarget(nullptr, Event::Phase::None);
    return !event.isDefaultPrevented();
}

void EventDispatcher::invokeListeners(Event& event, Event::Phase phase) {
    auto it = table_->byType.find(event.type());
    if (it == table_->byType.end()) return;
    // Snapshot: the list may change under the listeners; the table itself may go away too.
    std::vector<std::shared_ptr<detail::ListenerEntry>> snapshot = it->second;
    auto keepAlive = table_;
    const bool capturing = phase == Event::Phase::Capturing;
    for (auto& entry : snapshot) {
        if (entry->removed || entry->capture != capturing) continue;
        event.setCurrentTarget(this, phase);
        entry->fn(event);  // the snapshot keeps the entry alive if it is removed meanwhile
        if (event.immediatePropagationStopped()) break;
    }
}

}  // namespace runtime
