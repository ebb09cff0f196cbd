/*
 * Sorts, searches and classifies card lists for the rules and the selection of cards. The work
 * rests on the order of ids: equal values lie side by side and 2s come last, so one pass over a
 * sorted list finds groups and runs. typeOfSortedDesc names a play, and higherOfSameCount and
 * chops compare two plays by type, size and top card. The functions share no state and leave the
 * caller's lists in their order.
 */
#include "games/tienlen/rules/CombinationUtils.h"

#include <algorithm>
#include <functional>

namespace tlmn {

namespace {
int value(int id) {
    return TienLenMNRule::getCardValue(id);
}
}  // namespace

bool CombinationUtils::allFaces(const Cards& cards) {
    return std::all_of(cards.begin(), cards.end(), games::isCard);
}

Cards CombinationUtils::sortedDesc(Cards cards) {
    std::sort(cards.begin(), cards.end(), std::greater<int>());
    return cards;
}

Cards CombinationUtils::sortedAsc(Cards cards) {
    std::sort(cards.begin(), cards.end());
    return cards;
}

int CombinationUtils::highest(const Cards& cards) {
    return cards.empty() ? -1 : *std::max_element(cards.begin(), cards.end());
}

bool CombinationUtils::holds(const Cards& cards, int id) {
    return std::find(cards.begin(), cards.end(), id) != cards.end();
}

bool CombinationUtils::holdsValue(const Cards& cards, int v) {
    return std::any_of(cards.begin(), cards.end(), [v](int c) { return value(c) == v; });
}

Cards CombinationUtils::onePerValue(const Cards& cards, bool highestOfValue) {
    Cards out;
    for (int c : sortedAsc(cards)) {
        if (isTwo(c)) continue;
        // In ascending order a later card of the same value is the higher one, so replacing the
        // last entry keeps the highest and skipping the card keeps the lowest.
        if (!out.empty() && sameValue(out.back(), c)) {
            if (highestOfValue) out.back() = c;
        } else {
            out.push_back(c);
        }
    }
    return out;
}

std::vector<Cards> CombinationUtils::maximalRuns(const Cards& distinctValues) {
    std::vector<Cards> runs;
    Cards run;
    auto close = [&] {
        if (run.size() >= 3) runs.push_back(run);
        run.clear();
    };
    for (int c : sortedAsc(distinctValues)) {
        // A gap ends the run: values 3, 4, 5, 7, 8 give only 3, 4, 5, since close drops the run of
        // two.
        if (!run.empty() && !consecutive(value(c), value(run.back()))) close();
        run.push_back(c);
    }
    // No gap follows the last run, so it is closed here or it would be lost.
    close();
    return runs;
}

int CombinationUtils::pairsOfSortedDesc(const int* c, size_t n) {
    // The size is tested before c[0] is read, which lets an empty list through to −1. Values 5, 5,
    // 4, 4, 3, 3 give 3, the number of pairs; 4, 4, 4, 4, 3, 3 fail because a value does not
    // follow itself.
    if (n % 2 != 0 || n < 6 || isTwo(c[0])) return -1;
    for (size_t k = 0; k < n; k += 2)
        if (!sameValue(c[k], c[k + 1])) return -1;
    for (size_t k = 0; k + 2 < n; k += 2)
        if (!consecutive(value(c[k]), value(c[k + 2]))) return -1;
    return static_cast<int>(n / 2);
}

bool CombinationUtils::straightOfSortedDesc(const int* c, size_t n) {
    // The test for a 2 is needed: by its arithmetic consecutive(2, 1) holds, so 2, A, K would
    // otherwise pass.
    if (n < 3 || isTwo(c[0])) return false;
    for (size_t i = 0; i + 1 < n; ++i)
        if (!consecutive(value(c[i]), value(c[i + 1]))) return false;
    return true;
}

int CombinationUtils::typeOfSortedDesc(const int* c, size_t n) {
    using R = TienLenMNRule;
    if (pairsOfSortedDesc(c, n) != -1) return R::DOITHONG;
    if (straightOfSortedDesc(c, n)) return R::SANH;
    if (n == 0 || n > 4) return 0;
    for (size_t i = 1; i < n; ++i)
        if (!sameValue(c[0], c[i])) return 0;
    // The cards share one value by now, so the first one speaks for the group.
    const bool twos = isTwo(c[0]);
    switch (n) {
        case 4:
            return twos ? R::TUQUYHAI : R::TUQUY;
        case 3:
            return twos ? R::BAHAI : R::BA;
        case 2:
            return twos ? R::DOIHAI : R::DOI;
        default:
            return twos ? R::COCHAI : R::COC;
    }
}

bool CombinationUtils::higherOfSameCount(int t, int tableTop, int p, int playTop) {
    using R = TienLenMNRule;
    // Ids are compared only within one type; a lone 2 beats a lone A by its type.
    if (t == p) return playTop > tableTop;
    return (t == R::COC && p == R::COCHAI) || (t == R::DOI && p == R::DOIHAI) ||
           (t == R::BA && p == R::BAHAI) || (t == R::TUQUY && p == R::TUQUYHAI);
}

bool CombinationUtils::chops(int t, size_t tableCount, int p, size_t playCount) {
    using R = TienLenMNRule;
    // Eight cards make four pairs. Three pairs chop a single 2 but not a pair of 2s; four of a
    // kind chops both, and three pairs as well.
    const bool longRun = p == R::DOITHONG && playCount >= 8;
    switch (t) {
        case R::COCHAI:
            return p == R::TUQUY || p == R::DOITHONG;
        case R::DOIHAI:
            return p == R::TUQUY || longRun;
        case R::TUQUY:
            return longRun;
        case R::DOITHONG:
            return tableCount == 6 && (p == R::TUQUY || longRun);
        default:
            return false;
    }
}

}  // namespace tlmn
