#pragma once

#include <vector>

#include "games/samloc/rules/SamLocCards.h"

namespace samloc {

// What a set of cards is: pairs, triples, fours, straights, the play type, and the triples and
// fours a hand holds.
struct SamLocCombinationUtils : SamLocCards {
    // Play types (getType); 0 is no valid play and code 10 is not used.
    static constexpr int COC = 1;       // a single card other than a 2
    static constexpr int COCHAI = 2;    // a single 2
    static constexpr int DOI = 3;       // a pair, not 2s
    static constexpr int DOIHAI = 4;    // a pair of 2s
    static constexpr int BA = 5;        // three of a kind, not 2s
    static constexpr int BAHAI = 6;     // three 2s
    static constexpr int TUQUY = 7;     // four of a kind, not 2s
    static constexpr int TUQUYHAI = 8;  // four 2s
    static constexpr int HAITUQUY = 9;  // two fours
    static constexpr int SANH = 11;     // a straight of 3 to 10 cards

    // The first two, two, three and four cards of the list have one value (isDoiHai: the 2).
    static bool isDoi(const CardList& cards);
    static bool isDoiHai(const CardList& cards);
    static bool isBa(const CardList& cards);
    static bool isTuQuy(const CardList& cards);

    // Three or more distinct consecutive face values; the A stands low (A-2-3) or high after a K
    // (Q-K-A), and no run goes through K-A-2.
    static bool isSanh(const CardList& cards);
    // Face values sorted descending that start with a K and end with an A.
    static bool isSanhHaveDzachInValue(const std::vector<int>& values);
    // A straight that holds a 2 (A-2-3, 2-3-4 ...).
    static bool checkHaveSanh12(const CardList& cards);

    // The play type of the cards, whatever their order; 0 for no valid play (an empty list, or
    // one holding an id that is no card, included).
    static int getType(const CardList& cards);

    // Sorts the list by id, descending, and returns the cards of every triple found walking it
    // from the top (three cards of a four count, the fourth does not).
    static CardList getXamCo(CardList& cards);
    // The four cards of that face value in ascending id order when all four are in the list,
    // else an empty list; the list keeps its order.
    static CardList getTuQuy(const CardList& cards, int value);
    // 2 when a card is a J, Q or K, else 1 (the A and the 2 count as low).
    static int isSamGiau_SamNgheo(const CardList& cards);
};

}  // namespace samloc
