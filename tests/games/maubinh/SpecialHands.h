#pragma once

#include <algorithm>
#include <bit>

#include "games/maubinh/rules/ArrangementSearch.h"
#include "games/maubinh/rules/XapXamRule.h"

// The automatic wins by their definitions, checked by trying every split, to hold the
// classifier's shortcuts against.
namespace binhtest {

inline bool oneSuit(const binh::Cards& c) {
    for (int id : c)
        if (binh::XapXamRule::GetStyle(id) != binh::XapXamRule::GetStyle(c[0])) return false;
    return true;
}

// Distinct values in a row, the ace at either end.
inline bool inARow(const binh::Cards& c) {
    unsigned seen = 0;
    for (int id : c)
        seen |= 1u << binh::XapXamRule::GetCard(id);
    if (std::popcount(seen) != static_cast<int>(c.size())) return false;
    const unsigned high = (seen & ~2u) | (seen & 2u) << 13;  // the ace as 14
    const auto span = [](unsigned bits) {
        return static_cast<int>(std::bit_width(bits)) - 1 - std::countr_zero(bits);
    };
    const int n = static_cast<int>(c.size()) - 1;
    return span(seen) == n || span(high) == n;
}

inline int pairsIn(const binh::Cards& c) {
    int count[14] = {};
    for (int id : c)
        ++count[binh::XapXamRule::GetCard(id)];
    int pairs = 0;
    for (int n : count)
        pairs += n / 2;
    return pairs;
}

// Each definition on its own, and the kind of the first that holds.
struct Definitions {
    bool oneSuit, aceToTwo, sixPairs, threeFlushes, threeStraights;

    explicit Definitions(const binh::Cards& hand)
        : oneSuit(binhtest::oneSuit(hand)),
          aceToTwo(inARow(hand)),
          sixPairs(pairsIn(hand) == 6),
          threeFlushes(binh::canSplit(
              hand, [](binh::Cards& c) { return binhtest::oneSuit(c); },
              [](binh::Cards& c) { return binhtest::oneSuit(c); })),
          threeStraights(binh::canSplit(
              hand, [](binh::Cards& c) { return inARow(c); },
              [](binh::Cards& c) { return inARow(c); })) {}

    int kind() const {
        if (oneSuit) return binh::XapXamRule::_SANHRONG;
        if (aceToTwo) return binh::XapXamRule::_SANH13;
        if (sixPairs) return binh::XapXamRule::_6DOI;
        if (threeFlushes) return binh::XapXamRule::_3CHITHUNG;
        if (threeStraights) return binh::XapXamRule::_3CHISANH;
        return 0;
    }
};

}  // namespace binhtest
