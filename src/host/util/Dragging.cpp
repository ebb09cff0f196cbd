/*
 * Runs one drag at a time from a single static record holding the object, its offset and two stage
 * listeners. The object is held weakly, so a drag does not keep it alive.
 */
#include "host/util/Dragging.h"

#include "runtime/display/DisplayEvents.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Stage.h"

namespace host {

namespace {

struct Drag {
    std::weak_ptr<runtime::DisplayObject> object;
    runtime::Point offset;
    runtime::ListenerHandle move;
    runtime::ListenerHandle up;
};

Drag& drag() {
    static Drag d;
    return d;
}

}  // namespace

void Dragging::startDrag(const std::shared_ptr<runtime::DisplayObject>& object) {
    // Comes before the checks, so a null or unattached object still ends the drag in progress.
    stopDrag();
    auto* stage = object ? object->stage() : nullptr;
    if (!stage || !object->parent()) return;
    auto& d = drag();
    d.object = object;
    const runtime::Point pointer = object->parent()->globalToLocal(stage->pointerPosition());
    // Measured in the parent's coordinates, which x and y use. An object at x 100 pressed at 130
    // gets offset -30, so a pointer at 150 puts it at 120.
    d.offset = {object->x() - pointer.x, object->y() - pointer.y};
    d.move = stage->addEventListener(runtime::MouseEvent::MOUSE_MOVE, [](runtime::Event& e) {
        auto o = drag().object.lock();
        auto* s = o ? o->stage() : nullptr;
        // The object may have been destroyed or taken off the stage since the press.
        if (!s || !o->parent()) return;
        auto* m = dynamic_cast<runtime::MouseEvent*>(&e);
        if (!m) return;
        const runtime::Point p = o->parent()->globalToLocal({m->stageX, m->stageY});
        o->setX(p.x + drag().offset.x);
        o->setY(p.y + drag().offset.y);
    });
    d.up =
        stage->addEventListener(runtime::MouseEvent::MOUSE_UP, [](runtime::Event&) { stopDrag(); });
}

void Dragging::stopDrag() {
    auto& d = drag();
    d.move.remove();
    d.up.remove();
    d.object.reset();
}

bool Dragging::dragging(const runtime::DisplayObject* object) {
    auto o = drag().object.lock();
    return o && o.get() == object;
}

}  // namespace host
