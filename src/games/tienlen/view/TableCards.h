#pragma once

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "games/tienlen/rules/TienLenMNRule.h"
#include "runtime/display/Geometry.h"

namespace runtime {
class DisplayObject;
}
namespace host {
class IScreen;
}
namespace games {
class SeatTable;
}

namespace tlmn {

class CardPool;

// The cards on the table, drawn from the card pool on the table's container: each card of a set
// played ("card_" + id, one card per id), the pile the sets before it are pushed into, and the
// cards left in the hands at a match's end. The match says which card goes where; this piece
// makes the sprites and moves them.
class TableCards {
  public:
    static constexpr const char* COVER = "coverSprite";
    static constexpr const char* LEFT_PREFIX = "boxCardToShowAfterFinish_";

    TableCards(games::SeatTable& table, CardPool& pool, const host::IScreen& screen);

    // A card laid on the table: it flies from `from` to `to` in 0.2 s at the pile's size, its
    // cover off, marked with the seat index it came from; under `below` when given (the own
    // panel, so that a card leaving the hand passes under it), else on top.
    void lay(int id, runtime::Point from, runtime::Point to, int originSeat,
             const runtime::DisplayObject* below);
    // The card pushed into the pile: covered, smaller, tilted, moved towards the side of the seat
    // it came from (it stays where it is when it came from the bottom or the top and the new set
    // from a side); false when it is not on the table.
    bool pushAside(int id, int newSeat);
    // The seat index a card on the table came from; 1 when it is not there.
    int originOf(int id) const;
    void remove(int id);
    void remove(const Cards& ids);
    // Every card of every set off the table.
    void removeAll();

    // How a hand's cards left show: their container's place and scale on the table, at which
    // display index it goes, each card's size and the step between them.
    struct LeftLook {
        runtime::Point at;
        double scale = 1;
        int insertAt = 0;
        double cardWidth = 0, cardHeight = 0, step = 0;
    };
    // The cards left of the seat at that position, in the order given, those marked 1 raised by
    // 10, in their container ("boxCardToShowAfterFinish_" + position).
    void showLeft(int position, const Cards& cards, const std::vector<int>& marks,
                  const LeftLook& look);

  private:
    int randomTilt();

    games::SeatTable& table_;
    CardPool& pool_;
    const host::IScreen& screen_;
    std::mt19937 tilt_{std::random_device{}()};
};

}  // namespace tlmn
