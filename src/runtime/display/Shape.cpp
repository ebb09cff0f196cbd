/*
 * Hands drawing, bounds and hit testing to the shape's own Graphics, so that all three work from
 * the same drawing.
 */
#include "runtime/display/Shape.h"

#include "runtime/display/Renderer.h"

namespace runtime {

void Shape::draw(RenderContext& context) const {
    context.drawGraphics(graphics_);
}

void Shape::addContentBounds(const Matrix& toSpace, Rectangle& acc) const {
    graphics_.addBounds(toSpace, acc);
}

bool Shape::hitContent(Point local) const {
    return graphics_.hitTest(local);
}

}  // namespace runtime
