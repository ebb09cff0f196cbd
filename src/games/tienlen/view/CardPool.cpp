/*
 * Builds card sprites and lends them out by id. A request takes a pooled card of that id that is
 * not in use, or builds a new one and keeps it. reset makes the cards available again with their
 * pictures, while clearUI also drops the pictures and empties the pool.
 */
#include "games/tienlen/view/CardPool.h"

#include "games/tienlen/rules/TienLenMNRule.h"
#include "host/api/CardsManager.h"

namespace tlmn {

void Card_mc::createCard(int id) {
    reset();
    if (bg && bg->parent() == this) removeChild(bg);
    bg = host::CardsManager::createCardById(TienLenMNRule::getSSCardId(id));
    if (bg) addChild(bg);
    cardId = id;
    // The card keeps its size and takes presses even where its picture is missing.
    graphics().clear();
    graphics().beginFill(0xFFFFFF, 0);
    graphics().drawRect(0, 0, NATURAL_WIDTH, NATURAL_HEIGHT);
    graphics().endFill();
}

void Card_mc::reset() {
    setX(0);
    setY(0);
    inUse = false;
    fromPos = -1;
}

void Card_mc::clearUI() {
    reset();
    cardId = -1;
    if (bg) {
        if (bg->parent() == this) removeChild(bg);
        bg->setIsIdle(true);
        bg.reset();
    }
}

std::shared_ptr<Card_mc> CardPool::createCardById(int id) {
    // Cards in use are skipped, so one id can have several sprites at once, as a row of backs
    // needs.
    for (const auto& card : pool)
        if (card->cardId == id && !card->inUse) {
            card->inUse = true;
            return card;
        }
    auto card = std::make_shared<Card_mc>();
    card->createCard(id);
    // Must follow createCard, whose reset clears the mark.
    card->inUse = true;
    pool.push_back(card);
    return card;
}

void CardPool::reset() {
    for (const auto& card : pool)
        card->reset();
}

void CardPool::clearUI() {
    for (const auto& card : pool)
        card->clearUI();
    pool.clear();
}

}  // namespace tlmn
