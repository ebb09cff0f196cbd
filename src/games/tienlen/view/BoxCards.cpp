#include "games/tienlen/view/BoxCards.h"

#include "games/tienlen/view/CardPool.h"

namespace tlmn {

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
    const std::string name = "card_" + std::to_string(Cards_[index]);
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
    card->setName("card_" + std::to_string(id));
    card->setVisible(true);
    card->setAlpha(1);
    card->setRotation(0);
    card->setWidth(WCARD);
    card->setHeight(HCARD);
    card->setX(totalCard * Space);
    card->setY(0);
    Box->addChild(card);
    Cards_.push_back(id);
    totalCard = static_cast<int>(Cards_.size());
}

void BoxCards::AddCards(const Cards& ids) {
    for (int id : ids)
        addCard(id);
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

int BoxCards::getCardId(const std::string& name) {
    if (name.size() <= 5) return -1;
    try {
        return std::stoi(name.substr(5));
    } catch (...) {
        return -1;
    }
}

void BoxCards::initCardForOtherUser() {
    if (totalCard < 3) addCard(BACK);
    if (totalCard == 3) Cards_ = {BACK, BACK, BACK};
}

void BoxCards::removeCardForVIP(int, double offsetX) {
    if (totalCard == 3 || !Box) return;
    const std::string name = "card_" + std::to_string(BACK);
    std::vector<std::shared_ptr<runtime::DisplayObject>> backs;
    for (int i = 0; i < Box->numChildren(); ++i)
        if (Box->getChildAt(i)->name() == name) backs.push_back(Box->getChildAt(i));
    for (size_t i = 0; i < backs.size(); ++i) {
        if (i < 3) {
            backs[i]->setWidth(WCARD);
            backs[i]->setHeight(HCARD);
            backs[i]->setX(offsetX + static_cast<double>(i) * Space);
            Box->addChild(backs[i]);
        } else {
            if (auto card = std::dynamic_pointer_cast<Card_mc>(backs[i])) card->reset();
            Box->removeChild(backs[i]);
        }
    }
    Cards_ = {BACK, BACK, BACK};
    totalCard = 3;
    // The three move together so that the last one ends at the row's right edge.
    const auto bounds = Box->getBounds(Box.get());
    if (backs.size() >= 3) {
        const double right = bounds.x + bounds.width;
        const double last = backs[2]->x() + backs[2]->width();
        const double shift = right - last;
        for (size_t i = 0; i < 3; ++i)
            backs[i]->setX(backs[i]->x() + shift);
    }
}

}  // namespace tlmn
