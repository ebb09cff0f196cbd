/*
 * Turns stage presses, frames and wheel notches into positions of one content object, sharing the
 * code for both directions through an axis index. A press stops whatever moves and adds the drag
 * listeners; each frame then places the content from the pointer, and the release hands the
 * average of the last moves to a timed run per axis. The content changes position only in
 * moveTo(), which also updates the thumb. Owner callbacks may drop the area, so the handlers that
 * can reach them hold a shared reference to it first.
 */
#include "kit/scrolling/IOSScrollArea.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "kit/scrolling/IOSScrollThumb.h"
#include "runtime/core/Guarded.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"

namespace kit {

using runtime::DisplayEvent;
using runtime::MouseEvent;

IOSScrollArea::IOSScrollArea(double width, double height, bool showThumbs)
    : hitArea_(std::make_shared<runtime::Shape>()), showThumbs_(showThumbs) {
    // Gives the area its size without drawing or taking presses.
    hitArea_->graphics().beginFill(0x000000);
    hitArea_->graphics().drawRect(0, 0, width, height);
    hitArea_->graphics().endFill();
    hitArea_->setVisible(false);
    addChild(hitArea_);
    addEventListener(DisplayEvent::ADDED_TO_STAGE, [this](runtime::Event&) { onAddedToStage(); });
    addEventListener(DisplayEvent::REMOVED_FROM_STAGE, [this](runtime::Event&) { halt(); });
}

IOSScrollArea::~IOSScrollArea() = default;

void IOSScrollArea::Initialize(int type, std::shared_ptr<runtime::DisplayObject> content,
                               bool trackOver) {
    setType(type);
    setItem(std::move(content));
    if (!trackOver) return;
    // Added after setItem(), because taking new content clears itemListeners_.
    itemListeners_ += item_->addEventListener(MouseEvent::ROLL_OVER,
                                              [this](runtime::Event&) { pointerOver_ = true; });
    itemListeners_ += item_->addEventListener(MouseEvent::ROLL_OUT,
                                              [this](runtime::Event&) { pointerOver_ = false; });
}

void IOSScrollArea::Initialize(int type, const std::string& contentName, bool trackOver) {
    setType(type);
    Initialize(type, childOfParent(contentName), trackOver);
}

void IOSScrollArea::setType(int type) {
    if (type < 1 || type > 3) throw std::invalid_argument("Type must be 1, 2, or 1 | 2 (eg. 3)");
    type_ = type;
}

std::shared_ptr<runtime::DisplayObject> IOSScrollArea::childOfParent(
    const std::string& name) const {
    auto content = parent() ? parent()->getChildByName(name) : nullptr;
    if (!content) throw std::invalid_argument(name + " is not a valid DisplayObject");
    return content;
}

void IOSScrollArea::setItem(const std::string& name) {
    setItem(childOfParent(name));
}

void IOSScrollArea::setItem(std::shared_ptr<runtime::DisplayObject> content) {
    if (!content) throw std::invalid_argument("IOSScrollArea: no content given");
    runtime::DisplayObjectContainer* owner = parent();
    if (!owner || content->parent() != owner)
        throw std::invalid_argument(
            "IOSScrollArea: the area and its content must be children of one parent");
    if (content == item_) return;
    // The checks above come before any change, so a call that throws leaves the old content, mask
    // and thumbs in place.
    halt();
    removePlacement();
    item_ = std::move(content);
    zero_ = {item_->x(), item_->y()};

    auto mask = std::make_shared<runtime::Shape>();
    mask->graphics().beginFill(0x000000);
    mask->graphics().drawRect(0, 0, width(), height());
    mask->graphics().endFill();
    mask->setX(x());
    mask->setY(y());
    owner->addChildAt(mask, owner->getChildIndex(item_.get()) + 1);
    item_->setMask(mask);
    mask_ = mask;

    if (!showThumbs_) return;
    auto self = std::static_pointer_cast<const IOSScrollArea>(sharedSelf());
    // Thumbs are built last because their constructor measures item_ through contentSize(). The
    // type must be set by now, as it decides which thumbs exist.
    for (int axis : {0, 1}) {
        if (!hasAxis(axis)) continue;
        thumbs_[axis] = std::make_shared<IOSScrollThumb>(self, axis == 0 ? HORIZONTAL : VERTICAL);
        owner->addChildAt(thumbs_[axis], owner->getChildIndex(this));
    }
}

void IOSScrollArea::removePlacement() {
    itemListeners_.removeAll();
    if (mask_) {
        // The mask is cleared only if it is still the one placed here, so another one set on the
        // content since then stays.
        if (item_ && item_->mask() == mask_) item_->setMask(nullptr);
        if (auto* p = mask_->parent()) p->removeChild(mask_.get());
        mask_.reset();
    }
    for (auto& thumb : thumbs_) {
        if (thumb && thumb->parent()) thumb->parent()->removeChild(thumb.get());
        thumb.reset();
    }
}

void IOSScrollArea::InitFunctionHandler(std::function<void()> start, std::function<void()> update,
                                        std::function<void()> complete) {
    onStart_ = std::move(start);
    onUpdate_ = std::move(update);
    onComplete_ = std::move(complete);
}

double IOSScrollArea::areaSize(int axis) const {
    return axis == 0 ? width() : height();
}

double IOSScrollArea::contentSize(int axis) const {
    const double size = axis == 0 ? item_->width() : item_->height();
    return std::max(size, areaSize(axis));
}

double IOSScrollArea::position(int axis) const {
    return axis == 0 ? item_->x() : item_->y();
}

// The position at which the far edge of the content meets that of the area. With zero at 0, an
// area of 400 and content of 1000 it is -600; content shorter than the area gives zero itself.
double IOSScrollArea::endPosition(int axis) const {
    return zeroOf(axis) - (contentSize(axis) - areaSize(axis)) - END_PAD;
}

int IOSScrollArea::stressTest(int axis) const {
    const double p = position(axis), z = zeroOf(axis);
    if (p > z) return START;
    if (p < z - contentSize(axis) + areaSize(axis)) return END;
    return 0;
}

int IOSScrollArea::halfTest(int axis) const {
    return position(axis) > zeroOf(axis) - (contentSize(axis) - areaSize(axis)) / 2 ? START : END;
}

// Places the content before the thumb, because the thumb reads the pull from the content's new
// position. The fraction is 0 at the start and 1 at the end: at -300 with an end of -600 it is 300
// / 600 = 0.5. Past the ends it falls below 0 or rises above 1.
void IOSScrollArea::moveTo(int axis, double value) {
    if (axis == 0) {
        if (onUpdate_) runtime::guarded("scroll update callback", onUpdate_);
        item_->setX(value);
    } else {
        item_->setY(value);
    }
    auto& thumb = thumbs_[axis];
    if (!thumb) return;
    const double range = contentSize(axis) - areaSize(axis) + END_PAD;
    const double offset = zeroOf(axis) - value;
    // Content that does not fill the area has no range: any pull is past one end.
    const double fraction = range > 0 ? offset / range : offset > 0 ? 2 : offset < 0 ? -1 : 0;
    thumb->setPercent(fraction);
}

void IOSScrollArea::onAddedToStage() {
    runtime::Stage* s = stage();
    // Coming back to the same stage adds nothing: the stage listeners outlast a removal, and their
    // handlers give up while stage() is null.
    if (!s || listenedStage_.lock().get() == s) return;
    scale_ = designScale(*s);
    listenedStage_ = s->weak_from_this();
    stageListeners_.removeAll();
    stageListeners_ += s->addEventListener<MouseEvent>(MouseEvent::MOUSE_DOWN,
                                                       [this](MouseEvent& e) { onStagePress(e); });
    stageListeners_ += s->addEventListener<MouseEvent>(MouseEvent::MOUSE_WHEEL,
                                                       [this](MouseEvent& e) { onStageWheel(e); });
}

bool IOSScrollArea::inside(double stageX, double stageY) const {
    const runtime::Point local = parent()->globalToLocal({stageX, stageY});
    return local.x >= x() && local.x <= x() + width() && local.y >= y() &&
           local.y <= y() + height();
}

void IOSScrollArea::onStageWheel(const MouseEvent& e) {
    if (!pointerOver_ || !isActive || !item_ || e.delta == 0 || isPlaying) return;
    if (!stage() || !visibleInTree(*this) || !inside(e.stageX, e.stageY)) return;
    // Only a wheel over the owner's own things: a panel lying over the area keeps it.
    const auto* target = dynamic_cast<const runtime::DisplayObject*>(e.target());
    bool ours = false;
    for (const auto* o = target; o && !ours; o = o->parent())
        ours = o == parent();
    if (!ours) return;
    auto keep = sharedSelf();
    scrollBy(e.delta * WHEEL_STEP);
}

void IOSScrollArea::scrollBy(double units) {
    if (!item_) return;
    halt();
    const int axis = hasAxis(1) ? 1 : 0;
    const double to = position(axis) + units;
    // From -580 with an end of -600, a move of -60 would reach -640 and is held at -600. The
    // std::min keeps the lower bound from exceeding the upper one, which std::clamp requires.
    moveTo(axis, std::clamp(to, std::min(endPosition(axis), zeroOf(axis)), zeroOf(axis)));
}

bool IOSScrollArea::moreAfter(int axis) const {
    return item_ && position(axis) > endPosition(axis) + 0.5;
}

bool IOSScrollArea::moreBefore(int axis) const {
    return item_ && position(axis) < zeroOf(axis) - 0.5;
}

void IOSScrollArea::onStagePress(const MouseEvent& e) {
    if (!pointerOver_ || !isActive || !item_) return;
    runtime::Stage* s = stage();
    if (!s || !visibleInTree(*this)) return;
    if (!inside(e.stageX, e.stageY)) return;
    auto keep = sharedSelf();  // the update callback may drop the area
    // Stops a coasting run and drops the listeners of an earlier drag, so a second press before a
    // release does not add them twice.
    halt();
    for (int axis : {0, 1})
        if (hasAxis(axis) && stressTest(axis) == START) moveTo(axis, zeroOf(axis));

    // A zero move stands in as the first pair, so a drag of a single frame that moved 10 is
    // released at (0 + 10) / 2 = 5.
    lastMoves_[0] = {0, 0};
    moveCount_ = 1;
    if (!hitTestPoint(e.stageX, e.stageY)) return;
    pressPoint_ = designPointer(*s, scale_);
    dragStart_ = {item_->x() - x() + zero_.x, item_->y() - y() + zero_.y};
    dragListeners_ +=
        addEventListener(DisplayEvent::ENTER_FRAME, [this](runtime::Event&) { onDragFrame(); });
    dragListeners_ +=
        s->addEventListener(MouseEvent::MOUSE_UP, [this](runtime::Event&) { onRelease(); });
    dragListeners_ +=
        s->addEventListener(MouseEvent::MOUSE_MOVE, [this](runtime::Event&) { onDragMove(); });
    pointerMoves_ = 0;
}

void IOSScrollArea::onDragMove() {
    if (pointerMoves_ >= 5) return;
    // The first four pointer moves leave the rows alone, so a slightly unsteady tap can still
    // click one; the fifth switches them off until the drag ends.
    if (++pointerMoves_ < 5) return;
    if (auto* rows = dynamic_cast<runtime::DisplayObjectContainer*>(item_.get()))
        suspended_.suspend(*rows, PressSuspension::Scope::Self);
}

void IOSScrollArea::onDragFrame() {
    runtime::Stage* s = stage();
    if (!isActive || !s || !item_) return;
    auto keep = sharedSelf();
    isPlaying = true;
    const runtime::Point pointer = designPointer(*s, scale_);
    double offset[2] = {pointer.x - pressPoint_.x, pointer.y - pressPoint_.y};
    // Past an end, half of the current overshoot is taken off. A pointer pulling resting content
    // 90 beyond the start puts it at 90, then 45, then 67.5, and it settles at 60, two thirds of
    // the pull.
    for (int axis : {0, 1}) {
        if (!hasAxis(axis) || stressTest(axis) == 0) continue;
        const double p = position(axis), z = zeroOf(axis);
        if (halfTest(axis) == START)
            offset[axis] -= (p - z) * 0.5;
        else
            offset[axis] -= (p - z - (areaSize(axis) - contentSize(axis))) * 0.5;
    }
    const double start[2] = {dragStart_.x, dragStart_.y};
    const runtime::Point move{start[0] + offset[0] - item_->x(), start[1] + offset[1] - item_->y()};
    if (moveCount_ < 2) {
        lastMoves_[moveCount_++] = move;
    } else {
        lastMoves_[0] = lastMoves_[1];
        lastMoves_[1] = move;
    }
    for (int axis : {0, 1})
        if (hasAxis(axis)) moveTo(axis, start[axis] + offset[axis]);
}

void IOSScrollArea::onRelease() {
    endDrag();
    if (!item_) return;
    auto keep = sharedSelf();
    for (int axis : {0, 1}) {
        if (!hasAxis(axis)) continue;
        auto part = [axis](runtime::Point p) { return axis == 0 ? p.x : p.y; };
        // Moves of 10 and 14 give a velocity of 12 per tick. An average under 3 counts as a still
        // finger, and past an end the velocity is halved.
        double v =
            moveCount_ < 2 ? part(lastMoves_[0]) : (part(lastMoves_[0]) + part(lastMoves_[1])) / 2;
        if (std::abs(v) < 3) v = 0;
        if (stressTest(axis) != 0) v /= 2;
        // A run starts even at velocity 0: it brings overpulled content back, and content between
        // the ends stops on the first tick, which calls the complete callback.
        startRun(axis, v, v > 0 ? 1 : v < 0 ? -1 : 0);
    }
}

void IOSScrollArea::endDrag() {
    dragListeners_.removeAll();
    suspended_.restore();
}

void IOSScrollArea::startRun(int axis, double velocity, int direction) {
    Run& run = runs_[axis];
    run.velocity = velocity;
    run.direction = direction;
    // The timer holds a weak reference, so a run does not keep the area alive; the lock keeps it
    // through a tick whose callback drops it.
    std::weak_ptr<runtime::DisplayObject> weak = weak_from_this();
    run.repeat.start(
        [weak, axis] {
            if (auto self = std::static_pointer_cast<IOSScrollArea>(weak.lock())) self->tick(axis);
        },
        TICK_MS);
}

// One step of a run. Between the ends friction takes 0.276 off the speed, so a velocity of 12 runs
// out in 44 ticks, about 365 ms. Past an end the step is 1.84 back towards that end: let go at
// rest 60 beyond the start, the content goes to 58.16, 54.48, 48.96 and so on, and the seventh
// tick puts it on the start.
void IOSScrollArea::tick(int axis) {
    if (!item_) return stopRun(axis);
    Run& run = runs_[axis];
    const int stress = stressTest(axis);
    const int half = halfTest(axis);
    const int s = run.direction;
    double step = MOMENTUM_DEFAULT * s;
    if (stress == START) {
        step = MOMENTUM_HASTE;
        // Brakes a fast run harder: 30 becomes about 16.3 before the step is taken off. At 20 or
        // less only the step slows it.
        if (run.velocity > MOMENTUM_CHUNK) run.velocity /= MOMENTUM_HASTE;
    } else if (stress == END) {
        step = -MOMENTUM_HASTE;
        if (run.velocity < -MOMENTUM_CHUNK) run.velocity /= MOMENTUM_HASTE;
    }
    if (step == 0) run.velocity = 0;
    run.velocity -= step;
    const double v = run.velocity;
    moveTo(axis, position(axis) + v);

    const double p = position(axis), z = zeroOf(axis), e = endPosition(axis);
    // stress was taken before the move, p after it. When another step of v would cross the end,
    // the content is set on it instead of swinging past. A run already directed back inwards is
    // exempt and coasts on.
    if (stress == START && (s > 0 || (s == 0 && half == START)) && p + v < z) {
        moveTo(axis, half == START ? z : e);
        stopRun(axis);
    } else if (stress == END && (s < 0 || (s == 0 && half == END)) && p + v > e) {
        if (half == END) moveTo(axis, e);
        stopRun(axis);
    } else if (stress == 0 &&
               ((s > 0 && v <= 0.1) || (s < 0 && v >= -0.1) || (v == 0 && step == 0))) {
        stopRun(axis);
    }
}

void IOSScrollArea::stopRun(int axis) {
    runs_[axis].repeat.cancel();
    isPlaying = false;
    if (onComplete_) runtime::guarded("scroll complete callback", onComplete_);
}

// Stops everything without calling the complete callback, unlike stopRun(), and gives the rows
// their presses back.
void IOSScrollArea::halt() {
    for (auto& run : runs_)
        run.repeat.cancel();
    endDrag();
    isPlaying = false;
}

}  // namespace kit
