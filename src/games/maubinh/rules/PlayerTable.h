#pragma once

namespace binh {

// One entry of the server's player list: user id, player number, seat position.
struct PlayerInfo {
    double uid = 0;
    int pn = 0;
    int pos = 0;
};

// A seat panel, as far as the player list touches it.
class ISeatPanel {
  public:
    virtual ~ISeatPanel() = default;
    virtual double getUserId() const = 0;
    virtual void setNoPlayer(int playerNo) = 0;
    virtual void setPositionSeat(int position) = 0;
};

// What the player list needs of the table: its seat count and the seat panel of a seat
// position ("compoUserInfoPlay_" and the position), or null.
class IPlayerTable {
  public:
    virtual ~IPlayerTable() = default;
    virtual int getMaxPlayer() const = 0;
    virtual ISeatPanel* getSeatPanel(int position) = 0;
};

}  // namespace binh
