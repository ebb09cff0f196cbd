/*
 * Names the type of a set of cards and decides whether one play beats another. The order-free
 * tests go through one helper that sorts a copy for CombinationUtils, so the caller's list stays
 * as it was, while the value tests read the first cards directly. Beating sorts both lists in
 * place, because the comparison of equal counts reads the top card from the front.
 */
#include "games/tienlen/rules/TienLenMNRule.h"

#include <algorithm>
#include <functional>

#include "games/tienlen/rules/CombinationUtils.h"

namespace tlmn {

namespace {

using U = CombinationUtils;

// Game id to framework id, 52 and 53 to the back.
constexpr std::array<int, 54> makeFrameworkIds() {
    // Aces and twos, ids 44 to 51, come first in the framework's numbering and the 3s to kings
    // follow: id 44 becomes 0, id 51 becomes 7 and id 0 becomes 8.
    std::array<int, 54> t{};
    for (int g = 0; g < 54; ++g)
        t[g] = g < 44 ? g + 8 : g < 52 ? g - 44 : 52;
    return t;
}
constexpr auto kFrameworkIds = makeFrameworkIds();

// Classification of a copy sorted highest first, on the stack for the lists a hand can hold
// (nothing allocated); a list holding an id outside the deck gets `none`.
template <class F, class Result>
Result classify(const Cards& cards, Result none, F&& f) {
    constexpr size_t kSmall = 16;
    if (cards.size() > kSmall) {
        if (!U::allFaces(cards)) return none;
        const Cards sorted = U::sortedDesc(cards);
        return f(sorted.data(), sorted.size());
    }
    int buf[kSmall];
    for (size_t i = 0; i < cards.size(); ++i) {
        const int c = cards[i];
        if (!games::isCard(c)) return none;
        // Insertion sort while copying: smaller cards shift back to let a larger one in, so 4, 9,
        // 6 ends as 9, 6, 4.
        size_t j = i;
        for (; j > 0 && buf[j - 1] < c; --j)
            buf[j] = buf[j - 1];
        buf[j] = c;
    }
    return f(buf, cards.size());
}

// Cards after the first count are ignored, so a pair followed by other cards still passes.
bool firstSameValue(const Cards& cards, size_t count) {
    if (cards.size() < count) return false;
    for (size_t i = 1; i < count; ++i)
        if (!U::sameValue(cards[0], cards[i])) return false;
    return true;
}

}  // namespace

int TienLenMNRule::getSSCardId(int id) {
    return id >= 0 && id < 54 ? kFrameworkIds[id] : FRAMEWORK_BACK_ID;
}

bool TienLenMNRule::isDoi(const Cards& cards) {
    return firstSameValue(cards, 2);
}

bool TienLenMNRule::isDoiHai(const Cards& cards) {
    return cards.size() >= 2 && U::isTwo(cards[0]) && U::isTwo(cards[1]);
}

bool TienLenMNRule::isBa(const Cards& cards) {
    return firstSameValue(cards, 3);
}

bool TienLenMNRule::isTuQuy(const Cards& cards) {
    return firstSameValue(cards, 4);
}

bool TienLenMNRule::isSanh(const Cards& cards) {
    return classify(cards, false, U::straightOfSortedDesc);
}

int TienLenMNRule::isDoiThong(const Cards& cards) {
    return classify(cards, -1, U::pairsOfSortedDesc);
}

int TienLenMNRule::getType(const Cards& cards) {
    return classify(cards, 0, U::typeOfSortedDesc);
}

bool TienLenMNRule::checkToDown(Cards& table, Cards& play) {
    std::sort(table.begin(), table.end(), std::greater<int>());
    std::sort(play.begin(), play.end(), std::greater<int>());
    return table.size() == play.size() ? isHigher(table, play) : isHigherSpecial(table, play);
}

bool TienLenMNRule::isHigher(const Cards& table, const Cards& play) {
    // Guards the reads of the first cards; two empty lists have equal counts and reach this line
    // from checkToDown.
    if (table.empty() || play.empty()) return false;
    return U::higherOfSameCount(getType(table), table[0], getType(play), play[0]);
}

bool TienLenMNRule::isHigherSpecial(const Cards& table, const Cards& play) {
    return U::chops(getType(table), table.size(), getType(play), play.size());
}

}  // namespace tlmn
