/*
 * Finds the way from a player number or user id to a seat panel, on to the seat view inside it,
 * and from there to that view's card rows. Two routes lead to a seat: one takes the panel at the
 * position the board records, the other scans the panels for the number they carry. They can give
 * different answers while board and panels are out of step, so choose by which of the two is
 * already up to date.
 */
#include "games/phom/view/GetterFunctionsHandler.h"

#include "games/phom/view/U9LaTable.h"
#include "games/phom/view/UserSeat_mc.h"
#include "host/api/SeatPanel.h"

namespace u {

std::shared_ptr<UserSeat_mc> GetterFunctionsHandler::seatOf(const host::SeatPanel& panel) {
    return panel.getChildByName<UserSeat_mc>(UserSeat_mc::NAME);
}

std::shared_ptr<host::SeatPanel> GetterFunctionsHandler::getCompoUserInfoPlayByPlayerNo(
    int playerNo) const {
    const int position = table_.board().getPositionByPlayerNo(playerNo);
    // Positions count from 1; zero or less stands for a player without a place.
    return position > 0 ? table_.panelAt(position) : nullptr;
}

std::shared_ptr<host::SeatPanel> GetterFunctionsHandler::getCompoUserInfoPlayByUserId(
    double userId) const {
    return table_.getCompoUserInfoPlayByUserId(userId);
}

std::shared_ptr<UserSeat_mc> GetterFunctionsHandler::getUserSeatByPlayerNo(int playerNo) const {
    for (int p = 1; p <= table_.seatCount(); ++p)
        if (auto panel = table_.panelAt(p); panel && panel->NoPlayer() == playerNo)
            return seatOf(*panel);
    return nullptr;
}

int GetterFunctionsHandler::getIndexStartFromMe(int playerNo) const {
    auto panel = getCompoUserInfoPlayByPlayerNo(playerNo);
    // A player without a panel also gives 1, so the result alone does not prove that the player
    // has a seat.
    return panel ? panel->IndexStartFromMe : 1;
}

std::shared_ptr<UserSeat_mc> GetterFunctionsHandler::seatByPosition(int playerNo) const {
    auto panel = getCompoUserInfoPlayByPlayerNo(playerNo);
    return panel ? seatOf(*panel) : nullptr;
}

// The shared pointer to the seat ends on return and the row comes back as a bare pointer: fetch it
// again rather than keep it.
BoxCards* GetterFunctionsHandler::getBoxCards(int playerNo) const {
    auto seat = seatByPosition(playerNo);
    return seat ? seat->getBoxCards() : nullptr;
}

BoxCards* GetterFunctionsHandler::getBoxCardsDown(int playerNo) const {
    auto seat = seatByPosition(playerNo);
    return seat ? seat->getBoxCardsDown() : nullptr;
}

BoxCardsPhom* GetterFunctionsHandler::getBoxCardsPhom(int playerNo) const {
    auto seat = seatByPosition(playerNo);
    return seat ? seat->getBoxCardsPhom() : nullptr;
}

}  // namespace u
