#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/core/EventDispatcher.h"

using runtime::Event;
using runtime::EventDispatcher;
using runtime::ListenerHandle;

namespace {

class NamedEvent : public runtime::EventOf<NamedEvent> {
  public:
    NamedEvent(std::string type, std::string name)
        : EventOf(std::move(type)), name(std::move(name)) {}
    std::string name;
};

}  // namespace

TEST(EventDispatcher, PriorityThenRegistrationOrder) {
    EventDispatcher d;
    std::vector<std::string> order;
    d.addEventListener("x", [&](Event&) { order.push_back("a0"); });
    d.addEventListener(
        "x", [&](Event&) { order.push_back("b5"); }, false, 5);
    d.addEventListener("x", [&](Event&) { order.push_back("c0"); });
    d.addEventListener(
        "x", [&](Event&) { order.push_back("d5"); }, false, 5);
    d.addEventListener("y", [&](Event&) { order.push_back("y"); });
    d.dispatchEvent(Event("x"));
    EXPECT_EQ(order, (std::vector<std::string>{"b5", "d5", "a0", "c0"}));
}

TEST(EventDispatcher, RemovalDuringDispatchIsSafe) {
    EventDispatcher d;
    std::vector<std::string> order;
    ListenerHandle second, self;
    self = d.addEventListener("x", [&](Event&) {
        order.push_back("first");
        self.remove();
        second.remove();
        d.addEventListener("x", [&](Event&) { order.push_back("added"); });
    });
    second = d.addEventListener("x", [&](Event&) { order.push_back("second"); });
    d.dispatchEvent(Event("x"));
    EXPECT_EQ(order, std::vector<std::string>{"first"});
    d.dispatchEvent(Event("x"));
    EXPECT_EQ(order, (std::vector<std::string>{"first", "added"}));
}

TEST(EventDispatcher, DispatcherDestroyedByListener) {
    auto* d = new EventDispatcher;
    int later = 0;
    d->addEventListener("x", [&](Event&) { delete d; });
    d->addEventListener("x", [&](Event&) { ++later; });
    d->dispatchEvent(Event("x"));
    EXPECT_EQ(later, 0);
}

TEST(EventDispatcher, HandleOutlivesDispatcher) {
    ListenerHandle h;
    {
        EventDispatcher d;
        h = d.addEventListener("x", [](Event&) {});
        EXPECT_TRUE(h.active());
        EXPECT_TRUE(d.hasEventListener("x"));
    }
    EXPECT_FALSE(h.active());
    h.remove();

    // Removing through a handle of another dispatcher leaves this one's listeners alone.
    EventDispatcher a, b;
    int heard = 0;
    ListenerHandle mine = a.addEventListener("x", [&](Event&) { ++heard; });
    ListenerHandle theirs = b.addEventListener("x", [](Event&) {});
    a.removeEventListener(theirs);
    a.dispatchEvent(Event("x"));
    EXPECT_EQ(heard, 1);
    a.removeEventListener(mine);
    a.dispatchEvent(Event("x"));
    EXPECT_EQ(heard, 1);
}

TEST(EventDispatcher, ListenerGroupRemovesOnDestruction) {
    EventDispatcher d;
    {
        runtime::ListenerGroup group;
        group += d.addEventListener("x", [](Event&) {});
        group += d.addEventListener("y", [](Event&) {});
        EXPECT_TRUE(d.hasEventListener("y"));
    }
    EXPECT_FALSE(d.hasEventListener("x"));
    EXPECT_FALSE(d.hasEventListener("y"));
}

TEST(EventDispatcher, ListenerGroupDropsHandlesOfDispatchersThatAreGone) {
    runtime::ListenerGroup group;
    EventDispatcher lasting;
    group += lasting.addEventListener("x", [](Event&) {});
    for (int i = 0; i < 100; ++i) {
        EventDispatcher brief;
        group += brief.addEventListener("x", [](Event&) {});
    }
    EXPECT_EQ(group.size(), 2u);  // the lasting one and the last brief one
    EXPECT_TRUE(lasting.hasEventListener("x"));
}

TEST(EventDispatcher, ListenerGroupSweepsSeldomAndStillKeepsTheGoneHandlesFew) {
    // Each round adds one handle of a dispatcher that is gone at once and one of a dispatcher
    // that lasts; a sweep shows as the group holding no more handles after an add than before.
    runtime::ListenerGroup group;
    EventDispatcher lasting;
    size_t sweeps = 0, live = 0;
    bool fewGone = true;
    const auto add = [&](runtime::ListenerHandle handle) {
        const size_t before = group.size();
        group += std::move(handle);
        if (group.size() <= before) ++sweeps;
        fewGone = fewGone && group.size() <= 2 * live + 2;
    };
    for (int i = 0; i < 10000; ++i) {
        {
            EventDispatcher brief;
            add(brief.addEventListener("x", [](Event&) {}));
        }
        ++live;
        add(lasting.addEventListener("x", [](Event&) {}));
    }
    // About one sweep each time the list doubles, not one an add.
    EXPECT_LE(sweeps, 40u);
    EXPECT_TRUE(fewGone);
    group.removeAll();
    EXPECT_FALSE(lasting.hasEventListener("x"));
}

TEST(EventDispatcher, StopImmediateAndTypedListeners) {
    EventDispatcher d;
    std::vector<std::string> seen;
    d.addEventListener<NamedEvent>("x", [&](NamedEvent& e) {
        seen.push_back(e.name);
        e.stopImmediatePropagation();
    });
    d.addEventListener("x", [&](Event&) { seen.push_back("never"); });
    NamedEvent e("x", "payload");
    d.dispatchEvent(e);
    EXPECT_EQ(seen, std::vector<std::string>{"payload"});
    EXPECT_EQ(e.target(), &d);
    // A plain event of the same type skips the typed listener.
    seen.clear();
    d.dispatchEvent(Event("x"));
    EXPECT_EQ(seen, std::vector<std::string>{"never"});
}

TEST(EventDispatcher, CloneKeepsPayloadAndDropsDispatchState) {
    EventDispatcher d;
    NamedEvent e("x", "p");
    d.dispatchEvent(e);
    auto copy = e.clone();
    auto* typed = dynamic_cast<NamedEvent*>(copy.get());
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->name, "p");
    EXPECT_EQ(typed->target(), nullptr);
}

TEST(EventDispatcher, PreventDefaultOnlyWhenCancelable) {
    EventDispatcher d;
    d.addEventListener("x", [](Event& e) { e.preventDefault(); });
    EXPECT_TRUE(d.dispatchEvent(Event("x")));
    EXPECT_FALSE(d.dispatchEvent(Event("x", false, true)));
}
