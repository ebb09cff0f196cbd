/*
 * Turns presses, dot clicks and wheel notches into a chosen page and brings the content to it. The
 * event handlers only set state: a press sets pressed_, while a release, a click or a notch sets
 * target_. The content itself moves in process, which follows the pointer while pressed and
 * otherwise eases towards target_ until arrive makes that page current_. All pages are made
 * visible when a press or a turn begins, and arrive hides all but the one reached.
 */
#include "kit/scrolling/IPhonePageScroller.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "kit/scrolling/IconPage.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/ClipLibrary.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"

namespace kit {

using runtime::DisplayObjectContainer;
using runtime::MouseEvent;

namespace {

// The page area's background: it also makes a press between the icons a press on the content,
// so a clear picture stands in when the packaged one is missing.
std::shared_ptr<runtime::BitmapData> backgroundPicture() {
    if (auto picture = runtime::ClipLibrary::picture("bgScroll.png")) return picture;
    // One clear pixel is enough, because the constructor stretches whichever picture it gets over
    // the page area.
    return std::make_shared<runtime::BitmapData>(1, 1, true, 0x00FFFFFF);
}

}  // namespace

IPhonePageScroller::IPhonePageScroller(std::shared_ptr<DisplayObjectContainer> content,
                                       std::shared_ptr<runtime::Stage> stage, double pageAreaWidth,
                                       double pageAreaHeight)
    : content_(std::move(content)), stage_(stage) {
    if (!content_ || !stage || !content_->parent())
        throw std::invalid_argument(
            "IPhonePageScroller: a content with a parent and a stage are needed");
    scale_ = designScale(*stage);

    auto background = std::make_shared<runtime::Bitmap>(backgroundPicture());
    // Measured before the background is added, so that the background can't count towards its own
    // width. Content that still measures 0 gets one page area per child: 3 children at 480 give
    // 1440.
    const double width = content_->width();
    background->setWidth(width == 0 ? pageAreaWidth * content_->numChildren() : width);
    background->setHeight(pageAreaHeight);
    // The background isn't in yet, so child 0 is still the first page and stays visible. The next
    // loop also starts at 1, but there it is the background that is skipped.
    for (int i = 1; i < content_->numChildren(); ++i)
        if (auto page = std::dynamic_pointer_cast<DisplayObjectContainer>(content_->getChildAt(i)))
            page->setVisible(false);
    content_->addChildAt(background, 0);
    background_ = background;
    for (int i = 1; i < content_->numChildren(); ++i) {
        if (auto page =
                std::dynamic_pointer_cast<DisplayObjectContainer>(content_->getChildAt(i))) {
            pages_.push_back(page);
            pageWidth_ = page->width();
        }
    }
    // Dots and wheel steps address pages by their index in this list, so it has to run from left
    // to right whatever the child order was.
    std::stable_sort(pages_.begin(), pages_.end(),
                     [](const auto& a, const auto& b) { return a->x() < b->x(); });

    DisplayObjectContainer& owner = *content_->parent();
    dots_ = std::make_shared<IconPage>();
    owner.addChild(dots_);
    // Init must come before the placing below, since the row has its width only once the dots
    // exist.
    dots_->Init(static_cast<int>(pages_.size()));
    dots_->setY(content_->y() + content_->height() + 10);
    dots_->setX(std::floor(static_cast<int>(pageAreaWidth - dots_->width()) / 2.0));

    auto mask = std::make_shared<runtime::Shape>();
    mask->graphics().beginFill(0x000000, 0);
    mask->graphics().drawRect(0, 0, pageAreaWidth, dots_->y() + 37);
    mask->graphics().endFill();
    owner.addChild(mask);
    owner.setMask(mask);

    listeners_ +=
        content_->addEventListener(MouseEvent::MOUSE_DOWN, [this](runtime::Event&) { onPress(); });
    listeners_ += content_->addEventListener<MouseEvent>(
        MouseEvent::MOUSE_WHEEL, [this](MouseEvent& e) { onWheel(e.delta); });
    for (size_t i = 0; i < dots_->dots().size() && i < pages_.size(); ++i) {
        const auto& dot = dots_->dots()[i];
        dot->setButtonMode(true);
        listeners_ += dot->addEventListener(MouseEvent::CLICK, [this, i](runtime::Event&) {
            if (!pressed_ && i < pages_.size()) forceFocusOnPage(pages_[i]);
        });
    }
    // Heard on the stage, not the content, so that a press still ends when the pointer is let go
    // outside the pages.
    listeners_ +=
        stage->addEventListener(MouseEvent::MOUSE_UP, [this](runtime::Event&) { onRelease(); });
}

IPhonePageScroller::~IPhonePageScroller() = default;

// Gives back the suspended presses before the content goes. With content_ empty, process returns
// at once.
void IPhonePageScroller::release() {
    listeners_.removeAll();
    suspended_.restore();
    pressed_ = false;
    content_.reset();
    stage_.reset();
}

double IPhonePageScroller::pointerX() const {
    auto stage = stage_.lock();
    return stage ? designPointer(*stage, scale_).x : 0;
}

void IPhonePageScroller::forceFocusOnPage(const std::shared_ptr<runtime::DisplayObject>& page) {
    auto it = std::find(pages_.begin(), pages_.end(), page);
    if (it == pages_.end()) return;
    target_ = *it;
    showAllPages();  // the pages pass by on the way
    raise(IPhonePageScrollerEvents::PAGE_FOCUS_START, target_);
}

// The target counts before the current page, so quick notches add up: one more notch while easing
// to page 2 goes on to page 3. Nearness decides only while neither is set, as before the first
// turn.
size_t IPhonePageScroller::pageInView() const {
    const auto& page = target_ ? target_ : current_;
    if (page) {
        const auto it = std::find(pages_.begin(), pages_.end(), page);
        if (it != pages_.end()) return size_t(it - pages_.begin());
    }
    size_t best = 0;
    double bestDistance = -1;
    for (size_t i = 0; i < pages_.size(); ++i) {
        const double x = content_->localToGlobal({pages_[i]->x(), pages_[i]->y()}).x;
        const double distance = std::abs(x - pagePosition_);
        if (bestDistance < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

void IPhonePageScroller::onWheel(int delta) {
    if (pressed_ || delta == 0 || pages_.empty()) return;
    const size_t at = pageInView();
    // The ends don't wrap: a notch past the last or the first page does nothing.
    if (delta < 0 && at + 1 < pages_.size()) forceFocusOnPage(pages_[at + 1]);
    if (delta > 0 && at > 0) forceFocusOnPage(pages_[at - 1]);
}

void IPhonePageScroller::process(double frameTimeMs) {
    if (!content_) return;
    // The order of the arguments matters: std::max returns its first one when the comparison is
    // false, as it is with NaN.
    const double time = std::max(0.0, frameTimeMs);  // NaN too
    if (pressed_)
        follow(time);
    else if (target_)
        ease(time);
}

// A target still being eased to is kept but rests, as process follows the pointer while pressed.
// The release then chooses anew.
void IPhonePageScroller::onPress() {
    if (pressed_) return;
    pressed_ = true;
    dragTime_ = 0;
    lastX_ = startX_ = pointerX();
    showAllPages();
}

void IPhonePageScroller::showAllPages() {
    for (int i = 0; i < content_->numChildren(); ++i)
        if (auto page = std::dynamic_pointer_cast<DisplayObjectContainer>(content_->getChildAt(i)))
            page->setVisible(true);
}

void IPhonePageScroller::follow(double time) {
    const double x = pointerX();
    // dragTime_ at 0 means the drag hasn't begun. lastX_ isn't updated until it does, so the
    // content then catches up in one step: pressed at 100 with the pointer now at 112, it moves by
    // 12.
    if (dragTime_ == 0 && !(std::abs(x - startX_) > sensitiveness_)) return;
    dragTime_ = static_cast<unsigned>(dragTime_ + time);
    // Runs once per drag, as suspended_ is no longer empty afterwards. Up to then a short tap
    // still reaches the buttons on the pages.
    if (dragTime_ > HOLD_MS && suspended_.empty())
        for (auto& page : pages_)
            suspended_.suspend(*page, PressSuspension::Scope::SelfAndChildren);
    content_->setX(content_->x() + (x - lastX_));
    lastX_ = x;
    moving_ = true;
}

void IPhonePageScroller::onRelease() {
    if (!pressed_) return;
    pressed_ = false;
    const double dx = pointerX() - startX_;
    // The swipe's speed becomes a shift of the pages before the nearest is sought. With pages at 0
    // and 480, pagePosition 0 and unscaled content dragged from 0 to -100 in 50 ms, the shift is
    // -100 * 5 / 50 * 30 = -300. The pages then count as at -400 and 80, so the second wins
    // although the first is nearer. A press that never became a drag has no shift, which also
    // avoids dividing by 0.
    speed_ = dragTime_ == 0 ? 0 : dx * 5 / dragTime_ * SPEED_MULTIPLIER;
    std::shared_ptr<DisplayObjectContainer> best;
    double bestDistance = 0;
    for (auto& page : pages_) {
        const double x = content_->localToGlobal({page->x() + speed_, page->y()}).x;
        const double distance = std::abs(x - pagePosition_);
        if (!best || distance < bestDistance) {
            best = page;
            bestDistance = distance;
        }
    }
    // Comes before the return below, so the presses are given back even when there is no page to
    // go to.
    suspended_.restore();
    if (!best) return;
    target_ = best;
    raise(IPhonePageScrollerEvents::PAGE_FOCUS_START, best);
}

void IPhonePageScroller::ease(double time) {
    const runtime::Point at = content_->matrix().transformPoint({target_->x(), target_->y()});
    // Each frame covers a share of the gap that grows with its time: 16 ms gives 0.5 * 0.16 = 8 %,
    // so 24 units of a gap of 300. The steps shrink as the page nears, which is why ease ends at
    // MIN_DISTANCE and leaves the rest to arrive.
    const double step = (pagePosition_ - at.x) * SMOOTHNESS * (time / TIME_MODIFIER);
    content_->setX(content_->x() + step);
    const double remaining = std::abs(pagePosition_ - (at.x + step));
    // The dot changes while the page is still on its way. The background is child 0, hence the 1
    // taken off: child 3 lights dot 2.
    if (remaining < MIDIUM_DISTANCE) dots_->UpdatePage(content_->getChildIndex(target_.get()) - 1);
    if (remaining < MIN_DISTANCE) arrive();
}

void IPhonePageScroller::arrive() {
    moving_ = false;
    // Closes the last fraction of a unit. It reads target_, so it has to come before the move
    // below.
    content_->setX(pagePosition_ - target_->x());
    current_ = std::move(target_);
    target_.reset();
    for (int i = 0; i < content_->numChildren(); ++i)
        if (auto page = std::dynamic_pointer_cast<DisplayObjectContainer>(content_->getChildAt(i)))
            page->setVisible(page == current_);
    // Raised last, when target_ is already clear, so a listener may call forceFocusOnPage and its
    // new target stays.
    raise(IPhonePageScrollerEvents::PAGE_FOCUS_END, current_);
}

void IPhonePageScroller::raise(const char* type, std::shared_ptr<runtime::DisplayObject> page) {
    IPhonePageScrollerEvents event(type, std::move(page));
    dispatchEvent(event);
}

}  // namespace kit
