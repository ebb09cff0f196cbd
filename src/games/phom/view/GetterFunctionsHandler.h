#pragma once

#include <memory>

namespace host {
class SeatPanel;
}

namespace u {

class BoxCards;
class BoxCardsPhom;
class U9LaTable;
class UserSeat_mc;

// From a player number or a user id to the seat panel, its seat view and the seat's rows,
// walked afresh on every call; null when a link is missing.
class GetterFunctionsHandler {
  public:
    explicit GetterFunctionsHandler(U9LaTable& table) : table_(table) {}

    // The panel at the position the board records for the player.
    std::shared_ptr<host::SeatPanel> getCompoUserInfoPlayByPlayerNo(int playerNo) const;
    std::shared_ptr<host::SeatPanel> getCompoUserInfoPlayByUserId(double userId) const;
    // The seat view of the first panel whose own player number is this one.
    std::shared_ptr<UserSeat_mc> getUserSeatByPlayerNo(int playerNo) const;
    int getIndexStartFromMe(int playerNo) const;
    BoxCards* getBoxCards(int playerNo) const;
    BoxCards* getBoxCardsDown(int playerNo) const;
    BoxCardsPhom* getBoxCardsPhom(int playerNo) const;
    static std::shared_ptr<UserSeat_mc> seatOf(const host::SeatPanel& panel);

  private:
    std::shared_ptr<UserSeat_mc> seatByPosition(int playerNo) const;

    U9LaTable& table_;
};

}  // namespace u
