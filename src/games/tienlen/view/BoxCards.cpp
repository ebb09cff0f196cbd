/*
 * Shows another player's hand as three card backs, whatever number of cards is really held. One
 * method fills the row one back per call until totalCard reaches 3; the other cuts a longer row
 * down to three and lines them up.
 */
#include "games/tienlen/view/BoxCards.h"

#include "games/shared/table/CardNames.h"
#include "games/tienlen/view/CardPool.h"

namespace tlmn {

void BoxCards::initCardForOtherUser() {
    if (totalCard < 3) addCard(BACK);
    if (totalCard == 3) Cards_ = {BACK, BACK, BACK};
}

void BoxCards::removeCardForVIP(int, double offsetX) {
    if (totalCard == 3 || !Box) return;
    const std::string name = games::cardName(BACK);
    // The backs are gathered before any is moved, because addChild and removeChild below change
    // the child list that this loop walks by index.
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
            // A surplus back is reset as well as removed, which clears its inUse mark and lets the
            // pool lend it again.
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
