#pragma once

#include <vector>

#include "games/chan/rules/match/ChanMatch.h"

namespace chantest {

// A deck in dealing order for the match model: the given hands (the first player's first, then
// in turn order) topped up to 20 and 19 cards, then the pile, whose given cards are drawn first.
// The top-up takes copy 1 of every card, then copy 2 and so on, so it adds no pair of its own.
inline std::vector<int> deckFor(const std::vector<std::vector<int>>& hands,
                                const std::vector<int>& drawFirst = {}) {
    std::vector<bool> used(100, false);
    for (const auto& h : hands)
        for (int c : h)
            used[static_cast<size_t>(c)] = true;
    for (int c : drawFirst)
        used[static_cast<size_t>(c)] = true;
    std::vector<int> spare;
    for (int copy = 0; copy < 4; ++copy)
        for (int group = 0; group < 25; ++group)
            if (!used[static_cast<size_t>(group * 4 + copy)]) spare.push_back(group * 4 + copy);
    std::vector<int> deck;
    size_t next = 0;
    for (size_t i = 0; i < hands.size(); ++i) {
        std::vector<int> hand = hands[i];
        while (hand.size() < (i == 0 ? 20u : 19u))
            hand.push_back(spare[next++]);
        deck.insert(deck.end(), hand.begin(), hand.end());
    }
    deck.insert(deck.end(), spare.begin() + static_cast<std::ptrdiff_t>(next), spare.end());
    deck.insert(deck.end(), drawFirst.rbegin(), drawFirst.rend());
    return deck;
}

inline danhchan::ChanMatch dealFor(const std::vector<std::vector<int>>& hands,
                                   const char* rules = "", const std::vector<int>& drawFirst = {}) {
    return danhchan::ChanMatch::deal(deckFor(hands, drawFirst), static_cast<int>(hands.size()), 1,
                                     rules)
        .match;
}

}  // namespace chantest
