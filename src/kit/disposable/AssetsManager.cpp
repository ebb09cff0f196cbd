/*
 * Records what was set up for one display target and releases it kind by kind. Timers, sounds and
 * disposables are kept as weak pointers keyed by raw address, and loaders as closures over a weak
 * pointer, so registering never prolongs a life. Those four collections are walked through a copy,
 * because a release may call back and edit them. cleanUp() runs the steps in a fixed order and
 * still needs the target, so dispose(), which nulls it and empties the collections, has to come
 * second.
 */
#include "kit/disposable/AssetsManager.h"

#include <algorithm>

#include "kit/images/CachedPicture.h"
#include "runtime/core/Guarded.h"
#include "runtime/core/Log.h"
#include "runtime/core/Loop.h"
#include "runtime/core/Timer.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/media/Sound.h"

namespace kit {

IDisposable::~IDisposable() = default;
IConnection::~IConnection() = default;

namespace {

// Called at registration, while the dispatcher is surely alive; clean-up logs the stored text and
// never dereferences the recorded pointer.
std::string describe(const runtime::EventDispatcher& dispatcher) {
    if (auto* object = dynamic_cast<const runtime::DisplayObject*>(&dispatcher))
        return "[object " + object->name() + "]";
    return "[object EventDispatcher]";
}

// Without a current loop this does nothing, which also covers destruction after the loop has
// ended. The ids stay in their set until a remove call or dispose() drops them.
void cancelAll(const std::set<uint32_t>& ids) {
    auto* loop = runtime::Loop::currentOrNull();
    if (!loop) return;
    for (uint32_t id : ids)
        loop->clearTimeout(id);
}

template <class T, class F>
void forEachLive(const std::map<const T*, std::weak_ptr<T>>& set, F&& step) {
    // A copy: a step may register or remove entries.
    const auto entries = set;
    // The locked pointer keeps the object alive for the whole step, even if the step drops its
    // last other owner. An object destroyed by an earlier step fails to lock and is skipped.
    for (const auto& [key, weak] : entries)
        if (auto held = weak.lock()) step(*held);
}

}  // namespace

AssetsManager::AssetsManager(runtime::DisplayObject* target) : target_(target) {}

// Leaves target_ alone: DisposableDisplay holds the registry as a member, so the target is itself
// being torn down here. Timers and sounds are not stopped either; that takes cleanUp().
AssetsManager::~AssetsManager() {
    cleanUpIntervalIDs();
    cleanUpTimeoutIDs();
    for (auto& record : listeners_)
        record.subscription.remove();
}

void AssetsManager::addIntervalID(uint32_t id) {
    intervalIDs_.insert(id);
}
void AssetsManager::removeIntervalID(uint32_t id) {
    intervalIDs_.erase(id);
}
void AssetsManager::cleanUpIntervalIDs() {
    cancelAll(intervalIDs_);
}

void AssetsManager::addTimeoutID(uint32_t id) {
    timeoutIDs_.insert(id);
}
void AssetsManager::removeTimeoutID(uint32_t id) {
    timeoutIDs_.erase(id);
}
void AssetsManager::cleanUpTimeoutIDs() {
    cancelAll(timeoutIDs_);
}

runtime::ListenerHandle AssetsManager::addEventListener(runtime::EventDispatcher& dispatcher,
                                                        const std::string& type,
                                                        runtime::Listener listener,
                                                        bool useCapture) {
    auto subscription = dispatcher.addEventListener(type, std::move(listener), useCapture, 0);
    addEventListener(dispatcher, type, subscription, useCapture);
    return subscription;
}

void AssetsManager::addEventListener(runtime::EventDispatcher& dispatcher, const std::string& type,
                                     const runtime::ListenerHandle& subscription, bool useCapture) {
    // The same subscription is recognised by dispatcher and id together; the type is not compared.
    const bool known = std::any_of(listeners_.begin(), listeners_.end(), [&](const auto& r) {
        return r.dispatcher == &dispatcher && r.subscription.id() == subscription.id();
    });
    if (!known)
        listeners_.push_back({&dispatcher, type, subscription, useCapture, describe(dispatcher)});
}

void AssetsManager::removeEventListener(runtime::EventDispatcher& dispatcher,
                                        const std::string& type,
                                        const runtime::ListenerHandle& subscription) {
    // The parameter is const, so remove() runs on a copy. It runs before the search, so a
    // subscription that was never recorded is ended too.
    runtime::ListenerHandle(subscription).remove();
    auto found = std::find_if(listeners_.begin(), listeners_.end(), [&](const auto& r) {
        return r.dispatcher == &dispatcher && r.type == type &&
               r.subscription.id() == subscription.id();
    });
    if (found != listeners_.end()) listeners_.erase(found);
}

void AssetsManager::cleanUpEventListeners() {
    while (!listeners_.empty()) {
        // The record is moved out and popped before anything else runs, so code that edits
        // listeners_ during the removal cannot invalidate it. The loop tests emptiness afresh, so
        // late additions are handled as well.
        ListenerRecord record = std::move(listeners_.back());
        listeners_.pop_back();
        runtime::log::debug("******>: " + record.dispatcherText + " " + record.type);
        // Safe when the dispatcher is gone already.
        record.subscription.remove();
    }
}

void AssetsManager::addTimer(const std::shared_ptr<runtime::Timer>& timer) {
    // Adding the same timer twice keeps one entry. If a new timer lands on the address of a
    // destroyed one, the assignment replaces the expired pointer.
    if (timer) timers_[timer.get()] = timer;
}
void AssetsManager::removeTimer(const std::shared_ptr<runtime::Timer>& timer) {
    timers_.erase(timer.get());
}
void AssetsManager::cleanUpTimers() {
    // Stopped timers stay registered, so a timer started again is stopped by the next clean-up.
    forEachLive(timers_, [](runtime::Timer& timer) { timer.stop(); });
}

void AssetsManager::addSoundChannel(const std::shared_ptr<runtime::SoundChannel>& channel) {
    if (channel) soundChannels_[channel.get()] = channel;
}
void AssetsManager::removeSoundChannel(const std::shared_ptr<runtime::SoundChannel>& channel) {
    soundChannels_.erase(channel.get());
}
void AssetsManager::cleanUpSoundChannels() {
    forEachLive(soundChannels_, [](runtime::SoundChannel& channel) { channel.stop(); });
}

void AssetsManager::cleanUpConnections() {
    // Copied because closing or cancelling a loader may add or remove connections, which would
    // invalidate the iteration.
    const auto entries = connections_;
    for (const auto& [key, release] : entries)
        release();
}

void AssetsManager::addDisposable(const std::shared_ptr<IDisposable>& object) {
    if (object) disposables_[object.get()] = object;
}
void AssetsManager::removeDisposable(const std::shared_ptr<IDisposable>& object) {
    disposables_.erase(object.get());
}
void AssetsManager::cleanUpDisposables() {
    forEachLive(disposables_, [](IDisposable& object) {
        attempt("disposing a registered object", [&] { object.dispose(); });
    });
}

// Static, so that cleanUpConnection and releaseChild can guard their steps without a registry
// instance.
void AssetsManager::attempt(const char* what, const std::function<void()>& step) {
    runtime::guarded(what, step, runtime::log::Level::Warn);
}

// The casts are independent, so one child can pass through several branches: a loader that is also
// disposable is first closed, unloaded and cancelled, then disposed.
void AssetsManager::releaseChild(const std::shared_ptr<runtime::DisplayObject>& child) {
    if (auto* clip = dynamic_cast<runtime::MovieClip*>(child.get())) clip->stop();
    auto* bitmap = dynamic_cast<runtime::Bitmap*>(child.get());
    // A CachedPicture keeps its pixels. Those of other bitmaps are disposed even if something else
    // still refers to them, so don't leave a bitmap as a child when its pixels are needed
    // elsewhere. If two children share pixels, the first frees them and the disposed() test skips
    // the second.
    if (bitmap && !dynamic_cast<CachedPicture*>(bitmap)) {
        if (const auto& pixels = bitmap->bitmapData(); pixels && !pixels->disposed())
            pixels->dispose();
    }
    if (auto* loader = dynamic_cast<IConnection*>(child.get())) cleanUpConnection(*loader);
    if (auto* disposable = dynamic_cast<IDisposable*>(child.get()))
        attempt("disposing a removed child", [&] { disposable->dispose(); });
}

void AssetsManager::cleanUpChildren() {
    auto* container = dynamic_cast<runtime::DisplayObjectContainer*>(target_);
    if (!container) return;
    // Index 0 is removed until the count, read again each round, reaches zero, so children added
    // during a release go too. The returned pointer keeps the child alive until releaseChild is
    // done.
    while (container->numChildren() > 0)
        releaseChild(container->removeChildAt(0));
}

void AssetsManager::cleanUpTarget() {
    if (auto* clip = dynamic_cast<runtime::MovieClip*>(target_)) clip->stop();
}

// Delayed calls and listeners go first, so the recorded ones cannot react to the releases that
// follow. A child that was also registered as disposable and is still held elsewhere is disposed
// twice, by cleanUpChildren() and again by cleanUpDisposables(), so dispose() must tolerate a
// repeat.
void AssetsManager::cleanUp() {
    cleanUpIntervalIDs();
    cleanUpTimeoutIDs();
    cleanUpEventListeners();
    cleanUpTimers();
    cleanUpSoundChannels();
    cleanUpChildren();
    cleanUpConnections();
    cleanUpDisposables();
    cleanUpTarget();
}

void AssetsManager::dispose() {
    // A null target fails the dynamic_casts, so later calls to cleanUpChildren() and
    // cleanUpTarget() do nothing.
    target_ = nullptr;
    intervalIDs_.clear();
    timeoutIDs_.clear();
    listeners_.clear();
    timers_.clear();
    soundChannels_.clear();
    disposables_.clear();
    connections_.clear();
}

}  // namespace kit
