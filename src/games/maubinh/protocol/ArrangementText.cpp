/*
 * Writes three groups of card ids as one text, with fromHand cutting a hand into the groups and
 * fromChi joining them.
 */
#include "games/maubinh/protocol/ArrangementText.h"

#include <algorithm>

namespace binh {

namespace {

void append(std::string& out, Cards::const_iterator from, Cards::const_iterator to) {
    for (auto it = from; it != to; ++it) {
        if (it != from) out += ',';
        out += std::to_string(*it);
    }
}

}  // namespace

std::string ArrangementText::fromChi(const Cards& front, const Cards& middle, const Cards& back) {
    std::string out;
    append(out, front.begin(), front.end());
    // Both dashes are written even beside an empty chi, so the text keeps three parts.
    out += '-';
    append(out, middle.begin(), middle.end());
    out += '-';
    append(out, back.begin(), back.end());
    return out;
}

std::string ArrangementText::fromHand(const Cards& hand) {
    // Cuts are held at the hand's size: 6 cards give 3, 3 and 0 instead of reading past the end.
    const auto at = [&](size_t i) { return hand.begin() + std::min(i, hand.size()); };
    return fromChi(Cards(at(0), at(3)), Cards(at(3), at(8)), Cards(at(8), hand.end()));
}

}  // namespace binh
