/*
 * Completes a pick of two cards into a larger play, choosing the search by the type of the
 * combination on the table. selectCardAutomatically is the entry: it checks the pick's size and
 * the round flag, then calls the helpers for fours, straights or triples. The helpers work on
 * copies of the hand and return an empty list when nothing fits, so the caller's display order is
 * untouched.
 */
#include "games/samloc/rules/SamLocAutoSelect.h"

#include <algorithm>

#include "games/samloc/rules/SamLocRule.h"

namespace samloc {

namespace {

using R = SamLocRule;

bool holds(const CardList& cards, int id) {
    return R::isExistInThisArr(id, cards);
}

// Reads two[0] and two[1] unchecked, so the list must hold at least two cards.
bool holdsBoth(const CardList& cards, const CardList& two) {
    return holds(cards, two[0]) && holds(cards, two[1]);
}

// The runs of four cards of one value in a list sorted ascending, in order.
std::vector<CardList> foursOf(const CardList& ascending) {
    std::vector<CardList> fours;
    // Written as i + 3 < size because size() - 3 would wrap around for a shorter list.
    for (size_t i = 0; i + 3 < ascending.size(); ++i) {
        const int v = R::getCardValue(ascending[i]);
        // Face-down cards have value 0 and would otherwise count as four of a kind.
        if (v == 0) continue;
        if (R::getCardValue(ascending[i + 3]) == v && R::getCardValue(ascending[i + 1]) == v &&
            R::getCardValue(ascending[i + 2]) == v)
            fours.push_back({ascending.begin() + i, ascending.begin() + i + 4});
    }
    return fours;
}

}  // namespace

CardList SamLocAutoSelect::higherFour(const CardList& selected, const CardList& table,
                                      const CardList& hand) {
    if (table.empty() || selected.size() != 2) return {};
    const int top = *std::max_element(table.begin(), table.end());
    const int v = R::getCardValue(top);
    // The lowest id of the table's value: for 7s it is 4 x (7 - 3) = 16. An A gives -8 and a 2
    // gives -4, so no card is filtered out there.
    const int from = 4 * (v - 3);
    CardList looked;
    for (int id : hand)
        if (id >= from) looked.push_back(id);
    R::sortAscending(looked);
    for (const CardList& four : foursOf(looked))
        if (four.back() > top && holdsBoth(four, selected)) return four;
    return {};
}

CardList SamLocAutoSelect::fourHolding(const CardList& selected, const CardList& hand) {
    CardList sorted = hand;
    R::sortAscending(sorted);
    for (const CardList& four : foursOf(sorted))
        for (int id : selected)
            if (holds(four, id)) return four;
    return {};
}

CardList SamLocAutoSelect::straight(const CardList& selected, const CardList& table,
                                    const CardList& hand) {
    const size_t n = table.size();
    if (n < 3 || selected.size() != 2) return {};
    CardList byId = hand;
    R::sortDescending(byId);
    // One card per face value, the highest first; a picked card of that value where there is
    // one (the higher when both are).
    CardList line;
    // Sorting by id puts cards of one value side by side, so comparing with line.back() is enough
    // to skip repeats.
    for (int id : byId) {
        const int v = R::getCardValue(id);
        if (v == 0) continue;
        if (!line.empty() && R::getCardValue(line.back()) == v) continue;
        int chosen = id;
        for (int other : byId)
            if (R::getCardValue(other) == v && holds(selected, other)) {
                chosen = other;
                break;
            }
        line.push_back(chosen);
    }
    CardList result;
    // Windows run from the highest cards down and a later match overwrites an earlier one, so the
    // lowest remains. With line K Q J 10 9, n = 3 and Q, J picked, K Q J is found first, then
    // replaced by Q J 10 if that also beats the table.
    for (size_t i = 0; i + n <= line.size(); ++i) {
        CardList window(line.begin() + i, line.begin() + i + n);
        if (!R::isSanh(window) || !holdsBoth(window, selected)) continue;
        CardList t = table, w = window;
        // Only what beats the table is offered: a straight ending K, A, or a higher top value.
        if (R::checkToDown(t, w)) result = w;
    }
    return result;
}

CardList SamLocAutoSelect::triple(const CardList& selected, const CardList& hand) {
    CardList cards = hand;
    const CardList triples = R::getXamCo(cards);
    // The triples come back in one flat list, three entries to a group, so the index moves in
    // threes.
    for (size_t i = 0; i + 3 <= triples.size(); i += 3) {
        CardList group(triples.begin() + i, triples.begin() + i + 3);
        if (holdsBoth(group, selected)) return group;
    }
    return {};
}

CardList SamLocAutoSelect::selectCardAutomatically(const CardList& selected, const CardList& table,
                                                   const CardList& hand, bool inRound) {
    if (selected.size() != 2 || table.empty()) return {};
    switch (R::getType(table)) {
        case R::TUQUY:
            return inRound ? higherFour(selected, table, hand) : CardList{};
        case R::DOIHAI: {
            CardList picked = fourHolding(selected, hand);
            if (picked.empty()) return {};
            // Looks for a second four of any value but 2. The cards already picked are left out of
            // rest; otherwise the first four would be found again and reach eight cards by
            // duplicates. A ten-card hand has room for two fours at most, so the size ends at 4 or
            // 8.
            for (int value : {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}) {
                CardList rest;
                for (int id : hand)
                    if (!holds(picked, id)) rest.push_back(id);
                CardList four = R::getTuQuy(rest, value);
                picked.insert(picked.end(), four.begin(), four.end());
            }
            return picked.size() == 8 && inRound ? picked : CardList{};
        }
        case R::COCHAI:
            return inRound ? fourHolding(selected, hand) : CardList{};
        case R::SANH:
            return straight(selected, table, hand);
        case R::BA: {
            // The pick must already be a pair, and of a strictly higher rank: 8s on the table (ids
            // 20-23) give 5, so a pair of 9s (24-27) passes with 6 and a pair of 8s does not.
            if (!R::isDoi(selected) || !games::isCard(table[0])) return {};
            // Strength order: the rank of the id, 3 lowest and 2 highest.
            if (selected[0] / 4 <= table[0] / 4) return {};
            return triple(selected, hand);
        }
        default:
            return {};
    }
}

}  // namespace samloc
