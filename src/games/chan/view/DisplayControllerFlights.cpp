// The cards that fly over the table: into a discard lane, from the pile, into an eaten row, and
// the deal's pile groups. Each flight keeps its own cards and rows, so a second flight never
// ends the first one on its row.
#include <cmath>

#include "games/chan/view/BocNoc.h"
#include "games/chan/view/BoxCard.h"
#include "games/chan/view/CardHaveTimer.h"
#include "games/chan/view/DisplayController.h"
#include "games/chan/view/UserSeat_mc.h"
#include "runtime/display/MovieClip.h"
#include "runtime/media/Tween.h"

namespace danhchan {

// Gives null when no card can be made for the id, so a caller must test the result before using
// it. With scaled false the card keeps the scale it was made with.
std::shared_ptr<CardHaveTimer> DisplayController::flightCard(int id, bool scaled) const {
    auto card = CardHaveTimer::make(id);
    if (!card) return nullptr;
    // Which row card it becomes is found by its id.
    card->CardID = std::to_string(id);
    card->setHighlight(false);
    if (scaled) {
        card->setScaleX(scale());
        card->setScaleY(scale());
    }
    return card;
}

// Finds the tween targets that make the flight cover the row card exactly, both measured on the
// effect layer. With own bounds of x -20, y -30, 40 by 60, and a row card at 100, 200 of 20 by 30,
// both scales are 0.5 and the target is x 110, y 215.
runtime::TweenProps DisplayController::landingOn(const CardHaveTimer& flight,
                                                 const runtime::DisplayObject& rowCard) const {
    const auto to = rowCard.getBounds(effectLayer_.get());
    // Measured in the flight's own space, so the rotation and scale it has now do not enter into
    // the result.
    const auto own = flight.getBounds(&flight);
    // A flight without size would mean a division by zero, so only its place and rotation are
    // given and its scale is left alone.
    if (own.width <= 0 || own.height <= 0) return {{"x", to.x}, {"y", to.y}, {"rotation", 0.0}};
    // A card flipped in the fan stays flipped: its scale keeps its sign.
    const double sx = std::copysign(to.width / own.width, flight.scaleX());
    const double sy = std::copysign(to.height / own.height, flight.scaleY());
    // Under a negative scale the card's own right edge lies on the left, so that edge is the one
    // to align. With own.x 0, width 40, sx -0.5 and to.x 100, x is 120 and the card spans 100 to
    // 120.
    const double x = to.x - sx * (sx > 0 ? own.x : own.x + own.width);
    const double y = to.y - sy * (sy > 0 ? own.y : own.y + own.height);
    return {{"x", x}, {"y", y}, {"scaleX", sx}, {"scaleY", sy}, {"rotation", 0.0}};
}

void DisplayController::flyToLane(const std::shared_ptr<CardHaveTimer>& card, runtime::Point from,
                                  const std::shared_ptr<UserSeat_mc>& seat, runtime::Point origin) {
    if (!card || !seat || !seat->boxCuaChi) return;
    auto& lane = *seat->boxCuaChi;
    AddEffectMovie(card, std::trunc(from.x), std::trunc(from.y));
    std::weak_ptr<UserSeat_mc> weakSeat = seat;
    std::weak_ptr<CardHaveTimer> weakCard = card;
    runtime::TweenOptions options;
    // The weak references keep a flight in progress from holding the seat or the card alive. Each
    // is tested by itself, so the lane still shows its cards when the flying card is already gone.
    options.onComplete = [this, weakSeat, weakCard] {
        if (auto s = weakSeat.lock(); s && s->boxCuaChi) s->boxCuaChi->showAll();
        if (auto c = weakCard.lock()) RemoveMovieEffect(*c);
    };
    // Onto the lane's card it becomes, which shows when the flight ends.
    auto entry = lane.GetCard(card->cardId());
    // When the lane has no card of this id, the flight goes to the corner of the lane's Box,
    // offset by the seat's origin, and keeps its scale.
    auto props = entry ? landingOn(*card, *entry)
                       : runtime::TweenProps{{"x", origin.x + lane.Box->x()},
                                             {"y", origin.y + lane.Box->y()},
                                             {"rotation", 0.0}};
    pending_.hold(runtime::Tween::to(*card, 0.3, std::move(props), std::move(options)));
}

// The landing is found from the lane's card itself: the seat's origin is not needed.
void DisplayController::flyFromPile(int card, const std::shared_ptr<UserSeat_mc>& seat,
                                    runtime::Point /*origin*/,
                                    const std::shared_ptr<CardHaveTimer>& entry) {
    // The entry is the lane's own card that the flight will cover; without it there is no landing
    // place, and nothing is flown.
    auto flight = flightCard(card);
    if (!flight || !entry || !seat || !seat->boxCuaChi) return;
    auto& lane = *seat->boxCuaChi;
    auto& pile = *BocNoc_mc();
    // The card leaves the pile on its side and turns upright on the way, because landingOn asks
    // for rotation 0.
    flight->setRotation(-90);
    AddEffectMovie(flight, std::trunc(pile.x() + 2), std::trunc(pile.y() + 30));
    lane.effect_mc.push_back(flight);
    std::weak_ptr<UserSeat_mc> weakSeat = seat;
    std::weak_ptr<CardHaveTimer> weakCard = flight;
    runtime::TweenOptions options;
    options.onComplete = [this, weakSeat, weakCard] {
        if (auto c = weakCard.lock()) RemoveMovieEffect(*c);
        if (auto s = weakSeat.lock(); s && s->boxCuaChi) s->boxCuaChi->showAll();
    };
    pending_.hold(runtime::Tween::to(*flight, 0.2, landingOn(*flight, *entry), std::move(options)));
}

// Works in two stages: the hand's cards gather at the taken card in 0.3 s, and once the last has
// arrived all of them fly to the row together in 0.2 s. The taken card itself stays still during
// the first stage.
void DisplayController::flyIntoEatenRow(std::vector<std::shared_ptr<CardHaveTimer>> hand,
                                        std::shared_ptr<CardHaveTimer> taken,
                                        const std::shared_ptr<UserSeat_mc>& seat,
                                        runtime::Point origin, bool chiu) {
    std::vector<std::shared_ptr<CardHaveTimer>> present;
    for (auto& c : hand)
        if (c) present.push_back(c);
    // A lone card of a flight without its partner goes at once.
    if (!taken || present.empty() || !seat || !seat->boxCardWin) {
        if (taken) RemoveMovieEffect(*taken);
        for (auto& c : present) RemoveMovieEffect(*c);
        return;
    }
    auto& row = *seat->boxCardWin;
    // The place of the row's last card, used for a card the row does not hold by id. With
    // TotalCard 4 and WCARD 30 it lies 90 right of the Box's corner.
    const runtime::Point landing{origin.x + row.Box->x() + (row.TotalCard - 1) * row.WCARD,
                                 origin.y + row.Box->y()};
    std::weak_ptr<UserSeat_mc> weakSeat = seat;
    // The count is shared because each hand card's callback holds its own copy of the pointer and
    // all must add to the same number.
    auto arrived = std::make_shared<size_t>(0);
    auto all = present;
    all.push_back(taken);
    // The list is captured by value, so the flights stay alive between the stages. The seat is
    // held weakly and looked up again when the second stage starts; if it has gone, the cards fly
    // to the landing worked out earlier.
    auto toRow = [this, all, taken, landing, weakSeat] {
        auto eater = weakSeat.lock();
        for (auto& c : all) {
            runtime::TweenOptions options;
            // One tween alone carries the clean-up, so the flights are removed and the row is
            // shown once. All these tweens last equally long, and the taken card's is started
            // last.
            if (c == taken)
                options.onComplete = [this, all, weakSeat] {
                    for (auto& card : all) RemoveMovieEffect(*card);
                    if (auto s = weakSeat.lock(); s && s->boxCardWin) s->boxCardWin->showAllCardWin();
                };
            // Each onto the row's card it becomes.
            auto entry =
                eater && eater->boxCardWin ? eater->boxCardWin->GetCard(c->cardId()) : nullptr;
            auto props = entry ? landingOn(*c, *entry)
                               : runtime::TweenProps{{"x", landing.x}, {"y", landing.y}};
            pending_.hold(runtime::Tween::to(*c, 0.2, std::move(props), std::move(options)));
        }
    };
    for (size_t i = 0; i < present.size(); ++i) {
        auto& c = *present[i];
        const double k = static_cast<double>(i + 1);
        runtime::TweenOptions options;
        const size_t total = present.size();
        // With two hand cards the first arrival makes the count 1 and does nothing; the second
        // makes it 2 and starts the flight to the row.
        options.onComplete = [arrived, total, toRow] {
            if (++*arrived == total) toRow();
        };
        // For chiu the cards are staggered by their place: k of 1, 2, 3 gives 10, 20, 30 for
        // upright cards and 125, 140, 155 for turned ones. Otherwise each card gets 30 or 150.
        const double flat = chiu ? 10 * k : 30, turned = chiu ? 110 + 15 * k : 150;
        if (c.rotation() == 0)
            pending_.hold(runtime::Tween::to(c, 0.3, {{"x", taken->x()}, {"y", taken->y() + flat}},
                                             std::move(options)));
        else
            pending_.hold(runtime::Tween::to(
                c, 0.3, {{"x", taken->x()}, {"y", taken->y() + turned}, {"rotation", 0.0}},
                std::move(options)));
    }
}

// --- the deal ---

void DisplayController::playDeal(std::function<void()> done) {
    auto& clip = huChiaBai_mc();
    clip->setVisible(true);
    // The clip keeps its frame script, so a strong reference in the script would make the clip
    // hold itself alive.
    std::weak_ptr<runtime::MovieClip> weak = clip;
    clip->addFrameScript(118, [this, weak, done = std::move(done)] {
        // A clip dropped meanwhile raises nothing.
        if (auto c = weak.lock(); c && c == huChiaBaiIfAny() && done) done();
    });
    clip->gotoAndPlay(2);
}

// Without a deal clip the callback is not called. If one of the three pieces is missing it is
// called at once; otherwise it follows two steps of 0.5 s each, the drag card's flight and then
// the lift of both halves.
void DisplayController::chooseGroup(int g, std::function<void()> chosen) {
    auto clip = huChiaBaiIfAny();
    if (!clip) return;
    auto drag = clip->getChildByName("dragCard");
    auto upper = clip->getChildByName("group" + std::to_string(g) + "a_mc");
    auto lower = clip->getChildByName("group" + std::to_string(g) + "b_mc");
    if (!drag || !upper || !lower) {
        if (chosen) chosen();
        return;
    }
    std::weak_ptr<runtime::MovieClip> weakClip = clip;
    runtime::TweenOptions toGroup;
    toGroup.onComplete = [this, weakClip, drag, upper, lower, chosen = std::move(chosen)] {
        auto c = weakClip.lock();
        if (!c) return;
        if (drag->parent() == c.get()) c->removeChild(drag);
        runtime::TweenOptions lift;
        // Hung on the lower half only, so the choice is reported once although two pieces move.
        lift.onComplete = [weakClip, chosen] {
            if (weakClip.lock() && chosen) chosen();
        };
        pending_.hold(runtime::Tween::to(*upper, 0.5, {{"x", 0.0}, {"y", -30.0}}));
        pending_.hold(runtime::Tween::to(*lower, 0.5, {{"x", 0.0}, {"y", -30.0}}, std::move(lift)));
    };
    pending_.hold(runtime::Tween::to(*drag, 0.5, {{"x", upper->x()}, {"y", upper->y()}},
                                     std::move(toGroup)));
}

// The result tells whether the group was found, not whether a card was placed: an id that makes no
// card still gives true.
bool DisplayController::showCaiCard(int group, int card) {
    auto clip = huChiaBaiIfAny();
    auto upper = clip ? clip->getChildByName("group" + std::to_string(group) + "a_mc") : nullptr;
    if (!upper) return false;
    if (auto cai = CardHaveTimer::make(card)) {
        cai->setHighlight(false);
        cai->setScaleX(0.8);
        cai->setScaleY(0.8);
        cai->setRotation(45);
        cai->setX(40);
        cai->setY(-40);
        if (auto* holder = dynamic_cast<runtime::DisplayObjectContainer*>(upper.get()))
            holder->addChild(cai);
    }
    return true;
}

// The callback goes with the upper half of the first flight only. It is therefore not called when
// there is no clip, when the list is empty or when that piece is missing.
void DisplayController::moveGroups(const std::vector<std::pair<int, runtime::Point>>& flights,
                                   std::function<void()> arrived) {
    auto clip = huChiaBaiIfAny();
    if (!clip) return;
    auto fly = [this](const std::shared_ptr<runtime::DisplayObject>& part, runtime::Point to,
                      std::function<void()> done = nullptr) {
        if (!part) return;
        runtime::TweenOptions options;
        if (done) options.onComplete = std::move(done);
        pending_.hold(
            runtime::Tween::to(*part, 0.8, {{"x", to.x}, {"y", to.y}}, std::move(options)));
    };
    bool first = true;
    for (const auto& [g, to] : flights) {
        const std::string name = "group" + std::to_string(g);
        fly(clip->getChildByName(name + "a_mc"), to, first ? std::move(arrived) : nullptr);
        fly(clip->getChildByName(name + "b_mc"), to);
        first = false;
    }
}

}  // namespace danhchan
