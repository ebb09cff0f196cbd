/*
 * Lays out the local hand and turns mouse input into picking, selecting or dragging. Cards holds
 * the order; the layout methods turn it into positions, angles and layers, so a change of order
 * edits Cards and then lays the hand again. startSortManually switches between the modes: while it
 * is true, clicks pick cards into an order and presses do nothing; once it is false, a press
 * selects or drags. ShowAllCard reveals the laid cards and then opens picking, which ends through
 * the nineteenth pick, SortAfter or SortManually. The hooks carry selection and phase changes out
 * to the owner.
 */
#include "games/chan/view/BoxCardsOwner.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "games/chan/rules/DanhChanConstants.h"
#include "games/chan/rules/DanhChanRule.h"
#include "games/chan/rules/TableGeometry.h"
#include "games/chan/rules/utils/CardGroups.h"
#include "games/chan/view/CardHaveTimer.h"
#include "games/chan/view/ChanServices.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/Stage.h"
#include "runtime/media/Tween.h"

namespace danhchan {

BoxCardsOwner::BoxCardsOwner(int playerNo, HandHooks hooks, ChanServices* services, int boBaiID)
    : BoxCard(services, 38, 140.35),
      MPlayerNo(playerNo),
      boBaiID(boBaiID),
      hooks_(std::move(hooks)) {
    Box->setName("OwnerCards_mc");
    CreateArrayRotation(20);
}

BoxCardsOwner::~BoxCardsOwner() = default;

bool BoxCardsOwner::fanStyle() const {
    // Any style other than XEP_BAI_NGANG counts as the fan.
    return boBaiID != DanhChanConstants::XEP_BAI_NGANG;
}

std::shared_ptr<CardHaveTimer> BoxCardsOwner::addCard(int id) {
    auto card = BoxCard::addCard(id);
    if (!card) return nullptr;
    card->setVisible(false);
    card->setMouseEnabled(true);
    card->setMouseChildren(false);
    // The listeners sit on the card itself, so they hold it weakly; a strong pointer would keep
    // the card alive through its own listener.
    std::weak_ptr<CardHaveTimer> weak = card;
    cardListeners_ += card->addEventListener<runtime::MouseEvent>(
        runtime::MouseEvent::MOUSE_DOWN, [this, weak](runtime::MouseEvent& e) {
            if (auto c = weak.lock()) onPress(c, e);
        });
    cardListeners_ += card->addEventListener<runtime::MouseEvent>(
        runtime::MouseEvent::CLICK, [this, weak](runtime::MouseEvent& e) {
            if (auto c = weak.lock()) onClick(c, e);
        });
    return card;
}

void BoxCardsOwner::CreateArrayRotation(int n) {
    ArrRotation = TableGeometry::handFan(n);
    countCard = 0;
}

void BoxCardsOwner::Defragment() {
    // Laying the hand lowers every card, so the selection goes with it. layInStyle skips this step
    // and also leaves the container where it is.
    UnSelectCard();
    if (fanStyle()) {
        Box->setX(60);
        Box->setY(-15);
        DefragmentXoe();
    } else {
        Box->setX(114);
        Box->setY(-5);
        DefragmentNgang();
    }
}

void BoxCardsOwner::DefragmentXoe() {
    ArrRotation = TableGeometry::handFan(TotalCard);
    for (size_t i = 0; i < Cards.size() && i < ArrRotation.size(); ++i) {
        auto card = GetCard(Cards[i]);
        if (!card) continue;
        putInFan(*card, ArrRotation[i], FAN_WIDTH, FAN_HEIGHT);
        card->isSelected = false;
        // Adding a child that is already there moves it to the top, so the layers follow the order
        // of Cards.
        Box->addChild(card);
    }
}

void BoxCardsOwner::DefragmentNgang() {
    for (size_t i = 0; i < Cards.size(); ++i) {
        auto card = GetCard(Cards[i]);
        if (!card) continue;
        putInRow(*card, WCARD, HCARD);
        // Each card overlaps the one before by 4.6: with a width of 38 the third card starts at
        // 66.8.
        card->setX(static_cast<double>(i) * (card->width() - 4.6));
        card->setY(0);
        card->isSelected = false;
        Box->addChild(card);
    }
}

void BoxCardsOwner::layInStyle() {
    if (fanStyle())
        DefragmentXoe();
    else
        DefragmentNgang();
}

void BoxCardsOwner::raise(CardHaveTimer& card, bool up) {
    if (fanStyle()) {
        // The fan offset is added to the current place, so raising and lowering must alternate,
        // with the same rotation both times. The row sets y outright: -10 by default, or 0.
        auto [dx, dy] = TableGeometry::raiseOffset(card.rotation());
        if (!up) dx = -dx, dy = -dy;
        card.setX(card.x() + dx);
        card.setY(card.y() + dy);
    } else {
        card.setY(up ? -UpSpace : 0);
    }
    card.isSelected = up;
}

void BoxCardsOwner::RefeshAllCardSelected() {
    for (int id : Cards)
        if (auto card = GetCard(id); card && card->isSelected) raise(*card, false);
}

void BoxCardsOwner::putDown() {
    RefeshAllCardSelected();
    if (selectedCard) UnSelectCard();
}

void BoxCardsOwner::SelectCard(const std::shared_ptr<CardHaveTimer>& card) {
    selectedCard = card;
    selectedCardId = card ? card->cardId() : -1;
    // The old notice goes first, so text set by the selected hook survives. A null card stores the
    // id -1 and skips that hook.
    if (hooks_.clearNotice) hooks_.clearNotice();
    if (card && hooks_.selected) hooks_.selected(*card);
}

void BoxCardsOwner::UnSelectCard() {
    selectedCard.reset();
    if (hooks_.clearNotice) hooks_.clearNotice();
    if (hooks_.unselected) hooks_.unselected();
}

void BoxCardsOwner::onPress(const std::shared_ptr<CardHaveTimer>& card, runtime::MouseEvent& e) {
    if (startSortManually) return;
    // A pressed card that is already up stays up here, so that the branch below can see it and put
    // it down.
    if (!card->isSelected) RefeshAllCardSelected();
    if (hooks_.pressActsOnCard && hooks_.pressActsOnCard()) {
        if (card->isSelected) {
            raise(*card, false);
            UnSelectCard();
        } else {
            SelectCard(card);
            raise(*card, true);
        }
        return;
    }
    // Brought to the top for the drag; the layout after the release restores the layers.
    Box->addChild(card);
    cardDrag = card;
    drag_.begin(
        *Box, *card, e, Box->stage(), [this](runtime::MouseEvent& m) { onMove(m); },
        [this](runtime::MouseEvent& m) { onRelease(m); });
}

void BoxCardsOwner::onMove(runtime::MouseEvent& e) {
    if (!cardDrag) return;
    const auto to = drag_.follow(*Box, e);
    cardDrag->setX(to.x);
    cardDrag->setY(to.y);
}

std::shared_ptr<CardHaveTimer> BoxCardsOwner::cardAt(double stageX, double stageY,
                                                     const CardHaveTimer* without) const {
    // From the top layer down, so the card seen under the pointer wins. The dragged card is left
    // out because it lies there itself; the shape test matters in a fan, where the bounding boxes
    // of turned cards overlap widely.
    for (int i = Box->numChildren() - 1; i >= 0; --i) {
        auto card = std::dynamic_pointer_cast<CardHaveTimer>(Box->getChildAt(i));
        if (!card || card.get() == without || !card->visible()) continue;
        if (card->hitTestPoint(stageX, stageY, true)) return card;
    }
    return nullptr;
}

void BoxCardsOwner::onRelease(runtime::MouseEvent& e) {
    if (startSortManually || !cardDrag) return endDrag();
    // endDrag drops cardDrag, so a copy keeps the card for the steps after it.
    auto dragged = cardDrag;
    if (auto target = cardAt(e.stageX, e.stageY, dragged.get())) {
        endDrag();
        SwapCard(dragged, target);
        return;
    }
    dragged->setX(drag_.origin().x);
    dragged->setY(drag_.origin().y);
    endDrag();
    Defragment();
}

void BoxCardsOwner::endDrag() {
    cardDrag.reset();
    drag_.end();
}

void BoxCardsOwner::SwapCard(const std::shared_ptr<CardHaveTimer>& dragged,
                             const std::shared_ptr<CardHaveTimer>& target) {
    const int moved = dragged->cardId();
    const int after = target->cardId();
    games::moveAfter(Cards, moved, after);
    Defragment();
}

void BoxCardsOwner::onClick(const std::shared_ptr<CardHaveTimer>& card, runtime::MouseEvent& e) {
    if (!startSortManually) return;
    if (std::find(cardSortManuallyList.begin(), cardSortManuallyList.end(), card) !=
        cardSortManuallyList.end())
        return;
    const int c = static_cast<int>(cardSortManuallyList.size());
    const auto local = Box->globalToLocal({e.stageX, e.stageY});
    if (fanStyle()) {
        card->setX(local.x);
        card->setY(local.y - 10);
        // The tilt runs from -5 to 4 degrees and repeats after ten picks: the first pick gets -5,
        // the thirteenth -3.
        card->setRotation(c % 10 - 5);
    } else {
        card->setX(local.x + (c % 10) - 5);
        card->setY(local.y - card->height() - 5);
    }
    cardSortManuallyList.push_back(card);
    cardSortedDisplayList.push_back(card);
    for (const auto& picked : cardSortManuallyList)
        Box->addChild(picked);
    // Of 20 cards, 19 picks leave one, whose place is then settled. A hand of fewer than 19 does
    // not end its picking here.
    if (cardSortManuallyList.size() >= 19) sortAfterArrangingByHand();
}

void BoxCardsOwner::sortAfterArrangingByHand() {
    startSortManually = false;
    sortedCardByHand = true;
    // Cards not picked follow in their layer order: with 5 picked of 20, the 5 come first and the
    // other 15 after them.
    for (int i = 0; i < Box->numChildren(); ++i) {
        auto card = std::dynamic_pointer_cast<CardHaveTimer>(Box->getChildAt(i));
        if (!card) continue;
        if (std::find(cardSortManuallyList.begin(), cardSortManuallyList.end(), card) ==
            cardSortManuallyList.end()) {
            cardSortManuallyList.push_back(card);
            cardSortedDisplayList.push_back(card);
        }
    }
    TotalCard = static_cast<int>(cardSortManuallyList.size());
    Cards.clear();
    for (const auto& card : cardSortManuallyList) {
        Cards.push_back(card->cardId());
        card->setVisible(true);
    }
    layInStyle();
}

void BoxCardsOwner::ShowAllCard() {
    countID = 0;
    if (TotalCard <= 0 || !services_) return;
    revealing_ = true;
    std::weak_ptr<bool> alive = alive_;
    // Starts are 30 ms apart: the twentieth card sets off at 600 ms and, after its half second,
    // lands at about 1100 ms. Only that last tween ends the reveal.
    for (int k = 1; k <= TotalCard; ++k) {
        const bool last = k == TotalCard;
        services_->pending().after(30.0 * k, [this, alive, last] {
            if (!alive.lock()) return;
            if (countID >= static_cast<int>(Cards.size())) {
                ++countID;
                return;
            }
            auto card = GetCard(Cards[static_cast<size_t>(countID)]);
            ++countID;
            if (!card) return;
            card->setVisible(true);
            // The card flies to the place it already has, so the hand must be laid before the
            // reveal.
            const double x = card->x(), y = card->y();
            card->setX(200);
            card->setY(-200);
            runtime::TweenOptions options;
            if (last)
                options.onComplete = [this, alive] {
                    if (alive.lock()) onCompleteShowAllCards();
                };
            services_->pending().hold(
                runtime::Tween::to(*card, 0.5, {{"x", x}, {"y", y}}, std::move(options)));
        });
    }
}

void BoxCardsOwner::onCompleteShowAllCards() {
    revealing_ = false;
    startSortManually = true;
    if (hooks_.revealed) hooks_.revealed();
}

void BoxCardsOwner::SortManually(bool showText) {
    if (hooks_.sortedForPlay) hooks_.sortedForPlay(showText);
    startSortManually = false;
    sortedCardByHand = false;
    if (hooks_.clearNotice) hooks_.clearNotice();
    // In spite of the method's name this order comes from CardGroups; one made by hand is dropped.
    Cards = CardGroups::SortCards(Cards);
    layInStyle();
}

void BoxCardsOwner::SortAfter() {
    if (!sortedCardByHand) {
        RefeshAllCardSelected();
        Cards = CardGroups::SortCards(Cards);
    }
    // Picks already made win over the order set above: Cards is rebuilt from them.
    if (startSortManually && !cardSortManuallyList.empty()) {
        sortAfterArrangingByHand();
        return;
    }
    startSortManually = false;
    layInStyle();
}

std::shared_ptr<CardHaveTimer> BoxCardsOwner::RemoveCard(int id) {
    auto sprite = GetCard(id);
    if (sprite) {
        // Where it lay, for the flight that starts there.
        const double x = sprite->x(), y = sprite->y(), r = sprite->rotation();
        Box->removeChild(sprite);
        sprite->setX(x);
        sprite->setY(y);
        sprite->setRotation(r);
    }
    forgetCounted(id);
    // A removed card left in the pick lists would come back into Cards when the picks are applied.
    for (auto* list : {&cardSortManuallyList, &cardSortedDisplayList}) {
        auto at = std::find_if(list->begin(), list->end(),
                               [id](const auto& c) { return c->cardId() == id; });
        if (at != list->end()) list->erase(at);
    }
    // The sprite is out of Box by now, so this lays the others and leaves it alone.
    Defragment();
    return sprite;
}

std::shared_ptr<CardHaveTimer> BoxCardsOwner::RemoveCardLose(int id) {
    return RemoveCard(id);
}

void BoxCardsOwner::RemoveAll() {
    // Ended first, so that no later move event shifts a card of the old hand.
    endDrag();
    BoxCard::RemoveAll();
    cardSortManuallyList.clear();
    cardSortedDisplayList.clear();
    selectedCard.reset();
}

bool BoxCardsOwner::isCanChiu(int cardId) const {
    return std::any_of(Cards.begin(), Cards.end(),
                       [cardId](int c) { return DanhChanRule::isCanChiu(c, cardId); });
}

}  // namespace danhchan
