/*
 * Keeps a row of cards as two parallel things: the ids in Cards_, counted by TotalCard, and the
 * sprites in Box, which are found by the name of their id. The adding methods take a sprite from
 * the pool, set its place from TotalCard and Space, and record the id; the removing ones reset the
 * sprite before it leaves the container. In a face-down hand the two sides differ on purpose,
 * since it can hold more ids than sprites. Layout methods move or restack sprites and leave Cards_
 * as it is.
 */
#include "games/phom/view/BoxCards.h"

#include <algorithm>
#include <deque>
#include <limits>
#include <unordered_map>

#include "games/phom/rules/U9LaRule.h"
#include "games/phom/view/Card_mc.h"
#include "games/phom/view/NumberStyleController.h"
#include "games/phom/view/UserSeat_mc.h"
#include "games/shared/table/CardNames.h"
#include "host/api/SSCard.h"
#include "runtime/display/MovieClip.h"

namespace u {

BoxCards::BoxCards(std::shared_ptr<kit::VTSprite> box, double space,
                   std::shared_ptr<const SeatParts> parts)
    : games::BoxCards(std::move(box), space, 1, nullptr), parts_(std::move(parts)) {
    WCARD = 116;
    HCARD = 121;
    // Each card of the deck once, and a face-down hand counts without drawing.
    maxCards = std::numeric_limits<size_t>::max();
}

BoxCards::~BoxCards() = default;

void sizeCard(Card_mc& card, double w, double h) {
    if (!card.bg) return;
    card.bg->setWidth(w);
    card.bg->setHeight(h);
}

std::shared_ptr<Card_mc> rowCard(CardPool* pool, int id, double w, double h) {
    auto card = cardFrom(pool, id);
    // The name is the link from id to sprite: cardOf, cardsInOrder and the removals depend on it.
    card->setName(games::cardName(id));
    sizeCard(*card, w, h);
    card->hideAllEffect();
    card->setVisible(true);
    return card;
}

std::shared_ptr<Card_mc> BoxCards::takeRowCard(int id) {
    auto card = rowCard(parts_.get(), id, WCARD, HCARD);
    // A dragged card is made translucent, so opacity and angle are set again on each card taken.
    card->setAlpha(1);
    card->setRotation(0);
    return card;
}

std::vector<std::shared_ptr<Card_mc>> BoxCards::cardsInOrder() const {
    // A queue per id lets repeated ids pair off with their sprites. For ids 52, 52, 9 and a single
    // sprite of 52, the result is that sprite, null, then the sprite of 9.
    std::unordered_map<int, std::deque<std::shared_ptr<Card_mc>>> byId;
    for (int i = 0; Box && i < Box->numChildren(); ++i)
        if (auto card = std::dynamic_pointer_cast<Card_mc>(Box->getChildAt(i)))
            byId[GetIDCard(card->name())].push_back(std::move(card));
    std::vector<std::shared_ptr<Card_mc>> out;
    out.reserve(Cards_.size());
    for (int id : Cards_) {
        auto it = byId.find(id);
        if (it == byId.end() || it->second.empty()) {
            out.push_back(nullptr);
            continue;
        }
        out.push_back(std::move(it->second.front()));
        it->second.pop_front();
    }
    return out;
}

std::shared_ptr<Card_mc> BoxCards::cardOf(int id) const {
    return Box ? Box->getChildByName<Card_mc>(games::cardName(id)) : nullptr;
}

void BoxCards::addCard(int id) {
    place(id);
}

std::shared_ptr<Card_mc> BoxCards::place(int id) {
    auto card = takeRowCard(id);
    // The place is computed before the count grows: the first card lands at 0, the third at 2 *
    // Space.
    card->setX(TotalCard * Space);
    card->setY(0);
    Cards_.push_back(id);
    ++TotalCard;
    Box->addChild(card);
    return card;
}

void BoxCards::showCount(int n) const {
    auto* seat = Box ? dynamic_cast<UserSeat_mc*>(Box->parent()) : nullptr;
    if (seat) NumberStyleController::showNumberOf(*seat->NumberMovie(), n);
}

void BoxCards::hideCount() const {
    auto* seat = Box ? dynamic_cast<UserSeat_mc*>(Box->parent()) : nullptr;
    if (seat) seat->NumberMovie()->setVisible(false);
}

void BoxCards::AddCardOnHandForMobile(int id) {
    Cards_.push_back(id);
    ++TotalCard;
    showCount(TotalCard);
    // The count already includes this card. Nine cards leave nine ids, three sprites and the
    // number 9 on the digits.
    if (TotalCard > 3) return;
    auto card = takeRowCard(id);
    card->setX((TotalCard - 1) * Space);
    card->setY(0);
    Box->addChildAt(card, 0);
}

void BoxCards::AddCardsForMobile(const Cards& ids) {
    for (int id : ids)
        AddCardOnHandForMobile(id);
}

void BoxCards::AddDownCard(int id, bool highlight) {
    auto card = takeRowCard(id);
    card->setMouseChildren(false);
    card->setX(TotalCard * Space);
    // The newest discard stays enlarged until removeHighlightLastCard is called. That method works
    // on the last id of Cards_, so it has to run before the next discard is added.
    if (highlight) {
        sizeCard(*card, WCARD + 10, HCARD + 14);
        card->setY(-14);
        card->showHightLightCardDown();
    } else {
        card->setY(0);
    }
    Cards_.push_back(id);
    ++TotalCard;
    Box->addChild(card);
}

void BoxCards::AddBaiXoe(const Cards& ids, int seatIndex) {
    RemoveAll();
    int k = 0;
    for (int id : ids) {
        // The sprite is named for the back while cardId and Cards_ carry the hidden id, so the
        // name does not give the card away.
        auto card = takeRowCard(U9LaRule::getSSCardId(-1));
        card->cardId = id;
        card->setX(k++ * Space);
        card->setY(0);
        Cards_.push_back(id);
        ++TotalCard;
        if (seatIndex == 2 || seatIndex == 4)
            Box->addChildAt(card, 0);
        else
            Box->addChild(card);
    }
}

void BoxCards::removeHighlightLastCard() {
    if (Cards_.empty()) return;
    if (auto card = cardOf(Cards_.back())) {
        card->setY(0);
        sizeCard(*card, WCARD, HCARD);
        card->hideAllEffect();
    }
}

void BoxCards::RemoveCard(int id) {
    auto card = cardOf(id);
    // Without a sprite of that id the row stays unchanged, ids and count included.
    if (!card) return;
    card->reset();
    Box->removeChild(card);
    const auto end = Cards_.begin() + std::min<long>(TotalCard, static_cast<long>(Cards_.size()));
    if (auto it = std::find(Cards_.begin(), end, id); it != end) {
        Cards_.erase(it);
        --TotalCard;
    }
}

int BoxCards::RemoveLast() {
    if (Cards_.empty()) return -1;
    const int id = Cards_.back();
    Cards_.pop_back();
    if (Box->numChildren() > 0) {
        // Takes the topmost child, which is the card of the last id as long as the row is stacked
        // in the order of Cards_, as place and AddDownCard leave it.
        auto top = Box->getChildAt(Box->numChildren() - 1);
        if (auto card = std::dynamic_pointer_cast<Card_mc>(top)) card->reset();
        Box->removeChild(top);
    }
    --TotalCard;
    return id;
}

int BoxCards::RemoveLastForMobile() {
    if (Cards_.empty()) return -1;
    const int id = Cards_.back();
    Cards_.pop_back();
    --TotalCard;
    // While cards remain, just the digits change; at zero they are hidden and the backs are
    // cleared.
    if (TotalCard > 0) {
        showCount(TotalCard);
    } else {
        hideCount();
        RemoveAll();
    }
    return id;
}

void BoxCards::RemoveAll() {
    // Freed to the pool, bottom up, as they leave.
    for (int i = 0; Box && i < Box->numChildren(); ++i)
        if (auto card = std::dynamic_pointer_cast<Card_mc>(Box->getChildAt(i))) card->reset();
    games::BoxCards::RemoveAll();
}

bool BoxCards::haveCard(int id) const {
    return cardOf(id) != nullptr;
}

int BoxCards::getCardX(int id) const {
    auto card = cardOf(id);
    return card ? static_cast<int>(card->x()) : 0;
}

int BoxCards::GetWidthBox() const {
    if (TotalCard == 0) return 0;
    // The last card shows its full width, the others one step each: 9 cards at Space 30 give 8 *
    // 30 + 116 = 356.
    return static_cast<int>((TotalCard - 1) * Space + WCARD);
}

void BoxCards::createBound() {
    boundH = HCARD;
    // Room for four cards. arrangeCardsInBoxCardDown centres within this width, so it has to be
    // set first.
    boundW = 3 * Space + WCARD;
}

void BoxCards::arrangeCardsInBoxCardDown() {
    const int n = Box->numChildren();
    const double w = (n - 1) * Space + WCARD;
    // At Space 40 the bound is 236. Two cards are 156 wide, so they start at 40 and stand at 40
    // and 80. Five cards are 276 wide; the negative offset becomes 0 and the row runs past the
    // right side.
    const double offset = std::max(0, static_cast<int>((boundW - w) / 2));
    const auto cards = cardsInOrder();
    for (int i = 0; i < n && i < static_cast<int>(cards.size()); ++i)
        if (const auto& card = cards[static_cast<size_t>(i)]) card->setX(offset + i * Space);
}

void BoxCards::changeCardDirection(int) {
    // Each card goes to the bottom in turn, so the last id ends lowest and the first on top.
    for (int id : Cards_)
        if (auto card = cardOf(id)) Box->setChildIndex(card.get(), 0);
}

void BoxCards::changeCardDirection2(int seatIndex) {
    if (seatIndex != 2 && seatIndex != 4) return;
    // Walking backwards leaves the first id at the bottom and the last on top, the reverse of
    // changeCardDirection.
    for (auto it = Cards_.rbegin(); it != Cards_.rend(); ++it)
        if (auto card = cardOf(*it)) Box->setChildIndex(card.get(), 0);
}

}  // namespace u
