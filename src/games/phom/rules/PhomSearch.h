#pragma once

#include <vector>

#include "games/phom/rules/Phom.h"

namespace u {

// Exact splits of a hand into disjoint whole melds, for the match model (a hand holds at most
// ten cards, so every split is tried). Each meld is descending; the melds come in the order of
// their highest card, and of two equal splits the first found is kept.
class PhomSearch {
  public:
    PhomSearch() = delete;

    // The split that leaves the fewest points outside its melds, then the most cards in them:
    // the melds a player lays down.
    static std::vector<Cards> bestSplit(const Cards& cards);
    // The split that leaves the fewest cards outside its melds, then the fewest points: the
    // one a U is judged by.
    static std::vector<Cards> widestSplit(const Cards& cards);
    // No meld within the cards, nor two cards that could share one (one rank, or one suit
    // within two ranks): a U khan.
    static bool isKhan(const Cards& cards);
};

}  // namespace u
