/*
 * Supplies the card list operations and the meld tests that the other rule code builds on. Order
 * is handled inside: the meld test sorts a copy, and the listing of melds goes through a table of
 * the ids present, so callers may pass cards in any order.
 */
#include "games/phom/rules/PhomUtils.h"

#include <algorithm>
#include <array>
#include <functional>

namespace u {

Cards PhomUtils::sortedDesc(Cards cards) {
    sortDesc(cards);
    return cards;
}

void PhomUtils::sortDesc(Cards& cards) {
    std::sort(cards.begin(), cards.end(), std::greater<>());
}

bool PhomUtils::holds(const Cards& cards, int id) {
    return std::find(cards.begin(), cards.end(), id) != cards.end();
}

// Cards the list lacks are passed over silently, so a caller that needs them all present must
// check that first.
void PhomUtils::removeCards(Cards& from, const Cards& cards) {
    for (int id : cards) {
        const auto at = std::find(from.begin(), from.end(), id);
        if (at != from.end()) from.erase(at);
    }
}

// A counts 1 and K counts 13; an id that is no card adds 0.
int PhomUtils::points(const Cards& cards) {
    int sum = 0;
    for (int id : cards)
        sum += rank(id);
    return sum;
}

bool PhomUtils::isWholePhom(const Cards& cards) {
    if (cards.size() < 3) return false;
    const Cards s = sortedDesc(cards);
    // Sorting put equal ids side by side, so comparing neighbours finds each duplicate.
    for (size_t i = 0; i < s.size(); ++i)
        if (!games::isCard(s[i]) || (i > 0 && s[i] == s[i - 1])) return false;
    const bool set = s.size() <= 4 &&
                     std::all_of(s.begin(), s.end(), [&](int id) { return sameRank(id, s[0]); });
    if (set) return true;
    for (size_t i = 1; i < s.size(); ++i)
        if (!follows(s[i - 1], s[i])) return false;
    return true;
}

// Sets come before runs, and high ranks before low within a suit. PhomSearch keeps the first of
// equal splits, so another order here could change which melds it returns.
std::vector<Cards> PhomUtils::wholePhomsWithin(const Cards& cards) {
    std::array<bool, games::DECK_SIZE> in{};
    for (int id : cards)
        if (games::isCard(id)) in[static_cast<size_t>(id)] = true;
    std::vector<Cards> melds;
    for (int r = 12; r >= 0; --r) {
        Cards same;
        for (int s = 3; s >= 0; --s)
            if (in[static_cast<size_t>(r * 4 + s)]) same.push_back(r * 4 + s);
        if (same.size() == 4) {
            melds.push_back(same);
            // Each pass leaves one suit out, giving the four sets of three beside the full four.
            for (size_t skip = 0; skip < 4; ++skip) {
                Cards three;
                for (size_t k = 0; k < 4; ++k)
                    if (k != skip) three.push_back(same[k]);
                melds.push_back(three);
            }
        } else if (same.size() == 3) {
            melds.push_back(same);
        }
    }
    for (int s = 3; s >= 0; --s) {
        for (int top = 12; top >= 2; --top) {
            Cards run;
            for (int r = top; r >= 0 && in[static_cast<size_t>(r * 4 + s)]; --r) {
                run.push_back(r * 4 + s);
                // The run is stored at each length from three on: from a 9 down to a 5 this yields
                // 9-8-7, 9-8-7-6 and 9-8-7-6-5, and lower tops yield the shorter stretches.
                if (run.size() >= 3) melds.push_back(run);
            }
        }
    }
    return melds;
}

}  // namespace u
