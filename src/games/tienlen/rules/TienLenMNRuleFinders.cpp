// The finders of the rule book: pairs, runs of pairs and four of a kind in a hand, also around
// one tapped card.
#include <algorithm>
#include <functional>

#include "games/tienlen/rules/CombinationUtils.h"
#include "games/tienlen/rules/TienLenMNRule.h"

namespace tlmn {

namespace {

using U = CombinationUtils;
using R = TienLenMNRule;

// Makes the run hold the selected card: the first card of its value, in the run's order, gives
// way. False when the run has no card of that value.
bool putSelectedIn(Cards& run, int selected) {
    if (U::holds(run, selected)) return true;
    for (int& c : run)
        if (U::sameValue(c, selected)) {
            // Only a card of the same value gives way, so the pairs stay pairs, but the sort order
            // can break: {0, 1, 4, 5, 8, 9} with 11 selected becomes {0, 1, 4, 5, 11, 9}.
            c = selected;
            return true;
        }
    return false;
}

// The lowest, then the highest run of pairs of that length: the first that holds the selected
// card (or takes it in) and passes the test.
template <class Test>
std::optional<Cards> runWithSelected(int selected, const Cards& hand, int n, Test&& ok) {
    // Only the two outermost runs are tried, so a selected card whose value lies only in a run
    // between them finds nothing.
    for (bool highestFirst : {false, true}) {
        auto run = R::getDoiToCheckDoiThong(hand, highestFirst, n);
        if (!run) continue;
        // Taken before the swap, which may change the top; the test gets both. With the hand {0,
        // 1, 4, 5, 8, 9, 11}, 11 selected and a table top of 10, the lowest run tops out at 9 and
        // fails although the swap lifts it to 11; the highest run starts at 11 and passes.
        const int topAsFound = U::highest(*run);
        if (putSelectedIn(*run, selected) && ok(topAsFound, U::highest(*run))) return run;
    }
    return std::nullopt;
}

std::optional<Cards> runAboveTable(int selected, Cards& table, const Cards& hand, int n) {
    // A hand that is too short returns before the sort, so the table then keeps the caller's
    // order.
    if (hand.size() < static_cast<size_t>(n)) return std::nullopt;
    std::sort(table.begin(), table.end(), std::greater<int>());
    // With no table the top is −1, below every face id, so the comparison turns no run away.
    const int top = table.empty() ? -1 : table[0];
    return runWithSelected(selected, hand, n,
                           [top](int asFound, int after) { return asFound > top && after > top; });
}

std::optional<Cards> anyRun(int selected, const Cards& hand, int n) {
    if (hand.size() < static_cast<size_t>(n)) return std::nullopt;
    return runWithSelected(selected, hand, n, [](int, int) { return true; });
}

}  // namespace

Cards TienLenMNRule::getDoi(const Cards& cards, bool include2s) {
    Cards out;
    int lastValue = -1;
    for (size_t i = 0; i < cards.size();) {
        size_t j = i + 1;
        // Looks ahead for the next card of the same value. When one is found, the cards passed
        // over are skipped for good, so an unsorted list can lose pairs.
        while (j < cards.size() && !U::sameValue(cards[i], cards[j]))
            ++j;
        if (j == cards.size()) {
            ++i;
            continue;
        }
        const int v = getCardValue(cards[i]);
        // Four of a value would give two pairs; remembering the last value keeps one. From 0, 1,
        // 2, 3 only 0 and 1 come out, and from the reverse order 3 and 2.
        if (v != lastValue && (include2s || v != 2)) {
            out.push_back(cards[i]);
            out.push_back(cards[j]);
            lastValue = v;
        }
        i = j + 1;
    }
    return out;
}

std::optional<Cards> TienLenMNRule::getDoiToCheckDoiThong(const Cards& cards, bool highestFirst,
                                                          int n) {
    const Cards sorted = highestFirst ? U::sortedDesc(cards) : U::sortedAsc(cards);
    const Cards pairs = getDoi(sorted, false);
    // Keeps n positive for the unsigned sums and the iterator window below.
    if (n <= 0 || pairs.size() < static_cast<size_t>(n)) return std::nullopt;
    for (size_t start = 0; start + n <= pairs.size(); ++start) {
        Cards window(pairs.begin() + start, pairs.begin() + start + n);
        // The type test rejects a window that has a gap or begins in the middle of a pair, so the
        // start may step by one card. Lowest first, pairs of 3, 4, 6, 7 and 8 with n = 6 give the
        // run 6, 7, 8.
        if (getType(window) == DOITHONG) return window;
    }
    return std::nullopt;
}

std::optional<Cards> TienLenMNRule::get3DoiThong(const Cards& cards, bool highestFirst) {
    return getDoiToCheckDoiThong(cards, highestFirst, 6);
}

std::optional<Cards> TienLenMNRule::get4DoiThong(const Cards& cards, bool highestFirst) {
    return getDoiToCheckDoiThong(cards, highestFirst, 8);
}

std::optional<Cards> TienLenMNRule::get5DoiThong(const Cards& cards, bool highestFirst) {
    return getDoiToCheckDoiThong(cards, highestFirst, 10);
}

Cards TienLenMNRule::getTuQuy(const Cards& cards, int value) {
    Cards four;
    // Walking the ids upward gives an ascending result whatever the list's order. The value 0,
    // which getCardValue gives for an id outside the deck, matches no face and leaves the result
    // empty.
    for (int id = 0; id < games::DECK_SIZE; ++id)
        if (getCardValue(id) == value && U::holds(cards, id)) four.push_back(id);
    if (four.size() != 4) four.clear();
    return four;
}

bool TienLenMNRule::isExistInThisArr(int id, const Cards& list) {
    return U::holds(list, id);
}

Cards& TienLenMNRule::removeAnCardInArr(Cards& list, int id) {
    auto it = std::find(list.begin(), list.end(), id);
    if (it != list.end()) list.erase(it);
    return list;
}

std::optional<Cards> TienLenMNRule::findTuQuyWithOneCardSelectedAutomatic(int selected,
                                                                          Cards& hand) {
    if (hand.size() < 4) return std::nullopt;
    std::sort(hand.begin(), hand.end());
    Cards four = getTuQuy(hand, getCardValue(selected));
    if (four.empty()) return std::nullopt;
    return four;
}

std::optional<Cards> TienLenMNRule::findTuQuyHigherCurrentCardsWithOneCardSelected(int selected,
                                                                                   Cards& table,
                                                                                   Cards& hand) {
    if (hand.size() < 4) return std::nullopt;
    std::sort(hand.begin(), hand.end());
    std::sort(table.begin(), table.end(), std::greater<int>());
    Cards four = getTuQuy(hand, getCardValue(selected));
    // The four are ascending, so the back is their top card. Only top cards are compared, not play
    // types: four 7s, top 19, pass a table topped by 15 and fail against 20.
    if (four.empty() || (!table.empty() && four.back() <= table[0])) return std::nullopt;
    return four;
}

std::optional<Cards> TienLenMNRule::find3DoiThongWithOneCardSelectedAutomatic(int selected,
                                                                              const Cards& hand) {
    return anyRun(selected, hand, 6);
}

std::optional<Cards> TienLenMNRule::find4DoiThongWithOneCardSelectedAndAutomatic(
    int selected, const Cards& hand) {
    return anyRun(selected, hand, 8);
}

std::optional<Cards> TienLenMNRule::find3DoiThongHigherCurrentCardsWithOneCardSelected(
    int selected, Cards& table, const Cards& hand) {
    return runAboveTable(selected, table, hand, 6);
}

std::optional<Cards> TienLenMNRule::find4DoiThongHigherCurrentCardsWithOneCardSelected(
    int selected, Cards& table, const Cards& hand) {
    return runAboveTable(selected, table, hand, 8);
}

}  // namespace tlmn
