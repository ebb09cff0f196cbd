#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <vector>

namespace lieng {

// One entry of a player list ("upi"): entry k describes player number k + 1.
struct LiengPlayerEntry {
    double uid = 0;
    double c = 0;  // the table stack
    int32_t pn = 0;
    int32_t pos = 0;
    bool folded = false;  // "pst" 1
    bool left = false;    // "plv" 1
    double cfl = 0;       // bet in the current betting round

    static std::vector<LiengPlayerEntry> listFrom(const nlohmann::json& list);
};

}  // namespace lieng
