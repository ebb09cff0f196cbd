#pragma once

#include <vector>

#include "games/phom/rules/Phom.h"
#include "games/shared/rules/Deck.h"

namespace u {

// The building blocks of melds that the rule class, the best split, the change test and the
// match model share. Only ids 0..51 are cards (games::isCard); any other id belongs to no meld.
class PhomUtils {
  public:
    PhomUtils() = delete;

    // 1 (A) .. 13 (K), 0 for an id that is no card.
    static int rank(int id) { return games::isCard(id) ? id / 4 + 1 : 0; }
    // 1 spades, 2 clubs, 3 diamonds, 4 hearts; 0 for an id that is no card.
    static int suit(int id) { return games::isCard(id) ? id % 4 + 1 : 0; }
    static bool sameRank(int a, int b) {
        return games::isCard(a) && games::isCard(b) && rank(a) == rank(b);
    }
    // The lower card is the next rank down of the same suit. Ids step by 4 within a suit, and
    // the A (0..3) has nothing below it, so the A is low only.
    static bool follows(int higher, int lower) {
        return games::isCard(higher) && games::isCard(lower) && lower == higher - 4;
    }

    static Cards sortedDesc(Cards cards);
    static void sortDesc(Cards& cards);
    static bool holds(const Cards& cards, int id);
    // Removes the first occurrence of each given card that the list holds.
    static void removeCards(Cards& from, const Cards& cards);
    static int points(const Cards& cards);

    // A whole meld in any order: three or four cards of one rank, or three or more cards of
    // one suit with consecutive ranks (the A low only); every id a card, none twice.
    static bool isWholePhom(const Cards& cards);

    // Every whole meld within the cards, each descending: the sets (each three of a rank, and
    // the four), and every stretch of three or more of each run.
    static std::vector<Cards> wholePhomsWithin(const Cards& cards);
};

}  // namespace u
