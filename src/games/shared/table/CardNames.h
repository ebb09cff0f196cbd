#pragma once

#include <memory>
#include <string>

#include "runtime/display/DisplayObjectContainer.h"

namespace games {

// Every row names a card sprite "card_" and its id, and finds it again by that name; the one
// naming both sides agree on, whatever card sprite a game shows.
inline std::string cardName(int id) {
    return "card_" + std::to_string(id);
}

// The card id of a sprite named so; -1 for any other name.
inline int cardIdOf(const std::string& name) {
    if (name.size() <= 5 || name.compare(0, 5, "card_") != 0) return -1;
    try {
        size_t used = 0;
        const int id = std::stoi(name.substr(5), &used);
        return used == name.size() - 5 ? id : -1;
    } catch (...) {
        return -1;
    }
}

// The first sprite of the card in the box, when it is a Card; none otherwise.
template <class Card>
std::shared_ptr<Card> cardNamed(const runtime::DisplayObjectContainer& box, int id) {
    return box.getChildByName<Card>(cardName(id));
}

}  // namespace games
