#pragma once

#include <array>
#include <optional>
#include <vector>

#include "games/shared/rules/Deck.h"

namespace tlmn {

// A set of game card ids. Faces are 0..51 in the strength order of single cards: 4 × strength
// (3 lowest, then 4..K, A, 2) + suit − 1; 52 and 53 stand for a face-down card.
using Cards = std::vector<int>;

namespace detail {
// [value, suit] by game card id: 3..K for ids 0..43, then the aces, then the twos.
constexpr std::array<std::array<int, 2>, 52> makeTienLenCards() {
    std::array<std::array<int, 2>, 52> t{};
    for (int id = 0; id < 52; ++id)
        t[id] = {id < 44 ? 3 + id / 4 : id < 48 ? 1 : 2, 1 + id % 4};
    return t;
}
}  // namespace detail

// The rule book of the game: card ids, play types, beating, and the finders that pick
// combinations out of a hand. Operations that take a non-const list sort it in place, highest
// first unless said otherwise: callers that need their order pass copies. Finders give
// std::nullopt for "nothing found".
class TienLenMNRule : public games::Suits {
  public:
    TienLenMNRule() = delete;

    // Play types (getType); 0 is no play. There is no 9.
    static constexpr int COC = 1;        // one card, not a 2
    static constexpr int COCHAI = 2;     // one 2
    static constexpr int DOI = 3;        // a pair, not 2s
    static constexpr int DOIHAI = 4;     // two 2s
    static constexpr int BA = 5;         // three of a value, not 2s
    static constexpr int BAHAI = 6;      // three 2s
    static constexpr int TUQUY = 7;      // four of a value, not 2s
    static constexpr int TUQUYHAI = 8;   // four 2s
    static constexpr int DOITHONG = 10;  // three or more consecutive pairs, no 2s
    static constexpr int SANH = 11;      // three or more consecutive values, no 2s

    // The framework's id of the card back.
    static constexpr int FRAMEWORK_BACK_ID = 52;

    // [value, suit] by game card id; value 1 = A, 2 = two, 11..13 = J, Q, K.
    static constexpr std::array<std::array<int, 2>, 52> CARDS = detail::makeTienLenCards();

    // The framework card id ((value − 1) × 4 + suit − 1) of a game card id; the back (52) for
    // 52, 53 and any id outside the deck.
    static int getSSCardId(int id);
    // The value column of CARDS; 0 for an id outside 0..51.
    static int getCardValue(int id) { return games::isCard(id) ? CARDS[id][0] : 0; }

    // Tests on the first cards of the list, in its order.
    static bool isDoi(const Cards& cards);
    static bool isDoiHai(const Cards& cards);
    static bool isBa(const Cards& cards);
    static bool isTuQuy(const Cards& cards);
    // A run of three or more consecutive values, no 2s (any order).
    static bool isSanh(const Cards& cards);
    // The number of pairs of a run of three or more consecutive pairs, no 2s; else −1.
    static int isDoiThong(const Cards& cards);
    // The play type, or 0. A list holding an id outside 0..51 is no play.
    static int getType(const Cards& cards);

    // Whether the new play beats the play on the table; sorts both lists in place.
    static bool checkToDown(Cards& table, Cards& play);
    // Same count, both sorted highest first: the same type with a higher top card, or the
    // twos' form of the table's shape.
    static bool isHigher(const Cards& table, const Cards& play);
    // Different counts: the chops.
    static bool isHigherSpecial(const Cards& table, const Cards& play);

    // --- finders ---

    // Pairs met walking the list: one pair per value on a sorted list.
    static Cards getDoi(const Cards& cards, bool include2s);
    // The lowest (or, highest first, the highest) run of n / 2 consecutive pairs, n cards.
    static std::optional<Cards> getDoiToCheckDoiThong(const Cards& cards, bool highestFirst, int n);
    static std::optional<Cards> get3DoiThong(const Cards& cards, bool highestFirst);
    static std::optional<Cards> get4DoiThong(const Cards& cards, bool highestFirst);
    static std::optional<Cards> get5DoiThong(const Cards& cards, bool highestFirst);
    // The four cards of the value, ascending, when the list holds all four; else empty.
    static Cards getTuQuy(const Cards& cards, int value);
    static bool isExistInThisArr(int id, const Cards& list);
    // Removes the first occurrence of the id; returns the list.
    static Cards& removeAnCardInArr(Cards& list, int id);

    // Completions of one tapped card. The four-of-a-kind finders sort the hand in place
    // (ascending); the finders that beat the table sort the table in place.
    static std::optional<Cards> findTuQuyWithOneCardSelectedAutomatic(int selected, Cards& hand);
    static std::optional<Cards> findTuQuyHigherCurrentCardsWithOneCardSelected(int selected,
                                                                               Cards& table,
                                                                               Cards& hand);
    static std::optional<Cards> find3DoiThongWithOneCardSelectedAutomatic(int selected,
                                                                          const Cards& hand);
    static std::optional<Cards> find4DoiThongWithOneCardSelectedAndAutomatic(int selected,
                                                                             const Cards& hand);
    static std::optional<Cards> find3DoiThongHigherCurrentCardsWithOneCardSelected(
        int selected, Cards& table, const Cards& hand);
    static std::optional<Cards> find4DoiThongHigherCurrentCardsWithOneCardSelected(
        int selected, Cards& table, const Cards& hand);
};

}  // namespace tlmn
