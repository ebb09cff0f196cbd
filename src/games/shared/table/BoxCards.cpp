/*
 * Builds a row of card sprites in a container and keeps their ids beside them in Cards_. A sprite
 * is found again by the name made from its id, not by a stored pointer, so names and Cards_ must
 * stay in step. addCard places a card, AddCards limits the length, and RemoveAll empties ids,
 * sprites and count together.
 */
#include "games/shared/table/BoxCards.h"

#include "games/shared/table/CardNames.h"
#include "games/shared/table/CardPool.h"

namespace games {

BoxCards::BoxCards(std::shared_ptr<kit::VTSprite> box, double space, int boBaiID, CardPool* pool)
    : cardPool(pool), Box(std::move(box)), Space(space), BoBaiID(boBaiID) {}

BoxCards::~BoxCards() = default;

std::shared_ptr<Card_mc> BoxCards::takeCard(int id) {
    if (!cardPool) return nullptr;
    return cardPool->createCardById(id);
}

std::shared_ptr<Card_mc> BoxCards::spriteAt(int index) const {
    if (index < 0 || index >= static_cast<int>(Cards_.size()) || !Box) return nullptr;
    // Several face-down cards share a name: the index-th one of the name.
    const std::string name = cardName(Cards_[index]);
    // With ids 53, 53, 53 and index 2, two equal ids come before it, so two children of that name
    // are passed over and the third is returned.
    int seen = 0;
    for (int i = 0; i < index; ++i)
        if (Cards_[i] == Cards_[index]) ++seen;
    for (int i = 0; i < Box->numChildren(); ++i) {
        auto child = Box->getChildAt(i);
        if (child->name() != name) continue;
        if (seen-- == 0) return std::dynamic_pointer_cast<Card_mc>(child);
    }
    return nullptr;
}

void BoxCards::addCard(int id) {
    auto card = takeCard(id);
    if (!card || !Box) return;
    card->setName(cardName(id));
    card->setAlpha(1);
    card->setRotation(0);
    card->setWidth(WCARD);
    card->setHeight(HCARD);
    card->setX(totalCard * Space);
    card->setY(0);
    // The box is counted before this card joins it: with maxShownBacks 3, the fourth back finds
    // three children and is hidden.
    card->setVisible(!(maxShownBacks > 0 && id >= BACK && Box->numChildren() >= maxShownBacks));
    Box->addChild(card);
    Cards_.push_back(id);
    ++totalCard;
}

void BoxCards::AddCards(const std::vector<int>& ids) {
    for (int id : ids) {
        if (Cards_.size() >= maxCards) return;
        addCard(id);
    }
}

void BoxCards::showCardByIndex(int index) {
    if (auto card = spriteAt(index)) card->setVisible(true);
}

void BoxCards::showAll() {
    for (int i = 0; i < static_cast<int>(Cards_.size()); ++i)
        showCardByIndex(i);
}

void BoxCards::RemoveAll() {
    Cards_.clear();
    if (Box) Box->removeChildren();
    totalCard = 0;
}

void BoxCards::removeNumCard(int count) {
    // A count above the total is ignored, not cut down: taking 5 from 3 leaves 3.
    if (count >= 0 && totalCard >= count) totalCard -= count;
}

int BoxCards::getCardId(const std::string& name) {
    return cardIdOf(name);
}

}  // namespace games
