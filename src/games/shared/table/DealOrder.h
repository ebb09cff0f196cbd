#pragma once

#include <array>
#include <string>

namespace games {

// A deal's seat records, one a seat index (1 to 4; 0 unused), empty for a seat dealt nothing.
using SeatRecords = std::array<std::string, 5>;

// The records joined with '|' in the order a deal serves the seats: the own seat (1), then 4,
// 3 and 2.
std::string inDealOrder(const SeatRecords& bySeatIndex);

}  // namespace games
