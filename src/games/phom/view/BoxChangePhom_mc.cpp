/*
 * Runs the change-meld dialog, from a press on a card to a finished exchange. show() drops the
 * previous rows, builds a box for each non-empty meld and a hand row, then plays the suggested
 * selection through the same callbacks that presses use. Those callbacks call clickCard(), which
 * toggles the card, updates its row's selection list and asks ChangePhomRules again which change
 * buttons may show. A change button leads through onChange and onChangePhomOf() to
 * processChangePhomUI(), which redraws both rows and reports the exchange before the dialog hides.
 */
#include "games/phom/view/BoxChangePhom_mc.h"

#include <algorithm>

#include "games/phom/rules/PhomUtils.h"
#include "games/phom/view/U9LaCards.h"
#include "games/shared/table/CardNames.h"
#include "games/shared/table/DrawnButton.h"
#include "host/api/SSCard.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/Shape.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/text/TextField.h"

namespace u {

using D = BoxChangePhom_mc;

namespace {

// The hand's hint and the hints inside the boxes share this name. Each is looked up among one
// parent's children, so clearing one row's hints leaves the others.
constexpr const char* ARROW_PLAYING = "arrowPlaying_mc";

// A small downward arrow drawn in code.
std::shared_ptr<runtime::Sprite> arrowShape(uint32_t color) {
    auto a = std::make_shared<runtime::Sprite>();
    auto& g = a->graphics();
    g.beginFill(color);
    g.moveTo(0, 0);
    g.lineTo(24, 0);
    g.lineTo(12, 18);
    g.lineTo(0, 0);
    g.endFill();
    // Otherwise the arrow would take presses meant for what lies under it.
    a->setMouseEnabled(false);
    return a;
}

std::shared_ptr<runtime::Sprite> hintArrow(double x, double y) {
    auto a = arrowShape(0x33FF66);
    a->setName(ARROW_PLAYING);
    a->setX(x);
    a->setY(y);
    return a;
}

// A card of the dialog that a press hands to its row's callback (read when pressed).
void pressable(const std::shared_ptr<BCPCard_mc>& c, runtime::ListenerGroup& listeners,
               const std::function<void(BCPCard_mc&)>& onCard) {
    c->setButtonMode(true);
    // A press on the picture or the arrow then counts as a press on the card itself.
    c->setMouseChildren(false);
    // The listener sits on the card, so a strong pointer here would make the card keep itself
    // alive. onCard is captured by reference: it has to be a member of the row that outlives the
    // listener, not a temporary.
    std::weak_ptr<BCPCard_mc> weak = c;
    listeners += c->addEventListener(runtime::MouseEvent::CLICK, [weak, &onCard](runtime::Event&) {
        if (auto self = weak.lock(); self && onCard) onCard(*self);
    });
}

// Marks each picture idle and detaches its card before the pointers are dropped. A card without a
// picture or a parent is passed over.
void release(std::vector<std::shared_ptr<BCPCard_mc>>& cards) {
    for (auto& c : cards) {
        if (c->card) c->card->setIsIdle(true);
        if (auto* p = c->parent()) p->removeChild(c);
    }
    cards.clear();
}

void addUnique(Cards& list, int id) {
    if (!PhomUtils::holds(list, id)) list.push_back(id);
}

void removeAllOf(Cards& list, int id) {
    list.erase(std::remove(list.begin(), list.end(), id), list.end());
}

}  // namespace

// --- a card ---

BCPCard_mc::BCPCard_mc(int id) : cardId(id) {
    setName(games::cardName(id));
    card = U9LaCards::getSSCard(id);
    // Without a picture the card still has its id and arrow, so the row keeps its layout and
    // selection still works.
    if (card) {
        card->setWidth(D::cardWidth);
        card->setHeight(D::cardHeight);
        addChild(card);
    }
    arrow = arrowShape(0xFFCC00);
    arrow->setY(-25);
    // Centres the 24-wide arrow: 91.5 / 2 - 12 = 33.75.
    arrow->setX(D::cardWidth / 2 - 12);
    arrow->setVisible(false);
    addChild(arrow);
}

BCPCard_mc::~BCPCard_mc() = default;

// Changes the look and the flag but not the row's selection list; clickCard() keeps the two in
// step. y is set outright, so a card has to rest at y 0 in its row.
void BCPCard_mc::setSelected(bool on) {
    isSelected = on;
    setY(on ? -15 : 0);
    arrow->setVisible(on);
}

// --- a box ---

BCPBoxPhom_mc::BCPBoxPhom_mc() = default;
BCPBoxPhom_mc::~BCPBoxPhom_mc() = default;

// Detaches the change button as well, but keeps the object and its listener for addPhom() to put
// back. The clicked flag also survives.
void BCPBoxPhom_mc::removeAll() {
    release(cards);
    while (numChildren() > 0)
        removeChildAt(0);
    box = {};
}

void BCPBoxPhom_mc::addPhom(int cardAn, const Cards& meld) {
    // Has to come before the box is set, because removeAll() empties it.
    removeAll();
    box = ChangePhomRules::Box::of(cardAn, meld);
    // Made once, since addPhom() runs again on the same box after an exchange and would otherwise
    // leave a second button behind.
    if (!changePhom_btn) {
        changePhom_btn = games::drawnButton("Đổi phỏm", 0x2E8B57, 150, 80);
        changePhom_btn->setName("BCPChange_btn");
        changePhom_btn->setVisible(false);
        listeners_ +=
            changePhom_btn->addEventListener(runtime::MouseEvent::CLICK, [this](runtime::Event&) {
                // Nothing to give back: nothing to change.
                if (!box.selectedCards.empty() && onChange) onChange();
            });
    }
    changePhom_btn->setX(30);
    changePhom_btn->setY(145);
    int k = 0;
    for (int id : meld) {
        auto c = std::make_shared<BCPCard_mc>(id);
        cards.push_back(c);
        // The eaten card stays at the left under its cover and gets no press handler, so it can't
        // be selected.
        if (id == cardAn) {
            c->setX(0);
            auto cover = std::make_shared<runtime::Shape>();
            cover->graphics().lineStyle(1, 0x000000, 0.3);
            cover->graphics().beginFill(0x000000, 0.3);
            cover->graphics().drawRoundRect(0, 0, 90, 120, 5, 5);
            cover->graphics().endFill();
            c->addChild(cover);
            c->setMouseChildren(false);
            addChild(c);
            continue;
        }
        // k counts the free cards and skips the eaten one, so they stand at 94, 120.55, 147.1 and
        // so on, wherever the eaten card is in the meld.
        const double x = D::cardWidth + 2.5 + k++ * D::spaceBetween2Cards;
        c->setX(x);
        pressable(c, listeners_, onCard);
        addChild(c);
        if (!clicked) addChild(hintArrow(x + 10, -25));
    }
    addChild(changePhom_btn);
}

void BCPBoxPhom_mc::showChange(bool on) {
    if (changePhom_btn) changePhom_btn->setVisible(on);
}

std::shared_ptr<BCPCard_mc> BCPBoxPhom_mc::getCardMCById(int id) const {
    for (const auto& c : cards)
        if (c->cardId == id) return c;
    return nullptr;
}

void BCPBoxPhom_mc::removeArrows() {
    // There is one hint per free card, all with the same name, so the lookup repeats until it
    // finds none.
    while (auto a = getChildByName(ARROW_PLAYING))
        removeChild(a);
}

// --- the hand row ---

BCPMyCards_mc::~BCPMyCards_mc() = default;

// Clears the cards and the selection but leaves listCards, which addCards() overwrites next.
void BCPMyCards_mc::removeAll() {
    release(cards);
    selectedCards.clear();
    while (numChildren() > 0)
        removeChildAt(0);
}

void BCPMyCards_mc::addCards(const Cards& hand) {
    removeAll();
    listCards = hand;
    for (size_t i = 0; i < hand.size(); ++i) {
        auto c = std::make_shared<BCPCard_mc>(hand[i]);
        // Cards overlap: the fourth starts at 3 * 26.55 = 79.65, while the first is 91.5 wide.
        c->setX(static_cast<double>(i) * D::spaceBetween2Cards);
        pressable(c, listeners_, onCard);
        cards.push_back(c);
        addChild(c);
    }
}

std::shared_ptr<BCPCard_mc> BCPMyCards_mc::getCardMCById(int id) const {
    for (const auto& c : cards)
        if (c->cardId == id) return c;
    return nullptr;
}

// --- the dialog ---

BoxChangePhom_mc::BoxChangePhom_mc(double scale) : appScale(scale) {
    setName("BoxChangePhom_mc");
    BCPBackground = std::make_shared<runtime::Sprite>();
    BCPBackground->setName("BCPBackground");
    auto& g = BCPBackground->graphics();
    g.lineStyle(3, 0xE8C25A);
    g.beginFill(0x10321F);
    g.drawRoundRect(0, 0, WIDTH, HEIGHT, 28, 28);
    g.endFill();
    // The backdrop takes the presses that miss the cards, and does nothing with them.
    listeners_ +=
        BCPBackground->addEventListener(runtime::MouseEvent::CLICK, [](runtime::Event&) {});
    addChild(BCPBackground);
    auto title = games::drawnLabel("Đổi phỏm", 28, WIDTH, 44);
    title->setY(70);
    addChild(title);
    BCPClose_btn = games::drawnButton("X", 0xB03030, 56, 56);
    BCPClose_btn->setName("BCPClose_btn");
    BCPClose_btn->setX(780);
    BCPClose_btn->setY(67);
    listeners_ += BCPClose_btn->addEventListener(runtime::MouseEvent::CLICK,
                                                 [this](runtime::Event&) { hide(); });
    addChild(BCPClose_btn);
    setScaleX(appScale);
    setScaleY(appScale);
    setVisible(false);
}

BoxChangePhom_mc::~BoxChangePhom_mc() {
    reset();
}

void BoxChangePhom_mc::reset() {
    for (auto& b : listBoxPhom) {
        b->removeAll();
        if (auto* p = b->parent()) p->removeChild(b);
    }
    listBoxPhom.clear();
    // The row object is kept until show() replaces it. The hand's hint arrow is a child of the
    // dialog, not of the row, so it stays.
    if (myCards) {
        myCards->removeAll();
        if (auto* p = myCards->parent()) p->removeChild(myCards);
    }
}

void BoxChangePhom_mc::show(const std::vector<Meld>& melds, const Cards& hand) {
    reset();
    for (size_t k = 0; k < melds.size(); ++k) {
        if (melds[k].arr.empty()) continue;
        auto box = std::make_shared<BCPBoxPhom_mc>();
        box->id = static_cast<int>(k) + 1;
        // The box owns its callbacks, so they hold it weakly; a strong pointer would be a cycle
        // that keeps the box alive after reset().
        std::weak_ptr<BCPBoxPhom_mc> weak = box;
        box->onCard = [this, weak](BCPCard_mc& card) {
            auto b = weak.lock();
            if (!b) return;
            clickCard(card, b->box.selectedCards);
            b->removeArrows();
            b->clicked = true;
        };
        box->onChange = [this, weak] {
            if (auto b = weak.lock()) onChangePhomOf(b->id);
        };
        box->addPhom(melds[k].cardAn, melds[k].arr);
        addChild(box);
        listBoxPhom.push_back(box);
    }
    // One box in the middle, two side by side; a third (left open) sits beside them.
    const double xs[] = {275, 515, 755};
    for (size_t i = 0; i < listBoxPhom.size(); ++i) {
        // The last x serves any box from the third on.
        listBoxPhom[i]->setX(listBoxPhom.size() == 1 ? 400 : xs[std::min<size_t>(i, 2)]);
        listBoxPhom[i]->setY(180);
    }
    myCards = std::make_shared<BCPMyCards_mc>();
    myCards->onCard = [this](BCPCard_mc& card) {
        clickCard(card, myCards->selectedCards);
        removeArrowPlaying();
    };
    addChild(myCards);
    handClicked = false;
    myCards->addCards(hand);
    // A hint left from an earlier show() is used again instead of being doubled.
    if (!getChildByName(ARROW_PLAYING)) addChild(hintArrow(505.95, 425.45));
    // Nine cards take 8 * 26.55 + 91.5 = 303.9, which puts the row at x 288.05. The empty case is
    // apart because size() - 1 would wrap round.
    const double rowWidth =
        hand.empty() ? 0 : static_cast<double>(hand.size() - 1) * spaceBetween2Cards + cardWidth;
    myCards->setX((WIDTH - rowWidth) / 2);
    myCards->setY(480);
    // The suggestion, selected as the player would.
    std::vector<ChangePhomRules::Box> boxes;
    // Copies the boxes before anything is selected, so the suggestion is worked out from the
    // untouched state.
    for (const auto& b : listBoxPhom)
        boxes.push_back(b->box);
    const auto s = ChangePhomRules::selectCardsCanChange(myCards->listCards, boxes);
    // The new cards start unselected, so one call to onCard selects a card, records it and removes
    // the hint. Ids with no card in the row are skipped.
    for (int id : s.hand)
        if (auto c = myCards->getCardMCById(id)) myCards->onCard(*c);
    for (size_t i = 0; i < s.boxes.size() && i < listBoxPhom.size(); ++i)
        for (int id : s.boxes[i])
            if (auto c = listBoxPhom[i]->getCardMCById(id)) listBoxPhom[i]->onCard(*c);
    // Needed when nothing was suggested, as no click has then set the buttons.
    showHideButtonChangePhom();
    setVisible(true);
}

// The toggle comes first, and its new state decides whether the id joins or leaves the list. Both
// rows share this path, so a change in either one updates the buttons of all boxes.
void BoxChangePhom_mc::clickCard(BCPCard_mc& card, Cards& selection) {
    card.setSelected(!card.isSelected);
    if (card.isSelected)
        addUnique(selection, card.cardId);
    else
        removeAllOf(selection, card.cardId);
    showHideButtonChangePhom();
}

std::pair<bool, bool> BoxChangePhom_mc::canChangePhom() const {
    const Cards hand = myCards ? myCards->selectedCards : Cards{};
    const auto allowed = [&](size_t i) {
        return i < listBoxPhom.size() && ChangePhomRules::canChangePhom(listBoxPhom[i]->box, hand);
    };
    // The second box may exchange only when there are exactly two; with three boxes just the first
    // can.
    return {allowed(0), listBoxPhom.size() == 2 && allowed(1)};
}

void BoxChangePhom_mc::showHideButtonChangePhom() {
    if (listBoxPhom.empty()) return;
    const auto [first, second] = canChangePhom();
    for (size_t i = 0; i < listBoxPhom.size(); ++i)
        listBoxPhom[i]->showChange(i == 0 ? first : i == 1 ? second : false);
}

void BoxChangePhom_mc::removeArrowPlaying() {
    handClicked = true;
    while (auto a = getChildByName(ARROW_PLAYING))
        removeChild(a);
}

void BoxChangePhom_mc::onChangePhomOf(int boxId) {
    if (listBoxPhom.empty() || boxId < 1 || boxId > 2) return;
    const auto allowed = canChangePhom();
    // Checked again at the press. A true answer also proves that the box exists, so the index
    // below is in range.
    if (!(boxId == 1 ? allowed.first : allowed.second)) return;
    processChangePhomUI(*listBoxPhom[boxId - 1]);
    hide();
}

void BoxChangePhom_mc::processChangePhomUI(BCPBoxPhom_mc& box) {
    // Worked out before any redraw, because addPhom() resets the box and addCards() clears the
    // selection that this reads.
    const auto exchange =
        ChangePhomRules::processChange(box.box, myCards->listCards, myCards->selectedCards);
    box.addPhom(exchange.cardAn, exchange.newPhom);
    myCards->addCards(exchange.myNewCards);
    box.showChange(false);
    if (onChangePhom) onChangePhom(exchange);
}

}  // namespace u
