/*
 * Moves a container vertically from three sources: the drag, the wheel and a frame handler that
 * adds glide and bounce. A press hangs move and release listeners on the stage, and the release
 * takes them off again. Moves place the container directly and also feed velocity_, which onFrame
 * decays and, once the pointer is up, adds to the position.
 */
#include "kit/scrolling/IPhoneScroll.h"

#include <algorithm>
#include <stdexcept>

#include "kit/scrolling/DragSupport.h"
#include "runtime/display/Stage.h"

namespace kit {

using runtime::MouseEvent;

IPhoneScroll::IPhoneScroll(std::shared_ptr<runtime::DisplayObjectContainer> container,
                           std::shared_ptr<runtime::Stage> stage)
    : container_(std::move(container)), stage_(stage) {
    if (!container_ || !stage) throw std::invalid_argument("IPhoneScroll: a container and a stage");
    scaleY_ = designScale(*stage).y;
    canvasHeight_ = container_->height();
    pressListener_ += container_->addEventListener(MouseEvent::MOUSE_DOWN,
                                                   [this](runtime::Event&) { onPress(); });
    pressListener_ += container_->addEventListener<MouseEvent>(
        MouseEvent::MOUSE_WHEEL, [this](MouseEvent& e) { onWheel(e.delta); });
    start();
}

void IPhoneScroll::release() {
    stop();
    pressListener_.removeAll();
    dragListeners_.removeAll();
    pressed_ = false;
    container_.reset();
    stage_.reset();
}

void IPhoneScroll::start() {
    if (started_ || !container_) return;
    started_ = true;
    frameListener_ += container_->addEventListener(runtime::DisplayEvent::ENTER_FRAME,
                                                   [this](runtime::Event&) { onFrame(); });
}

// The press listener stays, so a stopped container can still be dragged, but it neither glides nor
// bounces, and the wheel is ignored.
void IPhoneScroll::stop() {
    started_ = false;
    velocity_ = 0;
    frameListener_.removeAll();
}

double IPhoneScroll::percPosition() const {
    if (!container_) return 0;
    // Canvas 400 and container 1000 give a room of -600, so y -300 reads as 0.5. Pulled past an
    // end, the result leaves 0 to 1.
    const double room = canvasHeight_ - container_->height();
    return room == 0 ? 0 : container_->y() / room;
}

double IPhoneScroll::pointerY() const {
    auto stage = stage_.lock();
    return stage ? stage->pointerPosition().y / scaleY_ : 0;
}

void IPhoneScroll::onPress() {
    auto stage = stage_.lock();
    if (pressed_ || !stage) return;
    pressed_ = true;
    pressY_ = lastY_ = pointerY();
    containerY_ = container_->y();
    dragListeners_ +=
        stage->addEventListener(MouseEvent::MOUSE_UP, [this](runtime::Event&) { onRelease(); });
    dragListeners_ +=
        stage->addEventListener(MouseEvent::MOUSE_MOVE, [this](runtime::Event&) { onMove(); });
}

void IPhoneScroll::onMove() {
    if (!pressed_) return;
    const double y = pointerY();
    // Worked out from where the press began and not added up move by move, so no error builds up.
    container_->setY(containerY_ + (y - pressY_));
    // A move of 10 adds 2. onFrame halves the sum each frame while pressed, so a pointer held
    // still before release leaves hardly any glide.
    velocity_ += (y - lastY_) * SPEED_SPRINGNESS;
    lastY_ = y;
}

void IPhoneScroll::onRelease() {
    pressed_ = false;
    dragListeners_.removeAll();
}

void IPhoneScroll::onWheel(int delta) {
    if (!started_ || pressed_ || delta == 0) return;
    // Canvas 400 and container 1000 give -600. The cap at 0 is for a container shorter than the
    // canvas: std::clamp needs its low bound no higher than its high one.
    const double lowest = std::min(0.0, canvasHeight_ - container_->height());
    velocity_ = 0;
    container_->setY(std::clamp(container_->y() + delta * WHEEL_STEP, lowest, 0.0));
}

void IPhoneScroll::onFrame() {
    if (!started_) return;
    velocity_ *= pressed_ ? MOUSE_DOWN_DECAY : DECAY;
    if (pressed_) return;
    const double h = container_->height();
    const double y = container_->y();
    double bounce = 0;
    // A fifth of the overshoot is taken back each frame: y 50 gives -10. At the bottom, canvas
    // 400, height 1000 and y -650 give (400 - 1000 + 650) * 0.2 = 10. A container that fits the
    // canvas is drawn to y 0 from either side.
    if (y > 0 || h <= canvasHeight_)
        bounce = -y * BOUNCING_SPRINGESS;
    else if (y + h < canvasHeight_)
        bounce = (canvasHeight_ - h - y) * BOUNCING_SPRINGESS;
    container_->setY(y + velocity_ + bounce);
}

}  // namespace kit
