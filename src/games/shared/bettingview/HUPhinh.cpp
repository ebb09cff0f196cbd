/*
 * Moves a betting table's loose chips between seats, pot piles and winners, with tweens driving
 * the trips. createAndMove puts a bet's chips down as children whose name carries their state;
 * moveInBoard later finds them by that name, and the end of its timeline redraws the piles.
 * Returned chips and won piles travel apart from this, each call holding its own list of weak
 * pointers and a shared countdown, so that it cleans up only what it made. Completion callbacks
 * first test a weak pointer to alive_, since they can run after this object is gone.
 */
#include "games/shared/bettingview/HUPhinh.h"

#include <algorithm>
#include <cmath>

#include "games/shared/bettingview/GroupPhinh_mc.h"
#include "runtime/media/Tween.h"

namespace bettingview {

namespace {

// A point of the pile's parent in the animator's coordinates.
runtime::Point inSpaceOf(const runtime::DisplayObject& from, runtime::Point p,
                         const runtime::DisplayObject& to) {
    // Without a parent the point is taken as global already.
    const auto* parent = from.parent();
    const runtime::Point global = parent ? parent->localToGlobal(p) : p;
    return to.globalToLocal(global);
}

}  // namespace

HUPhinh::HUPhinh() : HUPhinh(Settings{}) {}

// The holder for returned chips is a child of its own, so chips(), which looks at direct children
// only, does not find the chips inside it.
HUPhinh::HUPhinh(Settings s) : settings(s) {
    setName("HUPhinh");
    setMouseEnabled(false);
    setMouseChildren(false);
    returned_ = std::make_shared<runtime::Sprite>();
    returned_->setName(RETURN_HOLDER);
    addChild(returned_);
}

// Only the sweeps are kept in a list and can be stopped here. The return and win flights are not
// tracked: their callbacks give up once alive_ has gone with the other members.
HUPhinh::~HUPhinh() {
    *alive_ = false;
    for (auto& sweep : sweeps_)
        sweep->kill();
}

// Null when the link is not set or the game has no such pile; callers test for it.
GroupPhinh_mc* HUPhinh::pile(int pot) const {
    return links.pile ? links.pile(pot) : nullptr;
}

// A missing link, zero, a negative or a NaN scale gives 1, so chips do not get a size of zero.
double HUPhinh::scale() const {
    const double s = links.appScale ? links.appScale() : 1;
    return s > 0 ? s : 1;
}

// The result is a separate list of owning pointers, so callers can rename or remove the chips
// while they walk it.
std::vector<std::shared_ptr<runtime::DisplayObject>> HUPhinh::chips(const std::string& name) const {
    std::vector<std::shared_ptr<runtime::DisplayObject>> out;
    for (int i = 0; i < numChildren(); ++i)
        if (auto child = getChildAt(i); child->name() == name) out.push_back(child);
    return out;
}

// Pots run from 1 to settings.pots. A chip tagged with a pot outside that range is not counted
// here, nor swept by moveInBoard, nor removed by release.
int HUPhinh::waitingChips() const {
    int n = 0;
    for (int pot = 1; pot <= settings.pots; ++pot)
        n += static_cast<int>(chips(LOCAL + std::to_string(pot)).size());
    return n;
}

void HUPhinh::createAndMove(const PhinhPosition& position, double amount, int pot, bool own) {
    // Written as a negation so that NaN is turned away as well.
    if (!(amount > 0)) return;
    const auto counts = betting::Chips::decompose(amount, betCoin, settings.betRule);
    const std::string waiting = LOCAL + std::to_string(pot);
    const double size = settings.seatChip * scale();
    const runtime::Point start = links.ownChipsStart ? links.ownChipsStart() : runtime::Point{};
    std::vector<std::shared_ptr<runtime::DisplayObject>> flying;
    for (int kind = 0; kind < betting::Chips::KINDS; ++kind) {
        for (int k = 0; k < counts.count[kind]; ++k) {
            auto chip = ChipArt::chip(kind, size, size);
            if (own) {
                chip->setX(start.x);
                chip->setY(start.y);
                chip->setName(USER);
                flying.push_back(chip);
            } else {
                // Each kind starts again at the spot: the later kinds lie over the earlier.
                chip->setX(position.x);
                // Each chip of a kind lies 3 units above the last: with position.y at 100, the
                // third chip (k = 2) is at 94.
                chip->setY(position.y - 3 * k);
                chip->setName(waiting);
            }
            addChild(chip);
        }
    }
    for (auto& chip : flying) {
        // Tagged as waiting before the flight starts, so a sweep that begins while the chip is
        // still in the air takes it along.
        chip->setName(waiting);
        runtime::TweenOptions o;
        o.ease = runtime::ease::cubicInOut;
        runtime::Tween::to(*chip, settings.ownFlight, {{"x", position.x}, {"y", position.y}}, o);
    }
}

void HUPhinh::moveInBoard() {
    // Finished timelines are dropped at the next call, before the early return; running ones must
    // stay listed for the destructor.
    std::erase_if(sweeps_, [](const auto& s) { return !s->active(); });
    if (waitingChips() == 0) return;
    struct Move {
        std::shared_ptr<runtime::DisplayObject> chip;
        runtime::Point to;
    };
    std::vector<Move> moves;
    for (int pot = 1; pot <= settings.pots; ++pot) {
        auto* target = pile(pot);
        // The target lies 40 right and 10 down from the pile's origin, turned into this object's
        // coordinates because the chips are its children.
        const runtime::Point base =
            target ? inSpaceOf(*target, {target->x() + 40, target->y() + 10}, *this)
                   : runtime::Point{};
        int k = 0;
        for (auto& chip : chips(LOCAL + std::to_string(pot))) {
            // The new name takes the chip out of the waiting set, so a second sweep cannot pick it
            // again. Its flight from the raise panel is stopped, or two tweens would both write x
            // and y.
            chip->setName(PUBLIC);
            runtime::Tween::killTweensOf(*chip);
            // Landing points step one unit to the right per chip: base.x, base.x + 1, base.x + 2.
            moves.push_back({chip, {base.x + k, base.y}});
            ++k;
        }
    }
    auto mine = std::make_shared<std::vector<std::weak_ptr<runtime::DisplayObject>>>();
    for (const auto& m : moves)
        mine->push_back(m.chip);
    std::weak_ptr<bool> alive = alive_;
    runtime::TimelineOptions options;
    options.onComplete = [this, alive, mine] {
        if (alive.expired()) return;
        for (const auto& weak : *mine) {
            auto chip = weak.lock();
            // A chip may have been removed or renamed during the flight; only those still here and
            // still flying in are faded.
            if (!chip || chip->parent() != this || chip->name() != PUBLIC) continue;
            // Under this name release() can find the chip while it fades, which is why the
            // callback below checks the parent again before removing it.
            chip->setName(DELETE);
            std::weak_ptr<runtime::DisplayObject> fading = chip;
            runtime::TweenOptions o;
            o.onComplete = [this, alive, fading] {
                if (alive.expired()) return;
                if (auto c = fading.lock(); c && c->parent() == this) removeChild(c);
            };
            runtime::Tween::to(*chip, settings.fadeOut, {{"alpha", 0}}, o);
        }
        const std::string prefix = links.currency ? links.currency() : "";
        // Totals are asked for at landing, not at the start, so a bet that changed the pot during
        // the flight is included.
        for (int pot = 1; pot <= settings.pots; ++pot)
            if (auto* target = pile(pot))
                target->updateCoin(links.potTotal ? links.potTotal(pot) : 0, betCoin, prefix, true);
    };
    auto sweep = std::make_shared<runtime::Timeline>(options);
    for (const auto& m : moves) {
        runtime::TweenOptions o;
        // With the default settings a chip's wait and flight take 0.3 + 0.3 = 0.6 s, and the
        // timeline's total is then set to 0.7 s.
        o.delay = settings.sweepWait;
        o.ease = runtime::ease::cubicInOut;
        sweep->add(*m.chip, settings.sweepFlight, {{"x", m.to.x}, {"y", m.to.y}}, o);
    }
    sweep->setTotalDuration(settings.sweepTotal);
    sweep->play();
    sweeps_.push_back(sweep);
}

void HUPhinh::createAndMoveThenRelease(const PhinhPosition& position, double amount, int pot) {
    if (!(amount > 0) || !(betCoin > 0)) return;
    // The caps are changed on a copy; settings.betRule stays as it is for later bets.
    betting::Chips::Rule rule = settings.betRule;
    for (auto& kind : rule.kinds)
        kind.cap = settings.returnCap;
    const auto counts = betting::Chips::decompose(amount, betCoin, rule);
    auto* source = pile(pot);
    const runtime::Point from =
        source ? inSpaceOf(*source, {source->x(), source->y()}, *returned_) : runtime::Point{};
    // Without a random link the value is a fixed 0.5: each chip then starts 10 units off the
    // pile's origin on both axes and flies for 0.6 s.
    auto rnd = [this] { return links.random ? links.random() : 0.5; };
    if (source && links.currentPot && links.potTotal)
        source->updateCoin(links.potTotal(links.currentPot()), betCoin,
                           links.currency ? links.currency() : "", true);
    auto group = std::make_shared<std::vector<std::weak_ptr<runtime::DisplayObject>>>();
    for (int kind = 0; kind < betting::Chips::KINDS; ++kind) {
        for (int k = 0; k < counts.count[kind]; ++k) {
            auto chip = ChipArt::chip(kind, settings.potChipWidth, settings.potChipHeight);
            chip->setX(from.x + 20 * rnd());
            chip->setY(from.y + 20 * rnd());
            returned_->addChild(chip);
            group->push_back(chip);
        }
    }
    if (group->empty()) return;
    // Flight times differ between chips, so those that land early wait at the player until the
    // last one brings the count to 0 and the whole group is removed.
    auto left = std::make_shared<size_t>(group->size());
    std::weak_ptr<bool> alive = alive_;
    // position is in the parent's coordinates. The holder is never moved from its place in this
    // object, so this object's coordinates serve for the chips inside it.
    const runtime::Point to =
        globalToLocal(parent() ? parent()->localToGlobal({position.x, position.y})
                               : runtime::Point{position.x, position.y});
    for (const auto& weak : *group) {
        auto chip = weak.lock();
        runtime::TweenOptions o;
        o.delay = settings.returnDelay;
        o.onComplete = [this, alive, group, left] {
            if (alive.expired() || --*left > 0) return;
            for (const auto& w : *group)
                if (auto c = w.lock(); c && c->parent() == returned_.get()) returned_->removeChild(c);
        };
        runtime::Tween::to(*chip, 0.5 + 0.2 * rnd(),
                           {{"x", to.x + 10 * rnd()}, {"y", to.y + 10 * rnd()}}, o);
    }
}

void HUPhinh::clearEmptyPots() {
    // Takes in both -1 (already empty) and 0, as well as a pile whose last share has just been
    // subtracted.
    for (int pot = 1; pot <= settings.pots; ++pot)
        if (auto* p = pile(pot); p && p->previousCoin <= 0) p->clearAllContent();
}

void HUPhinh::moveWinPhinhFromGroupsToUser(double x, double y, const std::map<int, double>& wins,
                                           std::function<void()> landed) {
    auto* layer = links.effectLayer ? links.effectLayer() : parent();
    if (wins.empty() || !layer) {
        // Nothing can fly, but the caller is still told, so that whatever waits for the landing
        // goes on.
        if (landed) landed();
        return;
    }
    auto flying = std::make_shared<std::vector<std::weak_ptr<runtime::DisplayObject>>>();
    auto left = std::make_shared<size_t>(wins.size());
    auto done = std::make_shared<std::function<void()>>(std::move(landed));
    std::weak_ptr<bool> alive = alive_;
    int i = 0;
    for (const auto& [index, amount] : wins) {
        // wins counts pots from 0 and the piles from 1: index 0 flies from pile 1.
        auto* source = pile(index + 1);
        auto win = std::make_shared<GroupPhinh_mc>();
        win->setName("GroupPhinhWin");
        if (source) {
            const auto at = inSpaceOf(*source, {source->x(), source->y()}, *layer);
            win->setX(at.x);
            win->setY(at.y);
        }
        // Drawn without a fade so the chips are solid when they appear. The text is then blanked,
        // because updateCoin would leave the amount under them.
        win->updateCoin(amount, betCoin, "", false);
        win->setVisible(false);
        win->setText("");
        layer->addChild(win);
        flying->push_back(win);
        std::weak_ptr<GroupPhinh_mc> weakWin = win;
        const double share = amount;
        const int pot = index + 1;
        runtime::TweenOptions o;
        // With the defaults three pots leave at 0.8, 1.8 and 2.8 s, and the last lands at 3.5 s.
        o.delay = settings.winDelay + settings.winSpacing * i;
        o.onStart = [this, alive, pot, share] {
            if (alive.expired()) return;
            // A pot may be shared over several calls: from 500, a share of 300 leaves 200 and the
            // pile stays; a further 200 brings it to 0 and clearEmptyPots empties it.
            if (auto* p = pile(pot)) p->previousCoin -= share;
            clearEmptyPots();
        };
        // The pile stays hidden through its delay and shows only once it moves; otherwise it would
        // lie over the pot it is about to leave.
        o.onUpdate = [weakWin] {
            if (auto w = weakWin.lock()) w->setVisible(true);
        };
        o.onComplete = [this, alive, weakWin, left, flying, done, layer] {
            if (auto w = weakWin.lock()) {
                w->setVisible(false);
                w->setName("GroupPhinhWinComplete");
            }
            // Piles that land earlier are only hidden. The last one clears the pots, calls landed
            // and then takes all of them off the layer, in that order.
            if (alive.expired() || --*left > 0) return;
            clearEmptyPots();
            if (*done) (*done)();
            for (const auto& f : *flying)
                if (auto pileLanded = f.lock(); pileLanded && pileLanded->parent() == layer)
                    layer->removeChild(pileLanded);
        };
        runtime::Tween::to(*win, settings.winFlight, {{"x", x}, {"y", y}}, o);
        ++i;
    }
}

void HUPhinh::removePhinh(const std::string& name) {
    for (auto& chip : chips(name)) {
        // Stopped first, so that no tween goes on changing a chip that has left the table.
        runtime::Tween::killTweensOf(*chip);
        removeChild(chip);
    }
}

// Chips named PUBLIC are left alone: their sweep still has to fade them and bring the piles up to
// date.
void HUPhinh::release() {
    removePhinh(USER);
    for (int pot = 1; pot <= settings.pots; ++pot)
        removePhinh(LOCAL + std::to_string(pot));
    removePhinh(DELETE);
}

}  // namespace bettingview
