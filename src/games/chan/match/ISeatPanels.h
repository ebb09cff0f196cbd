#pragma once

#include <optional>
#include <string>

namespace danhchan {

// The seat panels' side of filling the board: the panel at a position that shows a user takes
// the player number and the position, and the player's record takes its nick name.
class ISeatPanels {
  public:
    virtual ~ISeatPanels() = default;
    // The nick name of the panel at position when it shows userId (after giving it playerNo
    // and position); nothing when there is no such panel.
    virtual std::optional<std::string> seatPlayer(int position, double userId, int playerNo) = 0;
};

}  // namespace danhchan
