/*
 * Turns the region of the parent that a text covers into a bitmap of its own. The text must have a
 * parent, since both the bounds and the drawing are taken in that parent's coordinates.
 */
#include "host/util/TextFilterFormat.h"

#include <cmath>
#include <memory>
#include <stdexcept>

#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Renderer.h"
#include "runtime/text/TextField.h"

namespace host {

void TextFilterFormat::generateBitmap(runtime::TextField& txbCoin,
                                      runtime::Bitmap& bitmapWinLose) {
    auto* parent = txbCoin.parent();
    if (!parent) throw std::logic_error("TextFilterFormat: the text has no parent");
    // A hidden text would be missing from the picture.
    txbCoin.setVisible(true);
    // The old picture goes before the parent is drawn, so it cannot appear in the new one.
    if (const auto& old = bitmapWinLose.bitmapData()) old->dispose();
    bitmapWinLose.setBitmapData(nullptr);
    // Texts carry no filters here, so the text's own bounds are the whole region.
    const auto bounds = txbCoin.getBounds(parent);
    // Rounds up so no edge is cut: 50.2 gives 51, and an empty text still gets one pixel.
    const int width = std::max(1, static_cast<int>(std::ceil(bounds.width)));
    const int height = std::max(1, static_cast<int>(std::ceil(bounds.height)));
    auto picture = std::make_shared<runtime::BitmapData>(width, height, true, 0);
    // Shifts the parent so that bounds starting at (40, 12) land on the picture's (0, 0).
    runtime::drawInto(*picture, *parent, runtime::Matrix::translation(-bounds.x, -bounds.y), true);
    bitmapWinLose.setBitmapData(picture);
    bitmapWinLose.setX(txbCoin.x());
    bitmapWinLose.setY(txbCoin.y());
}

}  // namespace host
