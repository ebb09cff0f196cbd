/*
 * Turns pointer events on the hand's cards into selecting, dragging and reordering. A press starts
 * a swipe when isMyTurn, else a drag; what follows arrives from the cards or, during a drag, also
 * from the pointer area, and endDragRelease closes the drag. Cards_ holds the row, selectedCards
 * the selection and cardDrag_ the card in hand, while sprites are looked up by id. Sorting, moving
 * and removing cards end in layOut, and allowResetSelectedCard decides whether that also drops the
 * selection.
 */
#include "games/shared/table/BoxCardsOwner.h"

#include <algorithm>
#include <cmath>

#include "games/shared/table/CardNames.h"
#include "games/shared/table/CardPool.h"
#include "runtime/display/DisplayEvents.h"

namespace games {

BoxCardsOwner::BoxCardsOwner(std::shared_ptr<kit::VTSprite> box, double space, int playerNo,
                             CardPool* pool, int boBaiID, HandSettings handSettings,
                             HandHooks hooks)
    : BoxCards(std::move(box), space, boBaiID, pool),
      settings(handSettings),
      MPlayerNo(playerNo),
      hooks_(std::move(hooks)) {
    WCARD = settings.cardWidth;
    HCARD = settings.cardHeight;
}

BoxCardsOwner::~BoxCardsOwner() = default;

void BoxCardsOwner::addCard(int id) {
    auto card = takeCard(id);
    if (!card || !Box) return;
    card->setName(cardName(id));
    card->setX(totalCard * Space);
    card->setY(0);
    card->setAlpha(1);
    card->setRotation(0);
    card->setVisible(false);
    card->setWidth(settings.cardWidth);
    card->setHeight(settings.cardHeight);
    Cards_.push_back(id);
    totalCard = static_cast<int>(Cards_.size());
    auto group = std::make_unique<runtime::ListenerGroup>();
    // The listeners hold the card weakly, as they are registered on the card itself: a shared
    // pointer would let it keep itself alive.
    std::weak_ptr<Card_mc> weak = card;
    *group += card->addEventListener<runtime::MouseEvent>(runtime::MouseEvent::MOUSE_DOWN,
                                                          [this, weak](runtime::MouseEvent& e) {
                                                              if (auto c = weak.lock())
                                                                  onPress(c, e);
                                                          });
    *group += card->addEventListener<runtime::MouseEvent>(runtime::MouseEvent::MOUSE_UP,
                                                          [this, weak](runtime::MouseEvent&) {
                                                              if (auto c = weak.lock())
                                                                  onRelease(c);
                                                          });
    // Leaving the card with all it holds, not one of its pictures.
    *group += card->addEventListener<runtime::MouseEvent>(runtime::MouseEvent::ROLL_OUT,
                                                          [this, weak](runtime::MouseEvent& e) {
                                                              if (auto c = weak.lock()) onOut(c, e);
                                                          });
    // The entry keeps the listeners and also marks the sprite as a hand card for cardUnder and
    // onStageRelease.
    handlers_[card.get()] = std::move(group);
    Box->addChild(card);
}

void BoxCardsOwner::RemoveAll() {
    handlers_.clear();
    drag_.end();
    cardDrag_.reset();
    BoxCards::RemoveAll();
}

std::shared_ptr<Card_mc> BoxCardsOwner::getCardMC(int id) const {
    if (!Box) return nullptr;
    return cardNamed<Card_mc>(*Box, id);
}

bool BoxCardsOwner::isSelected(int id) const {
    return std::find(selectedCards.begin(), selectedCards.end(), id) != selectedCards.end();
}

double BoxCardsOwner::spread(size_t n) const {
    // The larger threshold is tested first, since 11 cards also pass the test for 7. With Space 60
    // and the default settings, 6 cards step 151 and 7 step 80; with Space 100, 13 cards are held
    // to 1129 / 12, about 94.
    const double step = n >= settings.fullFrom     ? Space + settings.fullExtra
                        : n >= settings.spreadFrom ? Space + settings.spreadExtra
                                                   : settings.cardWidth;
    if (n < 2) return step;
    return std::min(step, (settings.rowWidth - settings.cardWidth) / static_cast<double>(n - 1));
}

double BoxCardsOwner::selectionX() const {
    if (selectedCards.empty() || !Box) return 0;
    // This is the card selected first, not the leftmost one; adding the box's x puts its edge in
    // the coordinates of the box's parent.
    auto first = getCardMC(selectedCards.front());
    return (first ? first->x() : 0) + Box->x();
}

void BoxCardsOwner::toggle(const std::shared_ptr<Card_mc>& card) {
    if (isSelected(card->cardId)) {
        card->setY(0);
        unselectCard(card->cardId);
        return;
    }
    touched(card->cardId);
    card->setY(-settings.raise);
    selectCard(card->cardId);
}

void BoxCardsOwner::defragment2(double step) {
    // Moving out of cardDrag_ empties it before the hooks run, so a second re-lay cannot toggle
    // the same card again. The toggle lasts only while allowResetSelectedCard is off; otherwise
    // layOut lowers the card and clears the selection.
    if (auto dragged = std::move(cardDrag_)) {
        dragged->setAlpha(1);
        if (isSelected(dragged->cardId)) {
            dragged->setY(0);
            unselectCard(dragged->cardId);
        } else {
            dragged->setY(-settings.raise);
            selectCard(dragged->cardId);
        }
    }
    layOut(step);
}

void BoxCardsOwner::defragment() {
    if (auto dragged = std::move(cardDrag_)) {
        dragged->setAlpha(1);
        dragged->setY(isSelected(dragged->cardId) ? -settings.raise : 0);
    }
    layOut(Space);
}

void BoxCardsOwner::layOut(double step) {
    for (size_t i = 0; i < Cards_.size(); ++i) {
        auto card = getCardMC(Cards_[i]);
        if (!card) continue;
        if (card->alpha() < 1) card->setAlpha(1);
        card->setX(static_cast<double>(i) * step);
        if (allowResetSelectedCard) card->setY(0);
        // Adding a child again moves it to the top, so going through the row leaves each card over
        // the one before it.
        Box->addChild(card);
    }
    if (allowResetSelectedCard) selectedCards.clear();
}

void BoxCardsOwner::Sort() {
    isDescending = !isDescending;
    if (isDescending)
        std::sort(Cards_.begin(), Cards_.end(), std::greater<>());
    else
        std::sort(Cards_.begin(), Cards_.end());
    defragment();
}

void BoxCardsOwner::swapCard(const std::shared_ptr<Card_mc>& dragged,
                             const std::shared_ptr<Card_mc>& target) {
    if (moveAfter(Cards_, dragged->cardId, target->cardId)) defragment2(spread());
}

void BoxCardsOwner::selectCard(int id) {
    if (!isSelected(id)) selectedCards.push_back(id);
    if (hooks_.showUnselect) hooks_.showUnselect(true);
    if (hooks_.selectionChanged) hooks_.selectionChanged(true, selectionX());
}

void BoxCardsOwner::unselectCard(int id) {
    auto it = std::find(selectedCards.begin(), selectedCards.end(), id);
    if (it != selectedCards.end()) selectedCards.erase(it);
    if (hooks_.selectionChanged) hooks_.selectionChanged(!selectedCards.empty(), selectionX());
    if (selectedCards.empty() && hooks_.showUnselect) hooks_.showUnselect(false);
}

void BoxCardsOwner::resetCardYToZero() {
    for (int id : Cards_)
        if (auto card = getCardMC(id)) card->setY(0);
}

bool BoxCardsOwner::hasTheseCards(const std::vector<int>& ids) const {
    return std::all_of(ids.begin(), ids.end(), [this](int id) {
        return std::find(Cards_.begin(), Cards_.end(), id) != Cards_.end();
    });
}

// Pass a separate list, not Cards_ or selectedCards themselves, as the loop erases from both while
// it walks ids. An id without a sprite is skipped, and its entry in the row is left alone.
void BoxCardsOwner::removeCards(const std::vector<int>& ids) {
    for (int id : ids) {
        auto card = getCardMC(id);
        if (!card) continue;
        handlers_.erase(card.get());
        // A removed card must not stay in hand, or the re-lay in recentre would toggle it.
        if (cardDrag_ == card) cardDrag_.reset();
        card->reset();
        Box->removeChild(card);
        auto it = std::find(Cards_.begin(), Cards_.end(), id);
        if (it != Cards_.end()) Cards_.erase(it);
        auto sel = std::find(selectedCards.begin(), selectedCards.end(), id);
        if (sel != selectedCards.end()) selectedCards.erase(sel);
    }
    totalCard = static_cast<int>(Cards_.size());
    recentre();
}

void BoxCardsOwner::recentre() {
    const double step = spread();
    defragment2(step);
    if (!Cards_.empty() && Box) {
        // Seven cards at step 80 are 6 * 80 + 151 = 631 wide; with the default settings the box
        // goes to -258 + (1280 - 631) / 2 = 66.5.
        const double w = static_cast<double>(Cards_.size() - 1) * step + settings.cardWidth;
        Box->setX(settings.homeX + std::abs(settings.rowWidth - w) / 2);
    }
}

// Ending a drag this way changes no order but still toggles the card, through defragment2.
void BoxCardsOwner::stopDrag() {
    if (!cardDrag_) return;
    cardDrag_->setAlpha(1);
    defragment2(spread());
    cardDrag_.reset();
    drag_.end();
}

void BoxCardsOwner::onPress(const std::shared_ptr<Card_mc>& card, runtime::MouseEvent& e) {
    if (!takesTouches()) return;
    if (hooks_.pressed) hooks_.pressed();
    if (isMyTurn()) {
        isSwiftCard = true;
        cardDrag_.reset();
        touched(card->cardId);
        if (settings.toggleOnPress) toggle(card);
        return;
    }
    // Kept because the first move puts the card on top of the others; a tap puts it back at this
    // index.
    dragIndex_ = Box->getChildIndex(card.get());
    cardDrag_ = card;
    drag_.begin(
        *Box, *card, e, hooks_.pointerArea ? hooks_.pointerArea() : nullptr,
        [this](runtime::MouseEvent& m) { onStageMove(m); },
        [this](runtime::MouseEvent& m) { onStageRelease(m); });
}

void BoxCardsOwner::onOut(const std::shared_ptr<Card_mc>& card, const runtime::MouseEvent& e) {
    if (!isSwiftCard) return;
    // A swipe lasts while the pointer is down: one let go elsewhere ends it, and a mouse moving
    // over the hand with no button down selects nothing.
    if (!e.buttonDown) {
        isSwiftCard = false;
        return;
    }
    // The card being left toggles, not the one entered. With toggleOnPress off, a swipe from A
    // over B, let go on C, toggles A and B here and C in onRelease.
    if (takesTouches()) toggle(card);
}

void BoxCardsOwner::onRelease(const std::shared_ptr<Card_mc>& card) {
    if (!takesTouches()) return;
    if (isMyTurn()) {
        if (!settings.toggleOnPress) toggle(card);
        isSwiftCard = false;
        return;
    }
    endDragRelease(true);
}

void BoxCardsOwner::onStageMove(runtime::MouseEvent& e) {
    if (!cardDrag_) return;
    Box->addChild(cardDrag_);
    cardDrag_->setAlpha(0.7);
    const auto to = drag_.follow(*Box, e);
    cardDrag_->setX(std::clamp(to.x, 0.0, settings.dragMaxX));
    cardDrag_->setY(std::clamp(to.y, 0.0, settings.dragMaxY));
}

// Walks up from the target to the child of the box that holds it. A card with handlers closes the
// drag in its own onRelease, which looks for a swap; ending the drag here does not.
void BoxCardsOwner::onStageRelease(runtime::MouseEvent& e) {
    // A release on a hand card is that card's.
    for (auto* t = dynamic_cast<runtime::DisplayObject*>(e.target()); t; t = t->parent())
        if (t->parent() == Box.get() && handlers_.count(dynamic_cast<Card_mc*>(t))) return;
    endDragRelease(false);
}

std::shared_ptr<Card_mc> BoxCardsOwner::cardUnder(const Card_mc& dragged) const {
    const auto centre =
        Box->localToGlobal({dragged.x() + dragged.width() / 2, dragged.y() + dragged.height() / 2});
    // Goes from the top child down, so where cards overlap the uppermost is taken; the dragged
    // card usually lies on top itself and is passed over.
    for (int i = Box->numChildren() - 1; i >= 0; --i) {
        auto card = std::dynamic_pointer_cast<Card_mc>(Box->getChildAt(i));
        if (!card || card.get() == &dragged || !handlers_.count(card.get())) continue;
        if (card->hitTestPoint(centre.x, centre.y)) return card;
    }
    return nullptr;
}

void BoxCardsOwner::endDragRelease(bool byCard) {
    if (!cardDrag_) return;
    auto dragged = cardDrag_;
    if (byCard) {
        dragged->setAlpha(1);
        // Off during the re-lays below, so the heights and selection of the other cards outlast
        // the drop.
        allowResetSelectedCard = false;
        // A press without movement leaves x and y untouched, so exact equality tells a tap from a
        // drag.
        if (dragged->x() == drag_.origin().x && dragged->y() == drag_.origin().y) {
            Box->setChildIndex(dragged.get(), std::min(dragIndex_, Box->numChildren() - 1));
            cardDrag_.reset();
            toggle(dragged);
            if (settings.resetAfterTap) allowResetSelectedCard = true;
            drag_.end();
            return;
        }
        // A successful swap has already re-laid the row and let the card go; the call below then
        // finds no dragged card and toggles nothing.
        if (auto target = cardUnder(*dragged)) swapCard(dragged, target);
    }
    defragment2(spread());
    allowResetSelectedCard = true;
    drag_.end();
}

}  // namespace games
