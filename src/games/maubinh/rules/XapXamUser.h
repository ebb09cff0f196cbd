#pragma once

#include <vector>

#include "games/maubinh/rules/Chi.h"

namespace binh {

// One player of the match, with the three chi of his hand and the chi counts of the result.
class XapXamUser {
  public:
    // No card id: what cardList holds until the player's cards are known.
    static constexpr int NO_CARD = 111;

    double userId = 0;
    int position = 0;
    int playerNo = 0;
    Cards cardList{NO_CARD};
    std::vector<int> demChi_Arr;  // empty until the comparison sets chi 1, 2 and 3
    int demChiAW = 0;
    int demChiAch = 0;
    int demChiExit = 0;
    int demChiSapHam = 0;
    Chi chiDau;
    Chi chiGiua;
    Chi chiCuoi;
    bool isAvailable = true;
    int mauBinhType = 0;
    bool isCalcMB = false;
    bool isAlreadyBinh = false;
    int totalChi = 0;
    int numChi = 0;

    // Thirteen ids: front (0..2), middle (3..7), back (8..12). 0 when in order, 2 when the
    // back is weaker than the middle, else 1 when the front is stronger than the middle. The
    // three chi take the three parts, sorted descending. Other than 13 ids throws
    // std::invalid_argument.
    int CheckCHI(const Cards& ids);
};

}  // namespace binh
