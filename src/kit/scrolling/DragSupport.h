#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "runtime/core/Loop.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Geometry.h"

namespace runtime {
class Stage;
}

namespace kit {

// Screens are laid out on a 1280 x 720 grid; touch positions are compared in those units.
constexpr double DESIGN_WIDTH = 1280;
constexpr double DESIGN_HEIGHT = 720;

// Full-screen width / 1280 and height / 720.
runtime::Point designScale(const runtime::Stage& stage);
// The stage pointer divided by a design scale.
runtime::Point designPointer(const runtime::Stage& stage, runtime::Point scale);

// Whether the object and all its ancestors are visible.
bool visibleInTree(const runtime::DisplayObject& object);

// Direct children of a container kept from taking presses while a drag runs, so that letting
// go over a row is not a click on it; restore() hands presses back to exactly those children.
class PressSuspension {
  public:
    enum class Scope {
        Self,             // the child's own press target only (its descendants keep theirs)
        SelfAndChildren,  // the child and its descendants
    };
    ~PressSuspension() { restore(); }

    // Switches off every direct child that is a container and takes presses in that scope.
    void suspend(const runtime::DisplayObjectContainer& parent, Scope scope);
    void restore();
    bool empty() const { return held_.empty(); }

  private:
    struct Held {
        std::weak_ptr<runtime::DisplayObjectContainer> child;
        Scope scope;
    };
    std::vector<Held> held_;
};

// A repeating call on the loop, cancelled when its holder goes (also after the loop is gone).
class Repeat {
  public:
    Repeat() = default;
    Repeat(const Repeat&) = delete;
    Repeat& operator=(const Repeat&) = delete;
    ~Repeat() { cancel(); }

    // Replaces a running call.
    void start(std::function<void()> fn, double periodMs);
    void cancel();
    bool active() const;

  private:
    runtime::Loop* loop_ = nullptr;
    std::weak_ptr<void> loopAlive_;
    uint32_t id_ = 0;
};

}  // namespace kit
