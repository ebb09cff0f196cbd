/*
 * Builds a display object for each usable frame once, in init, and then swaps them as children, so
 * that gotoFrame leaves just the chosen one on display. enableButton separately adds a press
 * effect that moves and scales the whole movie around the position it recorded.
 */
#include "kit/sprites/VTSpriteSheetMovie.h"

#include "runtime/display/DisplayEvents.h"
#include "runtime/display/Shape.h"

namespace kit {

namespace {

constexpr double PRESSED_SCALE = 0.8;

// The picture as a filled rectangle of its own size, placed at pos.
std::shared_ptr<runtime::DisplayObject> pictureFrame(std::shared_ptr<runtime::BitmapData> bitmap,
                                                     runtime::Point pos) {
    auto shape = std::make_shared<runtime::Shape>();
    // Read before the bitmap is moved into the fill below, which leaves the pointer empty.
    const double w = bitmap->width(), h = bitmap->height();
    auto& g = shape->graphics();
    g.beginBitmapFill(std::move(bitmap), {}, true, true);
    g.drawRect(0, 0, w, h);
    g.endFill();
    shape->setX(pos.x);
    shape->setY(pos.y);
    return shape;
}

}  // namespace

void VTSpriteSheetMovie::init(const std::vector<Frame>& frames) {
    for (const auto& frame : frames) {
        // Skipped entries take no number: a picture, a null and a picture become frames 0 and 1. A
        // movie can't be a frame of itself, as it would become its own child.
        if (const auto* bitmap = std::get_if<std::shared_ptr<runtime::BitmapData>>(&frame.data)) {
            if (*bitmap) frames_.push_back(pictureFrame(*bitmap, frame.pos));
        } else if (const auto& movie = std::get<std::shared_ptr<VTSpriteSheetMovie>>(frame.data);
                   movie && movie.get() != this) {
            movie->setX(frame.pos.x);
            movie->setY(frame.pos.y);
            frames_.push_back(movie);
        }
    }
    gotoFrame(0);
}

void VTSpriteSheetMovie::gotoFrame(int index) {
    if (index < 0 || index >= numFrames()) return;
    if (curFrame >= 0 && curFrame < numFrames()) {
        const auto& shown = frames_[curFrame];
        // A nested movie may have been put under another parent since, and is then left there.
        if (shown->parent() == this) removeChild(shown);
    }
    addChild(frames_[index]);
    curFrame = index;
}

void VTSpriteSheetMovie::enableButton(bool on) {
    initPos = {x(), y()};
    // Drops the listeners of an earlier call, so repeated calls don't stack the effect.
    pressEffect_.removeAll();
    if (!on) return;
    pressEffect_ += addEventListener(runtime::MouseEvent::MOUSE_DOWN, [this](runtime::Event&) {
        // Right and down by 0.16 of the size (not the 0.1 that would keep the centre in place).
        const double w = width(), h = height();
        // With initPos.x 100 and width 50 this is 80 + 0.2 * (100 + 40) = 108. The size is read
        // before the scale changes.
        setX(PRESSED_SCALE * initPos.x + (1 - PRESSED_SCALE) * (initPos.x + PRESSED_SCALE * w));
        setY(PRESSED_SCALE * initPos.y + (1 - PRESSED_SCALE) * (initPos.y + PRESSED_SCALE * h));
        setScaleX(PRESSED_SCALE);
        setScaleY(PRESSED_SCALE);
    });
    pressEffect_ += addEventListener(runtime::MouseEvent::MOUSE_UP, [this](runtime::Event&) {
        setX(initPos.x);
        setY(initPos.y);
        setScaleX(1);
        setScaleY(1);
    });
}

}  // namespace kit
