#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "kit/disposable/AssetsManager.h"
#include "kit/disposable/IDisposable.h"
#include "runtime/display/DisplayObjectContainer.h"

namespace kit {

// A display base with a clean-up registry aimed at itself: what it registers is released by
// dispose(). After dispose it has no registry, and every operation below does nothing.
// Disposing does not take the object out of its parent; its owner does that.
template <class Base>
class DisposableDisplay : public Base, public IDisposable {
  public:
    template <class... A>
    explicit DisposableDisplay(A&&... args)
        : Base(std::forward<A>(args)...), assetManager(std::make_unique<AssetsManager>(this)) {}

    // Removes and releases every child.
    void removeAllChild() requires std::derived_from<Base, runtime::DisplayObjectContainer> {
        if (assetManager) assetManager->cleanUpChildren();
    }

    // Subscribes on another object and remembers it for dispose.
    runtime::ListenerHandle addWeakEventListener(runtime::EventDispatcher& dispatcher,
                                                 const std::string& type,
                                                 runtime::Listener listener,
                                                 bool useCapture = false) {
        if (!assetManager) return {};
        return assetManager->addEventListener(dispatcher, type, std::move(listener), useCapture);
    }
    template <class E, class F>
    requires(!std::is_same_v<E, runtime::Event>) runtime::ListenerHandle
        addWeakEventListener(runtime::EventDispatcher& dispatcher, const std::string& type,
                             F&& listener, bool useCapture = false) {
        if (!assetManager) return {};
        return assetManager->addEventListener<E>(dispatcher, type, std::forward<F>(listener),
                                                 useCapture);
    }
    void removeWeakEventListener(runtime::EventDispatcher& dispatcher, const std::string& type,
                                 const runtime::ListenerHandle& subscription) {
        if (assetManager) assetManager->removeEventListener(dispatcher, type, subscription);
    }
    // Whether the dispatcher has any listener of that type, whoever added it.
    bool hasWeakEventListener(const runtime::EventDispatcher& dispatcher,
                              const std::string& type) const {
        return assetManager && dispatcher.hasEventListener(type);
    }

    void dispose() override {
        if (!assetManager) return;
        // Taken out first, so a dispose reached again during the clean-up does nothing.
        auto manager = std::move(assetManager);
        manager->cleanUp();
        manager->dispose();
    }

    std::unique_ptr<AssetsManager> assetManager;
};

}  // namespace kit
