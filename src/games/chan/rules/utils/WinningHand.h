#pragma once

#include <optional>
#include <utility>
#include <vector>

namespace danhchan {

// A winning hand: ten pairs (chắn or cạ), at least six of them chắn. The eaten groups count as
// they lie (a pair, or a chíu's four as two chắn); the loose cards (the hand and the card in
// play) pair up freely, as many chắn as they can make.
class WinningHand {
  public:
    WinningHand() = delete;

    static constexpr int PAIRS = 10;
    static constexpr int MIN_CHAN = 6;

    using Pairs = std::vector<std::pair<int, int>>;

    static bool wins(const std::vector<int>& loose, const std::vector<std::vector<int>>& eaten);
    // The same for a hand with one more card (none when it is no card).
    static bool wins(const std::vector<int>& hand, int card,
                     const std::vector<std::vector<int>>& eaten);
    // The ten pairs, eaten groups first; nullopt when the cards do not win.
    static std::optional<Pairs> tenPairs(const std::vector<int>& loose,
                                         const std::vector<std::vector<int>>& eaten);
    // The loose cards as pairs with the most chắn; nullopt when they do not all pair.
    static std::optional<Pairs> pairUp(const std::vector<int>& loose);
};

}  // namespace danhchan
