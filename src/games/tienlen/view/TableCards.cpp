/*
 * Takes card sprites through their time on the table: laid from a seat, pushed aside when another
 * set comes, then removed, or shown as what is left in a hand. Sprites come from the pool and are
 * later found by name on the table container, so pushAside, originOf and remove depend on the name
 * given in lay. The seat a card came from travels with it in fromPos and decides which way it is
 * pushed. lay and pushAside also share the factor 0.97, which must stay equal in both.
 */
#include "games/tienlen/view/TableCards.h"

#include "games/shared/table/CardNames.h"
#include "games/shared/table/SeatTable.h"
#include "games/tienlen/protocol/TLMNConstants.h"
#include "games/tienlen/view/CardPool.h"
#include "games/tienlen/view/TableLayout.h"
#include "host/api/IScreen.h"
#include "runtime/media/Tween.h"

namespace tlmn {

TableCards::TableCards(games::SeatTable& table, CardPool& pool, const host::IScreen& screen)
    : table_(table), pool_(pool), screen_(screen) {}

int TableCards::randomTilt() {
    // Both ends are included, so the tilt is a whole number from −10 to 10.
    return std::uniform_int_distribution<int>(-10, 10)(tilt_);
}

void TableCards::lay(int id, runtime::Point from, runtime::Point to, int originSeat,
                     const runtime::DisplayObject* below) {
    auto card = pool_.createCardById(id);
    card->fromPos = originSeat;
    card->setName(games::cardName(id));
    // With `below` at index 5 the card goes in at 4; at index 0, max keeps the result at 0 instead
    // of −1. A negative index sends the card to the top.
    const int belowIndex = below ? table_.getChildIndex(below) : -1;
    if (belowIndex >= 0)
        table_.addChildAt(card, std::max(0, belowIndex - 1));
    else
        table_.addChild(card);
    // A pooled card may still carry the tilt, place and visibility of earlier use, so each is set
    // afresh before the flight.
    card->setX(from.x);
    card->setY(from.y);
    card->setRotation(0);
    card->setAlpha(1);
    card->setVisible(true);
    const double s = table_.appScale;
    // The cover is made once per sprite and found by name afterwards, so a reused card does not
    // gather several shades.
    auto cover = card->getChildByName(COVER);
    if (!cover) {
        auto shade = std::make_shared<runtime::Sprite>();
        shade->setName(COVER);
        shade->graphics().beginFill(0x000000, 0.45);
        const auto bounds = card->getBounds(card.get());
        shade->graphics().drawRect(0, 0, bounds.width > 0 ? bounds.width : 98,
                                   bounds.height > 0 ? bounds.height : 129);
        shade->graphics().endFill();
        card->addChild(shade);
        cover = shade;
    }
    cover->setVisible(false);
    // Clears the scale left by earlier use before sizing. With appScale 1 the card becomes 151 *
    // 0.7 = 105.7 wide and 140 high.
    card->setScaleX(1);
    card->setScaleY(1);
    card->setWidth(151 * s * layout::PILE_SCALE);
    card->setHeight(200 * s * layout::PILE_SCALE);
    // Read after the sizing, so the tween ends at 0.97 of the laid size, about 102.5 wide in that
    // example.
    const double scaleX = card->scaleX(), scaleY = card->scaleY();
    runtime::Tween::killTweensOf(*card);
    runtime::TweenOptions options;
    // The callback holds a weak pointer, so a tween does not keep alive a card that has been
    // dropped meanwhile.
    std::weak_ptr<Card_mc> weak = card;
    options.onComplete = [weak] {
        if (auto c = weak.lock()) runtime::Tween::killTweensOf(*c);
    };
    runtime::Tween::to(
        *card, 0.2,
        {{"x", to.x}, {"y", to.y}, {"scaleX", scaleX * 0.97}, {"scaleY", scaleY * 0.97}}, options);
}

bool TableCards::pushAside(int id, int newSeat) {
    auto card = table_.getChildByName<Card_mc>(games::cardName(id));
    if (!card) return false;
    const double h = screen_.getScaleHorizontal(1), v = screen_.getScaleVertical(1);
    card->setVisible(true);
    if (auto cover = card->getChildByName(COVER)) cover->setVisible(true);
    runtime::Tween::killTweensOf(*card, true);
    double dx = 0, dy = 0;
    const bool stays = (card->fromPos == 1 || card->fromPos == 3) && (newSeat == 2 || newSeat == 4);
    // Zero offsets mean the card still shrinks and tilts, but in place.
    if (!stays) {
        switch (card->fromPos) {
            case 2:
                dx = 140 * h;
                dy = 25 * v;
                break;
            case 4:
                dx = -140 * h;
                dy = 25 * v;
                break;
            case 3:
                dx = -180 * h;
                break;
            default:
                dx = 180 * h;
                break;
        }
    }
    // Undoes the 0.97 that lay ends with, giving back the full laid scale; the pile size is then
    // 0.4 of that, so a card laid 105.7 wide shrinks to about 42.3.
    const double base = card->scaleX() / 0.97;
    const double baseY = card->scaleY() / 0.97;
    // Only 0.4 of dx is travelled but all of dy: a card from seat 2 moves 140 * 0.4 = 56 right and
    // 25 down, before screen scaling.
    runtime::Tween::to(*card, 0.3,
                       {{"x", card->x() + dx * 0.4},
                        {"y", card->y() + dy},
                        {"scaleX", base * 0.4},
                        {"scaleY", baseY * 0.4},
                        {"rotation", static_cast<double>(randomTilt())}});
    return true;
}

int TableCards::originOf(int id) const {
    auto card = table_.getChildByName<Card_mc>(games::cardName(id));
    return card ? card->fromPos : 1;
}

void TableCards::remove(int id) {
    // Takes the sprite off the display only. Its inUse mark stays, so the pool does not lend it
    // again until the card is reset.
    if (auto card = table_.getChildByName(games::cardName(id))) table_.removeChild(card);
}

void TableCards::remove(const Cards& ids) {
    for (int id : ids)
        remove(id);
}

void TableCards::removeAll() {
    // The inner loop repeats because one name may be on the table more than once, and each pass
    // takes off one sprite.
    for (int id = 0; id <= TLMNConstants::LAST_CARD_ID; ++id)
        while (auto card = table_.getChildByName(games::cardName(id)))
            table_.removeChild(card);
}

void TableCards::showLeft(int position, const Cards& cards, const std::vector<int>& marks,
                          const LeftLook& look) {
    auto box = std::make_shared<runtime::Sprite>();
    box->setName(LEFT_PREFIX + std::to_string(position));
    box->setScaleX(look.scale);
    box->setScaleY(look.scale);
    box->setX(look.at.x);
    box->setY(look.at.y);
    // The index is capped at the child count, so a larger insertAt puts the container on top.
    table_.addChildAt(box, std::min(look.insertAt, table_.numChildren()));
    for (size_t k = 0; k < cards.size(); ++k) {
        auto card = pool_.createCardById(cards[k]);
        card->setName(games::cardName(cards[k]));
        card->setVisible(true);
        card->setRotation(0);
        card->setScaleX(1);
        card->setScaleY(1);
        // A card that was in the pile still has its cover showing.
        if (auto cover = card->getChildByName(COVER)) cover->setVisible(false);
        card->setWidth(look.cardWidth);
        card->setHeight(look.cardHeight);
        card->setX(static_cast<double>(k) * look.step);
        // marks may be shorter than cards; cards past its end stay level. With a step of 17, the
        // third card stands at x 34, and at y −10 if marked.
        card->setY(k < marks.size() && marks[k] == 1 ? -10 : 0);
        box->addChild(card);
    }
}

}  // namespace tlmn
