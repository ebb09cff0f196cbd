/*
 * Creates a framework card after translating the game's id through U9LaRule.
 */
#include "games/u/Logic/U9LaCards.h"

#include "games/u/rules/U9LaRule.h"
#include "host/utils/CardsManager.h"

namespace u {

std::shared_ptr<host::SSCard> U9LaCards::getSSCard(int id) {
    return host::CardsManager::createCardById(U9LaRule::getSSCardId(id));
}

}  // namespace u
