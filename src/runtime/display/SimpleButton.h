#pragma once

#include <memory>

#include "runtime/display/InteractiveObject.h"

namespace runtime {

// A four-state button: it shows the up, over or down display as the pointer moves over it and
// presses it, and takes the pointer where its hit-test display is drawn. One display may serve
// several states. A missing over or down display falls back to up, a missing hit test to up.
class SimpleButton : public InteractiveObject {
  public:
    enum class State { Up, Over, Down };

    explicit SimpleButton(std::shared_ptr<DisplayObject> upState = nullptr,
                          std::shared_ptr<DisplayObject> overState = nullptr,
                          std::shared_ptr<DisplayObject> downState = nullptr,
                          std::shared_ptr<DisplayObject> hitTestState = nullptr);

    const std::shared_ptr<DisplayObject>& upState() const { return up_; }
    const std::shared_ptr<DisplayObject>& overState() const { return over_; }
    const std::shared_ptr<DisplayObject>& downState() const { return down_; }
    const std::shared_ptr<DisplayObject>& hitTestState() const { return hit_; }
    void setUpState(std::shared_ptr<DisplayObject> d) { up_ = std::move(d), displayChanged(); }
    void setOverState(std::shared_ptr<DisplayObject> d) { over_ = std::move(d), displayChanged(); }
    void setDownState(std::shared_ptr<DisplayObject> d) { down_ = std::move(d), displayChanged(); }
    void setHitTestState(std::shared_ptr<DisplayObject> d) {
        hit_ = std::move(d), displayChanged();
    }

    // A disabled button shows up, takes no pointer and shows no hand.
    bool enabled() const { return enabled_; }
    void setEnabled(bool v);
    bool useHandCursor() const { return useHandCursor_; }
    void setUseHandCursor(bool v) { useHandCursor_ = v; }

    State state() const { return state_; }
    // The display of the current state (nullptr when it has none).
    DisplayObject* currentDisplay() const;

    void draw(RenderContext& context) const override;
    PointerHit pointerHit(Point parentPoint) override;
    void addSubtreeBounds(const Matrix& toSpace, Rectangle& acc) const override;
    bool hitSubtree(Point local) const override;

  protected:
    void pointerStateChanged(bool over, bool down) override;
    bool showsHandCursor() const override { return enabled_ && useHandCursor_; }
    void stageChanged(bool onStage) override;

  private:
    void show(State state);

    std::shared_ptr<DisplayObject> up_, over_, down_, hit_;
    bool enabled_ = true;
    bool useHandCursor_ = true;
    State state_ = State::Up;
};

}  // namespace runtime
