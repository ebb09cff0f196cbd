#include "games/samloc/rules/SamLocCombinationUtils.h"

#include <algorithm>
#include <array>
#include <functional>

namespace samloc {

namespace {

// The first n cards are real cards of one face value.
bool firstOfOneValue(const CardList& cards, size_t n) {
    if (cards.size() < n) return false;
    for (size_t i = 0; i < n; ++i)
        if (!games::isCard(cards[i])) return false;
    const int value = SamLocCards::getCardValue(cards[0]);
    for (size_t i = 1; i < n; ++i)
        if (SamLocCards::getCardValue(cards[i]) != value) return false;
    return true;
}

bool allOfOneValue(const CardList& cards, size_t n) {
    return cards.size() == n && firstOfOneValue(cards, n);
}

bool allCards(const CardList& cards) {
    return std::all_of(cards.begin(), cards.end(), games::isCard);
}

// Eight cards of exactly two face values, four of each: two fours in any order.
bool isTwoFours(const CardList& cards) {
    if (cards.size() != 8) return false;
    const int first = SamLocCards::getCardValue(cards[0]);
    int second = 0, ofFirst = 0, ofSecond = 0;
    for (int id : cards) {
        const int v = SamLocCards::getCardValue(id);
        if (v == first) {
            ++ofFirst;
        } else if (second == 0 || v == second) {
            second = v;
            ++ofSecond;
        } else {
            return false;
        }
    }
    return ofFirst == 4 && ofSecond == 4;
}

}  // namespace

bool SamLocCombinationUtils::isDoi(const CardList& cards) {
    return firstOfOneValue(cards, 2);
}

bool SamLocCombinationUtils::isDoiHai(const CardList& cards) {
    return firstOfOneValue(cards, 2) && getCardValue(cards[0]) == 2;
}

bool SamLocCombinationUtils::isBa(const CardList& cards) {
    return firstOfOneValue(cards, 3);
}

bool SamLocCombinationUtils::isTuQuy(const CardList& cards) {
    return firstOfOneValue(cards, 4);
}

bool SamLocCombinationUtils::isSanh(const CardList& cards) {
    // The values sorted descending, each neighbour one lower, except that after a K the A may
    // close the run; counted by value, so that no list is copied or sorted.
    if (cards.size() < 3) return false;
    std::array<int, 14> count{};
    for (int id : cards) {
        if (!games::isCard(id)) return false;
        // A value twice is no straight: the pair rule alone would take K-A-A.
        if (++count[getCardValue(id)] > 1) return false;
    }
    int high = 13;
    while (count[high] == 0)
        --high;
    // With a K on top the A stands high: the run is the values above it.
    const int low = high == 13 && count[1] ? 2 : 1;
    int v = high;
    while (v - 1 >= low && count[v - 1])
        --v;
    for (int rest = low; rest < v; ++rest)
        if (count[rest]) return false;
    return true;
}

bool SamLocCombinationUtils::isSanhHaveDzachInValue(const std::vector<int>& values) {
    return !values.empty() && values.front() == 13 && values.back() == 1;
}

bool SamLocCombinationUtils::checkHaveSanh12(const CardList& cards) {
    if (!isSanh(cards)) return false;
    return std::any_of(cards.begin(), cards.end(), [](int id) { return getCardValue(id) == 2; });
}

int SamLocCombinationUtils::getType(const CardList& cards) {
    if (cards.empty() || !allCards(cards)) return 0;
    if (isSanh(cards)) return SANH;
    if (isTwoFours(cards)) return HAITUQUY;
    const bool twos = getCardValue(cards[0]) == 2;
    if (allOfOneValue(cards, 4)) return twos ? TUQUYHAI : TUQUY;
    if (allOfOneValue(cards, 3)) return twos ? BAHAI : BA;
    if (allOfOneValue(cards, 2)) return twos ? DOIHAI : DOI;
    if (cards.size() == 1) return twos ? COCHAI : COC;
    return 0;
}

CardList SamLocCombinationUtils::getXamCo(CardList& cards) {
    sortDescending(cards);
    CardList triples;
    size_t i = 0;
    while (i + 2 < cards.size()) {
        const int v = getCardValue(cards[i]);
        if (v != 0 && getCardValue(cards[i + 1]) == v && getCardValue(cards[i + 2]) == v) {
            triples.insert(triples.end(), cards.begin() + i, cards.begin() + i + 3);
            i += 3;
        } else {
            ++i;
        }
    }
    return triples;
}

CardList SamLocCombinationUtils::getTuQuy(const CardList& cards, int value) {
    CardList sorted = cards;
    sortAscending(sorted);
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    CardList four;
    for (int id : sorted)
        if (games::isCard(id) && getCardValue(id) == value) four.push_back(id);
    if (four.size() != 4) four.clear();
    return four;
}

int SamLocCombinationUtils::isSamGiau_SamNgheo(const CardList& cards) {
    const bool court =
        std::any_of(cards.begin(), cards.end(), [](int id) { return getCardValue(id) > 10; });
    return court ? 2 : 1;
}

}  // namespace samloc
