#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "games/maubinh/rules/XapXamRule.h"

namespace binh {

// A hand split into chi: front (3 cards), middle (5), back (5), as CheckCHI takes it.
using Arrangement = std::array<int, 13>;

// One way to split a hand: the positions (bits 0..12 of the hand) of the front and the
// middle; the back is the rest.
struct Split {
    uint16_t front = 0;
    uint16_t middle = 0;
};

// The arrangements of one hand of thirteen cards that pass CheckCHI, for the computer
// players. Each of the 1,287 five-card and 286 three-card chi is classified once; the 72,072
// splits are then compared by strength.
class ArrangementSearch {
  public:
    static constexpr uint16_t kAll = (1u << 13) - 1;

    // Other than 13 cards throws std::invalid_argument.
    explicit ArrangementSearch(const Cards& hand);

    // The result CheckCHI gives for that split.
    int check(Split split) const;
    // Every split that passes, in a fixed order.
    std::vector<Split> valid() const;
    Arrangement arrange(Split split) const;
    // The strategy: of the splits that pass, the one with the strongest middle, then the
    // strongest front, then the strongest back; on a tie the one whose positions come first.
    Arrangement best() const;

    // The 72,072 splits of a hand, made once.
    static const std::vector<Split>& allSplits();

  private:
    std::array<int, 13> hand_;
    std::vector<uint32_t> strength_;  // by position mask, for the three- and five-card masks
};

// The order a dealt hand is laid out in, front (3), middle (5), back (5): the arrangement
// `best` gives, each chi high to low, so that the hand as dealt is not binh lủng. A hand that is
// not thirteen different cards of the deck comes back high to low.
Cards dealtOrder(const Cards& hand);

// Whether the thirteen cards can be split into a front that passes `front` and a middle and
// a back that pass `five`, trying every split. Each test sees the chi in descending order.
bool canSplit(const Cards& hand, const std::function<bool(Cards&)>& front,
              const std::function<bool(Cards&)>& five);

}  // namespace binh
