/*
 * Runs the local player's hand: a press selects cards on the player's own turn and starts a
 * reordering drag at other times. Cards_ holds the order and the sprites follow it, so an
 * operation edits Cards_ and then calls Defragment, which refits the spacing, restacks the sprites
 * and drops selection and drag. Presses from the mouse and from code meet in toggle, which leads
 * to SelectCard or UnSelectCard; these keep SelectedCards and the cards' isSelected flags in step
 * and notify the table. Turn, phase and end of game are read from the shared board at each call.
 */
#include "games/phom/view/BoxCardsOwner.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "games/phom/rules/PhomUtils.h"
#include "games/phom/rules/U9LaBoardModel.h"
#include "games/phom/rules/U9LaConstants.h"
#include "games/phom/rules/U9LaRule.h"
#include "games/phom/view/Card_mc.h"
#include "runtime/display/ClipLibrary.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"

namespace u {

namespace {

// The container restacked in one pass: what is not one of the cards below, in its order, then
// the cards in the order given (each a child of the container, none twice).
void restack(runtime::DisplayObjectContainer& box,
             const std::vector<std::shared_ptr<Card_mc>>& cards) {
    const int n = box.numChildren();
    std::vector<const runtime::DisplayObject*> now(static_cast<size_t>(n));
    std::unordered_map<const runtime::DisplayObject*, int> at;
    for (int i = 0; i < n; ++i) {
        now[static_cast<size_t>(i)] = box.getChildAt(i).get();
        at[now[static_cast<size_t>(i)]] = i;
    }
    std::unordered_set<const runtime::DisplayObject*> inHand;
    for (const auto& card : cards)
        if (card) inHand.insert(card.get());
    std::vector<const runtime::DisplayObject*> want;
    want.reserve(static_cast<size_t>(n));
    for (const auto* child : now)
        if (!inHand.count(child)) want.push_back(child);
    for (const auto& card : cards)
        if (card) want.push_back(card.get());
    // Each swap settles place i for good, so one pass is enough. From A, B, C to C, A, B: swapping
    // places 0 and 2 gives C, B, A, then swapping 1 and 2 gives C, A, B.
    for (int i = 0; i < n && i < static_cast<int>(want.size()); ++i) {
        const auto* w = want[static_cast<size_t>(i)];
        const int j = at[w];
        if (j == i) continue;
        box.swapChildrenAt(i, j);
        const auto* moved = now[static_cast<size_t>(i)];
        // now and at mirror the container after the swap. Later steps look up the displaced child
        // through them, so both children's entries must be updated.
        now[static_cast<size_t>(j)] = moved;
        at[moved] = j;
        now[static_cast<size_t>(i)] = w;
        at[w] = i;
    }
}

}  // namespace

BoxCardsOwner::BoxCardsOwner(std::shared_ptr<kit::VTSprite> box, double space, int playerNo,
                             std::shared_ptr<const SeatParts> parts)
    : BoxCards(std::move(box), space, std::move(parts)), MPlayerNo(playerNo) {}

BoxCardsOwner::~BoxCardsOwner() = default;

bool BoxCardsOwner::myTurn() const {
    return parts_ && parts_->board && parts_->playerNo() == parts_->board->currentPlayer;
}

bool BoxCardsOwner::ended() const {
    // A hand without a table or board counts as ended, so presses on it do nothing.
    return !parts_ || !parts_->board || parts_->board->isEndGame;
}

int BoxCardsOwner::nextAction() const {
    return parts_ && parts_->board ? parts_->board->nextAction : 0;
}

void BoxCardsOwner::selectionChanged() {
    if (parts_ && parts_->hand.selectionChanged) parts_->hand.selectionChanged(firstSelectedX());
}

void BoxCardsOwner::attach(const std::shared_ptr<Card_mc>& card) {
    auto group = std::make_unique<runtime::ListenerGroup>();
    // The listeners hold the card weakly, so a card does not keep itself alive through its own
    // handlers.
    std::weak_ptr<Card_mc> weak = card;
    *group += card->addEventListener<runtime::MouseEvent>(runtime::MouseEvent::MOUSE_DOWN,
                                                          [this, weak](runtime::MouseEvent& e) {
                                                              if (auto c = weak.lock())
                                                                  OnPress(c, e);
                                                          });
    *group += card->addEventListener<runtime::MouseEvent>(runtime::MouseEvent::MOUSE_UP,
                                                          [this, weak](runtime::MouseEvent& e) {
                                                              if (auto c = weak.lock())
                                                                  OnRelease(c, e);
                                                          });
    *group += card->addEventListener<runtime::MouseEvent>(runtime::MouseEvent::ROLL_OVER,
                                                          [this, weak](runtime::MouseEvent&) {
                                                              if (auto c = weak.lock()) OnOver(c);
                                                          });
    *group += card->addEventListener<runtime::MouseEvent>(runtime::MouseEvent::ROLL_OUT,
                                                          [this, weak](runtime::MouseEvent&) {
                                                              if (auto c = weak.lock()) OnOut(c);
                                                          });
    // The entry also marks the sprite as a card of this hand: endDrag accepts a drop target only
    // if it is found here.
    handlers_[card.get()] = std::move(group);
}

void BoxCardsOwner::detach(Card_mc* card) {
    // Has to happen before the sprite goes back to the pool, or its next user would inherit this
    // hand's listeners.
    handlers_.erase(card);
    card->hideGlow();
}

void BoxCardsOwner::OnOver(const std::shared_ptr<Card_mc>& card) {
    card->showGlow();
}

void BoxCardsOwner::OnOut(const std::shared_ptr<Card_mc>& card) {
    card->hideGlow();
}

double BoxCardsOwner::fittedSpace(size_t cards) const {
    // A single card, or a hand not yet on a stage, has nothing to fit and takes the widest step.
    if (cards <= 1 || !parts_ || !Box->stage()) return U9LaConstants::MSpace;
    const auto left = Box->localToGlobal({0, 0});
    // Stage length of one local unit, which turns the stage distance to the right edge into the
    // row's own units. The negated test below also catches a NaN.
    const double unit = Box->localToGlobal({1, 0}).x - left.x;
    if (!(unit > 0)) return U9LaConstants::MSpace;
    // The last card needs its full width, the others one step each. With 1000 local units to the
    // edge and WCARD 116, 884 remain; 14 cards then get 884 / 13 = 68 each, unless MSpace is
    // smaller.
    const double room = (parts_->scale.x(RIGHT_EDGE) - left.x) / unit - WCARD;
    return std::clamp(room / static_cast<double>(cards - 1), 1.0,
                      static_cast<double>(U9LaConstants::MSpace));
}

void BoxCardsOwner::fit(size_t cards) {
    const double space = fittedSpace(cards);
    if (space == Space) return;
    Space = space;
    const auto shown = cardsInOrder();
    // The dragged card is passed over because it follows the pointer, not the row.
    for (size_t i = 0; i < shown.size(); ++i)
        if (const auto& card = shown[i]; card && card != cardDrag)
            card->setX(static_cast<double>(i) * Space);
    // The waiting clip stands one step after the last card, so it moves with the spacing too.
    if (cardWaiting_ && cardWaiting_->parent() == Box.get()) cardWaiting_->setX(TotalCard * Space);
}

void BoxCardsOwner::addCard(int id) {
    // Spacing is settled for the new count first, since place reads Space to position the card.
    fit(Cards_.size() + 1);
    addAtSpace(id);
}

void BoxCardsOwner::AddCards(const Cards& ids) {
    // Fitted once for the final count, so the cards land in their places without a new layout for
    // each.
    fit(Cards_.size() + ids.size());
    for (int id : ids)
        addAtSpace(id);
}

void BoxCardsOwner::addAtSpace(int id) {
    attach(place(id));
}

void BoxCardsOwner::RemoveCard(int id) {
    auto card = cardOf(id);
    if (!card) return;
    // A drag of this very card ends here; otherwise the pointer would go on moving a sprite that
    // has gone back to the pool.
    if (card == cardDrag) cardDrag.reset();
    detach(card.get());
    BoxCards::RemoveCard(id);
    Defragment();
}

void BoxCardsOwner::RemoveCards(const Cards& ids) {
    for (int id : ids)
        if (auto card = cardOf(id)) {
            if (card == cardDrag) cardDrag.reset();
            detach(card.get());
            BoxCards::RemoveCard(id);
        }
    // One layout after all removals. It runs even if none of the ids was held, so the selection is
    // cleared in that case too.
    Defragment();
}

void BoxCardsOwner::RemoveAll() {
    // Drag and listeners go first, while the sprites are still this hand's; the base then resets
    // them and empties the row.
    drag_.end();
    handlers_.clear();
    cardDrag.reset();
    SelectedCards.clear();
    BoxCards::RemoveAll();
}

void BoxCardsOwner::HideCards() {
    for (const auto& card : cardsInOrder())
        if (card) card->setVisible(false);
}

void BoxCardsOwner::Defragment() {
    // Cleared before fit, which would otherwise pass over the dragged card.
    cardDrag.reset();
    drag_.end();
    fit(Cards_.size());
    // One walk to find the cards and one pass to stack them: linear in the hand.
    const auto cards = cardsInOrder();
    for (size_t i = 0; i < cards.size(); ++i) {
        const auto& card = cards[i];
        if (!card) continue;
        card->setAlpha(1);
        card->setX(static_cast<double>(i) * Space);
        card->setY(0);
        card->isSelected = false;
        card->hideAllEffect();
    }
    // Anything in the container that is not a hand card, such as the waiting clip, ends up beneath
    // the cards.
    restack(*Box, cards);
    // The flags were lowered above, so the list has to be emptied with them. The selectionChanged
    // callback is not called here.
    SelectedCards.clear();
}

void BoxCardsOwner::Sort() {
    // The current order decides the next one, so repeated calls alternate: a hand in descending
    // ids is grouped by suit, and one in another order becomes descending.
    const bool descending = std::is_sorted(Cards_.begin(), Cards_.end(), std::greater<>());
    if (descending)
        Cards_ = U9LaRule::sortStyle(Cards_);
    else
        std::sort(Cards_.begin(), Cards_.end(), std::greater<>());
    Defragment();
}

double BoxCardsOwner::firstSelectedX() const {
    // The card selected first, not the leftmost one. An empty selection gives 0, the same value as
    // a card at the row's start.
    return SelectedCards.empty() ? 0 : getCardX(SelectedCards.front());
}

void BoxCardsOwner::SelectCard(const std::shared_ptr<Card_mc>& card) {
    const int id = GetIDCard(card->name());
    // Recorded before the size test below, so that test sees 1 for the first card selected.
    SelectedCards.push_back(id);
    card->isSelected = true;
    if (parts_) parts_->sound(U9LaConstants::SOUND_TOUCH_CARD);
    selectionChanged();
    card->setY(card->y() - UpSpace);
    const int action = nextAction();
    if (action == U9LaConstants::EAT_OR_GET || action == U9LaConstants::DOWN_CARD) {
        card->showHighLightCardChoice();
    } else if (action == U9LaConstants::HA_PHOM) {
        card->showArrow();
        // The cards raised by the automatic choice come back through this method with a size above
        // 1, so it does not start again for each of them.
        if (SelectedCards.size() == 1 && AutoSelectOtherCard) autoSelectOtherCardsInPhom(id);
    } else if (action == U9LaConstants::GUI_NOI) {
        card->showArrow();
    }
    // The row is brought to the front of its parent, so its siblings there do not cover the raised
    // card.
    if (auto* seat = Box->parent()) seat->setChildIndex(Box.get(), seat->numChildren() - 1);
}

void BoxCardsOwner::UnSelectCard(const std::shared_ptr<Card_mc>& card) {
    const int id = GetIDCard(card->name());
    if (auto it = std::find(SelectedCards.begin(), SelectedCards.end(), id);
        it != SelectedCards.end())
        SelectedCards.erase(it);
    card->isSelected = false;
    if (parts_) parts_->sound(U9LaConstants::SOUND_TOUCH_CARD);
    selectionChanged();
    // Back to the row's line whatever the height was, so repeated selecting cannot add up an
    // offset.
    card->setY(0);
    const int action = nextAction();
    if (action == U9LaConstants::EAT_OR_GET || action == U9LaConstants::DOWN_CARD ||
        action == U9LaConstants::HA_PHOM || action == U9LaConstants::GUI_NOI)
        card->hideAllEffect();
}

void BoxCardsOwner::toggle(const std::shared_ptr<Card_mc>& card) {
    if (card->isSelected)
        UnSelectCard(card);
    else
        SelectCard(card);
}

void BoxCardsOwner::OnPress(const std::shared_ptr<Card_mc>& card, runtime::MouseEvent& e) {
    if (ended()) return;
    if (myTurn()) {
        // On the player's own turn a press toggles and does not drag; a drag begun before the turn
        // came is dropped.
        cardDrag.reset();
        toggle(card);
        return;
    }
    // A drag to reorder.
    Box->addChild(card);
    cardDrag = card;
    card->setAlpha(0.7);
    // Move and release are followed on the stage, so the drag goes on when the pointer leaves the
    // card.
    drag_.begin(
        *Box, *card, e, Box->stage(), [this](runtime::MouseEvent& m) { onStageMove(m); },
        [this](runtime::MouseEvent& m) { onStageRelease(m); });
}

void BoxCardsOwner::onStageMove(runtime::MouseEvent& e) {
    if (!cardDrag) return;
    const auto to = drag_.follow(*Box, e);
    const auto& a = DRAG_AREA;
    cardDrag->setX(std::clamp(to.x, a.x, a.x + a.width));
    cardDrag->setY(std::clamp(to.y, a.y, a.y + a.height));
}

void BoxCardsOwner::OnRelease(const std::shared_ptr<Card_mc>&, runtime::MouseEvent& e) {
    if (myTurn() || !cardDrag) return;
    endDrag({e.stageX, e.stageY});
}

void BoxCardsOwner::onStageRelease(runtime::MouseEvent& e) {
    // One release can reach both the card and the stage. The first handler to run ends the drag
    // and Defragment clears cardDrag, so the second returns here.
    if (myTurn() || !cardDrag) return;
    endDrag({e.stageX, e.stageY});
}

void BoxCardsOwner::endDrag(runtime::Point stagePoint) {
    // An own reference, because Defragment clears cardDrag before this method is done.
    auto dragged = cardDrag;
    drag_.end();
    dragged->setAlpha(1);
    // What lies under the pointer besides the dragged card.
    int target = -1;
    if (auto* stage = Box->stage()) {
        // The dragged card lies on top under the pointer and would be hit itself, so it is hidden
        // for the length of the test.
        dragged->setVisible(false);
        auto* hit = stage->pointerTargetAt(stagePoint);
        dragged->setVisible(true);
        // The hit may be a part inside a card, so the walk climbs until it meets a card directly
        // in this row.
        for (auto* t = dynamic_cast<runtime::DisplayObject*>(hit); t; t = t->parent())
            if (auto* card = dynamic_cast<Card_mc*>(t); card && t->parent() == Box.get()) {
                if (handlers_.count(card)) target = GetIDCard(card->name());
                break;
            }
    }
    const int id = GetIDCard(dragged->name());
    if (target >= 0 && target != id)
        SwapCard(id, target);
    else
        Defragment();
}

void BoxCardsOwner::SwapCard(int dragged, int target) {
    // Changes just the list of ids; Defragment then brings the sprites into line with it.
    games::moveAfter(Cards_, dragged, target);
    Defragment();
}

void BoxCardsOwner::stopDrag() {
    if (!cardDrag) return;
    cardDrag->setX(drag_.origin().x);
    cardDrag->setY(drag_.origin().y);
    // Cards_ is untouched during a drag, so laying the row out again returns the card to its old
    // place.
    Defragment();
}

void BoxCardsOwner::pressCard(int id) {
    auto card = cardOf(id);
    if (!card || ended()) return;
    if (myTurn()) {
        cardDrag.reset();
        toggle(card);
    } else if (card->isSelected) {
        UnSelectCard(card);
    }
}

void BoxCardsOwner::putDownSelected() {
    // A copy, since each press erases its card from SelectedCards while the loop runs.
    const Cards selected = SelectedCards;
    for (int id : selected)
        pressCard(id);
}

void BoxCardsOwner::highlightCards(const Cards& ids) {
    for (int id : ids)
        if (auto card = cardOf(id)) card->showArrow();
}

void BoxCardsOwner::autoSelectOtherCardsInPhom(int id) {
    std::vector<Phom> candidates = U9LaRule::GetListPhom(Cards_);
    // The finders sort what they are given, and Cards_ is the order on screen, so they get copies.
    Cards forSets = Cards_, forFours = Cards_;
    const auto sets = U9LaRule::GetBas(forSets);
    const auto fours = U9LaRule::GetTuQuys(forFours);
    for (size_t k = 0; k < 3; ++k) {
        if (k < sets.size()) candidates.push_back(sets[k]);
        if (k < fours.size()) candidates.push_back(fours[k]);
    }
    // Every candidate with the card is raised, not just the first: a card shared by a run and a
    // set brings up both.
    for (const auto& meld : candidates) {
        if (!PhomUtils::holds(meld.listCards(), id)) continue;
        for (int c : meld.listCards())
            if (auto card = cardOf(c); card && !card->isSelected) pressCard(c);
    }
    for (int c : SelectedCards)
        if (auto card = cardOf(c)) card->showArrow();
}

void BoxCardsOwner::highlightCardCanAnPhom(int discard) {
    Cards all = Cards_;
    all.push_back(discard);
    PhomUtils::sortDesc(all);
    // Narrowed to the discard's suit, because other suits' ids in between would break up the
    // neighbours 4 apart.
    const auto runs = U9LaRule::GetDAYs2(U9LaRule::TachBai(all, U9LaRule::getStyle(discard)));
    const Phom* chosen = nullptr;
    // Of the runs through the discard, the one with the highest top card wins. Discard 20 with 28,
    // 24, 16 and 12 in hand gives three windows, and 28, 24, 20 is chosen.
    for (const auto& run : runs)
        if (PhomUtils::holds(run.listCards(), discard) &&
            (!chosen || run.listCards().front() > chosen->listCards().front()))
            chosen = &run;
    Cards forSets = all;
    const auto sets = U9LaRule::GetBas(forSets);
    // A set is considered when no run fits; of several sets with the discard, the last one found
    // is taken.
    if (!chosen)
        for (const auto& set : sets)
            if (PhomUtils::holds(set.listCards(), discard)) chosen = &set;
    if (!chosen) return;
    Cards distinct = chosen->listCards();
    // Each id once, as a second press would lower the card again. The discard is in the meld too,
    // but pressCard ignores an id without a sprite in the hand.
    distinct = U9LaRule::DeleteCardSimilar(distinct);
    // With the automatic choice on, the first press could raise the rest of the meld, and the
    // presses that follow would lower it.
    AutoSelectOtherCard = false;
    for (int c : distinct)
        pressCard(c);
    AutoSelectOtherCard = true;
}

void BoxCardsOwner::autoSelectCardToGuiNoi() {
    if (!parts_ || !parts_->board) return;
    const auto* me = parts_->board->getUserByPlayerNo(parts_->playerNo());
    if (!me || me->listCardsCanGuiNoi.empty()) return;
    const Cards hand = Cards_;
    for (int c : hand)
        for (const auto& entry : me->listCardsCanGuiNoi)
            if (PhomUtils::holds(entry.listCards(), c)) {
                pressCard(c);
                // One press per card: a card that fits two melds would be lowered again by the
                // second.
                break;
            }
    if (parts_->hand.sendOffered) parts_->hand.sendOffered();
}

const std::shared_ptr<runtime::MovieClip>& BoxCardsOwner::cardWaiting() {
    if (!cardWaiting_) {
        // Made on first use and then kept. It ignores the mouse, so it takes no presses meant for
        // the cards.
        cardWaiting_ = runtime::ClipLibrary::createOrEmpty("cardWaiting_mc");
        cardWaiting_->setName("cardWaiting_mc");
        cardWaiting_->setMouseEnabled(false);
        cardWaiting_->setMouseChildren(false);
    }
    return cardWaiting_;
}

void BoxCardsOwner::addCardWaiting() {
    auto& waiting = cardWaiting();
    if (waiting->parent() == Box.get()) return;
    // Fitted as if the awaited card were already there, so the cards do not shift when it arrives.
    fit(Cards_.size() + 1);
    waiting->setX(TotalCard * Space);
    waiting->setVisible(false);
    Box->addChild(waiting);
}

void BoxCardsOwner::ShowCardWaiting() {
    cardWaiting()->setVisible(true);
}

void BoxCardsOwner::ReplaceCardWaiting(int id) {
    auto& waiting = cardWaiting();
    if (waiting->parent() == Box.get()) Box->removeChild(waiting);
    waiting->setVisible(false);
    // AddCard leads to this class's addCard, so the drawn card takes the clip's place in the row
    // and gets its listeners.
    AddCard(id);
    if (parts_ && parts_->hand.cardDrawn) parts_->hand.cardDrawn();
    Defragment();
}

bool BoxCardsOwner::checkExitsCard(int id) const {
    // Asks the list of ids, whereas haveCard asks for a sprite.
    return PhomUtils::holds(Cards_, id);
}

double BoxCardsOwner::AutoSpace() const {
    if (Cards_.size() <= 1) return Space;
    const double s = parts_ ? parts_->scale.appScale() : 1;
    // The own seat panel: the one holding the seat view of this hand.
    const auto* seat = Box->parent();
    const auto* panel = seat ? seat->parent() : nullptr;
    const double panelX = panel ? panel->x() : 0;
    const double a = 1280 - panelX - Box->x() - 100 * s;
    // The remaining width is shared among the steps, at most 137 each. With scale 1, panel at 0
    // and Box at 100, a is 1080: nine cards get 943 / 8 = 117.875, while five would get 235.75 and
    // are held to 137.
    return std::min((a - 137 / s) / static_cast<double>(Cards_.size() - 1), 137.0);
}

}  // namespace u
