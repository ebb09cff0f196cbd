/*
 * Translates a game card id by the rules and fetches its host picture.
 */
#include "games/phom/view/U9LaCards.h"

#include "games/phom/rules/U9LaRule.h"
#include "host/api/CardsManager.h"

namespace u {

std::shared_ptr<host::SSCard> U9LaCards::getSSCard(int id) {
    return host::CardsManager::createCardById(U9LaRule::getSSCardId(id));
}

}  // namespace u
