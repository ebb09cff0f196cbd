#pragma once

namespace games {

// Every game but Chắn numbers the 52 faces of its deck 0 to 51 (each in its own order); any other
// id on the wire (a face-down card, a damaged value) is no card.
inline constexpr int DECK_SIZE = 52;

constexpr bool isCard(int id) {
    return id >= 0 && id < DECK_SIZE;
}

}  // namespace games
