#pragma once

#include <utility>
#include <vector>

namespace danhchan {

// Where the cards of the Chắn table lie: the fans, the steps between neighbours in a row and
// the raise of a selected card, in the units of the rows themselves. Pure, so the figures can
// be checked apart from any pointer or display.
class TableGeometry {
  public:
    TableGeometry() = delete;

    // The own hand's fan: n angles (degrees), ascending, at most 126.6 either side and at most
    // 15.2 apart.
    static std::vector<double> handFan(int n);
    // How far a raised card of the fanned hand moves (dx, dy), by its turn in degrees; lowering
    // moves it back by the opposite.
    static std::pair<double, double> raiseOffset(double turn);
    // The step between neighbours of a seat's row (the eaten row's groups or the discard
    // lane's cards): s x wcard while the row fits its budget, else s x budget / count, s the
    // row's direction for the seat index.
    static double rowStep(int seatIndex, bool eatenRow, double wcard, int count);
    // The fan of backs of another player's hand: one angle per back.
    static std::vector<double> backFan(int n);
    // The pile viewer's row: the left edge and the step for n cards.
    static std::pair<double, double> viewerRow(int n);
    // The winner's hand as a fan: n angles (one more for an odd n), ascending.
    static std::vector<double> winnerFan(int n);
    // A row of n cards spread within width: the first card's x and the step.
    static std::pair<double, double> spread(int n, double width, double wcard);
    // The screen slot (1 bottom, 2 right, 3 top, 4 left) of a board position seen from the
    // local user's position (1 for a viewer), at a four-seat table.
    static int slotOf(int position, int myPosition);
};

}  // namespace danhchan
