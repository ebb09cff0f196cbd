/*
 * Shows one of up to three displays and lets pointer reports choose which. Drawing and bounds use
 * currentDisplay, while hit testing uses the hit-test display, so what is seen and what takes the
 * pointer can differ. State changes go through show.
 */
#include "runtime/display/SimpleButton.h"

#include "runtime/display/Renderer.h"

namespace runtime {

SimpleButton::SimpleButton(std::shared_ptr<DisplayObject> upState,
                           std::shared_ptr<DisplayObject> overState,
                           std::shared_ptr<DisplayObject> downState,
                           std::shared_ptr<DisplayObject> hitTestState)
    : up_(std::move(upState)),
      over_(std::move(overState)),
      down_(std::move(downState)),
      hit_(std::move(hitTestState)) {}

void SimpleButton::setEnabled(bool v) {
    enabled_ = v;
    // A disabled button ignores pointer reports, so it has to go back to up here.
    if (!v) show(State::Up);
}

void SimpleButton::show(State state) {
    // Setting the same state again asks for no redraw.
    if (state != state_) state_ = state, displayChanged();
}

DisplayObject* SimpleButton::currentDisplay() const {
    const std::shared_ptr<DisplayObject>* shown = &up_;
    if (state_ == State::Over && over_) shown = &over_;
    if (state_ == State::Down && down_) shown = &down_;
    return shown->get();
}

void SimpleButton::draw(RenderContext& context) const {
    if (DisplayObject* d = currentDisplay()) context.drawChild(*d);
}

DisplayObject::PointerHit SimpleButton::pointerHit(Point parentPoint) {
    if (!enabled_) return {};
    return InteractiveObject::pointerHit(parentPoint);
}

void SimpleButton::addSubtreeBounds(const Matrix& toSpace, Rectangle& acc) const {
    // The display has no parent transform of its own here, so its matrix is chained in by hand.
    if (DisplayObject* d = currentDisplay()) d->addSubtreeBounds(d->matrix().then(toSpace), acc);
}

bool SimpleButton::hitSubtree(Point local) const {
    // The hit-test display is never shown, so its own visibility does not count.
    DisplayObject* hit = hit_ ? hit_.get() : up_.get();
    // A display scaled to zero has no inverse and cannot be hit.
    return hit && hit->matrix().invertible() &&
           hit->hitSubtree(hit->matrix().inverted().transformPoint(local));
}

void SimpleButton::pointerStateChanged(bool over, bool down) {
    if (!enabled_) return;
    show(over ? (down ? State::Down : State::Over) : State::Up);
}

void SimpleButton::stageChanged(bool) {
    show(State::Up);
}

}  // namespace runtime
