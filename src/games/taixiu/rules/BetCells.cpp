/*
 * Holds the tables of the bet cells and answers lookups by cell id. Labels, rates and group ranges
 * rest on one numbering from 1 to 52, so a cell that is added or moved must change in all of them.
 * The tables are static, so the returned references stay valid for the whole run.
 */
#include "games/taixiu/rules/BetCells.h"

namespace taixiu {

// The position gives the id: index 47, "Xỉu", is cell 48. Too few entries would still compile and
// leave null pointers at the end.
const std::array<const char*, BetCells::COUNT>& BetCells::labels() {
    // clang-format off
    static constexpr std::array<const char*, COUNT> table = {
        "Đơn 1", "Đơn 2", "Đơn 3", "Đơn 4", "Đơn 5", "Đơn 6",
        "Đôi 1-2", "Đôi 1-3", "Đôi 1-4", "Đôi 1-5", "Đôi 1-6", "Đôi 2-3", "Đôi 2-4", "Đôi 2-5",
        "Đôi 2-6", "Đôi 3-4", "Đôi 3-5", "Đôi 3-6", "Đôi 4-5", "Đôi 4-6", "Đôi 5-6",
        "Tổng 4", "Tổng 5", "Tổng 6", "Tổng 7", "Tổng 8", "Tổng 9", "Tổng 10", "Tổng 11",
        "Tổng 12", "Tổng 13", "Tổng 14", "Tổng 15", "Tổng 16", "Tổng 17",
        "Đôi 1-1", "Đôi 2-2", "Đôi 3-3", "Đôi 4-4", "Đôi 5-5", "Đôi 6-6",
        "Tam 1-1-1", "Tam 2-2-2", "Tam 3-3-3", "Tam 4-4-4", "Tam 5-5-5", "Tam 6-6-6",
        "Xỉu", "Tài", "Tam bất kỳ", "Lẻ", "Chẵn",
    };
    // clang-format on
    return table;
}

// For the totals the id is the total plus 18, from cell 22 for 4 to cell 35 for 17, and the rates
// mirror around the middle.
const std::array<int, BetCells::COUNT>& BetCells::rates() {
    static constexpr std::array<int, COUNT> table = {
        1,   1,   1,   1,   1,   1,                                   // 1-6
        5,   5,   5,   5,   5,   5,   5, 5, 5, 5, 5,  5,  5,  5,  5,  // 7-21
        50,  18,  14,  12,  8,   6,   6, 6, 6, 8, 12, 14, 18, 50,     // 22-35
        8,   8,   8,   8,   8,   8,                                   // 36-41
        150, 150, 150, 150, 150, 150,                                 // 42-47
        1,   1,   24,  1,   1,                                        // 48-52
    };
    return table;
}

std::optional<int> BetCells::rate(int id) {
    // Keeps the index in range; id 0 would otherwise turn into a huge unsigned index.
    if (!isCell(id)) return std::nullopt;
    return rates()[static_cast<size_t>(id - FIRST_ID)];
}

// Each bound is inclusive and a group starts right after the one before, so the bounds must stay
// ascending.
const std::array<BetCells::GroupRange, 12>& BetCells::groupLookupOrder() {
    static constexpr std::array<GroupRange, 12> order = {{
        {BetGroupId::groupDon, 6},
        {BetGroupId::groupDoi, 21},
        {BetGroupId::groupDiem, 35},
        {BetGroupId::groupCapNho, 38},
        {BetGroupId::groupCapLon, 41},
        {BetGroupId::groupTamNho, 44},
        {BetGroupId::groupTamLon, 47},
        {BetGroupId::groupXiu, 48},
        {BetGroupId::groupTai, 49},
        {BetGroupId::groupBoTam, 50},
        {BetGroupId::groupLe, 51},
        {BetGroupId::groupChan, 52},
    }};
    return order;
}

std::optional<BetGroupId> BetCells::groupOf(int id) {
    if (!isCell(id)) return std::nullopt;
    // Id 36 passes the bounds 6, 21 and 35 and stops at 38, groupCapNho. The last bound equals
    // LAST_ID, so every cell finds its group.
    for (const auto& g : groupLookupOrder())
        if (g.maxCuocId >= id) return g.group;
    return std::nullopt;
}

}  // namespace taixiu
