/*
 * Supplies the Liêng art for the card-by-card deal: the deck, the flying clip and the deck's touch
 * state. The base class reads the receivers; LoadData only decides whether a new set restarts the
 * deal.
 */
#include "games/lieng/view/CompoChiaBai.h"

#include "runtime/display/ClipLibrary.h"
#include "runtime/display/MovieClip.h"

namespace lieng {

CompoChiaBai::CompoChiaBai() : CardByCardDeal("Liêng deal", 0.1, runtime::ease::linear) {
    mainMovie = runtime::ClipLibrary::createOrEmpty("ChiaBai_mc");
    mainMovie->setName("ChiaBai_mc");
    addChild(mainMovie);
    if (auto deck = mainMovie->getChildByName<runtime::MovieClip>("ListCards"))
        deck->gotoAndStop(2);
    setMouseEnabled(false);
}

void CompoChiaBai::LoadData(const std::string& text) {
    // When no entries are loaded, a deal under way carries on undisturbed.
    if (!loadEntries(text)) return;
    stopFlight();
    rewind();
}

void CompoChiaBai::dealing(bool on) {
    if (auto deck = mainMovie->getChildByName<runtime::MovieClip>("ListCards"))
        deck->setMouseEnabled(!on);
}

std::shared_ptr<runtime::MovieClip> CompoChiaBai::flyingCard() {
    auto deck = mainMovie->getChildByName<runtime::MovieClip>("ListCards");
    auto card = runtime::ClipLibrary::createOrEmpty("LaBaiCard_mc");
    card->gotoAndStop(BoBaiId);
    card->setName(FLYING);
    card->setMouseEnabled(false);
    card->setWidth(CARD_WIDTH);
    card->setHeight(CARD_HEIGHT);
    // The card starts just off the deck's corner: with the deck at 700, 240 it starts at 697, 242.
    // Without a deck the offset counts from the origin.
    card->setX((deck ? deck->x() : 0) - 3);
    card->setY((deck ? deck->y() : 0) + 2);
    return card;
}

}  // namespace lieng
