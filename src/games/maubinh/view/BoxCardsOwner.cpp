/*
 * Runs the player's own hand under the pointer, as three boxed rows or as one row. Each card gets
 * its listeners when it is added, and a press starts the one shared drag, whose moves and release
 * come back to the handlers here. A boxed card goes through onPress, onMoveCard and onRelease, and
 * a swap reorders Cards, from which Defragment lays everything out again. A one-row card goes
 * through onDownCard, onMouseMove and onUpCard, which decides between a tap, a card taken by the
 * board and a return home. Selection in the one-row form is the card's height: y below 0 means
 * selected.
 */
#include "games/maubinh/view/BoxCardsOwner.h"

#include <algorithm>
#include <cmath>

#include "games/maubinh/rules/XapXamRule.h"
#include "games/shared/table/CardNames.h"

namespace binh {

namespace {
constexpr int SWAP_SOUND = XapXamRule::DOI_BAI;
constexpr double LIFT = 10;  // a drop target stands this much up and left of its home

// Joins the ids at places from up to but not including to. A hand that is too short gives a
// shorter or empty text: with 5 ids, the part 3 to 8 holds just the ids at places 3 and 4.
std::string joinPart(const binh::Cards& ids, size_t from, size_t to) {
    std::string out;
    for (size_t i = from; i < to && i < ids.size(); ++i) {
        if (!out.empty()) out += ",";
        out += std::to_string(ids[i]);
    }
    return out;
}
}  // namespace

IArrangeBoard::~IArrangeBoard() = default;

// One glow shape serves the whole hand and moves from card to card. Its path runs 2 outside the
// card on each side, so the line of thickness 4 ends at the card's edge instead of covering the
// picture. It is drawn at natural size because it becomes a child of the card and takes on the
// card's scale.
BoxCardsOwner::BoxCardsOwner(std::shared_ptr<runtime::Sprite> box, double space, CardPool* pool,
                             int boBaiId, OwnerHooks hooks)
    : BoxCards(std::move(box), space, pool, boBaiId), hooks_(std::move(hooks)) {
    glow_ = std::make_shared<runtime::Shape>();
    glow_->setName("glow");
    auto& g = glow_->graphics();
    g.lineStyle(4, GLOW);
    g.drawRoundRect(-2, -2, Card_mc::NATURAL_WIDTH + 4, Card_mc::NATURAL_HEIGHT + 4, 10, 10);
}

// The drag's handlers and the card listeners capture this hand, and pooled cards can outlive it,
// so both are dropped here.
BoxCardsOwner::~BoxCardsOwner() {
    drag_.end();
    handlers_.clear();
}

bool BoxCardsOwner::horizontal(const Card_mc* card) const {
    auto it = kind_.find(card);
    return it != kind_.end() && it->second;
}

// Cuts the hand's ties to a card that leaves it. The maps are keyed by raw pointer, so a stale
// entry would be taken for the card's next use, and a glow left on would travel along as the
// card's child.
void BoxCardsOwner::strip(Card_mc* card) {
    handlers_.erase(card);
    kind_.erase(card);
    if (glowCard_.lock().get() == card) showGlow(nullptr, false);
}

void BoxCardsOwner::grab(const std::shared_ptr<Card_mc>& card, runtime::MouseEvent& e,
                         games::CardDrag::Handler move, games::CardDrag::Handler up) {
    drag_.begin(*Box, *card, e, hooks_.pointerArea ? hooks_.pointerArea() : nullptr,
                std::move(move), std::move(up));
}

void BoxCardsOwner::follow(Card_mc& card, const runtime::MouseEvent& e) {
    const auto to = drag_.follow(*Box, e);
    card.setX(to.x);
    card.setY(to.y);
}

// --- the classic hand ---

std::shared_ptr<Card_mc> BoxCardsOwner::AddCard(int id, bool) {
    // The flag passed in is ignored: this form is boxed, so the card lands at PosX and PosY, which
    // become its home.
    auto card = BoxCards::AddCard(id, true);
    card->setVisible(false);
    card->orgX = card->x();
    card->orgY = card->y();
    auto group = std::make_shared<runtime::ListenerGroup>();
    // The listener is kept by the card itself, so a strong pointer here would form a cycle and the
    // card would never be released.
    std::weak_ptr<Card_mc> weak = card;
    *group += card->addEventListener<runtime::MouseEvent>(runtime::MouseEvent::MOUSE_DOWN,
                                                          [this, weak](runtime::MouseEvent& e) {
                                                              if (auto c = weak.lock())
                                                                  onPress(c, e);
                                                          });
    handlers_[card.get()] = group;
    kind_[card.get()] = false;
    return card;
}

void BoxCardsOwner::onPress(const std::shared_ptr<Card_mc>& card, runtime::MouseEvent& e) {
    // A set cardDrag means a drag is running; a second press is ignored until onRelease clears it.
    if (!isEnableArrangeCard || cardDrag) return;
    Box->addChild(card);
    isDraggingNormal = true;
    cardDrag = card;
    grab(
        card, e, [this](runtime::MouseEvent& m) { onMoveCard(m); },
        [this](runtime::MouseEvent&) { onRelease(); });
}

void BoxCardsOwner::onMoveCard(runtime::MouseEvent& e) {
    if (!cardDrag) return;
    follow(*cardDrag, e);
    // The card under the pointer, the dragged one aside, is the one a release would swap.
    std::shared_ptr<Card_mc> under;
    // Searches from the top child down, so the card drawn uppermost wins where cards overlap. With
    // homes at x 0, 30 and 60 and a width of 140, x 70 lies on all three and the last is chosen.
    // The test uses the home rather than the drawn position, since a lifted card has moved by LIFT
    // and would otherwise slip from under a pointer at its edge.
    for (int i = Box->numChildren() - 1; i >= 0 && !under; --i) {
        auto card = std::dynamic_pointer_cast<Card_mc>(Box->getChildAt(i));
        if (!card || card == cardDrag || !handlers_.count(card.get()) || !card->visible()) continue;
        const double w = WCARD, h = HCARD;
        const auto p = Box->globalToLocal({e.stageX, e.stageY});
        if (p.x >= card->orgX && p.x < card->orgX + w && p.y >= card->orgY && p.y < card->orgY + h)
            under = card;
    }
    // Every other card is set again on each move, so the former target drops home as soon as the
    // pointer leaves it.
    for (int id : Cards) {
        auto card = cardMc(id);
        if (!card || card == cardDrag) continue;
        if (card == under) {
            card->setX(card->orgX - LIFT);
            card->setY(card->orgY - LIFT);
            card->showBorder();
        } else {
            card->setX(card->orgX);
            card->setY(card->orgY);
            card->hideBorder();
        }
    }
}

void BoxCardsOwner::onRelease() {
    drag_.end();
    auto dragged = std::move(cardDrag);
    isDraggingNormal = false;
    // Arranging may have been switched off during the drag; the card then goes back to its place
    // without a swap.
    if (!dragged || !isEnableArrangeCard) {
        Defragment();
        return;
    }
    std::shared_ptr<Card_mc> target;
    for (int id : Cards) {
        auto card = cardMc(id);
        // The target is recognised by its lift alone. The exact comparison holds because
        // onMoveCard sets y with this same expression, so nothing may move or round the cards
        // between the last move and the release.
        if (card && card != dragged && card->y() == card->orgY - LIFT) {
            target = card;
            break;
        }
    }
    if (target) {
        SwapCard(dragged, target);
        dragged->hideBorder();
        target->hideBorder();
        if (hooks_.playSound) hooks_.playSound(SWAP_SOUND);
    }
    Defragment();
}

// The lasting change is the exchange of the two ids in Cards; the positions set by hand hold until
// Defragment derives them anew from that order. Swapping places 1 and 9, for instance, exchanges
// the second card of the top row with the second card of the bottom row. The arrangement is sent
// after the exchange so that the text has the new order.
void BoxCardsOwner::SwapCard(const std::shared_ptr<Card_mc>& dragged,
                             const std::shared_ptr<Card_mc>& target) {
    const int a = GetIDCard(dragged->name());
    const int b = GetIDCard(target->name());
    dragged->setX(target->orgX);
    dragged->setY(target->orgY);
    target->setX(drag_.origin().x);
    target->setY(drag_.origin().y);
    std::swap(dragged->orgX, target->orgX);
    std::swap(dragged->orgY, target->orgY);
    auto ia = std::find(Cards.begin(), Cards.end(), a);
    auto ib = std::find(Cards.begin(), Cards.end(), b);
    if (ia != Cards.end() && ib != Cards.end()) std::iter_swap(ia, ib);
    if (hooks_.sendArrangement) hooks_.sendArrangement(getListCardBinh());
    Defragment();
}

// Homes are taken over from the fresh layout, because the hit test and the lift in onMoveCard are
// measured from them.
void BoxCardsOwner::Defragment() {
    BoxCards::Defragment();
    for (int id : Cards)
        if (auto card = cardMc(id)) {
            card->orgX = card->x();
            card->orgY = card->y();
            card->hideBorder();
        }
}

// Ids 1 to 13 in order give "1,2,3-4,5,6,7,8-9,10,11,12,13". Both dashes stay when cards are
// lacking, so an empty hand gives "--".
std::string BoxCardsOwner::getListCardBinh() const {
    return joinPart(Cards, 0, 3) + "-" + joinPart(Cards, 3, 8) + "-" + joinPart(Cards, 8, 13);
}

// --- the one-row hand ---

void BoxCardsOwner::CreateBoxCardBinh() {
    if (!boxCardBinh) return;
    auto box = boxCardBinh->boardBox();
    if (!box) return;
    box->setVisible(false);
    // Index 0 keeps the board beneath the cards, and RemoveAll relies on it: the lowest child is
    // the one it spares.
    Box->addChildAt(box, 0);
}

// Only press and roll listeners sit on the card; moves and the release reach the hand through
// grab. The card stays hidden until it is shown by ShowCard or ShowAll.
std::shared_ptr<Card_mc> BoxCardsOwner::AddCardHorizontal(int id) {
    auto card = BoxCards::AddCardHorizontal(id);
    auto group = std::make_shared<runtime::ListenerGroup>();
    std::weak_ptr<Card_mc> weak = card;
    *group += card->addEventListener<runtime::MouseEvent>(runtime::MouseEvent::MOUSE_DOWN,
                                                          [this, weak](runtime::MouseEvent& e) {
                                                              if (auto c = weak.lock())
                                                                  onDownCard(c, e);
                                                          });
    *group += card->addEventListener<runtime::MouseEvent>(runtime::MouseEvent::ROLL_OVER,
                                                          [this, weak](runtime::MouseEvent&) {
                                                              if (auto c = weak.lock())
                                                                  showGlow(c, true);
                                                          });
    *group += card->addEventListener<runtime::MouseEvent>(runtime::MouseEvent::ROLL_OUT,
                                                          [this, weak](runtime::MouseEvent&) {
                                                              if (auto c = weak.lock())
                                                                  showGlow(c, false);
                                                          });
    handlers_[card.get()] = group;
    kind_[card.get()] = true;
    return card;
}

// Taking the glow off first keeps it on one card at most. Switching off clears it whichever card
// is passed, which lets strip and RemoveAll pass null.
void BoxCardsOwner::showGlow(const std::shared_ptr<Card_mc>& card, bool on) {
    if (glow_->parent()) glow_->parent()->removeChild(glow_);
    glowCard_.reset();
    if (on && card) {
        card->addChild(glow_);
        glowCard_ = card;
    }
}

void BoxCardsOwner::onDownCard(const std::shared_ptr<Card_mc>& card, runtime::MouseEvent& e) {
    if (card->isDowning) return;
    // Remembered so that onUpCard can restore the overlap order after the card was brought to the
    // top.
    card->oriIndex = Box->getChildIndex(card.get());
    card->isDowning = true;
    downCard_ = card;
    grab(
        card, e, [this](runtime::MouseEvent& m) { onMouseMove(m); },
        [this](runtime::MouseEvent&) {
            // The local copy matters: onUpCard takes its card by reference and resets downCard_,
            // which would empty that very reference.
            if (auto c = downCard_) onUpCard(c);
        });
}

void BoxCardsOwner::onMouseMove(runtime::MouseEvent& e) {
    auto card = downCard_;
    if (!card || !card->isDowning) return;
    follow(*card, e);
    // The card comes to the top only once it is DELTA or more to the side of its home, so the
    // small shake of a tap leaves the overlap alone.
    if (std::abs(card->x() - card->oriX) >= DELTA) Box->addChild(card);
    if (boxCardBinh) boxCardBinh->onOver(*card);
}

// Ends a press in one of three ways: a tap raises the card, the board takes it, or it returns
// home. The press state is cleared first, since the later steps may rebuild the whole row.
void BoxCardsOwner::onUpCard(const std::shared_ptr<Card_mc>& card) {
    if (!card || !card->isDowning) return;
    card->isDowning = false;
    drag_.end();
    downCard_.reset();
    const auto restoreIndex = [this, &card] {
        if (card->parent() == Box.get())
            Box->setChildIndex(card.get(), std::min(card->oriIndex, Box->numChildren() - 1));
    };
    // A tap is a release less than DELTA from home on both axes. A raised card at y -18 is 18 away
    // from an oriY of 0, so pressing it does not count as a tap here; it falls through to the end,
    // where it is lowered to 0 unless the board takes it.
    if (std::abs(card->x() - card->oriX) < DELTA && std::abs(card->y() - card->oriY) < DELTA) {
        if (std::abs(card->y()) < DELTA) {
            // Raising comes first because autoSelectNextCard goes on only when it finds exactly
            // one selected card.
            raise(*card);
            autoSelectNextCard(card->cardId);
        }
        card->setX(card->oriX);
        restoreIndex();
        if (hooks_.setStatusChiButtons) hooks_.setStatusChiButtons();
        return;
    }
    if (boxCardBinh && boxCardBinh->AddCard(card)) {
        // RemoveAll strips only what is still inside Box, so a card the board has moved elsewhere
        // must lose its listeners here.
        strip(card.get());
        removeCards({card->cardId});
        // removeCards builds the remaining cards anew and hidden, so they have to be shown again.
        ShowAll();
        boxCardBinh->ResetSelection();
        if (hooks_.autoSelectNextCardToChi) hooks_.autoSelectNextCardToChi();
        return;
    }
    card->setX(card->oriX);
    card->setY(card->oriY);
    restoreIndex();
    if (boxCardBinh) boxCardBinh->ResetSelection();
}

// Extends a first tap to a likely chi. With more than one card raised the player is already
// choosing, and nothing is added.
void BoxCardsOwner::autoSelectNextCard(int id) {
    if (getListSelectedCard().size() != 1) return;
    const bool bySuit = hooks_.isSorted ? hooks_.isSorted() : true;
    if (bySuit) {
        const auto group = XapXamRule::TachBai(Cards, XapXamRule::GetStyle(id));
        if (group.size() < 5) return;
        // Tries each run of five neighbours that holds the card and raises the first one IsSANH
        // accepts. In a group of 7, a card at place 5 is tested in places 1 to 5, then 2 to 6. The
        // check gets a copy, so the window stays as it was cut.
        for (size_t k = 0; k + 5 <= group.size(); ++k) {
            binh::Cards window(group.begin() + static_cast<long>(k),
                               group.begin() + static_cast<long>(k + 5));
            if (std::find(window.begin(), window.end(), id) == window.end()) continue;
            binh::Cards copy = window;
            if (XapXamRule::IsSANH(copy)) {
                selectCardsForMove(window);
                return;
            }
        }
        // Without a straight, the five cards ending at the tapped one are raised, or the first
        // five when it stands too near the front: place 5 gives 1 to 5, place 2 gives 0 to 4. The
        // upper cap matters only if the card is not in the group.
        const auto at = std::find(group.begin(), group.end(), id);
        const long p = at - group.begin();
        const long from = std::max(0L, p - 4);
        binh::Cards five(group.begin() + from,
                         group.begin() + std::min<long>(from + 5, static_cast<long>(group.size())));
        selectCardsForMove(five);
        return;
    }
    const int value = XapXamRule::GetCard(id);
    binh::Cards same;
    for (int c : Cards)
        if (XapXamRule::GetCard(c) == value) same.push_back(c);
    selectCardsForMove(same);
}

// Reads the selection from the height, not from isSelected, so any code that sets y also changes
// the selection. The ids come in hand order.
binh::Cards BoxCardsOwner::getListSelectedCard() const {
    binh::Cards out;
    for (int id : Cards)
        if (auto card = cardMc(id); card && card->y() < 0) out.push_back(id);
    return out;
}

std::vector<std::shared_ptr<Card_mc>> BoxCardsOwner::getListSelectedCardMc() const {
    std::vector<std::shared_ptr<Card_mc>> out;
    for (int id : Cards)
        if (auto card = cardMc(id); card && card->y() < 0) out.push_back(card);
    return out;
}

// Needs y to be exactly 0: a card dragged below the row is in neither this list nor the selected
// one.
binh::Cards BoxCardsOwner::getListUnSelectedCard() const {
    binh::Cards out;
    for (int id : Cards)
        if (auto card = cardMc(id); card && card->y() == 0) out.push_back(id);
    return out;
}

void BoxCardsOwner::resetSelectedCards() {
    for (int id : Cards)
        if (auto card = cardMc(id)) card->setY(0);
}

// Ids without a card in the hand are skipped, and a card already raised stays at the same height.
void BoxCardsOwner::selectCardsForMove(const binh::Cards& ids) {
    for (int id : ids)
        if (auto card = cardMc(id)) raise(*card);
}

void BoxCardsOwner::selectAll() {
    selectCardsForMove(Cards);
}

// Rebuilds the row instead of closing the gap. The kept cards come back hidden, unselected and at
// even steps, so the caller must show them, and the suit gaps return only with
// defragmentHorizontal.
void BoxCardsOwner::removeCards(const binh::Cards& ids) {
    binh::Cards kept;
    for (int id : Cards)
        if (std::find(ids.begin(), ids.end(), id) == ids.end()) kept.push_back(id);
    RemoveAll();
    AddCardsHorizontal(kept);
}

void BoxCardsOwner::RemoveAll() {
    Cards.clear();
    drag_.end();
    downCard_.reset();
    cardDrag.reset();
    showGlow(nullptr, false);
    const auto drop = [this](const std::shared_ptr<runtime::DisplayObject>& child) {
        auto* card = dynamic_cast<Card_mc*>(child.get());
        if (card) {
            card->reset();
            strip(card);
        }
        Box->removeChild(child);
    };
    // Takes children from the top and stops at the lowest, which may be the board's box; that one
    // goes only if its name reads as a card.
    while (Box && Box->numChildren() > 1)
        drop(Box->getChildAt(Box->numChildren() - 1));
    TotalCard = 0;
    if (Box && Box->numChildren() == 1) {
        auto lowest = Box->getChildAt(0);
        if (games::cardIdOf(lowest->name()) >= 0) drop(lowest);
    }
}

// Lays the row out from the order of Cards, which ends any drag and lowers selected cards. The chi
// buttons are refreshed after that, so they see the cleared selection.
void BoxCardsOwner::defragmentHorizontal() {
    for (size_t i = 0; i < Cards.size(); ++i) {
        auto card = cardMc(Cards[i]);
        if (!card) continue;
        card->setX(static_cast<double>(i) * BMSpace);
        card->setY(0);
        card->oriX = card->x();
        card->isSelected = false;
        card->isDowning = false;
        Box->addChild(card);
    }
    drag_.end();
    downCard_.reset();
    if (hooks_.setStatusChiButtons) hooks_.setStatusChiButtons();
    if (!(hooks_.isSorted ? hooks_.isSorted() : true)) return;
    const auto has = [this](int suit) {
        return std::any_of(Cards.begin(), Cards.end(),
                           [suit](int id) { return XapXamRule::GetStyle(id) == suit; });
    };
    // Opens a gap between suits, 8 more for each suit present. With _CO in the hand its cards stay
    // put and the next suits move by 5, 13 and 21; without it the first suit present moves by -3
    // and the next by 5. oriX follows, or a tap would put the card back at its unshifted place.
    double offset = -8;
    if (has(XapXamRule::_CO)) offset = 0;
    for (int suit : {XapXamRule::_RO, XapXamRule::_CHUON, XapXamRule::_BICH}) {
        if (!has(suit)) continue;
        offset += 8;
        for (int id : Cards)
            if (XapXamRule::GetStyle(id) == suit)
                if (auto card = cardMc(id)) {
                    card->setX(card->x() + offset - 3);
                    card->oriX = card->x();
                }
    }
}

}  // namespace binh
