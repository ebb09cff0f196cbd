#include "games/shared/table/CardPool.h"

#include "host/api/CardsManager.h"

namespace games {

void Card_mc::createCard(int id, int frameworkId) {
    reset();
    if (bg && bg->parent() == this) removeChild(bg);
    bg = host::CardsManager::createCardById(frameworkId);
    if (bg) addChildAt(bg, 0);
    cardId = id;
    realId = id;
    // The card keeps its size and takes presses even where its picture is missing.
    graphics().clear();
    graphics().beginFill(0xFFFFFF, 0);
    graphics().drawRect(0, 0, NATURAL_WIDTH, NATURAL_HEIGHT);
    graphics().endFill();
}

void Card_mc::reset() {
    setX(0);
    setY(0);
    setRotation(0);
    inUse = false;
    fromPos = -1;
    hideCover();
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
    for (const auto& card : pool)
        if (card->cardId == id && !card->inUse) {
            card->inUse = true;
            return card;
        }
    auto card = std::make_shared<Card_mc>();
    card->createCard(id, frameworkId_ ? frameworkId_(id) : host::CardsManager::BACK);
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

}  // namespace games
