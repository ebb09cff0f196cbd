/*
 * Turns game card ids into values and framework ids, classifies card lists and decides whether a
 * play beats the table. The same-value tests read the leading cards as given, while the straight,
 * pair-run and type tests sort a copy first. checkToDown sorts both lists, then picks the
 * comparison for equal or unequal counts.
 */
#include "games/tlmn/rules/TienLenMNRule.h"

#include <algorithm>
#include <functional>

#include "games/tlmn/rules/CombinationUtils.h"

namespace tlmn {

namespace {

using U = CombinationUtils;

// Ids run rank by rank in fours: id 0 gives {3, 1}, and id 43 gives 3 + 10 = 13 with suit 4.
constexpr std::array<std::array<int, 2>, 52> makeCards() {
    std::array<std::array<int, 2>, 52> t{};
    for (int id = 0; id < 52; ++id) {
        const int suit = 1 + id % 4;
        if (id < 44)
            t[id] = {3 + id / 4, suit};
        else if (id < 48)
            t[id] = {1, suit};  // the aces
        else
            t[id] = {2, suit};  // the twos
    }
    return t;
}

// Game id to framework id, 52 and 53 to the back.
constexpr std::array<int, 54> makeFrameworkIds() {
    std::array<int, 54> t{};
    // Rotates the deck by eight places: 0 becomes 8, 43 becomes 51, 44 becomes 0 and 51 becomes 7.
    for (int g = 0; g < 54; ++g)
        t[g] = g < 44 ? g + 8 : g < 52 ? g - 44 : 52;
    return t;
}
constexpr auto kFrameworkIds = makeFrameworkIds();

// A sorted copy on the stack for the lists a hand can hold; classification allocates nothing.
template <class F>
auto withSortedDesc(const Cards& cards, F&& f) {
    constexpr size_t kSmall = 16;
    // The buffer holds 16 ids; a longer list would overrun it, so it goes through sortedDesc
    // instead.
    if (cards.size() <= kSmall) {
        std::array<int, kSmall> buf{};
        std::copy(cards.begin(), cards.end(), buf.begin());
        std::sort(buf.begin(), buf.begin() + cards.size(), std::greater<int>());
        return f(buf.data(), cards.size());
    }
    const Cards sorted = U::sortedDesc(cards);
    return f(sorted.data(), sorted.size());
}

// Cards after the first count are ignored, so a longer list passes if its leading cards match.
bool firstSameValue(const Cards& cards, size_t count) {
    if (cards.size() < count) return false;
    for (size_t i = 1; i < count; ++i)
        if (!U::sameValue(cards[0], cards[i])) return false;
    return true;
}

}  // namespace

const std::array<std::array<int, 2>, 52> TienLenMNRule::CARDS = makeCards();

int TienLenMNRule::getSSCardId(int id) {
    return id >= 0 && id < 54 ? kFrameworkIds[id] : FRAMEWORK_BACK_ID;
}

int TienLenMNRule::getCardValue(int id) {
    return U::isFace(id) ? CARDS[id][0] : 0;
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
    if (!U::allFaces(cards)) return false;
    return withSortedDesc(cards, U::straightOfSortedDesc);
}

int TienLenMNRule::isDoiThong(const Cards& cards) {
    // A list with an id that is no face card gives -1 here, but 0 in getType.
    if (!U::allFaces(cards)) return -1;
    return withSortedDesc(cards, U::pairsOfSortedDesc);
}

int TienLenMNRule::getType(const Cards& cards) {
    if (!U::allFaces(cards)) return 0;
    return withSortedDesc(cards, U::typeOfSortedDesc);
}

bool TienLenMNRule::checkToDown(Cards& table, Cards& play) {
    // Sorts the caller's own lists, which stay reordered; isHigher relies on the highest id being
    // at index 0.
    std::sort(table.begin(), table.end(), std::greater<int>());
    std::sort(play.begin(), play.end(), std::greater<int>());
    return table.size() == play.size() ? isHigher(table, play) : isHigherSpecial(table, play);
}

bool TienLenMNRule::isHigher(const Cards& table, const Cards& play) {
    // Two empty lists have equal counts and do reach this point from checkToDown.
    if (table.empty() || play.empty()) return false;
    return U::higherOfSameCount(getType(table), table[0], getType(play), play[0]);
}

bool TienLenMNRule::isHigherSpecial(const Cards& table, const Cards& play) {
    return U::chops(getType(table), table.size(), getType(play), play.size());
}

}  // namespace tlmn
