/*
 * Flies chips over the table and piles them on the bet cells. The constructor works out a landing
 * point for each cell the board can place, and flights look their cell up there and do nothing
 * when it has none. Both kinds of flight add a scaled chip to gameMovie_, count it in flying_
 * until it lands, then take it off the table. A bet flight ends in addBetCoin, which puts a
 * second, resting chip on the board, while a win flight leaves nothing behind.
 */
#include "games/taixiu/view/PhinhAnimationHandler.h"

#include <algorithm>

#include "games/taixiu/rules/Chips.h"
#include "games/taixiu/view/ResourceName.h"
#include "runtime/display/Bitmap.h"
#include "runtime/core/Loop.h"
#include "runtime/media/Tween.h"

namespace taixiu {

PhinhAnimationHandler::PhinhAnimationHandler(const host::IScreen& screen,
                                             runtime::Sprite& gameMovie, BetGroup& board,
                                             double scaleX, double scaleY)
    : screen_(screen),
      gameMovie_(gameMovie), board_(board), sx_(scaleX), sy_(scaleY) {
    setupPositionPhinhFollowCuocId();
}

void PhinhAnimationHandler::setupPositionPhinhFollowCuocId() {
    // The board gives points in its own coordinates, and adding its x and y turns them into table
    // coordinates: a cell at (20, 30) on a board at (100, 50) lands at (120, 80). This runs once,
    // so a board moved later would leave the targets behind.
    for (int id = BetCells::FIRST_ID; id <= BetCells::LAST_ID; ++id)
        if (auto p = board_.getPhinhPositionByCuocId(id))
            targets_[id] = {p->x + board_.x(), p->y + board_.y()};
}

std::shared_ptr<runtime::DisplayObject> PhinhAnimationHandler::createPhinhByX(int face) const {
    auto picture = ResourceName::picture(screen_, "phinh" + std::to_string(face) + "x",
                                         ResourceName::ATLAS_TAIXIU);
    auto chip = std::make_shared<runtime::Bitmap>(picture, true);
    chip->setName("phinh" + std::to_string(face) + "x");
    return chip;
}

std::shared_ptr<runtime::DisplayObject> PhinhAnimationHandler::createPhinhByCoinBet(double amount) const {
    return createPhinhByX(Chips::faceOf(amount));
}

std::shared_ptr<runtime::DisplayObject> PhinhAnimationHandler::scaledChip(int face) const {
    auto chip = createPhinhByX(face);
    chip->setScaleX(scaleCoin * sx_);
    chip->setScaleY(scaleCoin * sy_);
    return chip;
}

void PhinhAnimationHandler::movePhinh(double amount, int cuocId) {
    const auto target = targets_.find(cuocId);
    if (target == targets_.end()) return;
    auto chip = scaledChip(Chips::faceOf(amount));
    chip->setX(634 * sx_);
    chip->setY(700 * sy_);
    // An index above the child count is out of range, hence the min: with 4 children the chip goes
    // on top at 4, with 15 it goes in at 9, under the later ones.
    gameMovie_.addChildAt(chip, std::min(9, gameMovie_.numChildren()));
    ++flying_;
    runtime::TweenOptions options;
    options.delay = 0.3;
    options.ease = runtime::ease::cubicInOut;
    std::weak_ptr<runtime::DisplayObject> weak = chip;
    std::weak_ptr<int> alive = alive_;
    options.onComplete = [this, weak, alive, cuocId, amount] {
        // The tween can outlive the handler, so the token is tested before any member is touched.
        if (alive.expired()) return;
        --flying_;
        if (auto c = weak.lock())
            if (auto* parent = c->parent()) parent->removeChild(c.get());
        addBetCoin(cuocId, amount);
    };
    runtime::Tween::to(*chip, 0.3, {{"x", target->second.x}, {"y", target->second.y}}, options);
}

void PhinhAnimationHandler::addBetCoin(int cuocId, double amount) {
    if (!board_.getBetCompoByCuocId(cuocId)) return;
    board_.addPhinh(cuocId, scaledChip(Chips::faceOf(amount)), amount);
}

void PhinhAnimationHandler::moveWinPhinh(int cuocId, double amount, double height) {
    const auto target = targets_.find(cuocId);
    if (target == targets_.end()) return;
    auto chip = scaledChip(Chips::faceOf(amount));
    chip->setX(target->second.x);
    chip->setY(target->second.y);
    gameMovie_.addChild(chip);
    ++flying_;
    std::weak_ptr<runtime::DisplayObject> weak = chip;
    runtime::TweenOptions gather;
    gather.delay = 0.3;
    gather.ease = runtime::ease::cubicInOut;
    runtime::Tween::to(*chip, 1.0,
                       {{"x", 595 * sx_}, {"y", height * sy_},
                        {"scaleX", 2 * scaleCoin * sx_}, {"scaleY", 2 * scaleCoin * sy_}},
                       gather);
    // The gathering runs from 0.3 to 1.3 s and doubles the chip's scale to 0.7 of the picture. The
    // chip then rests until this drop, from 2.0 to 3.0 s, and the 3000 ms timer below removes it.
    // Changing one of these times means changing the others.
    runtime::TweenOptions drop;
    drop.delay = 2.0;
    drop.ease = runtime::ease::cubicInOut;
    drop.onUpdate = [this, weak, alive = std::weak_ptr<int>(alive_)] {
        // Kept on top while it falls.
        if (alive.expired()) return;
        if (auto c = weak.lock())
            if (c->parent() == &gameMovie_) gameMovie_.setChildIndex(c.get(), gameMovie_.numChildren() - 1);
    };
    runtime::Tween::to(*chip, 1.0, {{"x", 595 * sx_}, {"y", 700 * sy_}}, drop);
    std::weak_ptr<int> alive = alive_;
    runtime::Loop::current().setTimeout(
        [this, weak, alive] {
            if (alive.expired()) return;
            --flying_;
            if (auto c = weak.lock())
                if (auto* parent = c->parent()) parent->removeChild(c.get());
        },
        3000);
}

void PhinhAnimationHandler::moveWinPhinhAll() {
    // Each chip gathers 3 higher than the one before (292, 289, 286), so they look stacked.
    double height = 295;
    for (const auto& [id, amount] : board_.listCuocIdWinWithBetCoin) {
        height -= 3;
        moveWinPhinh(id, amount, height);
    }
}

}  // namespace taixiu
