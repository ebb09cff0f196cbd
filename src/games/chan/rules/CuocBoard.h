#pragma once

#include <array>
#include <string>
#include <vector>

#include "games/chan/rules/utils/CuocParser.h"

namespace danhchan {

// What the winner has ticked on the declaration board: a count per cước of the board (ids 1 to
// 21, 24 and 25; cước gà and Địa Chíu Ù have no item), the line of text the chosen panel shows
// and the list the send button raises.
class CuocBoard {
  public:
    // The items top to bottom.
    static const std::vector<int>& order();
    static bool hasItem(int id);
    // The item's child name in the list art ("cuoc_tom_15"), "" for an id without one.
    static std::string artName(int id);
    // The count field of a counted cước ("tomCount_txt"), "" for the others.
    static std::string countField(int id);
    // The id an item's child name ends with (its last "_" piece); 0 when it has none.
    static int idOfName(const std::string& name);

    int count(int id) const;
    // The count set as the board sets it: above the item's maximum it falls back to 0.
    // Answers the count kept.
    int setCount(int id, int n);
    // A tap on the item: one more, and out again past its maximum.
    int tap(int id) { return setCount(id, count(id) + 1); }
    void clear() { counts_.fill(0); }
    // The ticks of the server's list (client form): Địa Chíu Ù is Địa Ù and Chíu Ù.
    static std::vector<CuocEntry> ticksOf(const std::vector<CuocEntry>& list);

    // The chosen panel's text: board order, " - " between, "Địa Chíu Ù" for the two together.
    std::string chosenText() const;
    // One entry per ticked item, in board order.
    std::vector<CuocEntry> choices() const;

  private:
    std::array<int, 26> counts_{};
};

}  // namespace danhchan
