#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace xito {

// The game-server stand-in's ranking of five-card hands (the client never ranks: the server
// sends each hand's code). Ours: the codes 1 (high card) to 9 (straight flush) as in the
// client's table; the ace is high, and also low in the wheel A-2-3-4-5, the lowest straight.
// Within a code, poker's order: the combination's values first (a full house by its three),
// then the other cards from the highest; suits never break a tie, equal hands split.
struct XiToHand {
    int code = 0;
    // Code and values packed so that a greater key is a better hand.
    uint32_t key = 0;
};

struct XiToHandUtils {
    // Five card ids 0 to 51.
    static XiToHand classify(const std::array<int, 5>& cards);
    static int compare(const XiToHand& a, const XiToHand& b) {
        return a.key == b.key ? 0 : (a.key > b.key ? 1 : -1);
    }
    // How strong the face-up cards of a player are, to pick who opens a round: a four, a three,
    // two pairs, a pair, then the values from the highest, then the highest card id.
    static int64_t faceUpScore(const std::vector<int>& faceUp);
};

}  // namespace xito
