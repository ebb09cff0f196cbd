#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace host {

// The experience each level needs, in the order the server's level table gave them.
class GameLevelTable {
  public:
    void AddNextExp(int32_t level, double exp) { entries_.emplace_back(level, exp); }
    // The experience of the first entry of level + 1; 0 when there is none.
    double GetNextExp(int32_t level) const {
        for (const auto& [l, exp] : entries_)
            if (static_cast<int64_t>(l) == static_cast<int64_t>(level) + 1) return exp;
        return 0;
    }
    size_t size() const { return entries_.size(); }

  private:
    std::vector<std::pair<int32_t, double>> entries_;
};

}  // namespace host
