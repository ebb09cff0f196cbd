#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/display/DisplayObject.h"
#include "runtime/display/Stage.h"

namespace samloctest {

// What a player must see, or see and touch, on a screen.
struct Shown {
    std::string what;
    const runtime::DisplayObject* object;
    bool touched;  // the player presses it: nothing else pressed may lie over it
};

// Everything lies inside the stage, and no two of the pressed ones overlap.
inline void expectReadable(const runtime::Stage& stage, const std::vector<Shown>& items) {
    const double w = stage.stageWidth(), h = stage.stageHeight();
    std::vector<std::pair<std::string, runtime::Rectangle>> pressed;
    for (const auto& item : items) {
        ASSERT_TRUE(item.object) << item.what;
        const auto b = item.object->getBounds(nullptr);
        EXPECT_GE(b.x, -0.5) << item.what;
        EXPECT_GE(b.y, -0.5) << item.what;
        EXPECT_LE(b.x + b.width, w + 0.5) << item.what;
        EXPECT_LE(b.y + b.height, h + 0.5) << item.what;
        if (!item.touched) continue;
        for (const auto& [other, o] : pressed) {
            const bool apart = b.x + b.width <= o.x + 0.5 || o.x + o.width <= b.x + 0.5 ||
                               b.y + b.height <= o.y + 0.5 || o.y + o.height <= b.y + 0.5;
            EXPECT_TRUE(apart) << item.what << " (" << b.x << "," << b.y << " " << b.width << "x"
                               << b.height << ") overlaps " << other << " (" << o.x << "," << o.y
                               << " " << o.width << "x" << o.height << ")";
        }
        pressed.push_back({item.what, b});
    }
}

}  // namespace samloctest
