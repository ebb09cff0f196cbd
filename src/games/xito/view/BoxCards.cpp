/*
 * Lays out a player's row of cards and keeps three things in step: the id list, the sprites in the
 * box and their names. Sprites are found again by the name made from the stored id, so any change
 * to an id in the list needs a sprite of the matching name. The base row handles hands with
 * face-down cards, which get a distinct id per position; the own-hand row holds real ids and keeps
 * the hole card tucked behind its neighbour until the hand is opened. Covers, raised cards and the
 * fold clip are laid over the same box, and RemoveAll() clears it for the next deal.
 */
#include "games/xito/view/BoxCards.h"

#include "games/shared/table/CardNames.h"
#include "games/shared/table/CardPool.h"
#include "games/shared/table/DrawnButton.h"
#include "games/xito/rules/XiToRule.h"
#include "runtime/display/ClipLibrary.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/media/Tween.h"

namespace xito {

namespace {
constexpr double UPBO_X = 82.8, UPBO_Y = -40, UPBO_SCALE = 1.5;
constexpr int UPBO_FRAME = 23;
// Serves as a marker too: EffectFlyCard() recognises a raised card by this exact y.
constexpr double RAISED_Y = -10;
}  // namespace

BoxCards::BoxCards(std::shared_ptr<kit::VTSprite> box, double space, int boBaiID,
                   games::CardPool* pool)
    : games::BoxCards(std::move(box), space, boBaiID, pool) {
    WCARD = WCARD_MODERN;
    HCARD = HCARD_MODERN;
    maxCards = 5;
}

BoxCards::~BoxCards() = default;

std::shared_ptr<games::Card_mc> BoxCards::spriteOf(int storedId) const {
    return Box ? Box->getChildByName<games::Card_mc>(games::cardName(storedId)) : nullptr;
}

void BoxCards::addCard(int id) {
    auto card = takeCard(id);
    if (!card || !Box) return;
    // Several face-down cards would otherwise share one name and spriteOf() could not tell them
    // apart. The second card, dealt while totalCard is 1, is stored as 521, the fifth as 524.
    const int stored = id == XiToRule::FACE_DOWN ? XiToRule::rowPlaceholder(totalCard) : id;
    card->setName(games::cardName(stored));
    card->setWidth(WCARD_MODERN);
    card->setHeight(HCARD_MODERN);
    card->setX(totalCard * Space);
    card->setVisible(false);
    Box->addChild(card);
    Cards_.push_back(stored);
    ++totalCard;
}

void BoxCards::HideCards() {
    for (int id : Cards_)
        if (auto card = spriteOf(id)) card->setVisible(false);
}

// True once the hole card leads the row, as ChangePos2Cards() leaves it.
bool BoxCards::ChangedCard() const {
    return !Cards_.empty() &&
           (Cards_[0] == XiToRule::FACE_DOWN || Cards_[0] == XiToRule::HOLE_CARD);
}

void BoxCards::ChangePos2Cards(bool animate) {
    if (Cards_.empty()) return;
    auto a = spriteOf(Cards_[0]);
    auto h = spriteOf(XiToRule::HOLE_CARD);
    // A hole card already at the front, or left of the first card, ends the call, so repeating it
    // does not swap back.
    if (!a || !h || a == h || h->x() < a->x()) return;
    Box->swapChildren(a.get(), h.get());
    if (Cards_.size() > 1) std::swap(Cards_[0], Cards_[1]);
    // Both old positions are read before either card moves, since each is the other's target.
    const double ax = a->x(), ay = a->y(), hx = h->x(), hy = h->y();
    h->setHeight(h->height() + 2);
    if (animate) {
        runtime::Tween::to(*a, 0.6, {{"x", hx}, {"y", hy}});
        runtime::Tween::to(*h, 0.6, {{"x", ax}, {"y", ay}});
    } else {
        a->setX(hx);
        a->setY(hy);
        h->setX(ax);
        h->setY(2);
    }
}

void BoxCards::Lattay(int index, int id) {
    // The placeholder is found by name but the id is written at index. Index 0 therefore expects
    // ChangePos2Cards() to have brought the hole card to the front; index 4 fits the hidden fifth.
    auto placeholder = spriteOf(index == 0 ? XiToRule::HOLE_CARD : XiToRule::HIDDEN_FIFTH);
    if (!placeholder || index < 0 || index >= static_cast<int>(Cards_.size())) return;
    auto card = takeCard(id);
    if (!card) return;
    card->setName(games::cardName(id));
    card->setWidth(WCARD_MODERN);
    card->setHeight(HCARD_MODERN);
    card->setX(placeholder->x());
    card->setY(0);
    card->setVisible(true);
    Box->addChild(card);
    // The new card was added on top; the swap gives it the placeholder's depth, so the cards after
    // it still overlap it.
    Box->swapChildren(card.get(), placeholder.get());
    placeholder->reset();
    Box->removeChild(placeholder);
    Cards_[static_cast<size_t>(index)] = id;
}

void BoxCards::UpBo() {
    if (Cards_.empty() || !Box) return;
    // The clip is built once, hidden, and then shown by the branch below. Later calls reuse it
    // until RemoveAll() drops it.
    if (!upBo_) {
        upBo_ = runtime::ClipLibrary::createOrEmpty("up_bo_eff");
        upBo_->setName("upBo_mc");
        upBo_->setX(UPBO_X);
        upBo_->setY(UPBO_Y);
        upBo_->setScaleX(UPBO_SCALE);
        upBo_->setScaleY(UPBO_SCALE);
        upBo_->setMouseEnabled(false);
        upBo_->setVisible(false);
        Box->addChild(upBo_);
    }
    if (!upBo_->visible()) {
        upBo_->setVisible(true);
        upBo_->gotoAndStop(UPBO_FRAME);
        // Adding a child again moves it to the top, above cards that were dealt after the clip was
        // made.
        Box->addChild(upBo_);
    }
    for (int id : Cards_)
        if (auto card = spriteOf(id)) card->showCover();
}

// Raises the listed cards, then covers the ones that are not raised. With cards 3, 7, 20 and the
// list {7}, card 7 moves up and 3 and 20 are covered. No list covers the whole row, even cards
// raised earlier; an empty list spares those.
void BoxCards::EffectFlyCard(const std::optional<std::vector<int>>& ids) {
    if (ids)
        for (int id : *ids)
            for (int held : Cards_)
                if (held == id)
                    if (auto card = spriteOf(id)) card->setY(RAISED_Y);
    for (int id : Cards_)
        if (auto card = spriteOf(id); card && (!ids || card->y() != RAISED_Y)) card->showCover();
}

void BoxCards::UpdateUI(int boardType) {
    const bool modern = boardType == 1;
    for (int i = 0; i < totalCard && i < static_cast<int>(Cards_.size()); ++i) {
        auto card = spriteOf(Cards_[static_cast<size_t>(i)]);
        if (!card) continue;
        card->setWidth(modern ? WCARD_MODERN : WCARD_CLASSIC);
        card->setHeight(modern ? HCARD_MODERN : HCARD_CLASSIC);
        // Cards left of Space keep their x, which protects the first card. In the classic layout
        // the step is 3 wider: with Space 20, the card at index 2 goes to 46.
        if (card->x() >= Space) card->setX(i * (modern ? Space : Space + 3));
    }
    updateUpBoPosition(boardType);
}

void BoxCards::updateUpBoPosition(int) {
    if (!upBo_) return;
    upBo_->setX(UPBO_X);
    upBo_->setY(UPBO_Y);
    upBo_->setScaleX(UPBO_SCALE);
    upBo_->setScaleY(UPBO_SCALE);
}

void BoxCards::RemoveAll() {
    if (Box)
        for (int i = Box->numChildren() - 1; i >= 0; --i) {
            auto child = Box->getChildAt(i);
            // A running tween would go on moving a card that has left the row.
            runtime::Tween::killTweensOf(*child);
            if (auto card = std::dynamic_pointer_cast<games::Card_mc>(child)) card->reset();
            Box->removeChildAt(i);
        }
    Cards_.clear();
    totalCard = 0;
    // The clip has just been taken out of the box, so the next UpBo() must build a new one.
    upBo_.reset();
}

// --- the own hand ---

BoxCardsOwner::BoxCardsOwner(std::shared_ptr<kit::VTSprite> box, double space, int playerNo,
                             games::CardPool* pool, int boBaiID, Links links)
    : BoxCards(std::move(box), space, boBaiID, pool),
      MPlayerNo(playerNo),
      links_(std::move(links)) {}

BoxCardsOwner::~BoxCardsOwner() = default;

// Ids are stored as they come, without placeholders, because the owner's cards are known. The
// cards are added hidden.
void BoxCardsOwner::addCard(int id) {
    auto card = takeCard(id);
    if (!card || !Box) return;
    card->setX(totalCard * Space);
    card->setY(5);
    card->setName(games::cardName(id));
    card->setVisible(false);
    card->setWidth(WCARD_ADDED);
    card->setHeight(HCARD_OWN);
    card->setMouseChildren(false);
    Cards_.push_back(id);
    ++totalCard;
    Box->addChild(card);
    // The server's second card lies under the first until the hand is opened.
    if (totalCard == 2) Box->setChildIndex(card.get(), Box->numChildren() - 2);
    // Comes last, so the callback finds the third card already in the row and counted.
    if (totalCard == 3 && links_.showLatTay) links_.showLatTay();
}

// Brings the second card to the front of the list and lets it peek out behind the first, 3.5 to
// the left and above the normal line. With Space 30 the first card goes to x 30 and the second to
// 26.5. Unlike the base row there is no check for an earlier swap, so a second call would turn the
// ids round again.
void BoxCardsOwner::ChangePos2Cards(bool) {
    if (Cards_.size() < 2) return;
    auto a = spriteOf(Cards_[0]);
    auto b = spriteOf(Cards_[1]);
    if (!a || !b) return;
    a->setX(Space);
    a->setY(3);
    b->setX(Space - 3.5);
    b->setY(-3.5);
    b->setVisible(true);
    std::swap(Cards_[0], Cards_[1]);
}

void BoxCardsOwner::UpdateUI(int) {
    for (int i = 0; i < totalCard && i < static_cast<int>(Cards_.size()); ++i) {
        auto card = spriteOf(Cards_[static_cast<size_t>(i)]);
        if (!card) continue;
        card->setWidth(WCARD_LAID);
        card->setHeight(HCARD_OWN);
        if (card->x() >= Space) card->setX(i * Space);
    }
    // Until the hand is opened, the leading card stays tucked 3.5 left of its neighbour. This runs
    // after the loop, which may have moved that neighbour.
    if (!isOpened && Cards_.size() >= 2) {
        auto first = spriteOf(Cards_[0]);
        auto second = spriteOf(Cards_[1]);
        if (first && second) first->setX(second->x() - 3.5);
    }
    updateUpBoPosition(1);
}

void BoxCardsOwner::UpBo() {
    // Opens the hand first, so the covers fall on cards laid out side by side.
    XemTay();
    BoxCards::UpBo();
}

void BoxCardsOwner::RemoveAll() {
    BoxCards::RemoveAll();
    // The base call has removed the plate from the box; markHoleCard() builds it anew for the next
    // hand.
    holeMark_.reset();
    if (links_.detachLatTay) links_.detachLatTay();
}

void BoxCardsOwner::HieuUngNanTay() {
    if (links_.showXemTay) links_.showXemTay();
}

void BoxCardsOwner::XemTay() {
    // The hand opens once; later calls, such as the one from UpBo(), must not lay the cards out
    // again and undo raised positions.
    if (isOpened) return;
    if (links_.hideXemTay) links_.hideXemTay();
    defragment();
    isOpened = true;
}

void BoxCardsOwner::defragment() {
    for (int i = 0; i < totalCard && i < static_cast<int>(Cards_.size()); ++i) {
        auto card = spriteOf(Cards_[static_cast<size_t>(i)]);
        if (!card) continue;
        card->setX(i * Space);
        card->setY(5);
        // Adding the cards again in list order restacks them, so each lies over the one before it,
        // the hole card lowest.
        Box->addChild(card);
    }
    // Follows the loop, which would otherwise put the cards over the plate.
    markHoleCard();
}

void BoxCardsOwner::markHoleCard() {
    if (Cards_.empty() || !Box) return;
    // Takes the first id as the hole card, which holds after ChangePos2Cards() has swapped the
    // first two.
    auto hole = spriteOf(Cards_[0]);
    if (!hole) return;
    if (!holeMark_) {
        // Not the reveal button's purple: the two are told apart by their colour.
        holeMark_ = games::drawnPlate("Tẩy", 0x37474F, Space - 6, 26, 16);
        holeMark_->setName("holeMark_mc");
        holeMark_->setMouseEnabled(false);
        holeMark_->setMouseChildren(false);
    }
    // Below the card's corner index, on the strip the next card leaves showing.
    holeMark_->setX(hole->x() + 3);
    // Derived from the card's current position, so the card must be placed before the plate.
    holeMark_->setY(hole->y() + HCARD_OWN - 34);
    Box->addChild(holeMark_);
}

}  // namespace xito
