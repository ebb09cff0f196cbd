#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "games/shared/rules/Deck.h"

namespace samloc {

// A list of game card ids.
using CardList = std::vector<int>;

// Face value and suit of a game card id.
struct CardFace {
    int value;  // A 1, 2 2, 3 ... 10, J 11, Q 12, K 13
    int suit;   // BICH 1, CHUON 2, RO 3, CO 4
};

// Game card ids: 0-51 in strength order (3 lowest, then 4 ... K, A, 2 highest), four suits per
// value, id = 4 x rank + (suit - 1); 52 and 53 stand for a face-down card.
struct SamLocCards : games::Suits {
    static constexpr int BLACK = 1;
    static constexpr int RED = 2;

    // The most cards a hand holds, and so any list of the server's: a hand, a play, a hand left.
    static constexpr size_t HAND_SIZE = 10;
    static constexpr int FACE_DOWN = 53;  // every card of another player's hidden hand
    // The host's card pictures: (value - 1) x 4 + (suit - 1), and 52 the back.
    static constexpr int FRAMEWORK_BACK = 52;

    static constexpr std::array<CardFace, games::DECK_SIZE> CARDS = [] {
        std::array<CardFace, games::DECK_SIZE> cards{};
        for (int id = 0; id < games::DECK_SIZE; ++id) {
            const int rank = id / 4;  // 0 for a 3 ... 10 for a K, 11 for an A, 12 for a 2
            cards[id] = {rank <= 10 ? rank + 3 : rank - 10, id % 4 + 1};
        }
        return cards;
    }();

    // Face value; 0 for an id that is no card (a face-down card or garbage from the wire).
    static int getCardValue(int id) { return games::isCard(id) ? CARDS[id].value : 0; }
    // BLACK for spades and clubs, RED for diamonds and hearts; 0 for an id that is no card.
    static int getColor(int id);
    // The host's card picture id of a game id; anything but a card shows the back.
    static int getSSCardId(int id);
    static std::vector<int> changeListCardToListValueCard(const CardList& cards);
    static bool isExistInThisArr(int id, const CardList& list);

    static void sortDescending(CardList& cards);
    static void sortAscending(CardList& cards);
};

}  // namespace samloc
