#pragma once

#include "runtime/display/DisplayObject.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"

namespace hosttest {

// A person's pointer on a headless stage: points are found from the objects they aim at.
struct Pointer {
    runtime::Stage& stage;

    // The stage point of a point in the object's own coordinates.
    static runtime::Point at(const runtime::DisplayObject& object, runtime::Point local) {
        return object.localToGlobal(local);
    }
    // The middle of what the object shows.
    static runtime::Point centreOf(const runtime::DisplayObject& object) {
        const auto b = object.getBounds(nullptr);
        return {b.x + b.width / 2, b.y + b.height / 2};
    }
    void press(runtime::Point p) {
        stage.pointerMove(p.x, p.y);
        stage.pointerPress(p.x, p.y);
    }
    void move(runtime::Point p) { stage.pointerMove(p.x, p.y); }
    void release(runtime::Point p) { stage.pointerRelease(p.x, p.y); }
    void tap(runtime::Point p) {
        press(p);
        release(p);
    }
    void tap(const runtime::DisplayObject& object) { tap(centreOf(object)); }
};

}  // namespace hosttest
