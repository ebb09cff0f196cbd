#pragma once

#include <string>
#include <vector>

namespace games {

// One receiver of a deal that serves one card at a time: where its card lands, the player
// number the landing names and the card's scale there.
struct DealEntry {
    double x = 0, y = 0;
    int playerNo = 0;
    double scaleX = 1, scaleY = 1;
};

// Entries "x,y,rotation,playerNo,scaleX,scaleY" joined by "|"; a field that is not a number
// reads as 0 (a scale as 1).
std::vector<DealEntry> parseDealEntries(const std::string& text);

}  // namespace games
