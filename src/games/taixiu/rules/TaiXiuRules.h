#pragma once

#include <functional>
#include <string>
#include <vector>

namespace taixiu {

// The game's two rule operations: the names of the cells and the one random draw.
class TaiXiuRules {
  public:
    TaiXiuRules() = delete;

    // A fraction drawn uniformly from [0, 1).
    using RandomFraction = std::function<double()>;

    // The cell's label; an id that names no cell gives the id in decimal.
    static std::string getTenCuocById(int id);
    // The labels of a match's winning cells, in the order received, each label once.
    static std::vector<std::string> getTenCuocList(const std::vector<int>& ids);

    // A whole number from min to max, both included: floor(random() * (max - min + 1)) + min.
    // Throws std::invalid_argument when max is below min or random is empty.
    static int randRange(int min, int max, const RandomFraction& random);
};

}  // namespace taixiu
