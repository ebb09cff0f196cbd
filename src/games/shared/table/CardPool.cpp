/*
 * Hands out card sprites by game id and takes them back for reuse. The pool vector owns the cards,
 * while the free lists hold bare pointers to them, so both are emptied together. createCardById
 * marks a card as in use, and the card's own reset() files it again under its id.
 */
#include "games/shared/table/CardPool.h"

#include "host/api/CardsManager.h"

namespace games {

// The reset comes before the id changes, so a card still in use is filed under the id it had until
// now.
void Card_mc::createCard(int id, int frameworkId) {
    reset();
    if (bg && bg->parent() == this) removeChild(bg);
    bg = host::CardsManager::createCardById(frameworkId);
    if (bg) addChildAt(bg, 0);
    cardId = id;
    realId = id;
    // The card keeps its size and takes presses even where its picture is missing.
    graphics().clear();
    // Alpha 0 draws nothing visible but gives the sprite its full area.
    graphics().beginFill(0xFFFFFF, 0);
    graphics().drawRect(0, 0, NATURAL_WIDTH, NATURAL_HEIGHT);
    graphics().endFill();
    pictureTaken();
}

void Card_mc::reset() {
    setX(0);
    setY(0);
    setRotation(0);
    fromPos = -1;
    hideCover();
    // A second reset stops here, so one use files the card only once.
    if (!inUse) return;
    inUse = false;
    if (auto free = freeCards_.lock()) free->byId[cardId].push_back(this);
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

void Card_mc::showCover() {
    if (!cover_) {
        cover_ = std::make_shared<runtime::Sprite>();
        cover_->setName("cover");
        cover_->setMouseEnabled(false);
        cover_->graphics().beginFill(0x252525, 0.5);
        cover_->graphics().drawRoundRect(0, 0, NATURAL_WIDTH, NATURAL_HEIGHT, 10, 10);
        cover_->graphics().endFill();
    }
    // Over the picture, whatever it holds.
    addChild(cover_);
    cover_->setVisible(true);
}

void Card_mc::hideCover() {
    if (cover_) cover_->setVisible(false);
}

bool Card_mc::coverShown() const {
    return cover_ && cover_->visible() && cover_->parent() == this;
}

std::shared_ptr<Card_mc> CardPool::createCardById(int id) {
    if (auto it = free_->byId.find(id); it != free_->byId.end()) {
        auto& free = it->second;
        while (!free.empty()) {
            Card_mc* card = free.front();
            free.pop_front();
            // An entry may be out of date: a card remade by createCard still stands under its
            // former id, and a card in use must not be handed out twice.
            if (card->inUse || card->cardId != id) continue;
            card->inUse = true;
            return std::static_pointer_cast<Card_mc>(card->sharedSelf());
        }
    }
    auto card = makeCard_ ? makeCard_() : std::make_shared<Card_mc>();
    // The new card has no free list yet, so the reset inside createCard files it nowhere.
    card->createCard(id, frameworkId_ ? frameworkId_(id) : host::CardsManager::BACK);
    card->inUse = true;
    card->freeCards_ = free_;
    pool.push_back(card);
    return card;
}

void CardPool::reset() {
    for (const auto& card : pool)
        card->reset();
}

void CardPool::clearUI() {
    // Cards still shown somewhere leave the pool: freed later, they come back to nobody.
    for (const auto& card : pool) {
        card->freeCards_.reset();
        card->clearUI();
    }
    pool.clear();
    free_->byId.clear();
}

}  // namespace games
