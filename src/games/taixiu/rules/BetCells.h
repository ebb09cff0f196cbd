#pragma once

#include <array>
#include <optional>
#include <string>

namespace taixiu {

// The board areas that hold the cells, named after the board's fields.
enum class BetGroupId {
    groupDon,
    groupDoi,
    groupDiem,
    groupCapNho,
    groupCapLon,
    groupTamNho,
    groupTamLon,
    groupXiu,
    groupTai,
    groupBoTam,
    groupLe,
    groupChan,
};

// The 52 bet cells: what each id is called, what it pays and which board area holds it. The
// server judges the roll; nothing here says which cells win.
struct BetCells {
    static constexpr int FIRST_ID = 1;
    static constexpr int LAST_ID = 52;
    static constexpr int COUNT = LAST_ID - FIRST_ID + 1;

    static bool isCell(int id) { return id >= FIRST_ID && id <= LAST_ID; }

    // Labels and rates indexed by id minus 1.
    static const std::array<const char*, COUNT>& labels();
    static const std::array<int, COUNT>& rates();

    // The rate paid after "1:", none for an id that names no cell.
    static std::optional<int> rate(int id);

    // The board asks its groups in this order; the first whose highest id is at least the id
    // holds the cell.
    struct GroupRange {
        BetGroupId group;
        int maxCuocId;
    };
    static const std::array<GroupRange, 12>& groupLookupOrder();
    // None for an id that names no cell (0 and below too, which the lookup alone would hand
    // to the first group).
    static std::optional<BetGroupId> groupOf(int id);
};

}  // namespace taixiu
