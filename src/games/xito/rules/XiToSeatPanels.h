#pragma once

#include <optional>

namespace xito {

// The seat-panel side of loading a player list: the panels named after their seat, as the
// game object holds them.
class XiToSeatPanels {
  public:
    virtual ~XiToSeatPanels() = default;
    // The user id on the panel of that seat; none when the seat has no panel.
    virtual std::optional<double> panelUserId(int seat) const = 0;
    virtual void fillPanel(int seat, double userId, int playerNo, double coin) = 0;
};

}  // namespace xito
