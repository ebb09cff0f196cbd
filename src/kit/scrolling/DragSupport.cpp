/*
 * Converts pointer positions to the design grid, tests visibility up the tree, switches a
 * container's children off during a drag and runs a repeating call on the loop. suspend() records
 * each child it switches off, and restore() works from that record and empties it. A Repeat keeps
 * the loop it was started on together with that loop's alive token.
 */
#include "kit/scrolling/DragSupport.h"

#include "runtime/display/Stage.h"

namespace kit {

runtime::Point designScale(const runtime::Stage& stage) {
    return {stage.fullScreenWidth() / DESIGN_WIDTH, stage.fullScreenHeight() / DESIGN_HEIGHT};
}

runtime::Point designPointer(const runtime::Stage& stage, runtime::Point scale) {
    const runtime::Point p = stage.pointerPosition();
    return {p.x / scale.x, p.y / scale.y};
}

bool visibleInTree(const runtime::DisplayObject& object) {
    for (const runtime::DisplayObject* o = &object; o; o = o->parent())
        if (!o->visible()) return false;
    return true;
}

void PressSuspension::suspend(const runtime::DisplayObjectContainer& parent, Scope scope) {
    for (int i = 0; i < parent.numChildren(); ++i) {
        auto child =
            std::dynamic_pointer_cast<runtime::DisplayObjectContainer>(parent.getChildAt(i));
        // A child that is already off is skipped and not recorded, so restore() does not switch on
        // something that was off before.
        if (!child || !child->mouseEnabled()) continue;
        if (scope == Scope::SelfAndChildren) {
            if (!child->mouseChildren()) continue;
            child->setMouseChildren(false);
        }
        child->setMouseEnabled(false);
        held_.push_back({child, scope});
    }
}

void PressSuspension::restore() {
    for (auto& h : held_) {
        auto child = h.child.lock();
        if (!child) continue;
        child->setMouseEnabled(true);
        if (h.scope == Scope::SelfAndChildren) child->setMouseChildren(true);
    }
    held_.clear();
}

void Repeat::start(std::function<void()> fn, double periodMs) {
    cancel();
    loop_ = &runtime::Loop::current();
    loopAlive_ = loop_->aliveToken();
    id_ = loop_->setInterval(std::move(fn), periodMs);
}

void Repeat::cancel() {
    // loop_ is a raw pointer, so the token is checked before it is used.
    if (id_ && !loopAlive_.expired()) loop_->clearInterval(id_);
    id_ = 0;
}

bool Repeat::active() const {
    return id_ && !loopAlive_.expired() && loop_->isPending(id_);
}

}  // namespace kit
