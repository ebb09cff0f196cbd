#pragma once

namespace tlmn {

// What the board model needs of the seats on screen: the board's seat count and the seat
// panels' player marks. The main object implements it over its seat panels.
class ISeatPanels {
  public:
    virtual ~ISeatPanels() = default;

    // The board's seat count (the game host's maxPlayer).
    virtual int maxPlayer() const = 0;
    virtual bool hasPanel(int position) const = 0;
    // The user id the panel shows; NaN when it shows nobody.
    virtual double panelUserId(int position) const = 0;
    virtual void setNoPlayer(int position, int playerNo) = 0;
    virtual void setPositionSeat(int position, int seat) = 0;
};

}  // namespace tlmn
