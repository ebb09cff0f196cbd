#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/display/Geometry.h"

namespace support {

// What the player sees or touches on a table: name, bounds on the stage, and whether it takes
// presses.
struct Piece {
    std::string name;
    runtime::Rectangle bounds;
    bool interactive;
};

// Every piece inside a w by h stage (to a pixel), and no two pressable ones over each other.
inline void expectInsideAndApart(const std::vector<Piece>& pieces, double w, double h) {
    const auto overlap = [](const runtime::Rectangle& a, const runtime::Rectangle& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
               b.y < a.y + a.height;
    };
    for (const auto& p : pieces) {
        EXPECT_GE(p.bounds.x, -1) << p.name;
        EXPECT_GE(p.bounds.y, -1) << p.name;
        EXPECT_LE(p.bounds.x + p.bounds.width, w + 1) << p.name;
        EXPECT_LE(p.bounds.y + p.bounds.height, h + 1) << p.name;
    }
    for (size_t i = 0; i < pieces.size(); ++i)
        for (size_t j = i + 1; j < pieces.size(); ++j)
            if (pieces[i].interactive && pieces[j].interactive) {
                EXPECT_FALSE(overlap(pieces[i].bounds, pieces[j].bounds))
                    << pieces[i].name << " over " << pieces[j].name;
            }
}

}  // namespace support
