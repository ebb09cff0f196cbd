/*
 * Builds the clip a deal is played on, places its deck for each board type and makes the cards
 * that the shared one-by-one deal sends out. The constructor leaves the clip set for the modern
 * board. After that setBoardType fixes the start point and setBoBaiId the card back, and
 * flyingCard reads both each time it makes a card, so a change reaches only cards made later.
 * Flying cards carry the name FLYING, and removeAllCards finds them by it.
 */
#include "games/xito/view/CompoChiaBai.h"

#include "runtime/display/ClipLibrary.h"
#include "runtime/display/MovieClip.h"
#include "runtime/net/WireValue.h"
#include "runtime/storage/LocalStorage.h"

namespace xito {

namespace {

std::shared_ptr<runtime::MovieClip> deckOf(const runtime::MovieClip& movie) {
    return movie.getChildByName<runtime::MovieClip>("ListCards");
}

}  // namespace

// Flights ease out: the curved paths of the other boards fly straight here.
CompoChiaBai::CompoChiaBai() : CardByCardDeal("Xì tố deal", 0.5, runtime::ease::quadOut) {
    mainMovie = runtime::ClipLibrary::createOrEmpty("ChiaBai_mc");
    mainMovie->setName("ChiaBai_mc");
    mainMovie->gotoAndStop(1);
    // The deck is looked up by name and may be absent; each method that uses it checks first.
    if (auto deck = deckOf(*mainMovie)) {
        deck->setMouseEnabled(false);
        deck->setMouseChildren(false);
    }
    addChild(mainMovie);
    // Reads the stored id and writes it back, so the field starts from the store, or from 0 when
    // nothing is stored, and not from its initial 1.
    setNhanVienId(NhanVienId());
    setBoardType(BOARDTYPE_HIENDAI);
}

void CompoChiaBai::setBoBaiId(int style) {
    boBaiId_ = style;
    auto deck = deckOf(*mainMovie);
    if (!deck) return;
    deck->gotoAndStop(style);
    // Nested clips keep their own frame, so each card inside the second deck art is set to the
    // style by itself. Children that are not clips or hold no "card" are passed over.
    if (auto v2 = deck->getChildByName<runtime::MovieClip>("chiaBaiV2_mc"))
        for (int i = 0; i < v2->numChildren(); ++i)
            if (auto child = std::dynamic_pointer_cast<runtime::MovieClip>(v2->getChildAt(i)))
                if (auto card = child->getChildByName<runtime::MovieClip>("card"))
                    card->gotoAndStop(style);
}

void CompoChiaBai::setBoardType(int type) {
    boardType_ = type;
    auto deck = deckOf(*mainMovie);
    auto dbt = mainMovie->getChildByName("dbt");
    if (deck) {
        if (auto v2 = deck->getChildByName("chiaBaiV2_mc")) v2->setVisible(type == BOARDTYPE_V2);
        deck->setScaleX(1);
        deck->setScaleY(1);
    }
    struct Place {
        double deckX, deckY, dbtX, dbtY, originX, originY;
        bool border;
    };
    // The last row serves BOARDTYPE_V2 and any other value as well.
    const Place p = type == BOARDTYPE_HIENDAI  ? Place{486, 180.75, 502.45, 240.7, 449, 130, false}
                    : type == BOARDTYPE_CODIEN ? Place{486, 50, 502.45, 120, 449, 0, true}
                                               : Place{486, 50, 502.45, 100, 370, -100, true};
    if (deck) {
        deck->setX(p.deckX);
        deck->setY(p.deckY);
        if (auto border = deck->getChildByName("border_mc")) border->setVisible(p.border);
    }
    if (dbt) {
        dbt->setX(p.dbtX);
        dbt->setY(p.dbtY);
    }
    // Set even without a deck, since flyingCard starts from this point.
    cardPosX = p.originX;
    cardPosY = p.originY;
}

int CompoChiaBai::NhanVienId() const {
    const auto v = runtime::SharedObject::getLocal(STORE).get(STORE);
    return v ? runtime::wire::int32Wrapped(*v) : 0;
}

// Store and field change together, but NhanVienId() reads the store and not the field.
void CompoChiaBai::setNhanVienId(int id) {
    runtime::SharedObject::getLocal(STORE).set(STORE, id);
    nhanVienId_ = id;
}

std::shared_ptr<runtime::MovieClip> CompoChiaBai::flyingCard() {
    auto card = runtime::ClipLibrary::createOrEmpty("Card");
    card->gotoAndStop(boBaiId_);
    card->setName(FLYING);
    card->setMouseEnabled(false);
    card->setMouseChildren(false);
    card->setX(cardPosX);
    card->setY(cardPosY);
    if (boardType_ == BOARDTYPE_V2) {
        card->setScaleX(1.2);
        card->setScaleY(1.2);
    } else {
        card->setWidth(37);
        card->setHeight(52);
    }
    // Moves the start by the card's own size, so it has to follow the sizing above. On the classic
    // board this gives 449 + 37 = 486 and 0 + 52 = 52.
    card->setX(card->x() + card->width());
    card->setY(card->y() + card->height());
    // The modern board has a fixed start, equal to 449 + 37 and 130 + 52; a changed cardPosX or
    // cardPosY has no effect there.
    if (boardType_ == BOARDTYPE_HIENDAI) {
        card->setX(486);
        card->setY(182);
    }
    return card;
}

void CompoChiaBai::removeAllCards() {
    stopFlight();
    // Runs backwards because each removal moves the later children down one index.
    for (int i = mainMovie->numChildren() - 1; i >= 0; --i)
        if (mainMovie->getChildAt(i)->name() == FLYING) mainMovie->removeChildAt(i);
}

void CompoChiaBai::removeDealCards() {
    removeAllCards();
    // LoadData leaves the counters alone, so they are set back here.
    NumCards(0);
    rewind();
}

}  // namespace xito
