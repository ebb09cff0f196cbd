#include "games/taixiu/rules/TaiXiuRules.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "games/taixiu/rules/BetCells.h"

namespace taixiu {

std::string TaiXiuRules::getTenCuocById(int id) {
    if (!BetCells::isCell(id)) return std::to_string(id);
    return BetCells::labels()[static_cast<size_t>(id - BetCells::FIRST_ID)];
}

std::vector<std::string> TaiXiuRules::getTenCuocList(const std::vector<int>& ids) {
    std::vector<std::string> names;
    for (int id : ids) {
        std::string name = getTenCuocById(id);
        if (std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(std::move(name));
    }
    return names;
}

int TaiXiuRules::randRange(int min, int max, const RandomFraction& random) {
    if (max < min) {
        throw std::invalid_argument("randRange: max " + std::to_string(max) + " is below min " +
                                    std::to_string(min));
    }
    if (!random) throw std::invalid_argument("randRange: no random source");
    // In doubles: max - min + 1 may not fit an int. A fraction at or past 1 (or NaN) from a
    // faulty source still gives a number in range.
    const double width = static_cast<double>(max) - min + 1;
    const double drawn = std::floor(random() * width);
    if (!(drawn >= 0)) return min;
    return static_cast<int>(std::min(static_cast<double>(min) + drawn, static_cast<double>(max)));
}

}  // namespace taixiu
