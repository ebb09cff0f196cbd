#pragma once

namespace games {

// Every game but Chắn numbers the 52 faces of its deck 0 to 51 (each in its own order); any other
// id on the wire (a face-down card, a damaged value) is no card.
inline constexpr int DECK_SIZE = 52;

constexpr bool isCard(int id) {
    return id >= 0 && id < DECK_SIZE;
}

// The four suits, numbered alike by every game that has them, whatever the order of its ids.
struct Suits {
    static constexpr int BICH = 1;   // spades
    static constexpr int CHUON = 2;  // clubs
    static constexpr int RO = 3;     // diamonds
    static constexpr int CO = 4;     // hearts
};

}  // namespace games
