/*
 * Maps card ids to values, suits and sprite numbers by one layout, four consecutive ids a value
 * with the aces last, so the functions that split at 48 have to agree with each other.
 */
#include "games/shared/betting/Cards.h"

#include "games/shared/rules/Deck.h"

namespace betting {

namespace {

constexpr std::array<Cards::Card, 52> makeCards() {
    std::array<Cards::Card, 52> cards{};
    for (int id = 0; id < 52; ++id)
        cards[id] = {id < 48 ? id / 4 + 2 : Cards::ACE, id % 4 + 1};
    return cards;
}

}  // namespace

const std::array<Cards::Card, 52> Cards::CARDS = makeCards();

int Cards::getCardValue(int id) {
    return games::isCard(id) ? CARDS[id].value : 0;
}

int Cards::getCardStyle(int id) {
    return games::isCard(id) ? CARDS[id].suit : 0;
}

int Cards::rank(int id) {
    if (!games::isCard(id)) return 0;
    return id < 48 ? id / 4 + 2 : 14;
}

int Cards::idOf(int value, int suit) {
    return value == ACE ? 48 + suit - 1 : 4 * (value - 2) + suit - 1;
}

std::optional<int> Cards::spriteId(int id) {
    if (id < 0 || id > HIDDEN) return std::nullopt;
    if (id >= FACE_DOWN) return SPRITE_BACK;
    // Sprites put the aces first: id 0, a 2, gives 4, id 47 gives 51 and id 48 gives 0.
    return id < 48 ? id + 4 : id - 48;
}

}  // namespace betting
