/*
 * Adds marks and a hover glow to the shared table card, and a pool that hands out such cards. The
 * choice ring, the discard ring and the arrow exclude each other because each show method first
 * calls hideAllEffect(). The glow has its own sprite and its own switch, so it can be on together
 * with a mark. Marks and glow are fitted to the picture in bg at the moment they are shown, so a
 * picture that changes later needs them shown again.
 */
#include "games/phom/view/Card_mc.h"

#include <algorithm>

#include "games/phom/rules/U9LaRule.h"
#include "host/api/SSCard.h"
#include "runtime/display/ClipLibrary.h"
#include "runtime/display/MovieClip.h"

namespace u {

namespace {
std::shared_ptr<runtime::Sprite> ring(uint32_t color) {
    auto shape = std::make_shared<runtime::Sprite>();
    shape->graphics().beginFill(color, 1);
    shape->graphics().drawRoundRect(0, 0, 110, 110, 10, 10);
    // The second outline in the same fill cuts out the middle and leaves a frame 5 units wide.
    shape->graphics().drawRoundRect(5, 5, 100, 100, 10, 10);
    shape->graphics().endFill();
    shape->setMouseEnabled(false);
    shape->setVisible(false);
    return shape;
}
}  // namespace

Card_mc::Card_mc()
    : highLightCardChoice_(ring(0xFCFF00)), highLightCardDown_(ring(0x00FCFF)) {
    if (runtime::ClipLibrary::has("ArrowCard")) {
        auto clip = runtime::ClipLibrary::create("ArrowCard");
        clip->stop();
        arrow_ = clip;
    } else {
        // An empty sprite stands in for the clip, so arrow_ is never null and the other methods
        // need no check.
        arrow_ = std::make_shared<runtime::Sprite>();
    }
    arrow_->setX(3.95);
    arrow_->setY(-19);
    arrow_->setVisible(false);
    addChild(highLightCardChoice_);
    addChild(highLightCardDown_);
    addChild(arrow_);
}

Card_mc::~Card_mc() = default;

void Card_mc::createCard(int id) {
    // The base class gets both ids: the game's own and the one the rule table gives for the host's
    // picture.
    games::Card_mc::createCard(id, U9LaRule::getSSCardId(id));
}

void Card_mc::pictureTaken() {
    graphics().clear();
}

void Card_mc::reset() {
    cardId = realId;
    setScaleX(1);
    setScaleY(1);
    isSelected = false;
    checked = false;
    hideAllEffect();
    // hideAllEffect() leaves the glow alone, so it is put out separately.
    hideGlow();
    games::Card_mc::reset();
}

void Card_mc::hideAllEffect() {
    arrow_->setVisible(false);
    highLightCardChoice_->setVisible(false);
    highLightCardDown_->setVisible(false);
}

void Card_mc::showRing(const std::shared_ptr<runtime::Sprite>& shape) {
    hideAllEffect();
    const double bx = bg ? bg->x() : 0, by = bg ? bg->y() : 0;
    const double bw = bg ? bg->width() : 0, bh = bg ? bg->height() : 0;
    // The ring's own size is 110 x 110; stretched over the picture with a 3-unit border.
    shape->setScaleX(1);
    shape->setScaleY(1);
    // A picture of 80 x 105 at (0, 0) gets a ring of 86 x 111 at (-3, -3).
    shape->setX(bx - 3);
    shape->setY(by - 3);
    shape->setWidth(bw + 6);
    shape->setHeight(bh + 6);
    // At the bottom of the child list the ring lies behind the picture, and its border shows round
    // the edge.
    addChildAt(shape, 0);
    shape->setVisible(true);
}

void Card_mc::showHighLightCardChoice() {
    showRing(highLightCardChoice_);
}
void Card_mc::hideHighLightCardChoice() {
    highLightCardChoice_->setVisible(false);
}
void Card_mc::showHightLightCardDown() {
    showRing(highLightCardDown_);
}
void Card_mc::hideHighLightCardDown() {
    highLightCardDown_->setVisible(false);
}
void Card_mc::showArrow() {
    hideAllEffect();
    arrow_->setVisible(true);
    // Adding it again lifts the arrow over children added since.
    addChild(arrow_);
}
void Card_mc::hideArrow() {
    arrow_->setVisible(false);
}
void Card_mc::showGlow() {
    if (!glow_) {
        glow_ = std::make_shared<runtime::Sprite>();
        glow_->setName("glow");
        glow_->setMouseEnabled(false);
    }
    // A soft 0xFFFF99 light along the picture's edge, fading inward: drawn over the picture
    // and inside it, so the card takes the pointer where it did without the glow.
    const double bx = bg ? bg->x() : 0, by = bg ? bg->y() : 0;
    const double bw = bg ? bg->width() : 0, bh = bg ? bg->height() : 0;
    auto& g = glow_->graphics();
    g.clear();
    constexpr double BAND = 2.5;
    constexpr double ALPHAS[] = {0.9, 0.55, 0.3, 0.12};
    // Draws up to four bands, each 2.5 wide, and stops before one would have no inside left. A
    // picture 12 units across gets two, since 5 and 10 are below 12 but 15 is not; without a
    // picture none is drawn.
    for (int k = 0; k < 4 && 2 * BAND * (k + 1) < std::min(bw, bh); ++k) {
        // Band 1, for example, runs from 2.5 to 5 units inside the edge at alpha 0.55.
        const double out = BAND * k, in = BAND * (k + 1);
        g.beginFill(0xFFFF99, ALPHAS[k]);
        g.drawRoundRect(bx + out, by + out, bw - 2 * out, bh - 2 * out, 10, 10);
        g.drawRoundRect(bx + in, by + in, bw - 2 * in, bh - 2 * in, 10, 10);
        g.endFill();
    }
    // Just over the picture, under the arrow.
    const int above = bg && bg->parent() == this ? getChildIndex(bg.get()) + 1 : 0;
    // The position was read while the glow could still be a child. Taking it out shortens the
    // list, so the index is capped at the new count.
    if (glow_->parent() == this) removeChild(glow_);
    addChildAt(glow_, std::min(above, numChildren()));
    glow_->setVisible(true);
}

void Card_mc::hideGlow() {
    if (glow_) glow_->setVisible(false);
}

bool Card_mc::glowShown() const {
    // A glow that was made but has been detached from the card does not count as shown.
    return glow_ && glow_->visible() && glow_->parent() == this;
}

bool Card_mc::choiceShown() const {
    return highLightCardChoice_->visible();
}
bool Card_mc::downShown() const {
    return highLightCardDown_->visible();
}
bool Card_mc::arrowShown() const {
    return arrow_->visible();
}

CardPool::CardPool()
    : games::CardPool(&U9LaRule::getSSCardId, []() -> std::shared_ptr<games::Card_mc> {
          // The pool fills itself through this factory, which is what makes the downcast in
          // createCardById() valid.
          return std::make_shared<Card_mc>();
      }) {}

std::shared_ptr<Card_mc> CardPool::createCardById(int id) {
    return std::static_pointer_cast<Card_mc>(games::CardPool::createCardById(id));
}

std::shared_ptr<Card_mc> cardFrom(CardPool* pool, int id) {
    if (pool) return pool->createCardById(id);
    auto card = std::make_shared<Card_mc>();
    card->createCard(id);
    // Set by hand here, since no pool does it for a lone card.
    card->inUse = true;
    return card;
}

}  // namespace u
