/*
 * Lays pooled cards in a row inside a holder that belongs to someone else. Cards keeps the ids in
 * order, while the sprites themselves are found again by their name in the holder, so the naming
 * in addCard is what getCardMC depends on. Cards arrive hidden and are shown one by one or
 * together; RemoveAll gives them back.
 */
#include "games/lieng/view/BoxCards.h"

#include "games/shared/table/CardNames.h"
#include "games/shared/table/CardPool.h"
#include "runtime/display/DisplayObjectContainer.h"

namespace lieng {

BoxCards::BoxCards(runtime::DisplayObjectContainer& holder, double spacing, games::CardPool& pool)
    : Space(spacing), holder_(holder), pool_(pool) {}

BoxCards::~BoxCards() = default;

void BoxCards::addCard(int id) {
    auto card = pool_.createCardById(id);
    card->setWidth(WCARD);
    card->setHeight(HCARD);
    // The ids already in the row set the place, so the new id is pushed only afterwards. With a
    // spacing of 40 the third card lands at 80.
    card->setX(static_cast<double>(Cards.size()) * Space);
    card->setY(0);
    card->setName(games::cardName(id));
    card->setVisible(false);
    holder_.addChild(card);
    Cards.push_back(id);
}

void BoxCards::AddCards(const std::vector<int>& ids) {
    for (int id : ids)
        addCard(id);
}

std::shared_ptr<games::Card_mc> BoxCards::getCardMC(int id) const {
    return holder_.getChildByName<games::Card_mc>(games::cardName(id));
}

void BoxCards::showCardByIndex(size_t i) {
    if (i >= Cards.size()) return;
    // A card taken out of the holder by other code is skipped.
    if (auto card = getCardMC(Cards[i])) card->setVisible(true);
}

void BoxCards::showAll() {
    for (size_t i = 0; i < Cards.size(); ++i)
        showCardByIndex(i);
}

void BoxCards::transparentAll() {
    for (int id : Cards)
        coverCard(getCardMC(id).get());
}

void BoxCards::coverCard(games::Card_mc* card) {
    if (card) card->showCover();
}

void BoxCards::unCoverCard(games::Card_mc* card) {
    if (card) card->hideCover();
}

void BoxCards::RemoveAll() {
    Cards.clear();
    // Goes through the holder's children, not the ids, so a card that someone else put there
    // leaves as well. Counting down keeps the remaining indices right as children are removed.
    for (int i = holder_.numChildren() - 1; i >= 0; --i) {
        auto card = std::dynamic_pointer_cast<games::Card_mc>(holder_.getChildAt(i));
        if (!card) continue;
        // Back to the pool.
        card->reset();
        holder_.removeChildAt(i);
    }
}

}  // namespace lieng
