/*
 * Keeps card sprites for reuse by card id. createCardById hands out an idle sprite of the id or
 * builds a new one, and reset makes sprites idle without taking them off the display or forgetting
 * their id, which is what lets them be found again. clearUI ends that cycle and gives up the
 * framework sprites too.
 */
#include "games/lieng/view/CardPool.h"

#include "games/lieng/rules/LiengRules.h"
#include "host/api/CardsManager.h"
#include "host/api/SSCard.h"
#include "runtime/display/Shape.h"

namespace lieng {

Card_mc::Card_mc() {
    cover_ = std::make_shared<runtime::Shape>();
    // The cover is drawn at 100 by 100 and stretched to the card's size in showCover.
    cover_->graphics().beginFill(0x252525, 0.5);
    cover_->graphics().drawRoundRect(0, 0, 100, 100, 10, 10);
    cover_->graphics().endFill();
    cover_->setVisible(false);
    addChild(cover_);
    setMouseChildren(false);
}

Card_mc::~Card_mc() = default;

void Card_mc::createCard(int id) {
    reset();
    // An id outside the table is drawn as the back.
    const int sprite = LiengRules::getSSCardId(id).value_or(host::CardsManager::BACK);
    bg = host::CardsManager::createCardById(sprite);
    addChild(bg);
    ID = id;
}

void Card_mc::reset() {
    inUse = false;
    hideCover();
}

void Card_mc::clearUI() {
    reset();
    held = false;
    ID = -1;
    if (bg) {
        // The framework sprite is marked idle before this card lets go of it.
        bg->setIsIdle(true);
        removeChild(bg);
        bg.reset();
    }
}

void Card_mc::showCover() {
    if (bg) {
        cover_->setWidth(bg->width());
        cover_->setHeight(bg->height());
    }
    cover_->setVisible(true);
    // Adding the cover again lifts it above the card picture, which createCard added later than
    // the cover.
    addChild(cover_);
}

void Card_mc::hideCover() {
    cover_->setVisible(false);
}

bool Card_mc::coverShown() const {
    return cover_->visible();
}

std::shared_ptr<Card_mc> CardPool::createCardById(int id) {
    // An id whose sprites are in use gets another one, so the pool can hold several of the same
    // card.
    for (auto& card : pool_)
        if (card->ID == id && !card->inUse) {
            card->inUse = true;
            return card;
        }
    auto card = std::make_shared<Card_mc>();
    card->createCard(id);
    // Set after createCard, whose reset would clear it.
    card->inUse = true;
    pool_.push_back(card);
    return card;
}

void CardPool::reset() {
    for (auto& card : pool_)
        if (!card->held) card->reset();
}

void CardPool::clearUI() {
    // Cleared one by one first, since others may still share a sprite after the pool drops it.
    for (auto& card : pool_)
        card->clearUI();
    pool_.clear();
}

}  // namespace lieng
