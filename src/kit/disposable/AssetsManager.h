#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "kit/disposable/IConnection.h"
#include "kit/disposable/IDisposable.h"
#include "runtime/core/EventDispatcher.h"

namespace runtime {
class DisplayObject;
class SoundChannel;
class Timer;
}  // namespace runtime

namespace kit {

// What one display object set up (subscriptions, delayed calls, timers, sounds, loaders,
// disposable parts), released in one call by cleanUp(). Nothing registered is owned: an entry
// whose object is destroyed elsewhere is simply skipped.
//
// Destroying the registry removes the subscriptions and cancels the delayed calls it still
// holds, so nothing calls into an owner that is gone.
class AssetsManager {
  public:
    explicit AssetsManager(runtime::DisplayObject* target);
    AssetsManager(const AssetsManager&) = delete;
    AssetsManager& operator=(const AssetsManager&) = delete;
    ~AssetsManager();

    // Ids of the loop's setInterval and setTimeout.
    void addIntervalID(uint32_t id);
    void removeIntervalID(uint32_t id);
    void cleanUpIntervalIDs();
    void addTimeoutID(uint32_t id);
    void removeTimeoutID(uint32_t id);
    void cleanUpTimeoutIDs();

    // Subscribes the listener (priority 0) and records the subscription.
    runtime::ListenerHandle addEventListener(runtime::EventDispatcher& dispatcher,
                                             const std::string& type, runtime::Listener listener,
                                             bool useCapture = false);
    template <class E, class F>
    requires(!std::is_same_v<E, runtime::Event>) runtime::ListenerHandle
        addEventListener(runtime::EventDispatcher& dispatcher, const std::string& type,
                         F&& listener, bool useCapture = false) {
        auto subscription =
            dispatcher.addEventListener<E>(type, std::forward<F>(listener), useCapture);
        addEventListener(dispatcher, type, subscription, useCapture);
        return subscription;
    }
    // Only records a subscription the caller made itself, for removal at clean-up; recording
    // one twice keeps it once.
    void addEventListener(runtime::EventDispatcher& dispatcher, const std::string& type,
                          const runtime::ListenerHandle& subscription, bool useCapture = false);
    // Unsubscribes and forgets it.
    void removeEventListener(runtime::EventDispatcher& dispatcher, const std::string& type,
                             const runtime::ListenerHandle& subscription);
    // Unsubscribes every recorded subscription, the last recorded first.
    void cleanUpEventListeners();

    void addTimer(const std::shared_ptr<runtime::Timer>& timer);
    void removeTimer(const std::shared_ptr<runtime::Timer>& timer);
    void cleanUpTimers();

    void addSoundChannel(const std::shared_ptr<runtime::SoundChannel>& channel);
    void removeSoundChannel(const std::shared_ptr<runtime::SoundChannel>& channel);
    void cleanUpSoundChannels();

    // Any loader-like object: whatever of content(), close(), unload() and cancel() it offers
    // is used by cleanUpConnection.
    template <class T>
    void addConnection(const std::shared_ptr<T>& loader) {
        if (!loader) return;
        std::weak_ptr<T> weak = loader;
        connections_[loader.get()] = [weak] {
            if (auto held = weak.lock()) cleanUpConnection(*held);
        };
    }
    template <class T>
    void removeConnection(const std::shared_ptr<T>& loader) {
        connections_.erase(loader.get());
    }
    void cleanUpConnections();

    // Four independent attempts, each failure ignored: dispose the loaded content when it is
    // disposable, close (stop a transfer), unload the content, cancel.
    template <class T>
    static void cleanUpConnection(T& loader) {
        if constexpr (requires { loader.content(); })
            attempt("disposing a loader's content", [&] { disposeContent(loader.content()); });
        if constexpr (requires { loader.close(); })
            attempt("closing a loader", [&] { loader.close(); });
        if constexpr (requires { loader.unload(); })
            attempt("unloading a loader", [&] { loader.unload(); });
        if constexpr (requires { loader.cancel(); })
            attempt("cancelling a loader", [&] { loader.cancel(); });
    }

    void addDisposable(const std::shared_ptr<IDisposable>& object);
    void removeDisposable(const std::shared_ptr<IDisposable>& object);
    // A failing dispose is logged and the others still run.
    void cleanUpDisposables();

    // Removes every child of the target (when it is a container), releasing each: pixels
    // freed, loaders cleaned up, disposable children disposed.
    void cleanUpChildren();
    // Stops the target at its current frame when it is a drawn clip.
    void cleanUpTarget();

    // Every step above, in the order: intervals, time-outs, listeners, timers, sounds,
    // children, loaders, disposables, target.
    void cleanUp();
    // Forgets the target and every entry; cancels nothing by itself (cleanUp first).
    void dispose();

    runtime::DisplayObject* target() const { return target_; }

  private:
    template <class T>
    using WeakSet = std::map<const T*, std::weak_ptr<T>>;

    struct ListenerRecord {
        const runtime::EventDispatcher* dispatcher;
        std::string type;
        runtime::ListenerHandle subscription;
        bool useCapture;
        std::string dispatcherText;
    };

    static void attempt(const char* what, const std::function<void()>& step);
    template <class P>
    static void disposeContent(const P& content) {
        if constexpr (requires { std::to_address(content); }) {
            using Pointee = std::remove_cvref_t<decltype(*std::to_address(content))>;
            if constexpr (std::is_polymorphic_v<Pointee>) {
                if (auto* disposable = dynamic_cast<IDisposable*>(std::to_address(content)))
                    disposable->dispose();
            }
        }
    }
    static void releaseChild(const std::shared_ptr<runtime::DisplayObject>& child);

    runtime::DisplayObject* target_;
    std::set<uint32_t> intervalIDs_;
    std::set<uint32_t> timeoutIDs_;
    std::vector<ListenerRecord> listeners_;
    WeakSet<runtime::Timer> timers_;
    WeakSet<runtime::SoundChannel> soundChannels_;
    WeakSet<IDisposable> disposables_;
    std::map<const void*, std::function<void()>> connections_;
};

}  // namespace kit
