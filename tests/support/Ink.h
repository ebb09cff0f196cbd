#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "runtime/display/BitmapData.h"
#include "runtime/display/Geometry.h"

namespace support {

// Pixels of a picture that differ clearly from its background colour (text drawn, lines).
inline bool isInk(uint32_t pixel, uint32_t background) {
    int diff = 0;
    for (int shift = 0; shift <= 16; shift += 8)
        diff = std::max(diff,
                        std::abs(int((pixel >> shift) & 0xFF) - int((background >> shift) & 0xFF)));
    return diff > 64;
}

inline int inkCount(const runtime::BitmapData& pic, const runtime::Rectangle& area,
                    uint32_t background) {
    int n = 0;
    for (int y = int(area.y); y < int(area.bottom()); ++y)
        for (int x = int(area.x); x < int(area.right()); ++x)
            if (x >= 0 && y >= 0 && x < pic.width() && y < pic.height() &&
                isInk(pic.getPixel32(x, y), background))
                ++n;
    return n;
}

// The smallest rectangle holding every ink pixel; empty when there is none.
inline runtime::Rectangle inkBox(const runtime::BitmapData& pic, uint32_t background) {
    int l = pic.width(), t = pic.height(), r = -1, b = -1;
    for (int y = 0; y < pic.height(); ++y)
        for (int x = 0; x < pic.width(); ++x)
            if (isInk(pic.getPixel32(x, y), background)) {
                l = std::min(l, x), t = std::min(t, y), r = std::max(r, x), b = std::max(b, y);
            }
    if (r < 0) return {};
    return {double(l), double(t), double(r - l + 1), double(b - t + 1)};
}

}  // namespace support
