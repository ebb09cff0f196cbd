/*
 * Draws the sprite's own graphics before its children, which puts them on top, and takes content
 * bounds and hits from those graphics.
 */
#include "runtime/display/Sprite.h"

#include "runtime/display/Renderer.h"

namespace runtime {

void Sprite::draw(RenderContext& context) const {
    context.drawGraphics(graphics_);
    DisplayObjectContainer::draw(context);
}

void Sprite::addContentBounds(const Matrix& toSpace, Rectangle& acc) const {
    graphics_.addBounds(toSpace, acc);
}

bool Sprite::hitContent(Point local) const {
    return graphics_.hitTest(local);
}

}  // namespace runtime
