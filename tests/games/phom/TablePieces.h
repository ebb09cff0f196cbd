#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "games/phom/module/U9La.h"
#include "games/phom/view/GetterFunctionsHandler.h"
#include "games/phom/view/U9LaTable.h"
#include "games/phom/view/UserSeat_mc.h"
#include "host/GameScreenLayout.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "support/LayoutCheck.h"
#include "support/PieceCheck.h"

namespace phomtest {

// What shows of an object on the stage: hidden and masked parts and a text box's empty room
// left out.
inline std::optional<runtime::Rectangle> shownBounds(const runtime::DisplayObject& object) {
    const auto box = support::LayoutCheck::shownBox(object);
    if (box.width <= 0 || box.height <= 0) return std::nullopt;
    return box;
}

// What shows of the table and of every seat's rows, each child one piece; the buttons, the
// empty-seat buttons and the own hand take presses.
inline std::vector<support::Piece> tablePieces(u::U9La& game) {
    std::vector<support::Piece> out;
    const auto collect = [&out](const runtime::DisplayObjectContainer& parent,
                                const std::string& prefix) {
        for (int i = 0; i < parent.numChildren(); ++i) {
            auto child = parent.getChildAt(i);
            const auto& n = child->name();
            if (n == "Board_mc" || n == "chiaBaiTest") continue;
            const auto b = shownBounds(*child);
            if (!b) continue;
            const bool touch = n.rfind("position_", 0) == 0 || n.find("_btn") != std::string::npos ||
                               n == "OwnerCards_mc";
            out.push_back({prefix + n, *b, touch});
        }
    };
    collect(game.table(), "");
    for (int p = 1; p <= 4; ++p)
        if (auto panel = game.table().panelAt(p))
            if (auto seat = u::GetterFunctionsHandler::seatOf(*panel))
                collect(*seat, "seat" + std::to_string(p) + ".");
    return out;
}

inline void expectReadable(u::U9La& game, host::GameScreen& screen, double w, double h) {
    auto pieces = tablePieces(game);
    hosttest::addGameScreen(pieces, screen);
    // The host's seat panel draws its coin line a few units under its body's foot, which
    // the bottom panel stands on.
    for (auto& p : pieces)
        if (p.name.rfind("compoUserInfoPlay_", 0) == 0) p.bounds.height = std::max(0.0, p.bounds.height - 6);
    support::expectInsideAndApart(pieces, w, h);
}

}  // namespace phomtest
