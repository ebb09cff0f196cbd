/*
 * Draws a shared picture and reports its extent; without a picture it adds no bounds and takes no
 * hit.
 */
#include "runtime/display/Bitmap.h"

#include "runtime/display/Renderer.h"

namespace runtime {

void Bitmap::draw(RenderContext& context) const {
    context.drawBitmap(bitmapData_, smoothing_);
}

void Bitmap::addContentBounds(const Matrix& toSpace, Rectangle& acc) const {
    if (bitmapData_) acc = acc.united(toSpace.transformRect(bitmapData_->rect()));
}

bool Bitmap::hitContent(Point local) const {
    // Alpha plays no part; width 10 is hit at 9.9, not at 10.
    return bitmapData_ && local.x >= 0 && local.y >= 0 && local.x < bitmapData_->width() &&
           local.y < bitmapData_->height();
}

}  // namespace runtime
