#pragma once

#include <memory>

#include "runtime/core/EventDispatcher.h"
#include "runtime/display/DisplayObjectContainer.h"

namespace runtime {
class Stage;
}

namespace kit {

// Drags a container up and down by touch; let go, it glides on with decay and bounces back
// inside its canvas (from y 0 down to the canvas height). The mouse wheel over the container
// moves it by WHEEL_STEP a notch, inside the canvas.
class IPhoneScroll {
  public:
    static constexpr double DECAY = 0.93;
    static constexpr double MOUSE_DOWN_DECAY = 0.5;
    static constexpr double SPEED_SPRINGNESS = 0.2;
    static constexpr double BOUNCING_SPRINGESS = 0.2;
    static constexpr double WHEEL_STEP = 60;

    // Started at once; the canvas is as high as the container is now.
    IPhoneScroll(std::shared_ptr<runtime::DisplayObjectContainer> container,
                 std::shared_ptr<runtime::Stage> stage);
    IPhoneScroll(const IPhoneScroll&) = delete;
    IPhoneScroll& operator=(const IPhoneScroll&) = delete;
    ~IPhoneScroll() = default;

    // Stops listening and lets go of the container.
    void release();
    void start();
    // Also stops the glide.
    void stop();
    bool started() const { return started_; }
    void setStarted(bool on) { on ? start() : stop(); }

    double canvasHeight() const { return canvasHeight_; }
    void setCanvasHeight(double h) { canvasHeight_ = h; }
    // y / (canvas height - container height); 0 when the two are equal.
    double percPosition() const;
    const std::shared_ptr<runtime::DisplayObjectContainer>& myScrollElement() const {
        return container_;
    }

  private:
    void onPress();
    void onMove();
    void onRelease();
    void onFrame();
    void onWheel(int delta);
    double pointerY() const;

    std::shared_ptr<runtime::DisplayObjectContainer> container_;
    std::weak_ptr<runtime::Stage> stage_;
    double scaleY_ = 1;
    double canvasHeight_ = 0;
    double velocity_ = 0;
    bool started_ = false;
    bool pressed_ = false;
    double pressY_ = 0, lastY_ = 0, containerY_ = 0;
    runtime::ListenerGroup pressListener_;
    runtime::ListenerGroup frameListener_;
    runtime::ListenerGroup dragListeners_;
};

}  // namespace kit
