/*
 * Joins the records that are not empty, so a skipped seat leaves no doubled or leading bar.
 */
#include "games/shared/table/DealOrder.h"

namespace games {

std::string inDealOrder(const SeatRecords& bySeatIndex) {
    std::string path;
    for (int index : {1, 4, 3, 2}) {
        if (bySeatIndex[index].empty()) continue;
        if (!path.empty()) path += "|";
        path += bySeatIndex[index];
    }
    return path;
}

}  // namespace games
